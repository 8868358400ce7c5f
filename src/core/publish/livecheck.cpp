/*
 * Checks a published form over HTTP and turns what the server answers into a list of findings.
 * runLiveCheck fetches, in order, the page, the form mailer's start URL, the captcha when the form
 * has one, and the self-test page, each through fetch, which blocks until libcurl finishes. The
 * page's answer decides whether the rest runs at all. A failing self-test request also ends the
 * run. The self-test's HTML is parsed by selfTestItems into further findings, appended after the
 * program's own.
 */
#include "publish/livecheck.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <curl/curl.h>

namespace quorvant {

namespace {

// What one request got back; `reached` is true only when libcurl finished the transfer, whatever
// the HTTP status.
struct HttpAnswer
{
    bool reached = false;
    QString error; // why it was not reached
    long status = 0;
    QString contentType;
    QByteArray body;
};

// Handed to the write callback through CURLOPT_WRITEDATA, so the callback can fill the answer's
// body and see the cancel flag.
struct Receiving
{
    QByteArray *body;
    const std::atomic_bool *cancel;
};

// Makes one blocking request: a GET when `post` is null, otherwise a POST with `post` as the body;
// `post` must stay alive until the call returns, since libcurl reads it during the transfer.
HttpAnswer fetch(const QString &url, const QByteArray &post, const std::atomic_bool *cancel)
{
    HttpAnswer answer;
    CURL *curl = curl_easy_init();
    // Without a handle the answer is returned unreached with an empty error text.
    if (!curl)
        return answer;
    const QByteArray address = url.toUtf8();
    Receiving receiving{&answer.body, cancel};
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    // Keeps libcurl from using signals for its timeouts, which it must not do off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Only http and https are allowed, for the first request and for any of the at most five
    // redirects followed.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // A test mail over a slow mail server takes its time.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 90L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Quorvant-Livetest");
    // No cache between the program and the page it just uploaded.
    curl_slist *headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!post.isNull()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post.constData());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(post.size()));
    }
    // Returning anything but the offered size makes libcurl abort with a write error, so a set
    // cancel flag or a body over 8 MiB (8388608 bytes) ends the fetch as not reached: 8388000
    // bytes held plus a 1000-byte chunk gives 8389000, which is refused.
    curl_write_callback onWrite = [](char *data, size_t size, size_t n, void *target) -> size_t {
        auto *r = static_cast<Receiving *>(target);
        if ((r->cancel && r->cancel->load()) || r->body->size() + qint64(size * n) > 8 * 1024 * 1024)
            return 0;
        r->body->append(data, qsizetype(size * n));
        return size * n;
    };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiving);
    const CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        answer.reached = true;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        char *type = nullptr;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
        answer.contentType = QString::fromLatin1(type ? type : "");
    } else {
        answer.error = QString::fromUtf8(curl_easy_strerror(code));
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return answer;
}

// Takes the charset parameter out of a Content-Type, lowercased and without quotes: "text/html;
// charset=\"ISO-8859-1\"" gives "iso-8859-1"; no parameter gives an empty string.
QString charsetOf(const QString &contentType)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return charset.match(contentType).captured(1).toLower();
}

// "iso-8859-1" is what browsers read as windows-1252.
bool sameCharset(const QString &a, const QString &b)
{
    // Folds aliases onto one name before comparing, so a served "ISO-8859-1" matches a declared
    // "windows-1252".
    auto name = [](QString c) {
        c = c.toLower();
        if (c == QLatin1String("iso-8859-1") || c == QLatin1String("latin1") || c == QLatin1String("cp1252"))
            return QStringLiteral("windows-1252");
        if (c == QLatin1String("utf8"))
            return QStringLiteral("utf-8");
        return c;
    };
    return name(a) == name(b);
}

// "&amp;" is replaced last, so "&amp;lt;" becomes the text "&lt;" and is not decoded a second time
// into "<".
QString decodeEntities(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#039;"), QLatin1String("'"))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

LiveItem problem(const QString &text)
{
    return {LiveItem::State::Problem, text};
}

LiveItem ok(const QString &text)
{
    return {LiveItem::State::Ok, text};
}

} // namespace

// Only Problem items count; notes do not.
bool hasProblem(const QList<LiveItem> &items)
{
    return std::any_of(items.begin(), items.end(),
                       [](const LiveItem &i) { return i.state == LiveItem::State::Problem; });
}

QList<LiveItem> selfTestItems(const QString &html)
{
    // Each match is either a heading (group 1) or a list item whose class gives group 2 and whose
    // text after any leading spans gives group 3; the lazy parts and DotMatchesEverything let one
    // match cross lines but stop at the first closing tag.
    static const QRegularExpression piece(
        QStringLiteral("<h2>(.*?)</h2>|<li class=\"(ok|warn|bad)\"[^>]*>(?:<span[^>]*>.*?</span>)*(.*?)</li>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<LiveItem> items;
    QString section;
    bool summary = true;
    for (auto it = piece.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            section = decodeEntities(m.captured(1));
            continue;
        }
        // The first item sums up the rest.
        if (summary) {
            summary = false;
            continue;
        }
        const QString state = m.captured(2);
        const QString text = decodeEntities(m.captured(3)).trimmed();
        // "bad" becomes a problem, "warn" a note, and "ok" an Ok item; the text is prefixed with
        // the current heading when there is one.
        items.append({state == QLatin1String("bad")        ? LiveItem::State::Problem
                          : state == QLatin1String("warn") ? LiveItem::State::Note
                                                           : LiveItem::State::Ok,
                      section.isEmpty()
                          ? text
                          : QCoreApplication::translate("Publish", "Selbsttest, %1: %2").arg(section, text)});
    }
    return items;
}

QList<LiveItem> runLiveCheck(const LiveCheckRequest &request, const std::atomic_bool *cancel)
{
    QList<LiveItem> items;
    const QString base = request.siteAddress;
    // The page file is percent-encoded with "/" kept, so "mein formular.html" becomes
    // "mein%20formular.html"; `base` must already end in "/".
    const QString pageUrl
        = base + QString::fromLatin1(QUrl::toPercentEncoding(request.pageFile, QByteArrayLiteral("/")));

    // The page.
    const HttpAnswer page = fetch(pageUrl, QByteArray(), cancel);
    // An unreachable page or one not answering 200 ends the check, as the folder's address is then
    // wrong and later requests would go astray too.
    if (!page.reached) {
        items << problem(
            QCoreApplication::translate(
                "Publish", "Die Seite %1 ist nicht erreichbar (%2). Prüfen Sie die Adresse des Ordners im Web.")
                .arg(pageUrl, page.error));
        return items;
    }
    if (page.status != 200) {
        items << problem(QCoreApplication::translate(
                             "Publish",
                             "Die Seite %1 antwortet mit dem Status %2 statt 200: Die Adresse des Ordners im Web "
                             "passt nicht zu dem Ordner auf dem Server.")
                             .arg(pageUrl)
                             .arg(page.status));
        return items;
    }
    // A body that differs is reported, but the check goes on; the "online" item is given only when
    // the bytes match and the served charset, if any, agrees.
    if (page.body != request.pageBytes)
        items << problem(QCoreApplication::translate(
                             "Publish",
                             "Unter %1 steht nicht die eben hochgeladene Seite: Die Adresse im Web zeigt auf einen "
                             "anderen Ordner, oder ein Zwischenspeicher Ihres Anbieters liefert noch die alte Seite.")
                             .arg(pageUrl));
    const QString served = charsetOf(page.contentType);
    if (!served.isEmpty() && !sameCharset(served, request.charset))
        items << problem(QCoreApplication::translate(
                             "Publish",
                             "Der Webserver liefert die Seite als %1 aus, sie ist aber in %2 geschrieben: Umlaute "
                             "erscheinen falsch. Laden Sie die Datei .htaccess mit hoch, oder stellen Sie den "
                             "Zeichensatz bei Ihrem Anbieter auf %2.")
                             .arg(served, request.charset));
    else if (page.body == request.pageBytes)
        items << ok(QCoreApplication::translate("Publish", "Die Seite %1 ist online (Zeichensatz %2).")
                        .arg(pageUrl, request.charset));

    // The form mailer: PHP runs it.
    const HttpAnswer start = fetch(base + QStringLiteral("formmailer.php?start"), QByteArray(), cancel);
    // A body still holding "<?php" means the server sent the script as text; otherwise success
    // needs status 200 and a text/css content type.
    if (!start.reached)
        items << problem(
            QCoreApplication::translate("Publish", "Der Formmailer ist nicht erreichbar (%1).").arg(start.error));
    else if (start.body.contains("<?php"))
        items << problem(QCoreApplication::translate(
            "Publish",
            "Der Webserver führt PHP nicht aus, er zeigt die Datei formmailer.php als Text: Schalten "
            "Sie PHP für Ihren Webspace ein (im Kundenbereich Ihres Anbieters)."));
    else if (start.status != 200 || !start.contentType.startsWith(QLatin1String("text/css")))
        items << problem(QCoreApplication::translate(
                             "Publish",
                             "Der Formmailer antwortet mit dem Status %1 statt 200: Der Selbsttest unten sagt meist, "
                             "was fehlt; sonst fragen Sie Ihren Anbieter, ob PHP-Skripte in diesem Ordner laufen.")
                             .arg(start.status));
    else
        items << ok(QCoreApplication::translate("Publish", "Der Formmailer läuft."));

    if (request.captcha) {
        const HttpAnswer captcha = fetch(base + QStringLiteral("captcha.php"), QByteArray(), cancel);
        // The body must start with the eight-byte PNG signature to count as a drawn picture.
        if (captcha.reached && captcha.status == 200 && captcha.body.startsWith("\x89PNG\r\n\x1a\n"))
            items << ok(QCoreApplication::translate("Publish", "Das Captcha zeichnet ein Bild."));
        else
            items << problem(QCoreApplication::translate(
                                 "Publish",
                                 "Das Captcha zeichnet kein Bild (Status %1): Meist fehlt PHP die Erweiterung GD; "
                                 "der Selbsttest sagt es, sonst fragen Sie Ihren Anbieter danach.")
                                 .arg(captcha.status));
    }

    // The self-test, and the test mail.
    QUrlQuery query;
    // The key is always sent: in the POST body when a test mail is asked for, otherwise in the
    // URL's query.
    query.addQueryItem(QStringLiteral("schluessel"), request.selfTestKey);
    QByteArray post;
    QString testUrl = base + QStringLiteral("pruefen.php");
    if (request.testMail) {
        query.addQueryItem(QStringLiteral("aktion"), QStringLiteral("testmail"));
        post = query.query(QUrl::FullyEncoded).toUtf8();
    } else {
        testUrl += u'?' + query.query(QUrl::FullyEncoded);
    }
    const HttpAnswer selfTest = fetch(testUrl, post, cancel);
    // A missing or non-200 self-test ends the check here; the findings gathered so far are kept.
    if (!selfTest.reached || selfTest.status != 200) {
        items << problem(QCoreApplication::translate(
                             "Publish",
                             "Der Selbsttest (pruefen.php) antwortet nicht (%1): Laden Sie das Formular noch "
                             "einmal hoch.")
                             .arg(selfTest.reached
                                      ? QCoreApplication::translate("Publish", "Status %1").arg(selfTest.status)
                                      : selfTest.error));
        return items;
    }
    const QList<LiveItem> found = selfTestItems(QString::fromUtf8(selfTest.body));
    // A 200 page without any recognised item is reported as a problem of its own.
    if (found.isEmpty())
        items << problem(QCoreApplication::translate(
            "Publish", "Der Selbsttest (pruefen.php) zeigt nichts an: Laden Sie das Formular noch einmal hoch."));
    items << found;
    return items;
}

} // namespace quorvant
