/*
 * Wraps libcurl to list, download and upload files in one folder on a server over FTP, FTPS or
 * SFTP, and turns each libcurl failure into a RemoteError with a German message. Every public call
 * fills a Transfer and hands it to perform, which opens a fresh easy handle and wires the read,
 * write, progress and host-check callbacks to that Transfer or to this object. The handshake
 * callbacks check host keys and certificates against the TrustStore. They record what the server
 * showed in m_presented, and in m_seen when it is untrusted, so setFailure can report an Untrusted
 * problem. upload sends each file under a temporary name and checks its size, then renames all of
 * them in one batch of quote commands, removing what it sent when a step fails.
 */
#include "publish/remotefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace quorvant {

namespace {

// Runs curl_global_init once per process, however many RemoteFolder objects are made; C++
// initialises the function-local static exactly once, even across threads.
void initialiseCurl()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// Allocates one ex-data slot on SSL_CTX, once per process. perform stores the owning RemoteFolder
// in it, and the certificate callback, which gets no user pointer, reads it back.
int sslIndex()
{
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

// The zeroed buffer and the length one short of its size keep the result terminated; longer
// subjects are cut.
QString certificateSubject(X509 *cert)
{
    char buffer[512] = {};
    X509_NAME_oneline(X509_get_subject_name(cert), buffer, sizeof buffer - 1);
    return QString::fromUtf8(buffer);
}

// Returns the DER encoding, the bytes whose hash becomes the certificate's fingerprint, or an
// empty array when encoding fails. The OpenSSL-allocated buffer is freed once it has been copied.
QByteArray certificateBytes(X509 *cert)
{
    unsigned char *der = nullptr;
    const int length = i2d_X509(cert, &der);
    if (length <= 0)
        return {};
    QByteArray bytes(reinterpret_cast<const char *>(der), length);
    OPENSSL_free(der);
    return bytes;
}

// True when the certificate names the host as a DNS name or as an IP address. The brackets of an
// IPv6 literal are stripped first, so "[::1]" is checked as "::1".
bool certificateNamesHost(X509 *cert, const QString &host)
{
    QString name = host;
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    const QByteArray bytes = name.toUtf8();
    return X509_check_host(cert, bytes.constData(), size_t(bytes.size()), 0, nullptr) == 1
        || X509_check_ip_asc(cert, bytes.constData(), 0) == 1;
}

// Quotes a path for libcurl's SFTP quote commands, escaping backslashes before quotes so the
// backslashes added for the quotes are not doubled: a b"c becomes "a b\"c".
QString quotedSftpPath(const QString &path)
{
    QString p = path;
    p.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + p + u'"';
}

} // namespace

// One request to the server, with what it sends and what it receives.
struct RemoteFolder::Transfer
{
    QString url;
    QFile *source = nullptr; // uploaded
    qint64 size = 0;
    QByteArray *sink = nullptr; // downloaded or listed
    // Most bytes the sink may hold; a write that would pass it sets overLimit and stops the
    // transfer.
    qint64 limit = 0;
    bool overLimit = false;
    // Used to send quote commands alone, or to ask for a file's size without fetching it.
    bool noBody = false;
    bool createFolders = false;
    // Commands libcurl sends before the transfer; libcurl ignores the failure of a command that
    // starts with "*".
    QStringList quote;
    qint64 before = 0; // bytes of earlier files, for the progress
    qint64 total = 0;
    // Set by perform so the progress callback can reach the cancel flag and the progress function.
    RemoteFolder *self = nullptr;
    // Last reply code from the server; setFailure reads 452 or 552 as a full disk, and download
    // reads 450 or 550 as a missing file.
    long response = 0;
    // The CURLcode as an int, so callers can tell a missing file from other failures.
    int code = 0;
    // Stays -1 unless libcurl reports a content length; upload compares it to the bytes sent.
    qint64 remoteSize = -1;
};

RemoteFolder::RemoteFolder(const PublishPlace &place, const QString &password, const TrustStore *trust)
    : m_place(place), m_password(password), m_trust(trust)
{
    initialiseCurl();
    if (place.protocol == PublishProtocol::Sftp) {
        // libcurl asks about a host key only when it has a known-hosts file;
        // the keys themselves are in the trust store.
        m_knownHosts
            = QDir(QDir::tempPath())
                  .filePath(
                      QStringLiteral("quorvant-hosts-%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
        // Created empty, so no host is known from it and every key the server shows goes to the
        // key callback in perform; the destructor deletes it.
        QFile f(m_knownHosts);
        if (f.open(QIODevice::WriteOnly))
            f.close();
    }
}

// For FTP and FTPS the name is empty and nothing is removed.
RemoteFolder::~RemoteFolder()
{
    if (!m_knownHosts.isEmpty())
        QFile::remove(m_knownHosts);
}

// Keeps the folder part, puts a dot before the file name and the suffix after it: "img/a.png"
// gives "img/.a.png" plus the suffix. With no slash, slash is -1 and left(0) is empty, so
// "index.html" gives ".index.html" plus the suffix.
QString RemoteFolder::temporaryName(const QString &relative)
{
    // Ends in ".php", so that a web server never hands out a part of the
    // configuration as text, should one be left behind.
    const int slash = int(relative.lastIndexOf(u'/'));
    return relative.left(slash + 1) + u'.' + relative.mid(slash + 1) + QLatin1String(".quorvant-teil.php");
}

QString RemoteFolder::urlOf(const QString &relative, bool folder) const
{
    const bool sftp = m_place.protocol == PublishProtocol::Sftp;
    QString url = QLatin1String(sftp ? "sftp://" : "ftp://") + m_place.host
        + QStringLiteral(":%1/").arg(effectivePort(m_place));
    QStringList segments;
    const bool absolute = relative.startsWith(u'/') || (m_place.folder.startsWith(u'/'));
    // A relative path starting with "/" replaces the place's folder instead of extending it.
    if (!relative.startsWith(u'/'))
        segments << m_place.folder.split(u'/', Qt::SkipEmptyParts);
    segments << relative.split(u'/', Qt::SkipEmptyParts);
    if (absolute && !sftp)
        url += QLatin1String("%2F");
    else if (!absolute && sftp)
        url += QLatin1String("~/");
    QStringList encoded;
    for (const QString &s : segments)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(s));
    url += encoded.join(u'/');
    // The trailing "/" makes libcurl list the folder instead of fetching a file.
    if (folder && !encoded.isEmpty())
        url += u'/';
    return url;
}

// Plain text for quote commands, not percent-encoded; with no folder the path stays relative to
// the login folder.
QString RemoteFolder::pathOnServer(const QString &relative) const
{
    return m_place.folder.isEmpty() ? relative : m_place.folder + u'/' + relative;
}

// Runs one transfer on a fresh easy handle, so no connection outlives the call. m_seen is cleared
// first, so only an identity rejected during this transfer can turn the failure into Untrusted.
// Once the handle exists, t.response, t.remoteSize and t.code are filled whether the transfer
// succeeds or fails.
bool RemoteFolder::perform(Transfer &t)
{
    t.self = this;
    m_seen.reset();
    CURL *curl = curl_easy_init();
    if (!curl) {
        m_error = {RemoteProblem::Other,
                   QCoreApplication::translate("Publish", "Die Verbindung konnte nicht aufgebaut werden."),
                   {}};
        return false;
    }
    const QByteArray url = t.url.toUtf8();
    const QByteArray user = m_place.user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const QByteArray knownHosts = QFile::encodeName(m_knownHosts);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
    // A connection that stands still for a minute is gone.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
    // Restricts the handle to these schemes whatever the URL holds.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp,ftps,sftp");

    if (m_place.protocol == PublishProtocol::Ftps) {
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
        // The certificate is checked in the handshake below: by the system's
        // authorities and the host name, or as the one the user accepted.
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
        // The context callback stores this pointer in the SSL_CTX slot, where the verify callback
        // finds it.
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, this);
        curl_ssl_ctx_callback onContext = [](CURL *, void *sslContext, void *data) -> CURLcode {
            auto *ctx = static_cast<SSL_CTX *>(sslContext);
            SSL_CTX_set_ex_data(ctx, sslIndex(), data);
            SSL_CTX_set_default_verify_paths(ctx);
            // OpenSSL calls this for each certificate in the chain, but it always examines the
            // leaf, which X509_STORE_CTX_get0_cert returns. If the trust store holds the leaf's
            // fingerprint for this endpoint, every depth passes whatever OpenSSL concluded.
            // Otherwise, above depth 0 the result is OpenSSL's own verdict, and at depth 0 the
            // leaf must also name the host.
            SSL_verify_cb onCertificate = [](int preverified, X509_STORE_CTX *store) -> int {
                auto *ssl = static_cast<SSL *>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
                auto *self = static_cast<RemoteFolder *>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), sslIndex()));
                X509 *leaf = X509_STORE_CTX_get0_cert(store);
                if (!self || !leaf)
                    return 0;
                const QString endpoint
                    = TrustStore::endpoint(QStringLiteral("ftps"), self->m_place.host, effectivePort(self->m_place));
                const QString fingerprint = TrustStore::fingerprintOf(certificateBytes(leaf));
                // The fingerprint stored earlier for this endpoint; when it is non-empty, a
                // mismatch is flagged as changed.
                const QString before = self->m_trust ? self->m_trust->trusted(endpoint) : QString();
                self->m_presented = HostIdentity{endpoint, QCoreApplication::translate("Publish", "Zertifikat"),
                                                 fingerprint, !before.isEmpty(), certificateSubject(leaf)};
                if (self->m_trust && self->m_trust->isTrusted(endpoint, fingerprint))
                    return 1;
                // Only an identity the store does not trust goes into m_seen.
                self->m_seen = self->m_presented;
                if (X509_STORE_CTX_get_error_depth(store) > 0)
                    return preverified;
                return preverified && certificateNamesHost(leaf, self->m_place.host) ? 1 : 0;
            };
            // With SSL_VERIFY_PEER a 0 from the callback ends the handshake, and libcurl fails
            // with a TLS error code that setFailure maps.
            SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, onCertificate);
            return CURLE_OK;
        };
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, onContext);
    }
    if (m_place.protocol == PublishProtocol::Sftp) {
        // Offers only password and keyboard-interactive login, since the place holds just a
        // password.
        curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
        curl_easy_setopt(curl, CURLOPT_SSH_KNOWNHOSTS, knownHosts.constData());
        curl_easy_setopt(curl, CURLOPT_SSH_KEYDATA, this);
        curl_sshkeycallback onKey
            = [](CURL *, const curl_khkey *, const curl_khkey *found, curl_khmatch, void *data) -> int {
            auto *self = static_cast<RemoteFolder *>(data);
            const QByteArray key = found->len > 0 ? QByteArray(found->key, qsizetype(found->len))
                                                  : QByteArray::fromBase64(QByteArray(found->key));
            const QString endpoint
                = TrustStore::endpoint(QStringLiteral("sftp"), self->m_place.host, effectivePort(self->m_place));
            const QString fingerprint = TrustStore::fingerprintOf(key);
            const QString before = self->m_trust ? self->m_trust->trusted(endpoint) : QString();
            self->m_presented = HostIdentity{
                endpoint, QCoreApplication::translate("Publish", "SSH-Schlüssel"), fingerprint, !before.isEmpty(), {}};
            if (self->m_trust && self->m_trust->isTrusted(endpoint, fingerprint))
                return CURLKHSTAT_FINE;
            self->m_seen = self->m_presented;
            return CURLKHSTAT_REJECT;
        };
        curl_easy_setopt(curl, CURLOPT_SSH_KEYFUNCTION, onKey);
    }

    curl_slist *quote = nullptr;
    QList<QByteArray> quoteBytes;
    for (const QString &command : t.quote) {
        quoteBytes << command.toUtf8();
        quote = curl_slist_append(quote, quoteBytes.constLast().constData());
    }
    if (quote)
        curl_easy_setopt(curl, CURLOPT_QUOTE, quote);
    if (t.noBody)
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    // Has libcurl create missing folders on the upload path, and retry changing into a folder
    // whose creation failed.
    if (t.createFolders)
        curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, long(CURLFTP_CREATE_DIR_RETRY));
    if (t.source) {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(t.size));
        curl_easy_setopt(curl, CURLOPT_READDATA, t.source);
        // Returns the bytes read, 0 at end of file, and an abort when the file cannot be read.
        curl_read_callback onRead = [](char *buffer, size_t size, size_t n, void *data) -> size_t {
            const qint64 got = static_cast<QFile *>(data)->read(buffer, qint64(size * n));
            return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
        };
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
    }
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    // With no sink the bytes count as taken and are dropped. A chunk that would push the sink past
    // limit sets overLimit and returns 0, which libcurl treats as a write error. With limit
    // 1048576 and 1048000 bytes held, a 1000-byte chunk stops the transfer.
    curl_write_callback onWrite = [](char *data, size_t size, size_t n, void *target) -> size_t {
        auto *tr = static_cast<Transfer *>(target);
        const size_t bytes = size * n;
        if (!tr->sink)
            return bytes;
        if (tr->sink->size() + qint64(bytes) > tr->limit) {
            tr->overLimit = true;
            return 0;
        }
        tr->sink->append(data, qsizetype(bytes));
        return bytes;
    };
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    // libcurl calls the progress function only with this off, and that function is where the
    // cancel flag is checked.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which setFailure
    // reports as Cancelled. Progress is reported only for uploads, as earlier files' bytes plus
    // this file's sent bytes: before 3000 and sent 500 report 3500 of total.
    curl_xferinfo_callback onProgress = [](void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) -> int {
        auto *tr = static_cast<Transfer *>(data);
        RemoteFolder *self = tr->self;
        if (self->m_cancel && self->m_cancel->load())
            return 1;
        if (tr->source && self->m_progress)
            self->m_progress(tr->before + qint64(sent), tr->total);
        return 0;
    };
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);

    const CURLcode code = curl_easy_perform(curl);
    // Read before cleanup, because the handle is gone after it.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &t.response);
    curl_off_t length = -1;
    // libcurl gives -1 when the length is unknown, which leaves remoteSize at -1.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        t.remoteSize = length;
    curl_easy_cleanup(curl);
    // Freed only after cleanup, because the handle uses the list until then.
    curl_slist_free_all(quote);
    t.code = int(code);
    if (code == CURLE_OK)
        return true;
    setFailure(int(code), t.response, t.url);
    return false;
}

// An untrusted identity recorded during this transfer takes precedence when the code is one that a
// rejected key or certificate can end in: TLS, SSH, send or receive. Otherwise the switch picks
// the problem kind, and any unlisted code becomes a Connection problem with libcurl's own error
// text.
void RemoteFolder::setFailure(int code, long response, const QString &)
{
    const QString host = m_place.host;
    // Messages name the login folder in words when the place has no folder.
    const QString folder
        = m_place.folder.isEmpty() ? QCoreApplication::translate("Publish", "Anmeldeordner") : m_place.folder;
    if (m_seen
        && (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CONNECT_ERROR || code == CURLE_SSH
            || code == CURLE_RECV_ERROR || code == CURLE_SEND_ERROR)) {
        // SFTP endpoints start with "sftp " as TrustStore::endpoint builds them, which tells a
        // host key from a certificate.
        const bool key = m_seen->endpoint.startsWith(QLatin1String("sftp "));
        QString text;
        if (key)
            text = m_seen->changed ? QCoreApplication::translate(
                       "Publish",
                       "Der Server %1 zeigt einen anderen SSH-Schlüssel als beim letzten Mal; er wird "
                       "erst verwendet, wenn Sie ihm vertrauen.")
                                   : QCoreApplication::translate(
                                       "Publish",
                                       "Der Server %1 zeigt einen SSH-Schlüssel, dem Quorvant noch nicht vertraut; er "
                                       "wird erst verwendet, wenn Sie ihm vertrauen.");
        else
            text = m_seen->changed ? QCoreApplication::translate(
                       "Publish",
                       "Der Server %1 zeigt ein anderes Zertifikat als beim letzten Mal; es wird erst "
                       "verwendet, wenn Sie ihm vertrauen.")
                                   : QCoreApplication::translate(
                                       "Publish",
                                       "Der Server %1 zeigt ein Zertifikat, dem Quorvant noch nicht vertraut; es wird "
                                       "erst verwendet, wenn Sie ihm vertrauen.");
        m_error = {RemoteProblem::Untrusted, text.arg(host), m_seen};
        return;
    }
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        m_error = {RemoteProblem::Cancelled, QCoreApplication::translate("Publish", "Abgebrochen."), {}};
        return;
    case CURLE_LOGIN_DENIED:
        m_error = {RemoteProblem::Login,
                   QCoreApplication::translate(
                       "Publish", "Der Server %1 hat die Anmeldung abgelehnt: Benutzername oder Passwort stimmt nicht.")
                       .arg(host),
                   {}};
        return;
    case CURLE_REMOTE_DISK_FULL:
        m_error
            = {RemoteProblem::DiskFull,
               QCoreApplication::translate(
                   "Publish", "Auf dem Server %1 ist kein Platz mehr frei: der Speicherplatz Ihres Webspace ist voll.")
                   .arg(host),
               {}};
        return;
    case CURLE_COULDNT_RESOLVE_HOST:
        m_error
            = {RemoteProblem::Connection,
               QCoreApplication::translate("Publish", "Den Server %1 gibt es nicht: der Name ist unbekannt.").arg(host),
               {}};
        return;
    case CURLE_COULDNT_CONNECT:
        m_error = {RemoteProblem::Connection,
                   QCoreApplication::translate("Publish", "Der Server %1 nimmt auf Port %2 keine Verbindung an.")
                       .arg(host)
                       .arg(effectivePort(m_place)),
                   {}};
        return;
    case CURLE_USE_SSL_FAILED:
        m_error = {RemoteProblem::Connection,
                   QCoreApplication::translate(
                       "Publish",
                       "Der Server %1 bietet keine Verschlüsselung (TLS) an; fragen Sie Ihren Anbieter nach SFTP oder "
                       "FTP mit TLS.")
                       .arg(host),
                   {}};
        return;
    case CURLE_OPERATION_TIMEDOUT:
        m_error = {RemoteProblem::Connection,
                   QCoreApplication::translate("Publish", "Der Server %1 antwortet nicht mehr.").arg(host),
                   {}};
        return;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        m_error = {RemoteProblem::Folder,
                   QCoreApplication::translate(
                       "Publish",
                       "Der Ordner %1 auf dem Server %2 lässt sich nicht öffnen: er fehlt, oder Ihr Zugang darf ihn "
                       "nicht öffnen.")
                       .arg(folder, host),
                   {}};
        return;
    case CURLE_UPLOAD_FAILED:
    case CURLE_QUOTE_ERROR:
        // FTP replies 452 and 552 mean no storage space, so they are reported as a full disk, not
        // as a folder that refuses writes.
        if (response == 452 || response == 552) {
            m_error = {
                RemoteProblem::DiskFull,
                QCoreApplication::translate(
                    "Publish", "Auf dem Server %1 ist kein Platz mehr frei: der Speicherplatz Ihres Webspace ist voll.")
                    .arg(host),
                {}};
            return;
        }
        m_error = {RemoteProblem::Folder,
                   QCoreApplication::translate("Publish", "Der Server %1 lässt im Ordner %2 nicht schreiben.")
                       .arg(host, folder),
                   {}};
        return;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        m_error
            = {RemoteProblem::Connection,
               QCoreApplication::translate("Publish", "Die verschlüsselte Verbindung zum Server %1 kam nicht zustande.")
                   .arg(host),
               {}};
        return;
    default:
        break;
    }
    m_error = {RemoteProblem::Connection,
               QCoreApplication::translate("Publish", "Die Verbindung zum Server %1 ist abgebrochen (%2).")
                   .arg(host, QString::fromUtf8(curl_easy_strerror(CURLcode(code)))),
               {}};
}

// Fetches the listing into a buffer capped at 4 MiB and parses each line in the long Unix format.
// Lines that do not match, such as a "total" line, are skipped, and "." and ".." are dropped. The
// last group takes the rest of the line, so names with spaces stay whole.
std::optional<QList<RemoteEntry>> RemoteFolder::list(const QString &folder)
{
    QByteArray listing;
    Transfer t;
    t.url = urlOf(folder, true);
    t.sink = &listing;
    t.limit = 4 * 1024 * 1024;
    if (!perform(t))
        return std::nullopt;
    // "drwxr-xr-x 2 user group 4096 Dec 14 20:00 name", as FTP servers and
    // libcurl's SFTP list folders.
    static const QRegularExpression line(
        QStringLiteral("^([-dl])\\S*\\s+\\S+\\s+\\S+\\s+\\S+\\s+(\\d+)\\s+\\S+\\s+\\S+\\s+\\S+\\s(.+)$"));
    QList<RemoteEntry> entries;
    for (const QString &text : QString::fromUtf8(listing).split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            continue;
        QString name = m.captured(3);
        // For a link, the name is cut at the arrow, so "lib -> ../lib" gives "lib".
        if (m.captured(1) == QLatin1String("l"))
            name = name.section(QLatin1String(" -> "), 0, 0);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        // Anything whose type letter is not "-", links included, counts as a folder.
        entries.append({name, m.captured(1) != QLatin1String("-"), m.captured(2).toLongLong()});
    }
    return entries;
}

// Succeeds when the folder lists. When it cannot be opened and is neither the login folder nor
// "/", a second RemoteFolder checks the parent. If the parent opens without holding the name, the
// folder is reported missing with no error. The parent check recurses upward, so for "a/b/c" with
// none of them present, missing is set.
bool RemoteFolder::check(bool *missing, QList<RemoteEntry> *entries)
{
    if (missing)
        *missing = false;
    if (const auto listed = list()) {
        if (entries)
            *entries = *listed;
        return true;
    }
    if (m_error.problem != RemoteProblem::Folder || m_place.folder.isEmpty() || m_place.folder == QLatin1String("/"))
        return false;
    // A folder that is not there yet: its parent opens and does not list
    // it, or is not there either.
    const RemoteError cannotOpen = m_error;
    // "/www/site" splits into "/www" and "site". For "/site" the parent is empty and becomes "/".
    // For "site" it stays empty, meaning the login folder.
    const QString parent = m_place.folder.section(u'/', 0, -2);
    const QString name = m_place.folder.section(u'/', -1);
    PublishPlace above = m_place;
    above.folder = parent.isEmpty() && m_place.folder.startsWith(u'/') ? QStringLiteral("/") : parent;
    // A separate object, with its own known-hosts file and m_error, so this one's state is kept.
    RemoteFolder up(above, m_password, m_trust);
    bool parentMissing = false;
    QList<RemoteEntry> siblings;
    if (!up.check(&parentMissing, &siblings)) {
        // A parent that cannot be opened either leaves this folder's own error; any other parent
        // failure, such as a refused login, is passed on.
        m_error = up.error().problem == RemoteProblem::Folder ? cannotOpen : up.error();
        return false;
    }
    for (const RemoteEntry &e : siblings)
        if (e.name == name) {
            // The folder exists but cannot be opened, so the original error stands.
            m_error = cannotOpen;
            return false;
        }
    if (missing)
        *missing = true;
    m_error = {};
    return true;
}

// Returns nullopt with an empty error when the server says the file is not there:
// CURLE_REMOTE_FILE_NOT_FOUND, or an FTP retrieve refused with 450 or 550. A body over limit
// replaces any error with the too-large message, because that check comes last.
std::optional<QByteArray> RemoteFolder::download(const QString &relative, qint64 limit)
{
    QByteArray bytes;
    Transfer t;
    t.url = urlOf(relative, false);
    t.sink = &bytes;
    t.limit = limit;
    if (perform(t))
        return bytes;
    if (t.code == CURLE_REMOTE_FILE_NOT_FOUND
        || (t.code == CURLE_FTP_COULDNT_RETR_FILE && (t.response == 550 || t.response == 450)))
        m_error = {};
    if (t.overLimit)
        m_error = {RemoteProblem::Other,
                   QCoreApplication::translate("Publish", "Die Datei %1 auf dem Server ist zu groß.").arg(relative),
                   {}};
    return std::nullopt;
}

bool RemoteFolder::runQuote(const QStringList &commands)
{
    Transfer t;
    // FTP sends the commands from the login folder, before it changes into
    // any; their paths start there.
    t.url = m_place.protocol == PublishProtocol::Sftp
        ? urlOf(QString(), true)
        : QLatin1String("ftp://") + m_place.host + QStringLiteral(":%1/").arg(effectivePort(m_place));
    // The URL only opens the connection; the quote commands are the whole request.
    t.noBody = true;
    t.quote = commands;
    return perform(t);
}

bool RemoteFolder::upload(const QString &localFolder, const QStringList &files)
{
    const bool sftp = m_place.protocol == PublishProtocol::Sftp;
    // The names go into commands to the server, one a line: a line break in
    // one (a project or thank-you page named so) would be a command of its own.
    for (const QString &f : files)
        for (QChar c : f)
            if (c.category() == QChar::Other_Control || c == QChar(0x7f)) {
                m_error = {RemoteProblem::Other,
                           QCoreApplication::translate(
                               "Publish", "Der Dateiname \"%1\" enthält ein Steuerzeichen; nichts wurde hochgeladen.")
                               .arg(QString(f).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f]")),
                                                       QStringLiteral("?"))),
                           {}};
                return false;
            }
    // Local sizes summed for progress; a file that is not there counts 0 here and fails when
    // opened below.
    qint64 total = 0;
    for (const QString &f : files)
        total += QFileInfo(QDir(localFolder).filePath(f)).size();
    QStringList sent;
    // Deletes the temporary copies of the files attempted so far, then the folders on their paths.
    // Its commands are prefixed with "*", so a failed one does not stop the rest. m_cancel is
    // cleared during the cleanup and m_error saved and restored, so the caller sees the first
    // failure.
    auto removeSent = [&] {
        if (sent.isEmpty())
            return;
        // Cleaning up goes on after "Abbrechen".
        const RemoteError failure = m_error;
        const std::atomic_bool *cancel = m_cancel;
        m_cancel = nullptr;
        QStringList commands;
        QStringList folders;
        for (const QString &f : sent) {
            const QString path = pathOnServer(temporaryName(f));
            commands << (sftp ? QLatin1String("*rm ") + quotedSftpPath(path) : QLatin1String("*DELE ") + path);
            // Lists each ancestor once: "a/b/c.png" adds "a/b" and then "a".
            for (QString folder = f.section(u'/', 0, -2); !folder.isEmpty(); folder = folder.section(u'/', 0, -2))
                if (!folders.contains(folder))
                    folders << folder;
        }
        // Folders the upload made stay only when something else is in them
        // (removing a folder that is not empty fails); the deepest first.
        std::sort(folders.begin(), folders.end(),
                  [](const QString &a, const QString &b) { return a.count(u'/') > b.count(u'/'); });
        for (const QString &folder : folders)
            commands << (sftp ? QLatin1String("*rmdir ") + quotedSftpPath(pathOnServer(folder))
                              : QLatin1String("*RMD ") + pathOnServer(folder));
        runQuote(commands);
        m_cancel = cancel;
        m_error = failure;
    };

    qint64 before = 0;
    for (const QString &f : files) {
        QFile source(QDir(localFolder).filePath(f));
        if (!source.open(QIODevice::ReadOnly)) {
            m_error = {RemoteProblem::Other,
                       QCoreApplication::translate("Publish", "Die Datei %1 kann nicht gelesen werden.")
                           .arg(source.fileName()),
                       {}};
            removeSent();
            return false;
        }
        Transfer t;
        // Live files keep their contents until the rename step.
        t.url = urlOf(temporaryName(f), false);
        t.source = &source;
        t.size = source.size();
        t.createFolders = true;
        t.before = before;
        t.total = total;
        const bool ok = perform(t);
        // Added before the result is checked, so a partial copy of this file is removed too.
        sent << f;
        if (!ok) {
            removeSent();
            return false;
        }
        // What arrived is as long as what was sent.
        Transfer size;
        // A body-less request to the same URL reports the remote size; when the server gives none
        // (-1) the comparison is skipped.
        size.url = t.url;
        size.noBody = true;
        if (!perform(size)) {
            removeSent();
            return false;
        }
        if (size.remoteSize >= 0 && size.remoteSize != t.size) {
            m_error = {RemoteProblem::Connection,
                       QCoreApplication::translate("Publish",
                                                   "Die Datei %1 ist auf dem Server %2 nicht vollständig angekommen.")
                           .arg(f, m_place.host),
                       {}};
            removeSent();
            return false;
        }
        before += t.size;
        if (m_progress)
            m_progress(before, total);
    }

    // All files are there: into place, in the order given.
    QStringList commands;
    // For SFTP the target is removed first, with failure ignored when it does not exist yet, then
    // the temporary file is renamed; FTP uses RNFR and RNTO. These commands run only once every
    // upload has passed its size check.
    for (const QString &f : files) {
        const QString from = pathOnServer(temporaryName(f)), to = pathOnServer(f);
        if (sftp)
            commands << QLatin1String("*rm ") + quotedSftpPath(to)
                     << QLatin1String("rename ") + quotedSftpPath(from) + u' ' + quotedSftpPath(to);
        else
            commands << QLatin1String("RNFR ") + from << QLatin1String("RNTO ") + to;
    }
    // libcurl stops the batch at the first failing command without "*", and removeSent then
    // deletes the temporary files that remain.
    if (!runQuote(commands)) {
        removeSent();
        return false;
    }
    return true;
}

} // namespace quorvant
