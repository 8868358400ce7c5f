#pragma once

#include "base/failure.h"
#include "generator/generationcontext.h"
#include "mailer/mailerexport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace quorvant {

// PHP on this machine, as the test submission needs it: the program, or
// what to install (one German sentence naming the Debian packages).
struct PhpFinding
{
    QString program;
    QString problem; // empty when PHP is there with what the mailer needs
};
// Looks "php" up on the PATH and asks it for the extensions the mailer
// uses: mbstring always, gd for the captcha's picture.
PhpFinding findPhp(bool captcha);

// The Debian packages the test submission runs on.
QString phpPackages();

// The form with its mailer on this machine: exported into a temporary
// folder and served by PHP's built-in web server on a loopback port of its
// own. The mailer hands every mail to a capture script instead of a mail
// server, so nothing leaves the machine; the mails are kept as they were
// handed over. Stopped and removed with the object.
class TestServer
{
public:
    TestServer();
    ~TestServer();
    TestServer(const TestServer &) = delete;
    TestServer &operator=(const TestServer &) = delete;

    // Exports the document's form with the self-hosted mailer into the
    // server's folder; its form is sent to the scripts beside the page
    // whatever addresses the project names. Runs where the page may be
    // built (the window's thread). False: nothing to serve (`failure`).
    bool prepare(const GenerationContext &ctx, const QString &pageFileName, bool positioned, Failure *failure,
                 MailerExportReport *report = nullptr);
    // Starts PHP's web server on a free loopback port and waits until it
    // answers. False with one German sentence (no PHP, no port, PHP ended).
    bool start(const QString &php, QString *problem);
    void stop();
    bool isRunning() const;

    quint16 port() const { return m_port; }
    QString origin() const; // "http://127.0.0.1:PORT"
    QString pageUrl() const;
    QString pageFileName() const { return m_pageFile; }
    QString siteFolder() const;

    // The mails handed over so far, oldest first, byte for byte.
    QList<QByteArray> mails() const;
    // The newest captcha code the session keeps; empty when it has none.
    QString captchaCode(const QString &sessionId) const;
    // What PHP logged (its errors): the newest lines.
    QString phpLog() const;

private:
    QTemporaryDir m_work;
    QString m_pageFile;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_php;
    QString path(const QString &name) const;
};

} // namespace quorvant
