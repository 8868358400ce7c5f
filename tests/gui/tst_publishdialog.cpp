// "Veröffentlichen" in the window: the dialog against a real FTP server
// (pyftpdlib) and PHP's built-in web server on loopback, driven by the
// names of its controls.
#include "guitestsupport.h"

#include "dialogs/publishdialog.h"
#include "document/settingstable.h"
#include "testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

using namespace quorvant;

namespace {

// The web space's password: a text that stands nowhere else.
const QString kPassword = QStringLiteral("Hobelbank-7Qz!wX");

// Whether a text is in a file under a folder.
bool anyFileHolds(const QString &folder, const QByteArray &text)
{
    // Walks every regular file, hidden ones included, in the folder and all its subfolders, and
    // stops at the first file whose bytes contain the text; a folder with no files gives false.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (test::fileBytes(files.next()).contains(text))
            return true;
    return false;
}

// A keyring that keeps passwords in memory, or none at all.
class MemoryKeeper : public PasswordKeeper
{
public:
    // Set to false to act as a machine with no keyring: read then answers NoKeyring, and store
    // drops the password and returns false.
    bool running = true;
    QHash<QString, QString> passwords;
    // Looks the password up under passwordKey(place), the same key store writes, so a place stored
    // once is found again by a later dialog sharing this keeper.
    KeyringAnswer read(const PublishPlace &place) override
    {
        if (!running)
            return {KeyringAnswer::Result::NoKeyring, QString(), QStringLiteral("no keyring")};
        const auto it = passwords.constFind(passwordKey(place));
        return it == passwords.constEnd() ? KeyringAnswer{KeyringAnswer::Result::NotStored, QString(), QString()}
                                          : KeyringAnswer{KeyringAnswer::Result::Found, *it, QString()};
    }
    // Keeps the password only while running; the return value tells the caller whether it was
    // kept, and the error text pointer is left untouched.
    bool store(const PublishPlace &place, const QString &password, QString *) override
    {
        if (running)
            passwords[passwordKey(place)] = password;
        return running;
    }
};

} // namespace

// The FTP and PHP servers are started once in initTestCase and shared by the tests that use
// m_ftpPort and m_webPort; the certificate and cancel tests start servers of their own.
class TestPublishDialog : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_space;
    QProcess m_ftp;
    QProcess m_web;
    int m_ftpPort = 0;
    int m_webPort = 0;

    // Fills every field for the plain server from initTestCase: protocol index 0, the certificate
    // test switching to index 1 for FTPS. Folder and site address both name kontakt, so the
    // address reaches the uploaded form. Callers that use another server set the port afterwards.
    void fill(PublishDialog &dialog, const QString &password)
    {
        test::child<QComboBox>(&dialog, "cmb_protocol")->setCurrentIndex(0);
        test::child<QLineEdit>(&dialog, "ed_host")->setText(QStringLiteral("127.0.0.1"));
        test::child<QSpinBox>(&dialog, "spin_port")->setValue(m_ftpPort);
        test::child<QLineEdit>(&dialog, "ed_user")->setText(QStringLiteral("tischler"));
        test::child<QLineEdit>(&dialog, "ed_password")->setText(password);
        test::child<QLineEdit>(&dialog, "ed_folder")->setText(QStringLiteral("kontakt"));
        test::child<QLineEdit>(&dialog, "ed_site")
            ->setText(QStringLiteral("http://127.0.0.1:%1/kontakt/").arg(m_webPort));
    }

    // The port a test server prints once it listens ("port N").
    static int listeningPort(QProcess &server)
    {
        // Each wait for output may take up to 20 seconds; on a timeout the result is 0, which the
        // callers' port > 0 checks turn into a failure.
        while (!server.canReadLine())
            if (!server.waitForReadyRead(20000))
                return 0;
        const QByteArray line = server.readLine();
        // Only the first line counts: "port 2121\n" gives mid(5) = "2121\n", trimmed to 2121; any
        // other line gives 0.
        return line.startsWith("port ") ? line.mid(5).trimmed().toInt() : 0;
    }

    // Clicks a button of the dialog and waits for the run to end.
    static void run(PublishDialog &dialog, const char *button)
    {
        // The spy exists before the click, so a finished signal sent during the click is still
        // caught. A QVERIFY in this helper ends only the helper; the calling test goes on.
        QSignalSpy finished(&dialog, &PublishDialog::finished);
        QTest::mouseClick(test::child<QPushButton>(&dialog, button), Qt::LeftButton);
        QVERIFY(finished.wait(120000));
    }

private slots:
    void initTestCase()
    {
        // The upload goes into kontakt, so the folder must exist before any test publishes.
        QVERIFY(QDir(m_space.path()).mkpath(QStringLiteral("kontakt")));
        m_ftp.setProgram(QStringLiteral("/usr/bin/python3"));
        m_ftp.setArguments({QStringLiteral(QUORVANT_SOURCE_DIR "/tests/server/ftpserver.py"), QStringLiteral("--root"),
                            m_space.path(), QStringLiteral("--password"), kPassword});
        m_ftp.start();
        m_ftpPort = listeningPort(m_ftp);
        QVERIFY(m_ftpPort > 0);
        // The web server answers on a port of its own; mail is not sent.
        for (m_webPort = 18000 + int(QCoreApplication::applicationPid() % 2000);; ++m_webPort) {
            // Ports are tried upward from 18000 + pid % 2000; pid 12345, for example, starts at
            // 18345. sendmail_path=/bin/true lets the PHP mail function report success without
            // sending anything.
            m_web.start(QStringLiteral("php"),
                        {QStringLiteral("-S"), QStringLiteral("127.0.0.1:%1").arg(m_webPort), QStringLiteral("-t"),
                         m_space.path(), QStringLiteral("-d"), QStringLiteral("sendmail_path=/bin/true")});
            QVERIFY(m_web.waitForStarted());
            // A php that is still running after 700 ms is taken as listening; one that exits by
            // then, for example because the port is taken, is retried on the next port.
            if (!m_web.waitForFinished(700))
                break;
        }
    }

    void cleanupTestCase()
    {
        // Both servers are killed and then reaped, so neither outlives the test run.
        m_ftp.kill();
        m_web.kill();
        m_ftp.waitForFinished();
        m_web.waitForFinished();
    }

    void missingServerIsSaidBeforeConnecting()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        MemoryKeeper keeper;
        PublishDialog dialog(w.generationInputs(), m_home.filePath(QStringLiteral("trust.txt")), &keeper, &w);
        // No server is entered, so the dialog must refuse before any network work starts.
        dialog.openFor();
        QTest::mouseClick(test::child<QPushButton>(&dialog, "btn_publish"), Qt::LeftButton);
        // Already false right after the click: the missing server is found at once, with no run
        // started and no finished signal sent.
        QVERIFY(!dialog.isRunning());
        QCOMPARE(dialog.resultLines().size(), 1);
        QVERIFY(dialog.resultLines().first().startsWith(QStringLiteral("problem\tBitte tragen Sie den Server ein")));
    }

    void publishUploadsTestsLiveAndRemembersThePlace()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        DocumentController *doc = w.generationInputs().document;
        // A recipient is set before publishing, as in the cancel test, which also publishes.
        doc->setSettingText(Setting::ed_empfaenger, QStringLiteral("info@tischlerei-beispiel.de"));
        MemoryKeeper keeper;
        PublishDialog dialog(w.generationInputs(), m_home.filePath(QStringLiteral("trust.txt")), &keeper, &w);
        dialog.openFor();

        // A wrong password: one sentence, nothing written, nothing kept.
        fill(dialog, QStringLiteral("falsch"));
        // A wrong password must give exactly one problem line. The checks that follow show that
        // the keyring got nothing and that no form reached the server.
        run(dialog, "btn_publish");
        QCOMPARE(dialog.resultLines(),
                 QStringList{QStringLiteral("problem\tDer Server 127.0.0.1 hat die Anmeldung abgelehnt: Benutzername "
                                            "oder Passwort stimmt nicht.")});
        QVERIFY(keeper.passwords.isEmpty());
        QVERIFY(!QFile::exists(m_space.filePath(QStringLiteral("kontakt/formular.html"))));

        test::child<QLineEdit>(&dialog, "ed_password")->setText(kPassword);
        // With the right password, the connection test must report a working login as its first
        // line.
        run(dialog, "btn_test_connection");
        QVERIFY2(dialog.resultLines().value(0).startsWith(QStringLiteral("ok\tDie Anmeldung klappt")),
                 qPrintable(dialog.resultLines().join(u'\n')));

        run(dialog, "btn_publish");
        const QStringList lines = dialog.resultLines();
        QVERIFY2(lines.value(0).startsWith(QStringLiteral("ok\tDas Formular ist hochgeladen: http://127.0.0.1")),
                 qPrintable(lines.join(u'\n')));
        // Exactly one line reports a running formmailer; the PHP server has to execute the
        // uploaded formmailer.php for it to appear.
        QVERIFY2(lines.filter(QStringLiteral("ok\tDer Formmailer läuft.")).size() == 1, qPrintable(lines.join(u'\n')));
        QVERIFY(QFile::exists(m_space.filePath(QStringLiteral("kontakt/formular.html"))));
        QVERIFY(QFile::exists(m_space.filePath(QStringLiteral("kontakt/formmailer.php"))));
        // 1000 is the bar's maximum, as the cancel test shows, so the bar stands full once the
        // upload has ended.
        QCOMPARE(test::child<QProgressBar>(&dialog, "bar_progress")->value(), 1000);
        QVERIFY(!test::child<QPushButton>(&dialog, "btn_cancel")->isEnabled());

        // The project keeps the place, the keyring the password.
        const PublishPlace place = doc->document().publish;
        // After a successful publish, the project document holds host, port, folder and site
        // address as typed in the dialog.
        QCOMPARE(place.host, QStringLiteral("127.0.0.1"));
        QCOMPARE(place.port, m_ftpPort);
        QCOMPARE(place.folder, QStringLiteral("kontakt"));
        QCOMPARE(place.siteAddress, QStringLiteral("http://127.0.0.1:%1/kontakt/").arg(m_webPort));
        // The password is found under passwordKey(place), the key MemoryKeeper uses, so a new
        // dialog for the same place can read it back.
        QCOMPARE(keeper.passwords.value(passwordKey(place)), kPassword);
        // Storing the place changed the project, so it counts as modified until saved.
        QVERIFY(doc->isModified());

        // Opened again, the dialog has all of it, the password from the
        // keyring, and tests the live form on demand.
        PublishDialog again(w.generationInputs(), m_home.filePath(QStringLiteral("trust.txt")), &keeper, &w);
        // A second dialog over the same document and keeper must show the remembered user and the
        // password from the keyring without anything being typed.
        again.openFor();
        QCOMPARE(test::child<QLineEdit>(&again, "ed_password")->text(), kPassword);
        QCOMPARE(test::child<QLineEdit>(&again, "ed_user")->text(), QStringLiteral("tischler"));
        // The live test reaches the form through the site address, so it depends on the PHP server
        // serving m_space.
        run(again, "btn_test_live");
        QVERIFY2(!again.resultLines().filter(QStringLiteral("ist online")).isEmpty(),
                 qPrintable(again.resultLines().join(u'\n')));
        // Saved, the project and the program folder hold no password; nor
        // does anything the upload put on the server.
        Failure failure;
        QVERIFY(doc->saveProject(m_home.filePath(QStringLiteral("kontakt.qvt")), &failure));
        // This check proves the search reads the saved files at all, so the two password checks
        // after it cannot pass merely because nothing was searched.
        QVERIFY(anyFileHolds(m_home.path(), "[Veroeffentlichen]")); // the search finds what is there
        QVERIFY(!anyFileHolds(m_home.path(), kPassword.toUtf8()));
        // m_space holds everything the upload wrote, so no uploaded file contains the password.
        QVERIFY(!anyFileHolds(m_space.path(), kPassword.toUtf8()));
    }

    void certificateIsUsedOnlyOnceAccepted()
    {
        // An FTPS server with a certificate of its own on the same folder.
        QTemporaryDir certs;
        const QString cert = certs.filePath(QStringLiteral("cert.pem"));
        const QString key = certs.filePath(QStringLiteral("key.pem"));
        // Makes a self-signed certificate whose CN is later expected in the question; -nodes
        // leaves the key unencrypted so the server can load it without a passphrase.
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                    QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                    key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=ftp.tischlerei-beispiel.de")}),
                 0);
        QProcess ftps;
        // The TLS server works on the same root as the plain one, so the login and folder from
        // fill fit it too.
        ftps.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUORVANT_SOURCE_DIR "/tests/server/ftpserver.py"), QStringLiteral("--root"),
                    m_space.path(), QStringLiteral("--tls"), cert, key, QStringLiteral("--password"), kPassword});
        const int port = listeningPort(ftps);
        QVERIFY(port > 0);

        // Going by its use here, the scripted service answers questions from answers in order and
        // records each message shown; setDialogService routes the dialog's questions to it until
        // it is reset to nullptr.
        test::ScriptedDialogs answers;
        setDialogService(&answers);
        MainWindow w(test::freshProgramFolder(m_home));
        MemoryKeeper keeper;
        // A trust file of its own, which must stay absent until the certificate is accepted.
        const QString trustFile = m_home.filePath(QStringLiteral("vertraute-server.txt"));
        PublishDialog dialog(w.generationInputs(), trustFile, &keeper, &w);
        dialog.openFor();
        fill(dialog, kPassword);
        // Protocol and port are set after fill, because fill sets index 0 and the plain server's
        // port.
        test::child<QComboBox>(&dialog, "cmb_protocol")->setCurrentIndex(1);
        test::child<QSpinBox>(&dialog, "spin_port")->setValue(port);

        // Not trusted: the question shows the fingerprint; "Nein" connects to nothing.
        answers.answers = {QMessageBox::No};
        run(dialog, "btn_test_connection");
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY(answers.messages[0].text.contains(QStringLiteral("zeigt ein Zertifikat, dem Quorvant noch nicht")));
        QVERIFY(answers.messages[0].text.contains(QStringLiteral("SHA256:")));
        QVERIFY(answers.messages[0].text.contains(QStringLiteral("ftp.tischlerei-beispiel.de")));
        QVERIFY(dialog.resultLines().value(0).startsWith(QStringLiteral("problem\t")));
        // Refusing the certificate writes no trust file, so the next run asks again.
        QVERIFY(!QFile::exists(trustFile));

        // "Ja": kept, and the connection goes on.
        answers.answers = {QMessageBox::Yes};
        run(dialog, "btn_test_connection");
        QVERIFY2(dialog.resultLines().value(0).startsWith(QStringLiteral("ok\tDie Anmeldung klappt")),
                 qPrintable(dialog.resultLines().join(u'\n')));
        QVERIFY(test::fileBytes(trustFile).contains(QStringLiteral("ftps 127.0.0.1:%1 SHA256:").arg(port).toUtf8()));
        // Asked once only.
        run(dialog, "btn_test_connection");
        // Still two messages after three runs: the third run found the fingerprint in the trust
        // file and did not ask.
        QCOMPARE(answers.messages.size(), 2);
        setDialogService(nullptr);
        ftps.kill();
        ftps.waitForFinished();
    }

    void cancelledUploadLeavesTheFolderAsItWas()
    {
        // An empty root of its own, so the final check that kontakt is empty is not disturbed by
        // files an earlier test uploaded into m_space.
        QTemporaryDir space;
        QVERIFY(QDir(space.path()).mkpath(QStringLiteral("kontakt")));
        QProcess slow;
        // The slow server keeps the upload under way long enough for the cancel button to be
        // pressed mid-run.
        slow.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(QUORVANT_SOURCE_DIR "/tests/server/ftpserver.py"), QStringLiteral("--root"),
                    space.path(), QStringLiteral("--slow"), QStringLiteral("--password"), kPassword});
        const int port = listeningPort(slow);
        QVERIFY(port > 0);
        MainWindow w(test::freshProgramFolder(m_home));
        w.generationInputs().document->setSettingText(Setting::ed_empfaenger,
                                                      QStringLiteral("info@tischlerei-beispiel.de"));
        MemoryKeeper keeper;
        PublishDialog dialog(w.generationInputs(), m_home.filePath(QStringLiteral("trust.txt")), &keeper, &w);
        dialog.openFor();
        fill(dialog, kPassword);
        test::child<QSpinBox>(&dialog, "spin_port")->setValue(port);

        QSignalSpy finished(&dialog, &PublishDialog::finished);
        QTest::mouseClick(test::child<QPushButton>(&dialog, "btn_publish"), Qt::LeftButton);
        auto *bar = test::child<QProgressBar>(&dialog, "bar_progress");
        // Under way: the bar moves, and "Abbrechen" can be pressed.
        QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() == 1000 && bar->value() > 0, 60000);
        QVERIFY(test::child<QPushButton>(&dialog, "btn_cancel")->isEnabled());
        // During a run, publish is disabled and cancel enabled, so a second run cannot start
        // alongside the first.
        QVERIFY(!test::child<QPushButton>(&dialog, "btn_publish")->isEnabled());
        QTest::mouseClick(test::child<QPushButton>(&dialog, "btn_cancel"), Qt::LeftButton);
        QVERIFY(finished.wait(60000));
        QCOMPARE(dialog.resultLines(), QStringList{QStringLiteral("problem\tAbgebrochen.")});
        QCOMPARE(test::child<QLabel>(&dialog, "lbl_status")->text(),
                 QStringLiteral("Abgebrochen; auf dem Server ist nichts geändert."));
        // Cancelling leaves nothing in the folder, not even a hidden or partly written file.
        QCOMPARE(QDir(space.filePath(QStringLiteral("kontakt")))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        slow.kill();
        slow.waitForFinished();
    }

    void withoutKeyringThePasswordIsAskedEachTime()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        MemoryKeeper keeper;
        // With the keyring off, read answers NoKeyring and store keeps nothing.
        keeper.running = false;
        PublishPlace place;
        place.host = QStringLiteral("127.0.0.1");
        place.port = m_ftpPort;
        place.user = QStringLiteral("tischler");
        // The place sits in the project before the dialog opens, so the dialog loads host, port
        // and user from there but finds no password.
        w.generationInputs().document->setPublishPlace(place);
        PublishDialog dialog(w.generationInputs(), m_home.filePath(QStringLiteral("trust.txt")), &keeper, &w);
        dialog.openFor();
        QVERIFY(test::child<QLineEdit>(&dialog, "ed_password")->text().isEmpty());
        // The keyring label must say that there is no keyring, so the user knows the password will
        // be asked for again.
        QVERIFY(test::child<QLabel>(&dialog, "lbl_keyring")->text().contains(QStringLiteral("kein Schlüsselbund")));
        test::child<QLineEdit>(&dialog, "ed_password")->setText(kPassword);
        run(dialog, "btn_test_connection");
        QVERIFY(dialog.resultLines().value(0).startsWith(QStringLiteral("ok\t")));
        QVERIFY(keeper.passwords.isEmpty());
    }
};

// Builds a main that runs every private slot, with initTestCase first and cleanupTestCase last.
QTEST_MAIN(TestPublishDialog)
#include "tst_publishdialog.moc"
