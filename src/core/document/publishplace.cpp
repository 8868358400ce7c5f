/*
 * Converts publish places to and from ftp, ftps and sftp address text and checks their parts.
 * parsePublishAddress validates the host with isPlausibleHost and the folder with
 * normaliseRemoteFolder. publishAddress writes the folder in the same convention the parser reads.
 * A port of 0 or less stands for the protocol's default, which effectivePort and passwordKey fill
 * in.
 */
#include "document/publishplace.h"

#include <QUrl>

namespace quorvant {

QString protocolScheme(PublishProtocol protocol)
{
    switch (protocol) {
    case PublishProtocol::Ftps:
        return QStringLiteral("ftps");
    case PublishProtocol::Sftp:
        return QStringLiteral("sftp");
    case PublishProtocol::Ftp:
        break;
    }
    // Ftp falls through to here, as would any value outside the enum.
    return QStringLiteral("ftp");
}

bool protocolFromScheme(const QString &scheme, PublishProtocol *protocol)
{
    // The scheme is matched without regard to case, so "FTPS" gives Ftps. On failure *protocol is
    // left untouched.
    for (PublishProtocol p : {PublishProtocol::Ftp, PublishProtocol::Ftps, PublishProtocol::Sftp})
        if (scheme.compare(protocolScheme(p), Qt::CaseInsensitive) == 0) {
            *protocol = p;
            return true;
        }
    return false;
}

int defaultPort(PublishProtocol protocol)
{
    return protocol == PublishProtocol::Sftp ? 22 : 21;
}

int effectivePort(const PublishPlace &place)
{
    // A port of zero or less means the default: 22 for Sftp, 21 otherwise.
    return place.port > 0 ? place.port : defaultPort(place.protocol);
}

bool isPlausibleHost(const QString &host)
{
    if (host.isEmpty() || host.size() > 253)
        return false;
    // A bracketed literal may hold only hex digits, colons and dots. "[]" itself is refused by the
    // size test.
    if (host.startsWith(u'[') && host.endsWith(u']')) {
        for (QChar c : host.mid(1, host.size() - 2))
            if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u':' || c == u'.'))
                return false;
        return host.size() > 2;
    }
    // Any other host may hold letters or digits (isLetterOrNumber also accepts non-ASCII letters),
    // dots, hyphens and underscores; the order of labels is not checked.
    for (QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_'))
            return false;
    return true;
}

bool normaliseRemoteFolder(const QString &folder, QString *normalised)
{
    QString f = folder.trimmed();
    // Backslashes become slashes before splitting, so "a\..\b" is caught as a ".." part.
    f.replace(u'\\', u'/');
    for (QChar c : f)
        if (c.category() == QChar::Other_Control || c == QChar(0x7f))
            return false;
    const bool absolute = f.startsWith(u'/');
    QStringList parts;
    // Empty and "." parts are dropped, so " /a//./b/ " becomes "/a/b". A ".." part refuses the
    // whole folder and leaves *normalised unchanged.
    for (const QString &part : f.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return false;
        if (part != QLatin1String("."))
            parts << part;
    }
    *normalised = (absolute ? QStringLiteral("/") : QString()) + parts.join(u'/');
    return true;
}

bool normaliseSiteAddress(const QString &address, QString *normalised)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only http or https with a host is taken, and only without user info, query or fragment.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    QString text = url.toString(QUrl::FullyEncoded);
    // A trailing slash is added, so a path ending in a name is treated as a folder.
    if (!text.endsWith(u'/'))
        text += u'/';
    *normalised = text;
    return true;
}

// The folder in an address: for FTP the path names it from the login
// folder, "%2F" (or a second "/") at its start from the server's root; for
// SFTP the path is from the root, "~" at its start the login folder.
QString publishAddress(const PublishPlace &place)
{
    const bool sftp = place.protocol == PublishProtocol::Sftp;
    const bool absolute = place.folder.startsWith(u'/');
    QStringList segments;
    for (const QString &s : place.folder.split(u'/', Qt::SkipEmptyParts))
        segments << QString::fromUtf8(QUrl::toPercentEncoding(s));
    QString path = segments.join(u'/');
    // For example, FTP folder "/www" gives path "%2Fwww/", SFTP folder "www" gives "~/www/", and
    // SFTP "/www" gives "www/" after the single slash that follows the host.
    if (absolute && !sftp)
        path = QLatin1String("%2F") + path;
    else if (!absolute && sftp && !path.isEmpty())
        path = QLatin1String("~/") + path;
    if (!segments.isEmpty())
        path += u'/';
    const QString port = place.port > 0 ? QStringLiteral(":%1").arg(place.port) : QString();
    const QString user
        = place.user.isEmpty() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(place.user)) + u'@';
    return protocolScheme(place.protocol) + QLatin1String("://") + user + place.host + port + u'/' + path;
}

bool parsePublishAddress(const QString &address, PublishPlace *place)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    PublishPlace p;
    // An address that carries a password is refused, as is one with a query or fragment.
    if (!url.isValid() || !protocolFromScheme(url.scheme(), &p.protocol) || !url.password().isEmpty() || url.hasQuery()
        || url.hasFragment())
        return false;
    p.host = url.host(QUrl::FullyEncoded);
    // QUrl returns an IPv6 host without brackets. They are put back so that isPlausibleHost and
    // publishAddress see the bracketed literal.
    if (p.host.contains(u':'))
        p.host = u'[' + p.host + u']';
    if (!isPlausibleHost(p.host))
        return false;
    // A missing port gives 0, which stands for the protocol's default.
    p.port = url.port(0);
    p.user = url.userName(QUrl::FullyDecoded);
    const QString encoded = url.path(QUrl::FullyEncoded);
    QStringList segments;
    for (const QString &s : encoded.split(u'/', Qt::SkipEmptyParts))
        segments << QUrl::fromPercentEncoding(s.toUtf8());
    bool absolute;
    if (p.protocol == PublishProtocol::Sftp) {
        // For SFTP the path is from the root unless it starts with "~", which is dropped. An empty
        // path gives an empty, relative folder.
        absolute = !segments.isEmpty() && segments.first() != QLatin1String("~");
        if (!absolute && !segments.isEmpty())
            segments.removeFirst();
    } else {
        // For FTP, "//www" or "%2Fwww" makes the first segment start with "/" or the path start
        // with "//". The folder is then "//www", and normalising turns it into "/www".
        absolute
            = encoded.startsWith(QLatin1String("//")) || (!segments.isEmpty() && segments.first().startsWith(u'/'));
    }
    QString folder = segments.join(u'/');
    if (absolute)
        folder.prepend(u'/');
    // Normalising also refuses ".." parts and control characters, in which case *place is left
    // unchanged.
    if (!normaliseRemoteFolder(folder, &p.folder))
        return false;
    *place = p;
    return true;
}

QString passwordKey(const PublishPlace &place)
{
    return QStringLiteral("%1://%2@%3:%4")
        .arg(protocolScheme(place.protocol), place.user, place.host.toLower())
        .arg(effectivePort(place));
}

} // namespace quorvant
