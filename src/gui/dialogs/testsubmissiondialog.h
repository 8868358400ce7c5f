#pragma once

#include "common/generationinputs.h"
#include "trial/capturedmail.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QWebEngineView;

namespace Ui {
class TestSubmissionDialog;
}

namespace quorvant {

class PassageView;
class TestServer;

// "Testversand": the form with its mailer on this machine (PHP's built-in
// web server on a loopback port, the mail captured), its page in a browser
// of this window where the owner fills it in and sends it as a visitor,
// and beside it the mail as it arrived: sender, reply address, recipients,
// subject, the text part, the HTML part (in the preview's sandbox), the
// attachments, and the page the visitor got. Only this window's browser
// reaches the server.
class TestSubmissionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TestSubmissionDialog(const GenerationInputs &inputs, QWidget *parent = nullptr);
    ~TestSubmissionDialog() override;

    // Exports the open form, starts its server and shows the dialog with
    // the page. False, and why in German (PHP missing: the packages to
    // install), when the test cannot run; the dialog is then not shown.
    bool openFor(QString *problem);

    // The browser the visitor's page is shown in; none before openFor.
    QWebEngineView *visitorView() const;
    // The server's address ("http://127.0.0.1:PORT"); empty when none runs.
    QString serverOrigin() const;
    bool isServing() const;
    // The server the page comes from; none before openFor.
    const TestServer *server() const { return m_server.get(); }
    // The mails that arrived since the server started, oldest first.
    const QList<CapturedMail> &mails() const { return m_mails; }

signals:
    // A mail arrived (and is shown).
    void mailArrived();
    // The visitor's page finished loading; `answer` is whether it is the
    // page the mailer answered a send with.
    void pageShown(bool answer);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    bool startServer(QString *problem);
    void stopServer();
    void restart();
    void lookForMails();
    void showMail(int index);
    void clearMail();
    void pageLoaded(bool ok);
    void showStatus();
    QString mailChoiceText(int index) const;

    std::unique_ptr<Ui::TestSubmissionDialog> ui;
    GenerationInputs m_inputs;
    std::unique_ptr<TestServer> m_server;
    PassageView *m_view = nullptr;
    QWebEngineView *m_htmlView = nullptr;
    QTimer m_mailWatch;
    QList<CapturedMail> m_mails;
    QString m_note;        // what the status line adds (another method)
    QString m_answerText;  // the answer page as shown
    int m_answerMails = 0; // mails there were when the page was sent
    int m_sendFirst = 0;   // the first mail of the newest send
};

} // namespace quorvant
