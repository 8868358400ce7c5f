/*
 * Plays a visitor of the test page against a running TestServer, with libcurl as the browser.
 * sendAsVisitor loads the page, decodes it in its declared character set and uses readForm to pick
 * the first form apart with regular expressions: its controls, the load-proof stylesheet and the
 * captcha picture. It then checks the caller's entries against the form, gives unfilled required
 * fields sample values, and loads the proof and the picture with the same cookies. It takes the
 * captcha code from the server's session file, waits past the mailer's minimum time and posts
 * multipart data the way a browser would. The answer's status and the captured mails decide
 * whether the visit counts as accepted, refused or failed.
 */
#include "trial/visitor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace quorvant {

namespace {

// The mailer takes a form only this long after its page was loaded (a
// person takes longer); the visit waits a little beyond it.
constexpr int ReadingMs = 2300;

QString decodeEntities(const QString &text)
{
    // Matches decimal references of up to 7 digits, hex references of up to 6, or names of 2–8
    // letters. Only the five XML entities and nbsp are known by name.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9A-Fa-f]{1,6}|[A-Za-z]{2,8});"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
    QString out;
    qsizetype copied = 0;
    // The text between matches is copied unchanged, and a match that cannot be decoded is skipped,
    // so it stays as written. For example "a &amp; b &#65; &foo;" gives "a & b A &foo;".
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString replacement;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok);
            // Zero, values beyond Unicode and surrogate halves are not characters, so such
            // references stay literal.
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                continue;
            const char32_t c = code;
            replacement = QString::fromUcs4(&c, 1);
        } else if (named.contains(name)) {
            replacement = named.value(name);
        } else {
            continue;
        }
        out += text.mid(copied, m.capturedStart() - copied) + replacement;
        copied = m.capturedEnd();
    }
    return out + text.mid(copied);
}

// Removes tags first, with quoted attribute values allowed to contain '>'. Then it decodes
// entities, so a decoded "&lt;" is never taken for a tag, and finally folds whitespace runs into
// single spaces. For example "<b>A&amp;B</b>\n x" gives "A&B x".
QString plainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<(?:[^>\"']|\"[^\"]*\"|'[^']*')*>"));
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return decodeEntities(html.remove(tag)).replace(space, QStringLiteral(" ")).trimmed();
}

using Attributes = QHash<QString, QString>;

// Attribute names are lower-cased, and the first occurrence of a name wins. A value may be
// double-quoted, single-quoted, unquoted or absent; an absent value gives an empty string, while
// contains() still shows the attribute is present (e.g. "checked").
Attributes attributesOf(const QString &tag)
{
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+)))?"));
    Attributes out;
    // After the element's name.
    const qsizetype start = tag.indexOf(QRegularExpression(QStringLiteral("[\\s/>]")));
    for (auto it = attribute.globalMatch(tag.mid(start < 0 ? tag.size() : start)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        if (out.contains(name))
            continue;
        const QString value = m.capturedStart(2) >= 0 ? m.captured(2)
            : m.capturedStart(3) >= 0                 ? m.captured(3)
                                                      : m.captured(4);
        out.insert(name, decodeEntities(value));
    }
    return out;
}

// A control of the page's form, as the browser sends it.
struct Control
{
    QString kind; // input type, "select" or "textarea"
    QString name;
    // For text-like controls, the text sent; for checkboxes and radios, what is sent when checked.
    QString value;
    // Whether a checkbox or radio is sent.
    bool checked = false;
    // Only for selects: whether several selected options are all sent.
    bool multiple = false;
    struct Option
    {
        QString value;
        QString label;
        bool selected = false;
    };
    // Filled only for selects, in document order.
    QList<Option> options;
};

struct PageForm
{
    // Empty means the post goes back to the page's own address.
    QString action;
    // The raw attribute; only its first word is used when posting.
    QString acceptCharset;
    QList<Control> controls;
    QString startAddress;   // the proof of a load the page asks for
    QString captchaAddress; // its captcha picture
};

// Reads only the first <form>, up to its "</form" or the end of the page. A single pass over the
// matching tags keeps a little state. select points at the open select so options attach to it.
// option and optionText mark an open option, whose label is the text up to the tag that ends it.
// textareaText marks where a textarea's content begins.
PageForm readForm(const QString &html)
{
    PageForm form;
    static const QRegularExpression formTag(QStringLiteral("<form\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = formTag.match(html);
    if (!open.hasMatch())
        return form;
    const Attributes formAttributes = attributesOf(open.captured(0));
    form.action = formAttributes.value(QStringLiteral("action"));
    form.acceptCharset = formAttributes.value(QStringLiteral("accept-charset"));
    qsizetype end = html.indexOf(QLatin1String("</form"), open.capturedEnd(), Qt::CaseInsensitive);
    if (end < 0)
        end = html.size();
    const QString body = html.mid(open.capturedEnd(), end - open.capturedEnd());
    static const QRegularExpression element(
        QStringLiteral("<(input|select|textarea|option|link|img)\\b[^>]*>|</(select|option|textarea)>"),
        QRegularExpression::CaseInsensitiveOption);
    Control *select = nullptr;
    Control::Option *option = nullptr;
    qsizetype optionText = -1;
    qsizetype textareaText = -1;
    for (auto it = element.globalMatch(body); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).toLower();
        const QString closing = m.captured(2).toLower();
        // Inside a textarea every tag is plain text, so matches are skipped until </textarea>. The
        // content is entity-decoded but keeps any tags.
        if (textareaText >= 0) {
            if (closing != QLatin1String("textarea"))
                continue;
            QString text = decodeEntities(body.mid(textareaText, m.capturedStart() - textareaText));
            // The line break right after the start tag is no content.
            if (text.startsWith(u'\n'))
                text.remove(0, 1);
            form.controls.last().value = text;
            textareaText = -1;
            continue;
        }
        // Closes the open option at position at: its label becomes the plain text since its start
        // tag. An option without a value attribute then sends its label, as in HTML.
        auto endOption = [&](qsizetype at) {
            if (option && optionText >= 0 && option->label.isNull()) {
                option->label = plainText(body.mid(optionText, at - optionText));
                if (option->value.isNull())
                    option->value = option->label;
            }
            option = nullptr;
            optionText = -1;
        };
        // Outside a textarea, a closing </option>, </select> or </textarea> ends the open option;
        // only </select> also ends the select.
        if (!closing.isEmpty()) {
            endOption(m.capturedStart());
            if (closing == QLatin1String("select"))
                select = nullptr;
            continue;
        }
        const Attributes a = attributesOf(m.captured(0));
        if (name == QLatin1String("option")) {
            endOption(m.capturedStart());
            // An option outside any select is ignored.
            if (!select)
                continue;
            // A missing value attribute stays a null string, so endOption can tell it apart from
            // value="".
            select->options.append({a.contains(QStringLiteral("value")) ? a.value(QStringLiteral("value")) : QString(),
                                    QString(), a.contains(QStringLiteral("selected"))});
            option = &select->options.last();
            optionText = m.capturedEnd();
            continue;
        }
        // A stylesheet link whose address ends in "?start" is the page's proof of a load; other
        // links are ignored.
        if (name == QLatin1String("link")) {
            if (a.value(QStringLiteral("rel")).toLower() == QLatin1String("stylesheet")
                && a.value(QStringLiteral("href")).endsWith(QLatin1String("?start")))
                form.startAddress = a.value(QStringLiteral("href"));
            continue;
        }
        if (name == QLatin1String("img")) {
            // Only an img whose src mentions "captcha" counts as the captcha picture.
            if (a.value(QStringLiteral("src")).contains(QLatin1String("captcha")))
                form.captchaAddress = a.value(QStringLiteral("src"));
            continue;
        }
        // Any input, select or textarea also ends an open option and select, so a missing
        // </select> cannot pull later options in.
        endOption(m.capturedStart());
        select = nullptr;
        // Browsers never send disabled controls, so they are left out here.
        if (a.contains(QStringLiteral("disabled")))
            continue;
        Control c;
        c.name = a.value(QStringLiteral("name"));
        if (name == QLatin1String("input")) {
            // An input without a type is a text input, and a checkbox or radio without a value
            // sends "on", as browsers do.
            c.kind = a.value(QStringLiteral("type"), QStringLiteral("text")).toLower();
            c.value = a.contains(QStringLiteral("value"))
                ? a.value(QStringLiteral("value"))
                : (c.kind == QLatin1String("checkbox") || c.kind == QLatin1String("radio") ? QStringLiteral("on")
                                                                                           : QString());
            c.checked = a.contains(QStringLiteral("checked"));
        } else {
            c.kind = name;
            c.multiple = a.contains(QStringLiteral("multiple"));
        }
        form.controls << c;
        // The pointer into controls is taken after the append and cleared before the next one, so
        // no append can move the object it points to.
        if (name == QLatin1String("select"))
            select = &form.controls.last();
        else if (name == QLatin1String("textarea"))
            textareaText = m.capturedEnd();
    }
    // The captcha picture may stand outside the form.
    if (form.captchaAddress.isEmpty()) {
        // Searches the whole page and takes the first img tag that mentions captcha anywhere
        // inside it.
        static const QRegularExpression img(QStringLiteral("<img\\b[^>]*captcha[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = img.match(html);
        if (m.hasMatch())
            form.captchaAddress = attributesOf(m.captured(0)).value(QStringLiteral("src"));
    }
    return form;
}

// Looks for "charset=" in the first 4096 bytes, read as Latin-1 so any byte is accepted; this
// finds both a meta charset and an http-equiv content value. Without one, windows-1252 is used.
QString pageCharset(const QByteArray &bytes)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString found = charset.match(QString::fromLatin1(bytes.left(4096))).captured(1);
    return found.isEmpty() ? QStringLiteral("windows-1252") : found;
}

// A visitor's browser: one connection to the test server with its cookies.
class Browser
{
public:
    // CURLOPT_COOKIEFILE with an empty name turns on curl's cookie engine without reading a file,
    // so cookies the server sets, such as PHP's session cookie, go along with later requests on
    // this handle.
    Browser() : m_curl(curl_easy_init())
    {
        if (m_curl)
            curl_easy_setopt(m_curl, CURLOPT_COOKIEFILE, "");
    }
    ~Browser()
    {
        if (m_curl)
            curl_easy_cleanup(m_curl);
    }
    // The other methods assume a handle, so sendAsVisitor checks this first.
    bool valid() const { return m_curl != nullptr; }

    struct Answer
    {
        // False when no HTTP answer came; error then holds curl's message, and status, location
        // and body are not set.
        bool reached = false;
        QString error;
        long status = 0;
        // Where a redirect answer points; empty otherwise.
        QString location;
        QByteArray body;
    };

    Answer get(const QString &url, const QString &referer = QString()) { return perform(url, referer, nullptr); }
    Answer post(const QString &url, const QString &referer, curl_mime *form) { return perform(url, referer, form); }

    // CURLINFO_COOKIELIST gives one tab-separated line per cookie, with the name in the sixth
    // field and the value in the seventh. The last cookie with that name wins, and the list is
    // freed before returning.
    QString cookie(const QString &name) const
    {
        curl_slist *cookies = nullptr;
        curl_easy_getinfo(m_curl, CURLINFO_COOKIELIST, &cookies);
        QString value;
        for (curl_slist *c = cookies; c; c = c->next) {
            const QList<QByteArray> fields = QByteArray(c->data).split('\t');
            if (fields.size() >= 7 && QString::fromLatin1(fields[5]) == name)
                value = QString::fromLatin1(fields[6]);
        }
        curl_slist_free_all(cookies);
        return value;
    }
    CURL *handle() const { return m_curl; }

private:
    // The handle is reused, so every option is set again for each request. Redirects are not
    // followed, so the caller sees a 302 or 303 together with its location, and only http is
    // allowed.
    Answer perform(const QString &url, const QString &referer, curl_mime *form)
    {
        Answer answer;
        const QByteArray address = url.toUtf8();
        const QByteArray from = referer.toUtf8();
        curl_easy_setopt(m_curl, CURLOPT_URL, address.constData());
        curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "http");
        curl_easy_setopt(m_curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, 10L);
        // A mail with attachments takes the mailer a moment.
        curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, 120L);
        curl_easy_setopt(m_curl, CURLOPT_USERAGENT, "Quorvant-Testversand");
        // An empty referer clears the option instead of sending an empty header.
        curl_easy_setopt(m_curl, CURLOPT_REFERER, referer.isEmpty() ? nullptr : from.constData());
        // CURLOPT_MIMEPOST makes a multipart POST, and CURLOPT_HTTPGET switches a handle that
        // posted before back to GET.
        if (form)
            curl_easy_setopt(m_curl, CURLOPT_MIMEPOST, form);
        else
            curl_easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
        // Appends each chunk to the body. Past 16 MiB it returns 0, which curl treats as a write
        // error, so the transfer stops and perform reports an error. The lambda captures nothing,
        // so it converts to the function pointer curl expects.
        curl_write_callback onWrite = [](char *data, size_t size, size_t n, void *target) -> size_t {
            auto *body = static_cast<QByteArray *>(target);
            if (body->size() + qint64(size * n) > 16 * 1024 * 1024)
                return 0;
            body->append(data, qsizetype(size * n));
            return size * n;
        };
        curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, onWrite);
        curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &answer.body);
        const CURLcode code = curl_easy_perform(m_curl);
        if (code != CURLE_OK) {
            answer.error = QString::fromUtf8(curl_easy_strerror(code));
            return answer;
        }
        answer.reached = true;
        // Read only after a complete transfer. CURLINFO_REDIRECT_URL gives a redirect's target
        // even though following is off.
        curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &answer.status);
        char *location = nullptr;
        curl_easy_getinfo(m_curl, CURLINFO_REDIRECT_URL, &location);
        answer.location = QString::fromUtf8(location ? location : "");
        return answer;
    }
    CURL *m_curl;
};

// An empty value, "0", "off", "no", "nein" or "false" is off, ignoring case and surrounding space;
// anything else, e.g. "ja" or "1", is on.
bool isOn(const QString &value)
{
    static const QStringList off{QString(),
                                 QStringLiteral("0"),
                                 QStringLiteral("off"),
                                 QStringLiteral("no"),
                                 QStringLiteral("nein"),
                                 QStringLiteral("false")};
    return !off.contains(value.trimmed().toLower());
}

QString limited(const QString &text, int maxLength)
{
    // A maxLength of 0 or less means no limit.
    return maxLength > 0 ? text.left(maxLength) : text;
}

// What a person would type into a field that must be filled in.
QString sampleText(const MailerField &f)
{
    // Email fields, textareas and passwords are settled by their flag or type before the name is
    // looked at.
    if (f.email)
        return QStringLiteral("erika.mustermann@example.org");
    if (f.type == QLatin1String("textarea"))
        return limited(QStringLiteral("Guten Tag, dies ist eine Testnachricht aus Quorvant."), f.maxLength);
    if (f.type == QLatin1String("password"))
        return limited(QStringLiteral("Probe-Kennwort-7"), f.maxLength);
    // Name and label together, lower-cased, are tried against the patterns in order, and the first
    // match wins. "vorname" comes before "name", so a field labelled "Vorname" gets "Erika", not
    // "Erika Mustermann". The \b in "\btel" keeps "Titel" from matching as a phone field.
    const QString about = (f.name + u' ' + f.label).toLower();
    static const struct
    {
        const char *pattern;
        const char *sample;
    } samples[] = {
        {"mail", "erika.mustermann@example.org"},
        {"telefon|phone|handy|mobil|\\btel", "030 1234567"},
        {"plz|postleitzahl|zip", "10115"},
        {"stra(ss|ß)e|adresse|anschrift|street", "Musterstraße 1"},
        {"\\bort\\b|stadt|wohnort|city", "Berlin"},
        {"firma|unternehmen|company", "Muster GmbH"},
        {"vorname", "Erika"},
        {"nachname|familienname", "Mustermann"},
        {"name", "Erika Mustermann"},
        {"datum|date", "15.12.2026"},
        {"betreff|subject", "Anfrage"},
        {"anzahl|menge|zahl|number", "1"},
    };
    for (const auto &s : samples)
        if (QRegularExpression(QString::fromUtf8(s.pattern)).match(about).hasMatch())
            return limited(QString::fromUtf8(s.sample), f.maxLength);
    // The fallback when no pattern matches, also cut to maxLength.
    return limited(QStringLiteral("Beispiel"), f.maxLength);
}

// The name a field is given by: its control's name, also without the "[]"
// of a list that sends several entries.
bool names(const Control &c, const QString &name)
{
    // For example, a control named "anhang[]" answers to both "anhang" and "anhang[]".
    return c.name == name || (c.name.endsWith(QLatin1String("[]")) && c.name.chopped(2) == name);
}

bool matchesOption(const Control::Option &o, const QString &wanted)
{
    // A choice can be given either by the value sent or by the visible label.
    return o.value == wanted || o.label == wanted;
}

// The bytes the browser sends for a text: in the form's character set; a
// character it cannot hold as the character reference browsers send.
QByteArray encodedFor(const QString &text, const QString &charset)
{
    // An empty charset means UTF-8; UTF-8 itself, or a name Qt does not know, gives UTF-8 bytes
    // directly.
    QStringEncoder encoder(charset.isEmpty() ? "utf-8" : charset.toLatin1().constData());
    if (!encoder.isValid() || charset.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
        return text.toUtf8();
    QByteArray out;
    // Each code point is tried on its own with a fresh encoder that turns characters it cannot
    // hold into NUL. An error, or a NUL for a non-NUL character, means the character does not fit,
    // so it is sent as a decimal reference. In ISO-8859-1, "ä" becomes the byte 0xE4 and "€"
    // becomes "&#8364;".
    for (uint code : text.toUcs4()) {
        const char32_t c = code;
        const QString one = QString::fromUcs4(&c, 1);
        QStringEncoder probe(charset.toLatin1().constData(), QStringConverter::Flag::ConvertInvalidToNull);
        const QByteArray bytes = probe.encode(one);
        if (probe.hasError() || (bytes.size() == 1 && bytes[0] == '\0' && code != 0))
            out += "&#" + QByteArray::number(code) + ';';
        else
            out += bytes;
    }
    return out;
}

} // namespace

// Each <p> or <li> up to its first matching closing tag gives one line of plain text, and empty
// lines are dropped. A block holding a link whose text starts with "Zurück zum Formular" is
// skipped. When no lines remain, the text of the first h1 is used.
QStringList answerLines(const QString &html)
{
    QStringList lines;
    static const QRegularExpression block(QStringLiteral("<(p|li)\\b[^>]*>(.*?)</\\1>"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(2).contains(QLatin1String("<a "), Qt::CaseInsensitive)
            && plainText(m.captured(2)).startsWith(QStringLiteral("Zurück zum Formular")))
            continue;
        const QString text = plainText(m.captured(2));
        if (!text.isEmpty())
            lines << text;
    }
    if (lines.isEmpty()) {
        static const QRegularExpression heading(QStringLiteral("<h1\\b[^>]*>(.*?)</h1>"),
                                                QRegularExpression::CaseInsensitiveOption
                                                    | QRegularExpression::DotMatchesEverythingOption);
        const QString title = plainText(heading.match(html).captured(1));
        if (!title.isEmpty())
            lines << title;
    }
    return lines;
}

VisitorResult sendAsVisitor(const TestServer &server, const QList<MailerField> &fields, const VisitorEntries &entries)
{
    VisitorResult result;
    // Sets the outcome and problem and returns a copy of result, so each check can end the visit
    // with return fail(...).
    auto fail = [&result](const QString &problem) {
        result.outcome = VisitorResult::Outcome::Failed;
        result.problem = problem;
        return result;
    };
    Browser browser;
    if (!browser.valid())
        return fail(QCoreApplication::translate("TestSubmission", "Der Testversand kann keine Verbindung aufbauen."));
    const QString pageUrl = server.pageUrl();
    const Browser::Answer page = browser.get(pageUrl);
    // Any status other than 200 counts as not getting the page; the message shows the status, or
    // curl's error when the server was not reached.
    if (!page.reached || page.status != 200)
        return fail(QCoreApplication::translate("TestSubmission", "Der Testserver liefert die Seite nicht (%1).")
                        .arg(page.reached ? QString::number(page.status) : page.error));
    const QString charset = pageCharset(page.body);
    QStringDecoder decoder(charset.toLatin1().constData());
    // Decodes in the page's declared charset, or as UTF-8 when Qt does not know the name.
    const QString html = decoder.isValid() ? decoder.decode(page.body) : QString::fromUtf8(page.body);
    PageForm form = readForm(html);
    if (form.controls.isEmpty())
        return fail(QCoreApplication::translate("TestSubmission", "Die Seite hat kein Formular."));
    const QUrl base(pageUrl);

    // What was entered goes where the page has it.
    QHash<QString, QStringList> given;
    // A name may repeat in the entries; all its values are kept in order, because multi-selects
    // and file lists take several while other controls use the last one.
    for (const auto &[name, value] : entries.values)
        given[name] << value;
    QHash<QString, QStringList> files;
    for (const auto &[name, path] : entries.files)
        files[name] << path;
    // Each given name must match a control that a visitor fills; hidden, file and button-like
    // controls do not count, so a misspelt name ends the visit instead of being dropped.
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        bool known = false;
        for (const Control &c : form.controls)
            if (names(c, it.key()) && c.kind != QLatin1String("hidden") && c.kind != QLatin1String("file")
                && c.kind != QLatin1String("submit") && c.kind != QLatin1String("reset")
                && c.kind != QLatin1String("button"))
                known = true;
        if (!known)
            return fail(QCoreApplication::translate("TestSubmission",
                                                    "Das Formular hat kein Feld „%1“, das Besucher ausfüllen.")
                            .arg(it.key()));
    }
    // File entries need a file input with that name and regular, readable files; both are checked
    // before anything is sent.
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const bool known = std::any_of(form.controls.cbegin(), form.controls.cend(), [&](const Control &c) {
            return names(c, it.key()) && c.kind == QLatin1String("file");
        });
        if (!known)
            return fail(
                QCoreApplication::translate("TestSubmission", "Das Formular hat kein Dateifeld „%1“.").arg(it.key()));
        for (const QString &path : it.value())
            if (!QFileInfo(path).isFile() || !QFileInfo(path).isReadable())
                return fail(
                    QCoreApplication::translate("TestSubmission", "Datei %1 kann nicht gelesen werden.").arg(path));
    }
    // Each field a visitor must fill in and nobody gave gets a sample.
    for (const MailerField &f : fields)
        if (f.required && !given.contains(f.name)) {
            // A required checkbox is given the field's value, a field with choices its first
            // choice, and any other field a sample based on its name and label.
            if (f.type == QLatin1String("checkbox"))
                given[f.name] << f.value;
            else if (!f.choices.isEmpty())
                given[f.name] << f.choices.first();
            else
                given[f.name] << sampleText(f);
        }

    // Records for each radio group whether any of its buttons matched the given value; the loop
    // after this one checks it.
    QHash<QString, bool> radioUsed;
    for (Control &c : form.controls) {
        QString key;
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            if (names(c, it.key()))
                key = it.key();
        // Submit buttons keep their own value, and hidden and file inputs are never filled from
        // text entries.
        if (key.isEmpty() || c.kind == QLatin1String("hidden") || c.kind == QLatin1String("file")
            || c.kind == QLatin1String("submit"))
            continue;
        const QStringList values = given.value(key);
        if (c.kind == QLatin1String("checkbox")) {
            // The last value decides through isOn, so "ja" checks the box and "nein" clears it.
            c.checked = isOn(values.last());
        } else if (c.kind == QLatin1String("radio")) {
            // Only a radio whose value equals the last given value is checked.
            c.checked = values.last() == c.value;
            radioUsed[key] = radioUsed.value(key) || c.checked;
        } else if (c.kind == QLatin1String("select")) {
            // A single select takes one value; several values are an error instead of the last one
            // winning.
            if (values.size() > 1 && !c.multiple)
                return fail(QCoreApplication::translate("TestSubmission", "„%1“ nimmt nur einen Eintrag.").arg(key));
            QStringList labels;
            // Clears every preselection first so only the given options are sent, and collects the
            // labels for the error message.
            for (Control::Option &o : c.options) {
                o.selected = false;
                labels << o.label;
            }
            for (const QString &v : values) {
                auto o = std::find_if(c.options.begin(), c.options.end(),
                                      [&](const Control::Option &o) { return matchesOption(o, v); });
                if (o == c.options.end())
                    return fail(
                        QCoreApplication::translate("TestSubmission", "„%1“ hat keinen Eintrag „%2“; die Einträge: %3.")
                            .arg(key, v, labels.join(QStringLiteral(", "))));
                o->selected = true;
            }
        } else {
            // Text-like controls take the last value given for their name.
            c.value = values.last();
        }
    }
    // A radio group whose given value matched none of its buttons is reported with all its
    // choices; for example, "Fax" given for buttons "Telefon" and "E-Mail".
    for (auto it = given.cbegin(); it != given.cend(); ++it) {
        bool radio = false;
        QStringList choices;
        for (const Control &c : form.controls)
            if (names(c, it.key()) && c.kind == QLatin1String("radio")) {
                radio = true;
                choices << c.value;
            }
        if (radio && !radioUsed.value(it.key()))
            return fail(QCoreApplication::translate("TestSubmission", "„%1“ hat keine Wahl „%2“; die Wahlen: %3.")
                            .arg(it.key(), it.value().last(), choices.join(QStringLiteral(", "))));
    }

    // The page's captcha picture and its proof of a load, as the browser
    // loads them with the page.
    QElapsedTimer loaded;
    // The minimum wait below is counted from here.
    loaded.start();
    // Loads the proof of a load with the page as referer, the way the stylesheet would be fetched.
    if (!form.startAddress.isEmpty())
        browser.get(base.resolved(QUrl(form.startAddress)).toString(), pageUrl);
    // A code the caller gave is sent as given; only otherwise is it read from the server.
    bool typedCaptcha = given.contains(QStringLiteral("sicherheitscode"));
    const bool hasCaptcha = std::any_of(form.controls.cbegin(), form.controls.cend(),
                                        [](const Control &c) { return c.name == QLatin1String("sicherheitscode"); });
    // Loading the picture through the same browser ties it to the PHPSESSID cookie, which names
    // the session file that captchaCode reads.
    if (hasCaptcha && !form.captchaAddress.isEmpty()) {
        const Browser::Answer picture = browser.get(base.resolved(QUrl(form.captchaAddress)).toString(), pageUrl);
        if (!picture.reached || picture.status != 200)
            return fail(QCoreApplication::translate("TestSubmission", "Das Captcha zeichnet kein Bild (%1).")
                            .arg(picture.reached ? QString::number(picture.status) : picture.error));
        if (!typedCaptcha) {
            const QString code = server.captchaCode(browser.cookie(QStringLiteral("PHPSESSID")));
            if (code.isEmpty())
                return fail(QCoreApplication::translate("TestSubmission",
                                                        "Der Testserver hat keinen Sicherheitscode gezogen."));
            for (Control &c : form.controls)
                if (c.name == QLatin1String("sicherheitscode"))
                    c.value = code;
        }
    }
    // Sleeps only for what is left of ReadingMs; if 300 ms went on the extra loads, 2000 ms
    // remain.
    const qint64 left = ReadingMs - loaded.elapsed();
    if (left > 0)
        QThread::msleep(ulong(left));

    // The post, as the browser sends it after a click on the first submit
    // button.
    const QString sendCharset = form.acceptCharset.isEmpty() ? charset : form.acceptCharset.section(u' ', 0, 0);
    // The parts belong to this handle; owned frees them when the function returns, after the post.
    curl_mime *mime = curl_mime_init(browser.handle());
    std::unique_ptr<curl_mime, void (*)(curl_mime *)> owned(mime, curl_mime_free);
    // Both name and value are encoded in sendCharset, as a browser would send them.
    auto addText = [&](const QString &name, const QString &value) {
        curl_mimepart *part = curl_mime_addpart(mime);
        curl_mime_name(part, encodedFor(name, sendCharset).constData());
        const QByteArray bytes = encodedFor(value, sendCharset);
        curl_mime_data(part, bytes.constData(), size_t(bytes.size()));
    };
    bool submitted = false;
    QHash<QString, int> filesUsed;
    // Controls are sent in document order.
    for (qsizetype index = 0; index < form.controls.size(); ++index) {
        const Control &c = form.controls[index];
        // Controls without a name are never sent.
        if (c.name.isEmpty())
            continue;
        if (c.kind == QLatin1String("submit")) {
            // Only the first named submit button is sent, as if it had been clicked.
            if (!submitted)
                addText(c.name, c.value);
            submitted = true;
        } else if (c.kind == QLatin1String("reset") || c.kind == QLatin1String("button")
                   || c.kind == QLatin1String("image")) {
            continue;
        } else if (c.kind == QLatin1String("checkbox") || c.kind == QLatin1String("radio")) {
            if (c.checked)
                addText(c.name, c.value);
        } else if (c.kind == QLatin1String("select")) {
            // A single select sends only its first selected option, a multiple select sends all of
            // them.
            bool any = false;
            for (const Control::Option &o : c.options)
                if (o.selected && (c.multiple || !any)) {
                    addText(c.name, o.value);
                    any = true;
                }
            // A drop-down shows, and sends, its first entry.
            if (!any && !c.multiple && !c.options.isEmpty())
                addText(c.name, c.options.first().value);
        } else if (c.kind == QLatin1String("file")) {
            QString key;
            for (auto it = files.cbegin(); it != files.cend(); ++it)
                if (names(c, it.key()))
                    key = it.key();
            // Each file input of that name takes the next files given; the
            // last one takes what is left (the input takes several).
            const QStringList paths = files.value(key);
            // filesUsed counts, per name, how many files earlier inputs took.
            const int from = filesUsed.value(key);
            const bool last
                = std::none_of(form.controls.cbegin() + index + 1, form.controls.cend(), [&](const Control &other) {
                      return other.kind == QLatin1String("file") && names(other, key);
                  });
            // With paths [a, b, c] and two inputs named "anhang[]", the first takes a (from 0 to
            // 1) and the last takes b and c (from 1 to 3).
            const int to = last ? int(paths.size()) : qMin(from + 1, int(paths.size()));
            filesUsed[key] = to;
            for (int i = from; i < to; ++i) {
                curl_mimepart *part = curl_mime_addpart(mime);
                curl_mime_name(part, encodedFor(c.name, sendCharset).constData());
                curl_mime_filedata(part, QFile::encodeName(paths[i]).constData());
                curl_mime_filename(part, encodedFor(QFileInfo(paths[i]).fileName(), sendCharset).constData());
            }
            if (from == to) {
                // An empty file input sends a part without a file.
                curl_mimepart *part = curl_mime_addpart(mime);
                curl_mime_name(part, encodedFor(c.name, sendCharset).constData());
                curl_mime_data(part, "", 0);
                curl_mime_filename(part, "");
                curl_mime_type(part, "application/octet-stream");
            }
        } else {
            addText(c.name, c.value);
        }
    }
    // Without an action the form posts to the page itself; a relative action is resolved against
    // the page's address.
    const QString action = form.action.isEmpty() ? pageUrl : base.resolved(QUrl(form.action)).toString();
    const Browser::Answer sent = browser.post(action, pageUrl, mime);
    if (!sent.reached)
        return fail(
            QCoreApplication::translate("TestSubmission", "Der Formmailer antwortet nicht (%1).").arg(sent.error));
    result.status = sent.status;
    result.location = sent.location;
    // The mails captured so far are included in the result, for a refusal as well.
    result.mails = server.mails();
    // Any status other than 200, 302 or 303 counts as a refusal; the answer page's lines explain
    // it, or else a sentence naming the status.
    if (sent.status >= 400 || (sent.status != 200 && sent.status != 303 && sent.status != 302)) {
        result.outcome = VisitorResult::Outcome::Refused;
        result.answer = answerLines(QString::fromUtf8(sent.body));
        if (result.answer.isEmpty())
            result.answer << QCoreApplication::translate("TestSubmission",
                                                         "Der Formmailer antwortet mit dem Status %1.")
                                 .arg(sent.status);
        return result;
    }
    // A success status with no captured mail fails the visit.
    if (result.mails.isEmpty())
        return fail(QCoreApplication::translate(
            "TestSubmission", "Der Formmailer meldet das Formular als gesendet, hat aber keine E-Mail übergeben."));
    result.outcome = VisitorResult::Outcome::Accepted;
    return result;
}

} // namespace quorvant
