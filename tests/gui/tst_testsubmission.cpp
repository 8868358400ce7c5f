// "Testversand" in the window: the form with every field type served by
// PHP on loopback, filled in and sent in the window's browser, the mail
// read back from what the window shows.
#include "guitestsupport.h"

#include "dialogs/testsubmissiondialog.h"
#include "document/settingstable.h"
#include "preview/previewgate.h"
#include "preview/previewsandbox.h"
#include "testsupport.h"
#include "trial/testserver.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

using namespace quorvant;

namespace {

QString evaluate(QWebEngineView *view, const QString &script)
{
    // The callback owns a share of the answer, so it stays valid if it arrives after the 20-second
    // wait has given up; the optional tells an empty string apart from no answer at all.
    auto answer = std::make_shared<std::optional<QString>>();
    view->page()->runJavaScript(script, [answer](const QVariant &v) { *answer = v.toString(); });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 20000))
        return QStringLiteral("(no answer)");
    return **answer;
}

// A request through the gate as the browser engine sends it, with or
// without a header; returns the status line of the answer.
QByteArray throughGate(quint16 port, const QByteArray &path, const QByteArray &extraHeader)
{
    // The socket connects to the gate's own port, while `port` names the server behind it, in the
    // request line.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, PreviewGate::instance().port());
    if (!socket.waitForConnected(5000))
        return "(no gate)";
    // The request uses the absolute form a proxy receives, so the gate sees the target host and
    // port; a non-empty `extraHeader` must end in CRLF, because one more CRLF closes the header
    // block.
    socket.write("GET http://127.0.0.1:" + QByteArray::number(port) + '/' + path
                 + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n" + extraHeader + "\r\n");
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            // Reading goes on until the first line ending arrives or the gate drops the
            // connection, whichever comes first.
            answer += socket.readAll();
            return answer.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
        },
        20000);
    // With no CRLF, indexOf gives -1 and left(-1) returns the whole buffer, so a connection closed
    // without an answer yields whatever was read, possibly empty.
    return answer.left(answer.indexOf("\r\n"));
}

} // namespace

// Each test builds its own MainWindow in a fresh program folder under m_home, so no state is
// carried between tests.
class TestTestSubmission : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // The window with the form of every field type open.
    static bool openEverything(MainWindow &w)
    {
        // Returns false only if the project cannot be opened; the caller's QVERIFY then stops the
        // test.
        Failure failure;
        DocumentController *doc = w.generationInputs().document;
        if (!doc->openProject(QStringLiteral(QUORVANT_SOURCE_DIR "/tests/core/fixtures/pages/everything.qvt"),
                              &failure))
            return false;
        // These two addresses are what lbl_to later shows as the owner's mail, joined as "info@…,
        // werkstatt@…".
        doc->setSettingText(Setting::ed_empfaenger, QStringLiteral("info@tischlerei-beispiel.de"));
        doc->setSettingText(Setting::ed_empfaenger2, QStringLiteral("werkstatt@tischlerei-beispiel.de"));
        return true;
    }

    // The session cookie of the window's browser, as the server sets it.
    static std::shared_ptr<QString> watchSession(TestSubmissionDialog &dialog)
    {
        // The lambda and the caller share this string; the captcha lookup reads it once the server
        // has set the cookie.
        auto session = std::make_shared<QString>();
        // The dialog is the context object, so the connection ends with the dialog; a later
        // PHPSESSID cookie overwrites an earlier one.
        QObject::connect(dialog.visitorView()->page()->profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded,
                         &dialog, [session](const QNetworkCookie &c) {
                             if (c.name() == "PHPSESSID")
                                 *session = QString::fromLatin1(c.value());
                         });
        return session;
    }

    // Fills the form as a visitor does; `code` goes into the captcha.
    static void fillIn(TestSubmissionDialog &dialog, const QString &code)
    {
        QWebEngineView *view = dialog.visitorView();
        // The script fills fields by name, so a field missing from the form throws and the answer
        // is not 'filled'; the attached file's content, '%PDF-1.4 Angebot', is 8 + 1 + 7 = 16
        // bytes, the size checked in the attachment list.
        const QString script = QStringLiteral(R"JS((function () {
  var f = document.forms[0];
  f.Name.value = 'Jürgen Größe – Łódź';
  f.SenderMail.value = 'juergen@kunde-beispiel.de';
  f.Agb.checked = true;
  f.querySelector('[name=Anrede][value=Frau]').checked = true;
  var dt = new DataTransfer();
  dt.items.add(new File(['%PDF-1.4 Angebot'], 'Angebot Größe.pdf', {type: 'application/pdf'}));
  f.querySelector('input[type=file]').files = dt.files;
  f.sicherheitscode.value = '%1';
  return 'filled';
})())JS")
                                   .arg(code);
        // QCOMPARE inside a helper only returns from the helper on failure; the test then carries
        // on and fails at a later check.
        QCOMPARE(evaluate(view, script), QStringLiteral("filled"));
    }

    static void send(TestSubmissionDialog &dialog)
    {
        // A person takes a few seconds from loading the page to sending it.
        QTest::qWait(2300);
        // click() returns undefined; the trailing 1 gives the script a value, so evaluate gets an
        // answer.
        evaluate(dialog.visitorView(),
                 QStringLiteral("document.forms[0].querySelector('input[type=submit]').click(); 1"));
    }

private slots:
    // pageShown carries a flag: false when the form is shown, true when the mailer's answer page
    // is, so the three waits below expect false, true, then false again.
    void sendsTheFormAndShowsTheMailAsItArrived()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        QVERIFY(openEverything(w));
        TestSubmissionDialog dialog(w.generationInputs(), &w);
        QSignalSpy shown(&dialog, &TestSubmissionDialog::pageShown);
        QSignalSpy arrived(&dialog, &TestSubmissionDialog::mailArrived);
        QString problem;
        // openFor reports why it failed through `problem`, which becomes the failure message.
        QVERIFY2(dialog.openFor(&problem), qPrintable(problem));
        const std::shared_ptr<QString> session = watchSession(dialog);
        QVERIFY(dialog.isServing());
        QVERIFY(test::child<QLabel>(&dialog, "lbl_status")->text().contains(dialog.serverOrigin()));
        // The first pageShown must be the form, and its action must point at this server's
        // formmailer.php.
        QVERIFY(shown.wait(test::PageLoadTimeout));
        QCOMPARE(shown.last().first().toBool(), false);
        QCOMPARE(evaluate(dialog.visitorView(), QStringLiteral("document.forms[0].action")),
                 dialog.serverOrigin() + QStringLiteral("/formmailer.php"));

        // A mistyped captcha: the mailer's German answer, no mail.
        fillIn(dialog, QStringLiteral("XXXX"));
        send(dialog);
        // The wrong code still produces an answer page, the second pageShown, but no mail.
        QVERIFY(QTest::qWaitFor([&] { return shown.size() >= 2 && shown.last().first().toBool(); }, 60000));
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return test::child<QLabel>(&dialog, "lbl_answer")
                             ->text()
                             .contains(QStringLiteral("nicht angenommen"));
                     },
                     10000),
                 qPrintable(test::child<QLabel>(&dialog, "lbl_answer")->text() + u' '
                            + dialog.visitorView()->url().toString()));
        QVERIFY2(
            test::child<QLabel>(&dialog, "lbl_answer")->text().contains(QStringLiteral("Sicherheitscode ist falsch")),
            qPrintable(test::child<QLabel>(&dialog, "lbl_answer")->text()));
        // With no mail, the dialog shows its no-mail label instead of the mail fields.
        QCOMPARE(dialog.mails().size(), 0);
        QVERIFY(test::child<QLabel>(&dialog, "lbl_no_mail")->isVisible());

        // Back to the form, which keeps what was typed; the code of a new
        // picture, and the mail arrives.
        test::child<QPushButton>(&dialog, "btn_reload")->click();
        // The reload serves the form again with a new captcha picture; its code belongs to the
        // session, so the cookie must be known before it is asked for.
        QVERIFY(QTest::qWaitFor([&] { return shown.size() >= 3 && !shown.last().first().toBool(); }, 60000));
        QVERIFY(QTest::qWaitFor([&] { return !session->isEmpty(); }, 10000));
        // The server tells the test the code of the picture it made for this session, so no
        // picture has to be read.
        const QString code = dialog.server()->captchaCode(*session);
        QVERIFY(!code.isEmpty());
        fillIn(dialog, code);
        send(dialog);
        // On timeout, the answer and page-message labels show what the window received instead of
        // a mail.
        QVERIFY2(arrived.wait(60000),
                 qPrintable(test::child<QLabel>(&dialog, "lbl_answer")->text() + u' '
                            + test::child<QLabel>(&dialog, "lbl_page_message")->text()));
        QVERIFY(QTest::qWaitFor([&] { return shown.last().first().toBool(); }, 60000));
        // The project sends the visitor a copy: both mails, the owner's shown.
        QTRY_COMPARE(dialog.mails().size(), 2);
        QVERIFY(test::child<QComboBox>(&dialog, "cmb_mails")->isVisible());
        // Index 0 is the owner's mail, the one shown first.
        QCOMPARE(test::child<QComboBox>(&dialog, "cmb_mails")->currentIndex(), 0);
        QCOMPARE(test::child<QLabel>(&dialog, "lbl_to")->text(),
                 QStringLiteral("info@tischlerei-beispiel.de, werkstatt@tischlerei-beispiel.de"));
        QCOMPARE(test::child<QLabel>(&dialog, "lbl_reply")->text(), QStringLiteral("juergen@kunde-beispiel.de"));
        QVERIFY(!test::child<QLabel>(&dialog, "lbl_subject")->text().isEmpty());
        QVERIFY(!test::child<QLabel>(&dialog, "lbl_no_mail")->isVisible());
        const QString text = test::child<QPlainTextEdit>(&dialog, "txt_text")->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Ihr Name: Jürgen Größe – Łódź")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Anrede: Frau")), qPrintable(text));
        auto *attachments = test::child<QTreeWidget>(&dialog, "tree_attachments");
        QCOMPARE(attachments->topLevelItemCount(), 1);
        QCOMPARE(attachments->topLevelItem(0)->text(0), QStringLiteral("Angebot Größe.pdf"));
        QCOMPARE(attachments->topLevelItem(0)->text(1), QStringLiteral("application/pdf"));
        // The size is kept as data in column 2 and must equal the 16 bytes written by fillIn.
        QCOMPARE(attachments->topLevelItem(0)->data(2, Qt::UserRole).toLongLong(), 16);
        // The project writes HTML mails: the HTML part in the sandbox.
        auto *html = dialog.findChild<QWebEngineView *>(QStringLiteral("web_test_mail_html"));
        QVERIFY(html);
        QVERIFY(QTest::qWaitFor(
            [&] {
                // The HTML part is loaded asynchronously, so its text is polled until the name
                // appears.
                return evaluate(html, QStringLiteral("document.body ? document.body.innerText : ''"))
                    .contains(QStringLiteral("Jürgen Größe"));
            },
            20000));
        QVERIFY2(test::child<QLabel>(&dialog, "lbl_answer")
                     ->text()
                     .startsWith(QStringLiteral("Dank des Formmailers „Vielen Dank!“")),
                 qPrintable(test::child<QLabel>(&dialog, "lbl_answer")->text()));
        QVERIFY(
            test::child<QPlainTextEdit>(&dialog, "txt_source")->toPlainText().contains(QStringLiteral("Content-Type")));
        // Choosing index 1 shows the visitor's copy: addressed to the sender and with a subject
        // starting "Kopie: ".
        test::child<QComboBox>(&dialog, "cmb_mails")->setCurrentIndex(1);
        QCOMPARE(test::child<QLabel>(&dialog, "lbl_to")->text(), QStringLiteral("juergen@kunde-beispiel.de"));
        QVERIFY(test::child<QLabel>(&dialog, "lbl_subject")->text().startsWith(QStringLiteral("Kopie: ")));

        // Closed, the server stops and its port no longer answers.
        const quint16 port = dialog.server()->port();
        // Closing stops the server; the port then refuses connections within a second.
        test::child<QPushButton>(&dialog, "btn_close")->click();
        QVERIFY(!dialog.isServing());
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(!probe.waitForConnected(1000));
    }

    // Only the test window's browser reaches the server: the gate lets a
    // request through with the window's key and refuses it without, and
    // the previews' sandbox refuses the address outright.
    void onlyTheTestWindowReachesTheServer()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        QVERIFY(openEverything(w));
        TestSubmissionDialog dialog(w.generationInputs(), &w);
        QString problem;
        QVERIFY2(dialog.openFor(&problem), qPrintable(problem));
        const quint16 port = dialog.server()->port();
        const QByteArray page = dialog.server()->pageFileName().toUtf8();
        // Without the passage header, and with a wrong key, the gate answers 403.
        QCOMPARE(throughGate(port, page, QByteArray()), QByteArray("HTTP/1.1 403 Forbidden"));
        QCOMPARE(throughGate(port, page, PreviewGate::passageHeader() + ": falsch\r\n"),
                 QByteArray("HTTP/1.1 403 Forbidden"));
        // openPassage returns the key that lets requests through to the given port.
        const QByteArray key = PreviewGate::instance().openPassage(port);
        const QByteArray passed = throughGate(port, page, PreviewGate::passageHeader() + ": " + key + "\r\n");
        QVERIFY2(passed.startsWith("HTTP/1.1 200"), passed.constData());
        // A key opens its own port only.
        const QByteArray other = PreviewGate::instance().openPassage(port + 1);
        // A key opened for port + 1 is refused for `port`: each key is bound to one port.
        QCOMPARE(throughGate(port, page, PreviewGate::passageHeader() + ": " + other + "\r\n"),
                 QByteArray("HTTP/1.1 403 Forbidden"));
        PreviewGate::instance().closePassage(key);
        PreviewGate::instance().closePassage(other);
        // Once closed, the key that passed before is refused again.
        QCOMPARE(throughGate(port, page, PreviewGate::passageHeader() + ": " + key + "\r\n"),
                 QByteArray("HTTP/1.1 403 Forbidden"));
        // The preview sandbox refuses the test server's origin, whatever the gate would allow.
        QVERIFY(!PreviewSandbox::allowsRequest(QUrl(dialog.serverOrigin() + QStringLiteral("/"))));
        auto *view = qobject_cast<PassageView *>(dialog.visitorView());
        QVERIFY(view);
        QVERIFY(view->allows(QUrl(dialog.serverOrigin() + QStringLiteral("/formmailer.php"))));
        QVERIFY(!view->allows(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port + 1))));
        QVERIFY(!view->allows(QUrl(QStringLiteral("http://localhost:%1/").arg(port))));
        QVERIFY(!view->allows(QUrl(QStringLiteral("file:///etc/passwd"))));
    }

    void withoutPhpTheWindowNamesThePackages()
    {
        MainWindow w(test::freshProgramFolder(m_home));
        const QByteArray path = qgetenv("PATH");
        // PATH points to the empty temporary folder, so no php program can be found there.
        qputenv("PATH", QFile::encodeName(m_home.path()));
        TestSubmissionDialog dialog(w.generationInputs(), &w);
        QString problem;
        const bool opened = dialog.openFor(&problem);
        // PATH is restored before any QVERIFY, because a failing check returns at once and would
        // leave later tests without the real PATH.
        qputenv("PATH", path);
        QVERIFY(!opened);
        QVERIFY(!dialog.isVisible());
        // The problem text names the packages to install: php-cli, php-gd and php-mbstring.
        QVERIFY2(problem.contains(QStringLiteral("php-cli php-gd php-mbstring")), qPrintable(problem));
    }
};

QUORVANT_GUI_TEST_MAIN(TestTestSubmission)
#include "tst_testsubmission.moc"
