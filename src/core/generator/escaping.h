#pragma once

#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// Owner texts that go into a page where markup cannot be meant: attribute
// values, the content of a text area, a choice, a script string. Texts
// without the characters concerned come out unchanged, so their pages stay
// as they were.

// An '&' that a browser would read as the start of a character reference
// ("&amp;", "&#321;", "&auml"): one followed by "#" or an ASCII letter.
bool startsReference(QStringView text, qsizetype at);

// A value inside double quotes: '"' as "&quot;", an '&' that starts a
// reference as "&amp;". The browser gives back the text as it was.
QString attributeText(const QString &text);

// Text content where no element may begin (a text area's default, a
// choice in a list, the page title, a name on the error page): '<' as
// "&lt;" and an '&' that starts a reference as "&amp;".
QString plainContentText(const QString &text);

// A script string delimited by `quote`: the quote, backslashes and line
// breaks escaped, '<' as "\x3C" (so that neither "</script>" nor "<!--"
// ends or changes the script element), and on a Windows-1252 page every
// character the code page lacks as "\uXXXX" (a character reference would
// stay a reference inside a script).
enum class ScriptQuote {
    Double,
    Single
};
QString scriptText(const QString &text, ScriptQuote quote, bool windows1252Page);
QString scriptText(const GenerationContext &ctx, const QString &text, ScriptQuote quote);

// The text a visitor sees of an owner text that may hold markup: tags gone
// (a line break as a blank), character references and the common named
// references resolved, runs of blanks as one.
QString plainTextOfHtml(const QString &html);

// What an owner text that keeps its markup (labels, free text, headings)
// does to the page: runs a script, carries an event attribute, or opens an
// element that it does not close, which swallows what follows.
enum MarkupRisk {
    NoRisk = 0,
    RunsScript = 1,
    EventAttribute = 2,
    UnclosedElement = 4
};
int markupRisks(const QString &html);

// The owner texts of a document that keep their markup, each with the
// place it shows (German, for the error page) and what it risks; only the
// texts with a risk.
struct RiskyText
{
    QString place;
    int risks = NoRisk;
};
QList<RiskyText> riskyOwnerTexts(const FormDocument &doc);

} // namespace quorvant
