/*
 * Keeps the fingerprints of accepted host keys and certificates in a text file, one line per
 * endpoint: scheme, host:port, then the fingerprint. Each lookup rereads the file. accept rewrites
 * it through QSaveFile with the endpoint's old line replaced and comments and other lines kept.
 * Fingerprints are normalised to one "SHA256:" form without base64 padding, so typed and computed
 * values compare equal.
 */
#include "publish/truststore.h"

#include "base/messages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorvant {

namespace {

// What a line of the file holds; lines that are no such entry are kept.
struct Entry
{
    QString endpoint;
    QString fingerprint;
};

// A line is an entry when it has exactly three words and is not a comment; the first two form the
// endpoint, as in "ftps host:990".
std::optional<Entry> entryOf(const QString &line)
{
    const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 3 || line.startsWith(u'#'))
        return std::nullopt;
    return Entry{parts[0] + u' ' + parts[1], parts[2]};
}

QStringList fileLines(const QString &file)
{
    QFile f(file);
    // A bounded text file: a few hundred servers at the most.
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        return {};
    // A missing, unreadable or oversized file reads as empty, so nothing is trusted.
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TrustStore::TrustStore(QString file) : m_file(std::move(file)) {}

QString TrustStore::defaultFile(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("vertraute-server.txt"));
}

QString TrustStore::endpoint(const QString &scheme, const QString &host, int port)
{
    // The host is lower-cased so one entry covers any spelling: "sftp", "Web.Example" and 22 give
    // "sftp web.example:22".
    return QStringLiteral("%1 %2:%3").arg(scheme, host.toLower()).arg(port);
}

QString TrustStore::normalised(const QString &fingerprint)
{
    // Accepts the prefix in any case and drops trailing "=" padding: " sha256:abc= " becomes
    // "SHA256:abc".
    QString f = fingerprint.trimmed();
    if (f.startsWith(QLatin1String("sha256:"), Qt::CaseInsensitive))
        f = f.mid(7);
    while (f.endsWith(u'='))
        f.chop(1);
    return QLatin1String("SHA256:") + f;
}

QString TrustStore::fingerprintOf(const QByteArray &bytes)
{
    return normalised(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toBase64()));
}

QString TrustStore::trusted(const QString &endpoint) const
{
    QString found;
    for (const QString &line : fileLines(m_file))
        if (const auto e = entryOf(line.trimmed()); e && e->endpoint == endpoint)
            found = normalised(e->fingerprint);
    return found;
}

bool TrustStore::isTrusted(const QString &endpoint, const QString &fingerprint) const
{
    const QString f = normalised(fingerprint);
    // A fingerprint in m_once counts as trusted for any endpoint.
    return m_once.contains(f) || trusted(endpoint) == f;
}

// Drops every line for the endpoint and adds a header comment when nothing else would remain. It
// then appends the new entry and writes the whole file at once, filling failure through fail when
// writing does not succeed.
bool TrustStore::accept(const QString &endpoint, const QString &fingerprint, Failure *failure)
{
    QStringList lines;
    for (const QString &line : fileLines(m_file)) {
        const auto e = entryOf(line.trimmed());
        if (!e || e->endpoint != endpoint)
            lines << line;
    }
    if (lines.isEmpty())
        lines << QStringLiteral("# Server, deren Schlüssel oder Zertifikat Sie beim Veröffentlichen angenommen haben.");
    lines << endpoint + u' ' + normalised(fingerprint);
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly) || out.write((lines.join(u'\n') + u'\n').toUtf8()) < 0 || !out.commit())
        return fail(failure, FileProblem::NotWritable, fileWriteError(m_file));
    return true;
}

} // namespace quorvant
