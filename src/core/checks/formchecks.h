#pragma once

#include "base/failure.h"
#include "document/formdocument.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorvant {

// One of the nine status lines of the checks.
struct StatusLine
{
    enum class Mark {
        None,
        Ok,
        Error
    };
    QString text; // German, as the command-line tool prints it
    Mark mark = Mark::None;
    int message = 0; // the message id of the text; 0 for the separator line
    // The text in the interface language.
    QString shownText() const;
    bool operator==(const StatusLine &o) const { return text == o.text && mark == o.mark; }
};

// Every message a status line can show.
QVector<int> statusMessageIds();
// The status lines before the first check.
QVector<StatusLine> initialStatusLines();
// The nine status lines for the document's processing method.
QVector<StatusLine> statusLines(const FormDocument &doc);

// The recipient matches "[A-Z0-9]*[A-Z0-9]@[A-Z0-9]*[A-Z0-9].[A-Z0-9]*",
// letters compared without regard to case.
bool isValidRecipient(const QString &address);

// One thing the form still lacks or gets wrong: one list item of the error
// page (German, one sentence that says what to fill in and where), and the
// setting to fill or correct when it is one; its control is marked.
struct FormProblem
{
    QString line;                   // "<li>...<br>", or "<li class=\"beige\">...<br>" for a hint
    std::optional<Setting> setting; // none for the fields and the owner's texts
};

// The form's problems for its processing method, in the order the error
// page lists them: what keeps it from delivering, the settings in the order
// of the settings page, then the fields and the owner's texts. Every status
// line that shows an error has its problem here.
QVector<FormProblem> formProblems(const FormDocument &doc);
// The problems of the settings alone, the first part of formProblems: what
// marks the settings controls, without reading the owner's texts.
QVector<FormProblem> settingProblems(const FormDocument &doc);
bool settingHasProblem(const FormDocument &doc, Setting s);

// Where the problems go into the error page template.
constexpr int ErrorPageFirstLine = 13;

// The error page: the template with a line inserted for every problem
// found, or none when nothing is missing.
std::optional<QStringList> buildErrorPage(const FormDocument &doc, const QStringList &templateLines);

// The reasons the error page gives, in its order, as plain text (German);
// empty when nothing is missing.
QStringList errorReasons(const FormDocument &doc);

// The report about owner texts that keep their markup and run a script,
// carry an event attribute or leave an element open: one list item of the
// error page naming every such text; empty when there is none.
QString markupWarning(const FormDocument &doc);

// The error page template "fehler.dat", or the copy built into the program
// when the file is missing or holds no text.
QStringList errorPageTemplate(const QString &programFolder);

// Writes an exported page and, with the style sheet taken from a file,
// copies that file beside it. A page that cannot be written leaves an old
// file of that name as it was; the function returns false and the failure
// says "Datei %1 kann nicht erstellt werden". The page written, a style
// sheet that was refused or could not be copied (copyExternalStyleSheet)
// is told in `styleSheetFailure`, which is left as it was otherwise.
bool exportPageFiles(const FormDocument &doc, const QStringList &page, const QString &path, Failure *failure,
                     Failure *styleSheetFailure = nullptr);

} // namespace quorvant
