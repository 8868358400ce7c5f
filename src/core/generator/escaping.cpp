/*
 * Prepares owner texts for the places they go in a page and checks owner texts that keep their
 * markup. attributeText and plainContentText share escapedWith, which returns the text untouched
 * when it has neither the special character nor an '&'. scriptText always rebuilds the string for
 * a quoted script literal. markupRisks scans tags left to right, keeping a stack of open element
 * names, and riskyOwnerTexts runs it over each owner text of a document that holds a '<'.
 * plainTextOfHtml strips tags first and only then resolves references.
 */
#include "escaping.h"

#include "base/textfile.h"
#include "document/fieldqueries.h"
#include "generator/fieldmarkup.h"
#include "generator/pageassembly.h"

#include <QRegularExpression>
#include <QSet>

namespace quorvant {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

void appendUnicodeEscape(QString &out, char16_t unit)
{
    out += QLatin1String("\\u") + QStringLiteral("%1").arg(uint(unit), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

bool startsReference(QStringView text, qsizetype at)
{
    // An '&' in the last position is never a reference. "A&B" at the '&' gives true, while "A & B"
    // gives false because a blank follows.
    if (at + 1 >= text.size() || text[at] != u'&')
        return false;
    const QChar next = text[at + 1];
    return next == u'#' || isAsciiLetter(next);
}

namespace {

// `special` as `replacement`, and an '&' that starts a reference as "&amp;".
QString escapedWith(const QString &text, QChar special, QLatin1String replacement)
{
    // Returning the same string keeps texts without the characters concerned exactly as they were.
    if (!text.contains(special) && !text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == special)
            out += replacement;
        else if (c == u'&' && startsReference(text, i))
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out;
}

} // namespace

QString attributeText(const QString &text)
{
    return escapedWith(text, u'"', QLatin1String("&quot;"));
}

QString plainContentText(const QString &text)
{
    return escapedWith(text, u'<', QLatin1String("&lt;"));
}

QString scriptText(const QString &text, ScriptQuote quote, bool windows1252Page)
{
    const QChar delimiter = quote == ScriptQuote::Double ? u'"' : u'\'';
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        // Only the chosen delimiter is escaped, so with ScriptQuote::Double the text "it's" passes
        // unchanged.
        if (c == delimiter || c == u'\\')
            out += u'\\' + QString(c);
        else if (u == u'\n')
            out += QLatin1String("\\n");
        else if (u == u'\r')
            out += QLatin1String("\\r");
        else if (u == 0x2028 || u == 0x2029 || u == 0)
            appendUnicodeEscape(out, u);
        else if (u == u'<')
            out += QLatin1String("\\x3C");
        else if (windows1252Page && !windows1252Holds(u))
            appendUnicodeEscape(out, u); // surrogate halves one by one, as the script reads them
        else
            out += c;
    }
    return out;
}

QString scriptText(const GenerationContext &ctx, const QString &text, ScriptQuote quote)
{
    // Any page that isPage does not call UTF-8 is treated as Windows-1252.
    return scriptText(text, quote, !isUtf8Page(ctx.settings()));
}

namespace {

const QSet<QString> &voidElements()
{
    // Void elements have no end tag, so markupRisks never pushes them on its stack of open
    // elements.
    static const QSet<QString> names{QStringLiteral("area"),    QStringLiteral("base"),  QStringLiteral("br"),
                                     QStringLiteral("col"),     QStringLiteral("embed"), QStringLiteral("hr"),
                                     QStringLiteral("img"),     QStringLiteral("input"), QStringLiteral("link"),
                                     QStringLiteral("meta"),    QStringLiteral("param"), QStringLiteral("source"),
                                     QStringLiteral("track"),   QStringLiteral("wbr"),   QStringLiteral("basefont"),
                                     QStringLiteral("bgsound"), QStringLiteral("frame"), QStringLiteral("keygen")};
    return names;
}

// Elements a browser closes by itself at the end of their parent.
const QSet<QString> &selfEndingElements()
{
    static const QSet<QString> names{QStringLiteral("p"),        QStringLiteral("li"),     QStringLiteral("dt"),
                                     QStringLiteral("dd"),       QStringLiteral("option"), QStringLiteral("optgroup"),
                                     QStringLiteral("tr"),       QStringLiteral("td"),     QStringLiteral("th"),
                                     QStringLiteral("thead"),    QStringLiteral("tbody"),  QStringLiteral("tfoot"),
                                     QStringLiteral("colgroup"), QStringLiteral("rt"),     QStringLiteral("rp"),
                                     QStringLiteral("html"),     QStringLiteral("head"),   QStringLiteral("body")};
    return names;
}

// Elements whose content is text up to their end tag: without one they
// take the rest of the page.
const QSet<QString> &rawTextElements()
{
    static const QSet<QString> names{QStringLiteral("script"),   QStringLiteral("style"),    QStringLiteral("textarea"),
                                     QStringLiteral("title"),    QStringLiteral("xmp"),      QStringLiteral("iframe"),
                                     QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("noscript"),
                                     QStringLiteral("plaintext")};
    return names;
}

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

} // namespace

int markupRisks(const QString &html)
{
    // The result is a bitwise OR of MarkupRisk values. On an unclosed construct the scan stops at
    // once and returns the risks found so far plus UnclosedElement.
    int risks = NoRisk;
    QStringList open;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = html.indexOf(u'<', i);
        // If there is no further '<', or a '<' is the last character, nothing more can open a tag.
        if (lt < 0 || lt + 1 >= n)
            break;
        // A comment is skipped as a whole, and one without "-->" swallows the rest of the page
        // like an unclosed element.
        if (QStringView(html).mid(lt).startsWith(QLatin1String("<!--"))) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), lt + 4);
            if (end < 0)
                return risks | UnclosedElement;
            i = end + 3;
            continue;
        }
        const bool closing = html[lt + 1] == u'/';
        qsizetype p = lt + (closing ? 2 : 1);
        // A '<' not followed by a letter, as in "a < b", is plain text, and the scan resumes just
        // after it.
        if (p >= n || !isAsciiLetter(html[p])) {
            i = lt + 1;
            continue;
        }
        const qsizetype nameStart = p;
        while (p < n && !isSpace(html[p]) && html[p] != u'/' && html[p] != u'>')
            ++p;
        const QString name = html.mid(nameStart, p - nameStart).toLower();
        // The attributes up to the end of the tag, quoted values skipped.
        bool selfClosing = false;
        bool ended = false;
        while (p < n) {
            const QChar c = html[p];
            if (c == u'>') {
                ended = true;
                ++p;
                break;
            }
            // A '/' counts as self-closing only when nothing but blanks or '>' follows it, because
            // any later attribute resets the flag. "<div/ id=x>" is therefore not self-closing.
            if (isSpace(c) || c == u'/') {
                selfClosing = c == u'/';
                ++p;
                continue;
            }
            selfClosing = false;
            const qsizetype attrStart = p;
            while (p < n && !isSpace(html[p]) && html[p] != u'=' && html[p] != u'>' && html[p] != u'/')
                ++p;
            const QString attr = html.mid(attrStart, p - attrStart).toLower();
            // Event attributes are counted only in opening tags, and a bare "on" of two letters
            // does not count.
            if (!closing && attr.size() > 2 && attr.startsWith(QLatin1String("on")))
                risks |= EventAttribute;
            while (p < n && isSpace(html[p]))
                ++p;
            if (p < n && html[p] == u'=') {
                ++p;
                while (p < n && isSpace(html[p]))
                    ++p;
                QString value;
                if (p < n && (html[p] == u'"' || html[p] == u'\'')) {
                    const QChar q = html[p];
                    const qsizetype close = html.indexOf(q, p + 1);
                    // A quoted value whose closing quote never comes leaves the tag open to the
                    // end of the text.
                    if (close < 0)
                        return risks | UnclosedElement;
                    value = html.mid(p + 1, close - p - 1);
                    p = close + 1;
                } else {
                    const qsizetype valueStart = p;
                    while (p < n && !isSpace(html[p]) && html[p] != u'>')
                        ++p;
                    value = html.mid(valueStart, p - valueStart);
                }
                // Lower-casing and dropping every character up to U+0020 turns "Java Script:x"
                // into "javascript:x", so blanks or tabs inside the scheme still count as
                // RunsScript.
                QString compact = value.toLower();
                compact.removeIf([](QChar c) { return c.unicode() <= 32; });
                if (compact.startsWith(QLatin1String("javascript:")) || compact.startsWith(QLatin1String("vbscript:")))
                    risks |= RunsScript;
            }
        }
        // A tag without '>' before the end of the text is unclosed.
        if (!ended)
            return risks | UnclosedElement;
        i = p;
        if (closing) {
            // A closing tag pops the stack back to its latest matching name and drops everything
            // opened inside it. With [div, p, b] open, "</p>" leaves [div]. A closing tag with no
            // match is ignored.
            const qsizetype at = open.lastIndexOf(name);
            if (at >= 0)
                open.remove(at, open.size() - at);
            continue;
        }
        if (name == QLatin1String("script"))
            risks |= RunsScript;
        if (rawTextElements().contains(name)) {
            // The raw text runs case-insensitively up to "</name". i is set to that point so the
            // end tag is read as an ordinary closing tag next. The name is never pushed, so that
            // closing tag pops nothing.
            const qsizetype end = html.indexOf(QLatin1String("</") + name, i, Qt::CaseInsensitive);
            if (end < 0)
                return risks | UnclosedElement;
            i = end;
            continue;
        }
        if (!selfClosing && !voidElements().contains(name))
            open << name;
    }
    // Only open elements that a browser does not end by itself are a risk: "<p>Hi" passes, while
    // "<b>Hi" gives UnclosedElement.
    for (const QString &name : open)
        if (!selfEndingElements().contains(name))
            return risks | UnclosedElement;
    return risks;
}

QList<RiskyText> riskyOwnerTexts(const FormDocument &doc)
{
    QList<RiskyText> found;
    auto look = [&found](const QString &place, const QString &text) {
        // A text without '<' can open no tag, so it is not scanned.
        if (!text.contains(u'<'))
            return;
        const int risks = markupRisks(text);
        if (risks != NoRisk)
            found << RiskyText{place, risks};
    };
    const FormSettings &s = doc.settings;
    look(QStringLiteral("die Überschrift"), s.text(Setting::ed_title));
    look(QStringLiteral("der Einleitungstext"), s.lines(Setting::ed_annotation).join(u'\n'));
    // The upload note is checked only when it is shown, that is with an upload field and the flag
    // set.
    if (hasUploadField(doc.fields) && s.flag(Setting::chk_upload_div))
        look(QStringLiteral("der Hinweis beim Hochladen"), s.lines(Setting::mem_upload).join(u'\n'));
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = doc.fields[slot];
        if (!row.isOccupied())
            continue;
        // The field name goes into the German place text between German quotation marks.
        const QString name = QStringLiteral("„") + row.name() + QStringLiteral("“");
        look(QStringLiteral("die Beschriftung des Feldes ") + name, row.label());
        // Besides the label, only a checkbox caption and a free text keep markup in their default
        // value, so only these two prototypes are checked.
        if (row.prototype() == QLatin1String("<input type=\"checkbox\">"))
            look(QStringLiteral("der Text der Checkbox ") + name, row.defaultValue());
        else if (row.prototype() == QLatin1String("Text ohne Formularfeld"))
            look(QStringLiteral("der Text des Feldes ") + name, row.defaultValue());
    }
    return found;
}

namespace {

// The named references an owner is likely to type; the rest stays as it is.
char16_t namedReference(QStringView name)
{
    static const struct
    {
        const char *name;
        char16_t c;
    } names[] = {{"amp", u'&'},     {"lt", u'<'},      {"gt", u'>'},      {"quot", u'"'},    {"apos", u'\''},
                 {"nbsp", 0xA0},    {"auml", 0xE4},    {"ouml", 0xF6},    {"uuml", 0xFC},    {"Auml", 0xC4},
                 {"Ouml", 0xD6},    {"Uuml", 0xDC},    {"szlig", 0xDF},   {"euro", 0x20AC},  {"copy", 0xA9},
                 {"reg", 0xAE},     {"eacute", 0xE9},  {"egrave", 0xE8},  {"agrave", 0xE0},  {"ccedil", 0xE7},
                 {"ndash", 0x2013}, {"mdash", 0x2014}, {"bdquo", 0x201E}, {"ldquo", 0x201C}, {"rdquo", 0x201D},
                 {"laquo", 0xAB},   {"raquo", 0xBB},   {"sect", 0xA7},    {"deg", 0xB0},     {"middot", 0xB7}};
    // The search is linear and case-sensitive, so "auml" and "Auml" are different entries.
    for (const auto &n : names)
        if (name == QLatin1String(n.name))
            return n.c;
    return 0;
}

// Character references (decimal, hexadecimal and the common named ones)
// as the characters they stand for; anything else stays as it is.
QString decodedReferences(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    // The semicolon is required: "&#228;", "&#xE4;" and "&auml;" all become "ä", while "&auml"
    // without it stays as it is.
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
    QString out;
    qsizetype done = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString body = m.captured(1);
        char32_t code = 0;
        if (body.startsWith(u'#')) {
            bool ok = false;
            const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
            code = char32_t(hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10));
            // A rejected match does not advance done, so its text is copied unchanged with the
            // next slice. This applies to zero, values past U+10FFFF, surrogate codes, and numbers
            // that overflow toUInt.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                continue;
        } else {
            // namedReference returns 0 for a name not in its table, so such a reference is left as
            // typed.
            code = namedReference(body);
            if (!code)
                continue;
        }
        // Copies the text between the end of the previous replaced reference and the start of this
        // one.
        out += QStringView(text).mid(done, m.capturedStart() - done);
        out += QString::fromUcs4(&code, 1);
        done = m.capturedEnd();
    }
    return out + QStringView(text).mid(done);
}

} // namespace

QString plainTextOfHtml(const QString &html)
{
    // Replacing a line break with a blank keeps the words on either side of it apart once the tags
    // are removed.
    static const QRegularExpression lineBreak(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.replace(lineBreak, QStringLiteral(" "));
    // A '<' with no later '>' is not matched by the tag pattern and stays in the text.
    text.remove(tag);
    // Decoding after tag removal keeps "&lt;b&gt;" as the visible text "<b>" instead of stripping
    // it as a tag. simplified() then trims the result and collapses runs of blanks.
    return decodedReferences(text).simplified();
}

} // namespace quorvant
