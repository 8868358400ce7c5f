/*
 * Holds the file work around publishing: fetching what the server's folder has into staging,
 * ordering the uploads, and building the live check's request from the exported folder.
 */
#include "publish/publishing.h"

#include "base/textfile.h"
#include "document/fieldqueries.h"

#include <QDir>
#include <QFileInfo>

namespace quorvant {

bool fetchFolderFiles(RemoteFolder &remote, const QStringList &names, const QString &staging, bool *missing)
{
    // `missing` must not be null; an absent folder only creates the empty staging folder.
    if (!remote.check(missing))
        return false;
    if (*missing)
        return QDir().mkpath(staging);
    for (const QString &name : names) {
        const std::optional<QByteArray> bytes = remote.download(name);
        // A download without content but without an error means the server lacks that file, which
        // is skipped.
        if (!bytes) {
            if (remote.error().problem != RemoteProblem::None)
                return false;
            continue;
        }
        const QString path = QDir(staging).filePath(name);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeBytesAtomically(path, *bytes))
            return false;
    }
    return true;
}

// Files are sorted with the page moved to the end; written {"b.php", "kontakt.html", "a.css"} with
// page "kontakt.html" gives a.css, b.php, kontakt.html, and the page is appended even when it was
// not written.
QStringList publishedFiles(const MailerExportReport &report, const QString &pageFile)
{
    QStringList files = report.written;
    files.removeAll(pageFile);
    files.sort();
    files << pageFile;
    return files;
}

LiveCheckRequest liveCheckRequest(const FormDocument &doc, const QString &siteAddress, const QString &staging,
                                  const QString &pageFile, const QString &selfTestKey, bool testMail)
{
    LiveCheckRequest request;
    request.siteAddress = siteAddress;
    request.pageFile = pageFile;
    // An unreadable page gives empty bytes, which the live check then reports as not matching the
    // served page.
    request.pageBytes = readFileBytes(QDir(staging).filePath(pageFile)).value_or(QByteArray());
    request.charset = isUtf8Page(doc.settings) ? QStringLiteral("utf-8") : QStringLiteral("windows-1252");
    request.captcha = hasCaptchaField(doc.fields);
    request.selfTestKey = selfTestKey;
    request.testMail = testMail;
    return request;
}

} // namespace quorvant
