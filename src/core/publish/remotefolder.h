#pragma once

#include "document/publishplace.h"
#include "publish/truststore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace quorvant {

// Why a step on the server failed.
enum class RemoteProblem {
    None,
    Untrusted,  // a host key or certificate the user has not accepted
    Login,      // user name or password refused
    Folder,     // the folder cannot be opened or written
    DiskFull,   // no space left on the server
    Connection, // the server cannot be reached or the connection broke
    Cancelled,  // the user cancelled
    Other
};

// A server's identity that is not (or no longer) the trusted one.
struct HostIdentity
{
    QString endpoint;    // TrustStore::endpoint
    QString kind;        // "SSH-Schlüssel" or "Zertifikat", for the user
    QString fingerprint; // "SHA256:…"
    bool changed = false;
    QString subject; // of a certificate: whom it names
};

struct RemoteError
{
    RemoteProblem problem = RemoteProblem::None;
    QString message; // one German sentence, without the password
    std::optional<HostIdentity> identity;
};

struct RemoteEntry
{
    QString name;
    bool folder = false;
    qint64 size = 0;
};

// A folder on the owner's web space, reached by FTP, FTP with TLS or SFTP
// (libcurl). Every call opens its own connection; none keeps the password
// anywhere but in memory.
class RemoteFolder
{
public:
    RemoteFolder(const PublishPlace &place, const QString &password, const TrustStore *trust);
    ~RemoteFolder();
    RemoteFolder(const RemoteFolder &) = delete;
    RemoteFolder &operator=(const RemoteFolder &) = delete;

    // Set by another thread to stop the transfer under way.
    void setCancelFlag(const std::atomic_bool *cancel) { m_cancel = cancel; }
    // Bytes sent of the bytes to send, while uploading.
    void setProgress(std::function<void(qint64 done, qint64 total)> progress) { m_progress = std::move(progress); }

    // Logs in and opens the folder without writing. A folder that is not
    // there yet is no failure: `missing` says so (upload makes it);
    // `entries` gets what an existing one holds.
    bool check(bool *missing = nullptr, QList<RemoteEntry> *entries = nullptr);
    // The entries of a folder below the place's folder ("" for itself), or
    // of an absolute folder on the server.
    std::optional<QList<RemoteEntry>> list(const QString &folder = QString());
    // The bytes of a file in the folder; nullopt with no error when it is
    // not there.
    std::optional<QByteArray> download(const QString &relative, qint64 limit = 1024 * 1024);
    // Puts the files (paths relative to `localFolder`, "/" separated) into
    // the folder: each goes up under a temporary name, its size is checked,
    // and only when all are there are they renamed into place, the page
    // last. On failure the temporary files are removed and what was live
    // stays as it was.
    bool upload(const QString &localFolder, const QStringList &files);

    const RemoteError &error() const { return m_error; }
    // The host key or certificate the server showed last, trusted or not.
    const std::optional<HostIdentity> &presented() const { return m_presented; }

    // The temporary name a file goes up under.
    static QString temporaryName(const QString &relative);

private:
    struct Transfer;
    bool perform(Transfer &t);
    bool runQuote(const QStringList &commands);
    QString urlOf(const QString &relative, bool folder) const;
    QString pathOnServer(const QString &relative) const;
    void setFailure(int code, long response, const QString &what);

    PublishPlace m_place;
    QString m_password;
    const TrustStore *m_trust;
    const std::atomic_bool *m_cancel = nullptr;
    std::function<void(qint64, qint64)> m_progress;
    RemoteError m_error;
    QString m_knownHosts; // an empty file libcurl needs to ask about host keys
    std::optional<HostIdentity> m_seen;
    std::optional<HostIdentity> m_presented;
};

} // namespace quorvant
