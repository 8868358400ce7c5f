#pragma once

#include "common/generationinputs.h"
#include "mailer/mailerexport.h"
#include "publish/livecheck.h"
#include "publish/passwordstore.h"
#include "publish/remotefolder.h"
#include "publish/truststore.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>

namespace Ui {
class PublishDialog;
}

namespace quorvant {

// "Veröffentlichen": the connection to the owner's web space (FTP, FTP with
// TLS, SFTP) and the folder's address on the web, which the project keeps
// (the password goes into the desktop's keyring); "Verbindung testen";
// the upload of the mailer export with a progress bar and "Abbrechen";
// then the live test, shown as a list of green and red items. The network
// runs on a thread of its own, the page is built on the window's.
class PublishDialog : public QDialog
{
    Q_OBJECT
public:
    PublishDialog(const GenerationInputs &inputs, const QString &trustFile, PasswordKeeper *keeper = &desktopKeyring(),
                  QWidget *parent = nullptr);
    ~PublishDialog() override;

    // Shows the dialog with the project's place filled in.
    void openFor();

    // The place the fields name; false (and why, in German) when a field
    // the connection needs is missing or wrong.
    bool placeFromFields(PublishPlace *place, QString *why) const;

    // Whether a run (test, upload, live test) is under way.
    bool isRunning() const { return m_running; }

    // The items of the result list as shown: "ok", "note" or "problem",
    // a tab, the text.
    QStringList resultLines() const;

signals:
    // The mailer export for the upload was written: the form is now the one
    // beside the self-hosted mailer.
    void exported();
    // A run ended.
    void finished();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    struct Run;
    enum SiteUse {
        SiteUnused,
        NeedsSite
    };
    void fillFields(const PublishPlace &place);
    void updatePasswordNote();
    void protocolChosen(int index);
    // Checks the fields (and that the web address is given where the run
    // needs it) and starts a run; false: it said in the list why not.
    bool startRun(const QString &status, PublishPlace *place, SiteUse site = SiteUnused);
    void endRun(const QString &status);
    // Runs a step that needs the connection; a server the user has not
    // trusted yet is asked about, and when trusted the step runs again.
    void withConnection(const PublishPlace &place, const std::function<void(RemoteFolder &, Run &)> &work,
                        const std::function<void(Run &)> &done, const QString &status);
    bool askTrust(const QString &message, const HostIdentity &identity);
    void keepPassword(const PublishPlace &place);
    // "Verbindung testen" and "Durchsuchen...": the login and the folder.
    static void checkFolder(RemoteFolder &remote, Run &run);
    void testConnection();
    void browse();
    void publish();
    void upload(const std::shared_ptr<Run> &run);
    void testLive();
    void showItems(const QList<LiveItem> &items);
    void addItem(LiveItem::State state, const QString &text);

    std::unique_ptr<Ui::PublishDialog> ui;
    GenerationInputs m_inputs;
    TrustStore m_trust;
    PasswordKeeper *m_keeper;
    bool m_keyringAnswers = true;
    bool m_passwordFromKeyring = false;
    bool m_running = false;
    std::shared_ptr<std::atomic_bool> m_cancel;
};

} // namespace quorvant
