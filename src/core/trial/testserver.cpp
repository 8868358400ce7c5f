/*
 * Runs a throwaway copy of the form and its PHP mailer on this machine. prepare exports the page
 * and mailer into the temporary folder's "web" subfolder and writes a sendmail replacement and a
 * router script beside it. start then launches PHP's built-in server on a free loopback port, with
 * settings that send mails, sessions, uploads and logs into that same folder. Results are read
 * back from files: mails() from "post", captchaCode() from the session files, phpLog() from the
 * error log. prepare must succeed before start, and the QTemporaryDir removes everything when the
 * object is destroyed.
 */
#include "trial/testserver.h"

#include "base/messages.h"
#include "document/addresses.h"
#include "document/processingmethod.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

namespace quorvant {

namespace {

// How long PHP may take to answer its first request.
constexpr int StartMs = 10000;

// The mailer hands a mail to "sendmail"; this one keeps it as a file. The
// file appears whole or not at all.
QByteArray captureScript(const QString &mailFolder)
{
    // encodeName gives the folder in the file system's encoding. The script writes stdin to a
    // hidden ".teil-" file named by the time in nanoseconds plus the shell's PID, then renames it
    // to "mail-….eml". mails() lists only "mail-*.eml", so it never sees a half-written mail, and
    // the time prefix makes name order follow hand-over order. The folder sits inside single
    // quotes.
    const QByteArray folder = QFile::encodeName(mailFolder);
    return "#!/bin/sh\n"
           "PATH=/usr/bin:/bin\n"
           "n=$(date +%s%N)-$$\n"
           "cat > '"
        + folder + "/.teil-'\"$n\" && mv '" + folder + "/.teil-'\"$n\" '" + folder + "/mail-'\"$n\"'.eml'\n";
}

// PHP's server names UTF-8 for every .html file; a web host names none and
// the page's own declaration decides, as it does here.
const char kRouter[] = R"PHP(<?php
$path = rawurldecode((string) parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH));
$file = $_SERVER['DOCUMENT_ROOT'] . $path;
if (str_ends_with($path, '.html') && !str_contains($path, '..') && is_file($file)) {
    ini_set('default_charset', '');
    header('Content-Type: text/html');
    readfile($file);
    return true;
}
return false;
)PHP";

// A folder name the shell and PHP's settings take as it is.
bool plainPath(const QString &path)
{
    // Allows only letters, digits, '_', '.', '/' and '-': no spaces or quotes, so the path can go
    // unquoted into the -d settings and inside the script's single quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./-]+$"));
    return plain.match(path).hasMatch();
}

// The system temp path is used only when it is plain; otherwise "/tmp" is used. QTemporaryDir
// replaces the trailing XXXXXX with a unique part.
QString workTemplate()
{
    const QString temp = QDir::tempPath();
    return (plainPath(temp) ? temp : QStringLiteral("/tmp")) + QStringLiteral("/quorvant-testversand-XXXXXX");
}

// Listening on port 0 makes the system assign a free port, which is then read back. The probe
// closes on return, so the port stays free only until something else takes it; start's retries
// cover that case. A result of 0 means no port.
quint16 freeLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// True once something accepts a TCP connection on the port within 200 ms; start takes this as the
// sign that PHP's server is up.
bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

// The package names are separated by spaces so they fit straight into the apt-get command lines of
// the messages.
QString phpPackages()
{
    return QStringLiteral("php-cli php-gd php-mbstring");
}

// Returns at the first problem: php not on PATH, php failing to run a one-liner cleanly within 10
// s, or missing extensions. The one-liner prints 'm' when mbstring is loaded and 'g' when gd's
// image function exists. In the last two cases program stays set, so callers can still name it.
PhpFinding findPhp(bool captcha)
{
    PhpFinding found;
    found.program = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (found.program.isEmpty()) {
        found.problem = QCoreApplication::translate("TestSubmission",
                                                    "PHP ist nicht installiert; der Testversand braucht es. "
                                                    "Installieren Sie die Debian-Pakete %1 "
                                                    "(sudo apt-get install %1).")
                            .arg(phpPackages());
        return found;
    }
    QProcess probe;
    probe.start(found.program,
                {QStringLiteral("-r"),
                 QStringLiteral("echo extension_loaded('mbstring') ? 'm' : '', "
                                "function_exists('imagecreatetruecolor') ? "
                                "'g' : '';")});
    QString answer;
    // Anything other than a normal exit with code 0 within the time limit counts as PHP not
    // running; the output is read only on success.
    if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        answer = QString::fromLatin1(probe.readAllStandardOutput());
    else {
        found.problem = QCoreApplication::translate("TestSubmission",
                                                    "PHP (%1) läuft nicht. Installieren Sie die Debian-Pakete %2 "
                                                    "(sudo apt-get install %2).")
                            .arg(found.program, phpPackages());
        return found;
    }
    QStringList missing;
    if (!answer.contains(u'm'))
        missing << QStringLiteral("php-mbstring");
    // gd is required only when captcha is true.
    if (captcha && !answer.contains(u'g'))
        missing << QStringLiteral("php-gd");
    if (!missing.isEmpty())
        found.problem = QCoreApplication::translate("TestSubmission",
                                                    "PHP fehlt eine Erweiterung, die der Formmailer braucht. "
                                                    "Installieren Sie %1 (sudo apt-get install %1).")
                            .arg(missing.join(u' '));
    return found;
}

// The temporary folder is created here; if that fails, m_work is invalid and prepare reports it.
TestServer::TestServer() : m_work(workTemplate()) {}

TestServer::~TestServer()
{
    // Ends PHP before m_work's destructor removes the folder it serves from, since members are
    // destroyed after this body runs.
    stop();
}

QString TestServer::path(const QString &name) const
{
    return QDir(m_work.path()).filePath(name);
}

QString TestServer::siteFolder() const
{
    return path(QStringLiteral("web"));
}

// Before a successful start, or after a failed one, this gives port 0.
QString TestServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// The page name is percent-encoded so it forms a valid path segment; for example "kontakt
// formular.html" becomes "kontakt%20formular.html".
QString TestServer::pageUrl() const
{
    return origin() + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(m_pageFile));
}

bool TestServer::prepare(const GenerationContext &ctxIn, const QString &pageFileName, bool positioned, Failure *failure,
                         MailerExportReport *reportOut)
{
    if (!m_work.isValid()) {
        *failure = Failure{FileProblem::NotWritable, fileCreateError(m_work.path())};
        return false;
    }
    // The form goes to the scripts beside the page, whatever the project
    // names: the test runs here, not on the web space.
    FormDocument doc = *ctxIn.doc;
    doc.settings.setNumber(Setting::rad_action, int(ProcessingMethod::OwnPhp));
    doc.settings.setText(Setting::ed_action, selfHostedMailerScript());
    doc.settings.setText(Setting::cmb_url_captcha, selfHostedCaptchaScript());
    // The context copy points at the local doc, which lives until the end of this function and so
    // outlasts the export.
    GenerationContext ctx = ctxIn;
    ctx.doc = &doc;
    MailerExportRequest request;
    request.folder = siteFolder();
    request.pageFileName = pageFileName;
    request.positioned = positioned;
    MailerExportReport report;
    const bool ok = exportFormMailer(ctx, request, &report, failure);
    // The report is handed out before the success check, so a caller sees it even when the export
    // failed.
    if (reportOut)
        *reportOut = report;
    if (!ok)
        return false;
    // Set only after a successful export; on failure pageUrl keeps the previous page.
    m_pageFile = pageFileName;
    // Creates the folders that start points PHP at: captured mail, sessions, uploads and temp
    // files.
    for (const char *folder : {"post", "sitzungen", "uploads", "temp"})
        QDir().mkpath(path(QLatin1String(folder)));
    QFile script(path(QStringLiteral("sendmail.sh")));
    QFile router(path(QStringLiteral("router.php")));
    // The chain stops at the first failing step. The script must be executable by its owner
    // because PHP runs it through sendmail_path. Every failure here is reported as the work folder
    // not being writable.
    if (!script.open(QIODevice::WriteOnly) || script.write(captureScript(path(QStringLiteral("post")))) < 0
        || !script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || !router.open(QIODevice::WriteOnly) || router.write(kRouter) < 0) {
        *failure = Failure{FileProblem::NotWritable, fileCreateError(m_work.path())};
        return false;
    }
    return true;
}

bool TestServer::start(const QString &php, QString *problem)
{
    // Any earlier server is stopped first. Each of the up to three tries uses a fresh port and a
    // fresh process. A process that cannot be launched ends start at once with its own message;
    // one that exits or never accepts a connection leads to the next try.
    stop();
    QString log;
    // A port found free may be taken before PHP gets it: then another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // 0 means no free port could be found; the loop ends and the general message below
        // follows.
        m_port = freeLoopbackPort();
        if (m_port == 0)
            break;
        m_php = std::make_unique<QProcess>();
        m_php->setProcessChannelMode(QProcess::SeparateChannels);
        m_php->setStandardOutputFile(QProcess::nullDevice());
        // stderr goes to server.log so the last line of a failed try can explain it; stdout is
        // dropped.
        m_php->setStandardErrorFile(path(QStringLiteral("server.log")));
        m_php->setWorkingDirectory(m_work.path());
        // sendmail_path sends every mail to the capture script. Session files land in "sitzungen",
        // where captchaCode reads them, and gc_probability=0 keeps PHP from deleting them during a
        // test. Errors go to php-fehler.log for phpLog instead of into the pages.
        const QStringList ini{
            QStringLiteral("sendmail_path=") + path(QStringLiteral("sendmail.sh")),
            QStringLiteral("session.save_path=") + path(QStringLiteral("sitzungen")),
            QStringLiteral("session.gc_probability=0"),
            QStringLiteral("upload_tmp_dir=") + path(QStringLiteral("uploads")),
            QStringLiteral("sys_temp_dir=") + path(QStringLiteral("temp")),
            QStringLiteral("display_errors=0"),
            QStringLiteral("log_errors=1"),
            QStringLiteral("error_log=") + path(QStringLiteral("php-fehler.log")),
            QStringLiteral("upload_max_filesize=20M"),
            QStringLiteral("post_max_size=24M"),
        };
        // -S binds to the loopback address only, -t makes the exported site the document root, and
        // the last argument is the router script PHP runs for each request.
        QStringList args{QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(m_port), QStringLiteral("-t"),
                         siteFolder()};
        for (const QString &setting : ini)
            args << QStringLiteral("-d") << setting;
        args << path(QStringLiteral("router.php"));
        m_php->start(php, args);
        // A launch failure is not a port problem, so there are no further tries.
        if (!m_php->waitForStarted(StartMs)) {
            m_php.reset();
            *problem = QCoreApplication::translate("TestSubmission", "PHP (%1) kann nicht gestartet werden.").arg(php);
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms until a connection is accepted, the process ends (for example because
        // the port was taken) or StartMs passes.
        while (waited.elapsed() < StartMs && m_php->state() == QProcess::Running && !answers(m_port))
            QThread::msleep(20);
        if (m_php->state() == QProcess::Running && answers(m_port))
            return true;
        QFile logFile(path(QStringLiteral("server.log")));
        if (logFile.open(QIODevice::ReadOnly))
            log = QString::fromUtf8(logFile.readAll()).trimmed().section(u'\n', -1);
        stop();
    }
    *problem = QCoreApplication::translate("TestSubmission",
                                           "Der Testserver (PHP) startet auf keinem freien Port von 127.0.0.1%1.")
                   .arg(log.isEmpty() ? QString() : QStringLiteral(": ") + log);
    // Reset so origin() does not name a port that no server holds.
    m_port = 0;
    return false;
}

// Does nothing without a process. Otherwise it asks PHP to terminate and waits up to 3 s, then
// kills it and waits up to 3 s more, so a stop can take about 6 s.
void TestServer::stop()
{
    if (!m_php)
        return;
    if (m_php->state() != QProcess::NotRunning) {
        m_php->terminate();
        if (!m_php->waitForFinished(3000)) {
            m_php->kill();
            m_php->waitForFinished(3000);
        }
    }
    m_php.reset();
}

bool TestServer::isRunning() const
{
    return m_php && m_php->state() == QProcess::Running;
}

// Only finished mails match "mail-*.eml"; the .teil- files still being written do not. Sorting by
// name keeps the order in which mails were handed over.
QList<QByteArray> TestServer::mails() const
{
    QList<QByteArray> out;
    QDir folder(path(QStringLiteral("post")));
    for (const QString &name : folder.entryList({QStringLiteral("mail-*.eml")}, QDir::Files, QDir::Name)) {
        QFile f(folder.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out << f.readAll();
    }
    return out;
}

// The session id must match a strict pattern before it becomes part of a file name, so no '/' can
// reach the path. PHP keeps a session in "sess_<id>" in the save path set in start. The last match
// of the serialized "code" entry wins; for example s:4:"code";s:5:"AB3XY" gives AB3XY.
QString TestServer::captchaCode(const QString &sessionId) const
{
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9,-]{1,128}$"));
    if (!id.match(sessionId).hasMatch())
        return QString();
    QFile f(QDir(path(QStringLiteral("sitzungen"))).filePath(QStringLiteral("sess_") + sessionId));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    static const QRegularExpression entry(QStringLiteral("s:4:\"code\";s:\\d+:\"([^\"]*)\""));
    QString code;
    for (auto it = entry.globalMatch(QString::fromUtf8(f.readAll())); it.hasNext();)
        code = it.next().captured(1);
    return code;
}

// Reads the whole log but keeps only its last 4000 bytes.
QString TestServer::phpLog() const
{
    QFile f(path(QStringLiteral("php-fehler.log")));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray all = f.readAll();
    return QString::fromUtf8(all.right(4000)).trimmed();
}

} // namespace quorvant
