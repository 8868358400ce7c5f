#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The host keys and certificates the user accepted, one per server and
// port: a text file in the program folder ("vertraute-server.txt"), one
// line "PROTOCOL HOST:PORT FINGERPRINT" each. Fingerprints are SHA-256,
// written "SHA256:" and unpadded Base64 as OpenSSH shows them.
class TrustStore
{
public:
    explicit TrustStore(QString file = QString());

    static QString defaultFile(const QString &programFolder);

    // "sftp example.de:22": the name of a server's key in the file.
    static QString endpoint(const QString &scheme, const QString &host, int port);

    // The fingerprint accepted for the server, empty when none.
    QString trusted(const QString &endpoint) const;
    // Whether a fingerprint is the accepted one, or one given for this run
    // only (the command line's --trust).
    bool isTrusted(const QString &endpoint, const QString &fingerprint) const;
    void trustForThisRun(const QString &fingerprint) { m_once << normalised(fingerprint); }
    // Keeps the fingerprint as the server's (replacing one before).
    bool accept(const QString &endpoint, const QString &fingerprint, Failure *failure = nullptr);

    // "SHA256:…" of bytes.
    static QString fingerprintOf(const QByteArray &bytes);
    // "sha256:abc" and "SHA256:abc" are the same fingerprint.
    static QString normalised(const QString &fingerprint);

private:
    QString m_file;
    QStringList m_once;
};

} // namespace quorvant
