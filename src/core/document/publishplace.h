#pragma once

#include <QString>

namespace quorvant {

// How the form reaches the owner's web space.
enum class PublishProtocol {
    Ftp,  // FTP
    Ftps, // FTP with TLS (explicit, AUTH TLS)
    Sftp  // SFTP over SSH
};

// Where "Veröffentlichen" puts the form: the connection to the owner's web
// space (without the password, which lives in the desktop's keyring) and
// the public address of the folder. Empty (no host) for a form that was
// never published.
struct PublishPlace
{
    PublishProtocol protocol = PublishProtocol::Ftp;
    QString host;
    int port = 0; // 0: the protocol's own port
    QString user;
    QString folder;      // on the server, "/" separated; empty: the login folder
    QString siteAddress; // "https://www.example.de/kontakt/"

    bool isEmpty() const { return host.isEmpty(); }
    bool operator==(const PublishPlace &o) const
    {
        return protocol == o.protocol && host == o.host && port == o.port && user == o.user && folder == o.folder
            && siteAddress == o.siteAddress;
    }
    bool operator!=(const PublishPlace &o) const { return !(*this == o); }
};

// "ftp", "ftps", "sftp": the scheme of the place's address, also its name
// in the project file.
QString protocolScheme(PublishProtocol protocol);
bool protocolFromScheme(const QString &scheme, PublishProtocol *protocol);
int defaultPort(PublishProtocol protocol);
int effectivePort(const PublishPlace &place);

// Whether a host name or address can be connected to as it stands: letters,
// digits, ".", "-", "_", or an IPv6 address in brackets.
bool isPlausibleHost(const QString &host);
// A folder on the server without control characters or "..", relative or
// absolute; normalised to "/" separators without a trailing one.
bool normaliseRemoteFolder(const QString &folder, QString *normalised);
// An http or https address of a folder, ending in "/" (added when missing).
bool normaliseSiteAddress(const QString &address, QString *normalised);

// "ftp://user@host:port/folder/", without a password: how the place is
// named on the command line and in messages. For FTP the path is the
// folder from the login folder ("%2F" at its start: from the server's
// root); for SFTP from the root ("~/" at its start: the login folder).
QString publishAddress(const PublishPlace &place);
// The place an address names (the site address stays empty); false for an
// address that is none of the three protocols or carries a password.
bool parsePublishAddress(const QString &address, PublishPlace *place);

// The name of the place's password in the keyring: it is the same for the
// window and the command line.
QString passwordKey(const PublishPlace &place);

} // namespace quorvant
