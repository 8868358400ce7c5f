/*
 * Runs the publish window: it checks the connection fields, then hands each network step to a
 * background worker and finishes it on the widgets. Every run goes through startRun, then
 * withConnection (once or more), then endRun. withConnection builds a shared Run that carries the
 * place, the password and the cancel flag to the worker and carries the results back. A server
 * that is not yet trusted is asked about, and the same step is run again. Publishing is a chain:
 * it fetches the files the export reads from the server folder, writes the mailer export into a
 * temporary staging folder, then uploads it and runs the live test in one worker step.
 */
#include "publishdialog.h"

#include "common/background.h"
#include "common/dialogs.h"
#include "dialogs/remotefolderdialog.h"
#include "document/fieldqueries.h"
#include "mailer/mailerconfig.h"
#include "publish/publishing.h"

#include "ui_publishdialog.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPushButton>
#include <QTemporaryDir>

namespace quorvant {

// What one run hands from the window to the worker and back.
struct PublishDialog::Run
{
    PublishPlace place;
    QString password;
    // Shared with the window, so a worker still running after the dialog is destroyed can still
    // read the flag it was given.
    std::shared_ptr<std::atomic_bool> cancel;
    // Set by the worker step and read by the finishing callback; None means the step worked.
    RemoteError error;
    // Set by the folder check or fetch when the folder is not yet on the server.
    bool missing = false;
    // Holds the temporary directory until the upload is done; the staging folder lies inside it
    // and goes away with it.
    std::shared_ptr<QTemporaryDir> work;
    QString staging;
    QString pageFile;
    QStringList toRead;
    MailerExportReport report;
    QStringList files;
    // Built on the window's thread in publish and used by the worker in upload.
    LiveCheckRequest live;
    QList<LiveItem> items;
};

namespace {

// The protocol combo box's rows in this order; an index into it is always clamped to 0..2.
const PublishProtocol kProtocols[] = {PublishProtocol::Ftp, PublishProtocol::Ftps, PublishProtocol::Sftp};

} // namespace

PublishDialog::PublishDialog(const GenerationInputs &inputs, const QString &trustFile, PasswordKeeper *keeper,
                             QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::PublishDialog>()), m_inputs(inputs), m_trust(trustFile),
      m_keeper(keeper), m_cancel(std::make_shared<std::atomic_bool>(false))
{
    ui->setupUi(this);
    // 1000 steps, so upload progress is shown in tenths of a percent.
    ui->bar_progress->setRange(0, 1000);
    ui->lst_results->setTextElideMode(Qt::ElideNone);
    connect(ui->cmb_protocol, &QComboBox::currentIndexChanged, this, &PublishDialog::protocolChosen);
    connect(ui->btn_test_connection, &QAbstractButton::clicked, this, &PublishDialog::testConnection);
    connect(ui->btn_browse, &QAbstractButton::clicked, this, &PublishDialog::browse);
    connect(ui->btn_publish, &QAbstractButton::clicked, this, &PublishDialog::publish);
    connect(ui->btn_test_live, &QAbstractButton::clicked, this, &PublishDialog::testLive);
    // Only raises the shared flag; the worker stops at its next check, and endRun runs when its
    // step returns.
    connect(ui->btn_cancel, &QAbstractButton::clicked, this, [this] {
        m_cancel->store(true);
        ui->lbl_status->setText(tr("Wird abgebrochen..."));
    });
    connect(ui->btn_close, &QAbstractButton::clicked, this, &QDialog::reject);
    // An edited password is no longer the keyring's, so keepPassword will store it after the next
    // successful login.
    connect(ui->ed_password, &QLineEdit::textEdited, this, [this] { m_passwordFromKeyring = false; });
    updatePasswordNote();
}

PublishDialog::~PublishDialog()
{
    // A worker still running sees this through its own copy of the flag.
    m_cancel->store(true);
}

void PublishDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Keeps the chosen protocol across retranslateUi.
        const int protocol = ui->cmb_protocol->currentIndex();
        ui->retranslateUi(this);
        ui->cmb_protocol->setCurrentIndex(protocol);
        updatePasswordNote();
    }
    QDialog::changeEvent(event);
}

void PublishDialog::closeEvent(QCloseEvent *event)
{
    // Closing the window stops a run in the same way as "Abbrechen".
    m_cancel->store(true);
    QDialog::closeEvent(event);
}

void PublishDialog::reject()
{
    // A run under way stops at its next step; what was live stays.
    m_cancel->store(true);
    QDialog::reject();
}

void PublishDialog::openFor()
{
    const PublishPlace place = m_inputs.document->document().publish;
    fillFields(place);
    ui->lst_results->clear();
    ui->lbl_status->clear();
    ui->bar_progress->setValue(0);
    ui->ed_password->clear();
    m_passwordFromKeyring = false;
    // Asked also without a place: the note under the password says whether
    // a keyring answers.
    const KeyringAnswer stored = m_keeper->read(place);
    // Only NoKeyring counts as "no keyring"; a keyring that answers but has no entry still counts
    // as answering.
    m_keyringAnswers = stored.result != KeyringAnswer::Result::NoKeyring;
    if (!place.isEmpty() && stored.result == KeyringAnswer::Result::Found) {
        ui->ed_password->setText(stored.password);
        m_passwordFromKeyring = true;
    }
    updatePasswordNote();
    show();
    raise();
    activateWindow();
    QWidget *first = ui->btn_publish;
    // Focus goes to the first thing still needed: the host when none is set, else an empty
    // password, else the publish button.
    if (place.host.isEmpty())
        first = ui->ed_host;
    else if (ui->ed_password->text().isEmpty())
        first = ui->ed_password;
    first->setFocus();
}

void PublishDialog::fillFields(const PublishPlace &place)
{
    // Without the blocker, setting the index would call protocolChosen, which could reset the
    // port; the saved port is then set explicitly from effectivePort.
    const QSignalBlocker block(ui->cmb_protocol);
    ui->cmb_protocol->setCurrentIndex(
        int(std::find(std::begin(kProtocols), std::end(kProtocols), place.protocol) - std::begin(kProtocols)));
    ui->ed_host->setText(place.host);
    ui->spin_port->setValue(effectivePort(place));
    ui->ed_user->setText(place.user);
    ui->ed_folder->setText(place.folder);
    ui->ed_site->setText(place.siteAddress);
}

// Example: if the port shows FTP's default and the user picks SFTP, it becomes SFTP's default; a
// port that is no protocol's default is left alone.
void PublishDialog::protocolChosen(int index)
{
    // The port follows the protocol unless the user set another.
    for (PublishProtocol p : kProtocols)
        if (ui->spin_port->value() == defaultPort(p)) {
            ui->spin_port->setValue(defaultPort(kProtocols[qBound(0, index, 2)]));
            break;
        }
}

void PublishDialog::updatePasswordNote()
{
    ui->lbl_keyring->setText(m_keyringAnswers
                                 ? tr("Das Passwort kommt in den Schlüsselbund Ihres Desktops, nicht ins Projekt.")
                                 : tr("Auf diesem Desktop antwortet kein Schlüsselbund: Quorvant speichert das "
                                      "Passwort deshalb nirgends und fragt es jedes Mal."));
}

bool PublishDialog::placeFromFields(PublishPlace *place, QString *why) const
{
    PublishPlace p;
    p.protocol = kProtocols[qBound(0, ui->cmb_protocol->currentIndex(), 2)];
    p.host = ui->ed_host->text().trimmed();
    p.user = ui->ed_user->text().trimmed();
    // A port equal to the protocol's default is kept as 0, so the place keeps following the
    // default if the protocol changes.
    p.port = ui->spin_port->value() == defaultPort(p.protocol) ? 0 : ui->spin_port->value();
    if (p.host.isEmpty()) {
        *why = tr("Bitte tragen Sie den Server ein, den Ihr Anbieter für FTP oder SFTP nennt.");
        return false;
    }
    if (!isPlausibleHost(p.host)) {
        *why = tr("\"%1\" ist kein Name eines Servers: bitte nur den Namen, ohne ftp:// und ohne Ordner.").arg(p.host);
        return false;
    }
    if (p.user.isEmpty()) {
        *why = tr("Bitte tragen Sie den Benutzernamen Ihres Zugangs ein.");
        return false;
    }
    if (!normaliseRemoteFolder(ui->ed_folder->text(), &p.folder)) {
        *why = tr("Der Ordner auf dem Server darf kein \"..\" und keine Steuerzeichen enthalten.");
        return false;
    }
    const QString site = ui->ed_site->text().trimmed();
    // The web address may be empty here; startRun refuses an empty one only for runs that need it.
    if (!site.isEmpty() && !normaliseSiteAddress(site, &p.siteAddress)) {
        *why = tr("\"%1\" ist keine Adresse im Web: sie beginnt mit https:// oder http:// und nennt den Ordner, "
                  "etwa https://www.tischlerei-brandt.de/kontakt/.")
                   .arg(site);
        return false;
    }
    *place = p;
    return true;
}

QStringList PublishDialog::resultLines() const
{
    // Indexed by the state stored under UserRole, so the order must match LiveItem::State, as in
    // the icons in addItem.
    static const char *const marks[] = {"ok", "note", "problem"};
    QStringList lines;
    for (int i = 0; i < ui->lst_results->count(); ++i) {
        const QListWidgetItem *item = ui->lst_results->item(i);
        lines << QLatin1String(marks[item->data(Qt::UserRole).toInt()]) + u'\t' + item->text();
    }
    return lines;
}

void PublishDialog::addItem(LiveItem::State state, const QString &text)
{
    static const char *const icons[] = {"dialog-ok-apply", "dialog-information", "dialog-error"};
    auto *item = new QListWidgetItem(QIcon::fromTheme(QLatin1String(icons[int(state)])), text, ui->lst_results);
    item->setData(Qt::UserRole, int(state));
    // The tooltip shows the full text of a long item.
    item->setToolTip(text);
    if (state == LiveItem::State::Problem)
        item->setForeground(QColor(0xa4, 0x0e, 0x1c));
    // Screen readers hear the mark as a word.
    const QString mark = state == LiveItem::State::Ok ? tr("In Ordnung: ")
        : state == LiveItem::State::Note              ? tr("Hinweis: ")
                                                      : tr("Problem: ");
    // The accessible text puts the translated mark before the text, so the state is spoken as a
    // word and not only shown as an icon or colour.
    item->setData(Qt::AccessibleTextRole, QString(mark + text));
    ui->lst_results->scrollToItem(item);
}

void PublishDialog::showItems(const QList<LiveItem> &items)
{
    for (const LiveItem &item : items)
        addItem(item.state, item.text);
    // The first red item is what to look at; without one, the top.
    for (int i = 0; i < ui->lst_results->count(); ++i)
        if (ui->lst_results->item(i)->data(Qt::UserRole).toInt() == int(LiveItem::State::Problem)) {
            ui->lst_results->scrollToItem(ui->lst_results->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    ui->lst_results->scrollToTop();
}

bool PublishDialog::startRun(const QString &status, PublishPlace *place, SiteUse site)
{
    // A second run while one is under way is refused without touching the list.
    if (m_running)
        return false;
    QString why;
    // Old results go first, so any reason for refusing is the only item shown.
    ui->lst_results->clear();
    if (!placeFromFields(place, &why)) {
        addItem(LiveItem::State::Problem, why);
        return false;
    }
    if (site == NeedsSite && place->siteAddress.isEmpty()) {
        addItem(LiveItem::State::Problem,
                tr("Bitte tragen Sie die Adresse im Web ein, unter der Besucher den Ordner "
                   "öffnen, etwa https://www.tischlerei-brandt.de/kontakt/."));
        ui->ed_site->setFocus();
        return false;
    }
    if (ui->ed_password->text().isEmpty()) {
        addItem(LiveItem::State::Problem, tr("Bitte tragen Sie das Passwort Ihres Zugangs ein."));
        ui->ed_password->setFocus();
        return false;
    }
    m_running = true;
    // A fresh flag per run: a flag raised by an earlier cancel must not stop the new run, and the
    // old run keeps its own raised flag.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    for (QWidget *w : {static_cast<QWidget *>(ui->grp_connection), static_cast<QWidget *>(ui->btn_publish),
                       static_cast<QWidget *>(ui->btn_test_live), static_cast<QWidget *>(ui->chk_test_mail)})
        w->setEnabled(false);
    ui->btn_cancel->setEnabled(true);
    // A range of 0..0 makes the bar a busy indicator until progress arrives from the worker.
    ui->bar_progress->setRange(0, 0);
    ui->lbl_status->setText(status);
    return true;
}

void PublishDialog::endRun(const QString &status)
{
    m_running = false;
    for (QWidget *w : {static_cast<QWidget *>(ui->grp_connection), static_cast<QWidget *>(ui->btn_publish),
                       static_cast<QWidget *>(ui->btn_test_live), static_cast<QWidget *>(ui->chk_test_mail)})
        w->setEnabled(true);
    ui->btn_cancel->setEnabled(false);
    // Back to the determinate range, so the next run's progress is not shown as a busy bar.
    ui->bar_progress->setRange(0, 1000);
    ui->lbl_status->setText(status);
    // Raised on every end, whether the run succeeded, failed or was cancelled.
    emit finished();
}

bool PublishDialog::askTrust(const QString &message, const HostIdentity &identity)
{
    QStringList lines{message, QString(), tr("Fingerabdruck (SHA-256):"), identity.fingerprint};
    if (!identity.subject.isEmpty())
        lines << tr("Ausgestellt für: %1").arg(identity.subject);
    lines << QString()
          << (identity.changed
                  ? tr("Hat Ihr Anbieter Schlüssel oder Zertifikat gewechselt? Sonst gibt sich jemand anderes als "
                       "Ihr Server aus: dann brechen Sie hier ab.")
                  : tr("Vergleichen Sie ihn mit dem Fingerabdruck, den Ihr Anbieter nennt."))
          << tr("Vertrauen Sie diesem Server?");
    // Answering No returns false; withConnection then shows the Untrusted error as a problem and
    // ends the run.
    if (dialogs().message(this, QMessageBox::Warning, lines.join(u'\n'), QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    Failure failure;
    // The fingerprint is recorded for this endpoint in the trust store, so the retried connection
    // passes the check.
    if (!m_trust.accept(identity.endpoint, identity.fingerprint, &failure)) {
        addItem(LiveItem::State::Problem, failure.message);
        return false;
    }
    return true;
}

void PublishDialog::keepPassword(const PublishPlace &place)
{
    // Nothing is stored when the password came unchanged from the keyring, or when no keyring
    // answers.
    if (m_passwordFromKeyring || !m_keyringAnswers)
        return;
    QString why;
    // A failed store switches the note to "no keyring" and stops later attempts until the dialog
    // is opened again.
    m_keyringAnswers = m_keeper->store(place, ui->ed_password->text(), &why);
    m_passwordFromKeyring = m_keyringAnswers;
    updatePasswordNote();
}

void PublishDialog::withConnection(const PublishPlace &place, const std::function<void(RemoteFolder &, Run &)> &work,
                                   const std::function<void(Run &)> &done, const QString &status)
{
    auto run = std::make_shared<Run>();
    run->place = place;
    // The password is read now; later edits do not change this run.
    run->password = ui->ed_password->text();
    run->cancel = m_cancel;
    ui->lbl_status->setText(status);
    const TrustStore *trust = &m_trust;
    const QPointer<QObject> self(this);
    QProgressBar *bar = ui->bar_progress;
    // The first callback runs the step on the worker, and the second finishes it on the widgets.
    runInBackground(
        this,
        [run, work, trust, self, bar] {
            RemoteFolder remote(run->place, run->password, trust);
            remote.setCancelFlag(run->cancel.get());
            // Progress is posted to the window; example: 250000 of 1000000 bytes sent gives
            // 250000*1000/1000000 = 250 on the bar, and an unknown total of 0 gives 0.
            remote.setProgress([self, bar](qint64 sent, qint64 total) {
                postTo(self, [bar, sent, total] {
                    // Switches the bar from the busy state set by startRun to a determinate range
                    // when the first progress arrives.
                    bar->setRange(0, 1000);
                    bar->setValue(total > 0 ? int(sent * 1000 / total) : 0);
                });
            });
            work(remote, *run);
        },
        [this, run, place, work, done, status] {
            // Only an untrusted server that showed an identity and was then trusted leads to the
            // retry; the retry builds a fresh Run, so the old error does not carry over.
            if (run->error.problem == RemoteProblem::Untrusted && run->error.identity
                && askTrust(run->error.message, *run->error.identity)) {
                withConnection(place, work, done, status);
                return;
            }
            if (run->error.problem != RemoteProblem::None) {
                addItem(LiveItem::State::Problem, run->error.message);
                endRun(run->error.problem == RemoteProblem::Cancelled
                           ? tr("Abgebrochen; auf dem Server ist nichts geändert.")
                           : tr("Auf dem Server ist nichts geändert."));
                return;
            }
            // The password is kept only after the server accepted the login and the step worked.
            keepPassword(place);
            done(*run);
        });
}

void PublishDialog::checkFolder(RemoteFolder &remote, Run &run)
{
    // check reports a folder that does not exist through run.missing and not as an error.
    if (!remote.check(&run.missing))
        run.error = remote.error();
}

void PublishDialog::testConnection()
{
    PublishPlace place;
    if (!startRun(tr("Verbindung wird geprüft..."), &place))
        return;
    withConnection(
        place, checkFolder,
        [this](Run &run) {
            // An empty folder means the folder the server opens after login.
            const QString folder = run.place.folder.isEmpty() ? tr("nach der Anmeldung") : run.place.folder;
            addItem(LiveItem::State::Ok,
                    run.missing ? tr("Die Anmeldung klappt. Den Ordner %1 gibt es noch nicht; "
                                     "\"Veröffentlichen\" legt ihn an.")
                                      .arg(folder)
                                : tr("Die Anmeldung klappt, und der Ordner %1 lässt sich "
                                     "öffnen. Geschrieben wurde nichts.")
                                      .arg(folder));
            endRun(tr("Verbindung in Ordnung."));
        },
        tr("Verbindung wird geprüft..."));
}

void PublishDialog::browse()
{
    PublishPlace place;
    if (!startRun(tr("Verbindung wird geprüft..."), &place))
        return;
    withConnection(
        place, checkFolder,
        [this](Run &run) {
            // The run ends before the chooser opens, so the controls come back while it browses on
            // its own connections.
            endRun(QString());
            auto *chooser = new RemoteFolderDialog(run.place, run.password, &m_trust, this);
            chooser->setAttribute(Qt::WA_DeleteOnClose);
            connect(chooser, &QDialog::accepted, this, [this, chooser] { ui->ed_folder->setText(chooser->folder()); });
            // For a missing folder the chooser starts at its parent; RemoteFolderDialog::open
            // starts the listing.
            chooser->open(run.missing ? parentRemoteFolder(run.place.folder) : run.place.folder);
            // Qualified, because RemoteFolderDialog::open(QString) hides QDialog::open(), which
            // shows the chooser window-modally.
            chooser->QDialog::open();
        },
        tr("Verbindung wird geprüft..."));
}

void PublishDialog::publish()
{
    PublishPlace place;
    if (!startRun(tr("Verbindung wird aufgebaut..."), &place, NeedsSite))
        return;
    // The project keeps where it went (not the password).
    m_inputs.document->setPublishPlace(place);
    const GenerationContext ctx = m_inputs.context();
    // Shared, so the staging folder outlives this function and both later steps.
    auto work = std::make_shared<QTemporaryDir>();
    const QString pageFile = mailerPageFileName(m_inputs.document->document().currentFileName);
    // Only the files the export reads back from the folder are fetched into staging before the
    // export writes there.
    const QStringList toRead = mailerFilesReadFromFolder(*ctx.doc, pageFile);
    const QString staging = work->path() + QStringLiteral("/web");
    withConnection(
        place,
        [toRead, staging](RemoteFolder &remote, Run &run) {
            // A fetch that fails without a remote error could not create the local staging folder,
            // so a local error is made for it.
            if (!fetchFolderFiles(remote, toRead, staging, &run.missing))
                run.error = remote.error().problem != RemoteProblem::None
                    ? remote.error()
                    : RemoteError{
                        RemoteProblem::Other, tr("Der Ordner %1 kann nicht angelegt werden.").arg(staging), {}};
        },
        [this, work, pageFile, staging](Run &fetched) {
            // The page and the mailer, built here from the document.
            auto run = std::make_shared<Run>(fetched);
            run->work = work;
            run->staging = staging;
            run->pageFile = pageFile;
            const GenerationContext ctx = m_inputs.context();
            MailerExportRequest request;
            request.folder = staging;
            request.pageFileName = pageFile;
            request.positioned = isPositionedLayout(ctx.doc->settings);
            Failure failure;
            // The export runs on the window's thread; if it fails, nothing has been uploaded yet.
            if (!exportFormMailer(ctx, request, &run->report, &failure)) {
                addItem(LiveItem::State::Problem, failure.message);
                endRun(tr("Auf dem Server ist nichts geändert."));
                return;
            }
            emit exported();
            // Only the files listed from the export report and the page are uploaded.
            run->files = publishedFiles(run->report, pageFile);
            run->live = liveCheckRequest(*ctx.doc, run->place.siteAddress, staging, pageFile, run->report.selfTestKey,
                                         ui->chk_test_mail->isChecked());
            upload(run);
        },
        tr("Verbindung wird aufgebaut..."));
}

void PublishDialog::upload(const std::shared_ptr<Run> &prepared)
{
    ui->bar_progress->setRange(0, 1000);
    ui->bar_progress->setValue(0);
    withConnection(
        prepared->place,
        [prepared](RemoteFolder &remote, Run &run) {
            // The live test runs in the same worker step as the upload and uses the same cancel
            // flag; an upload error skips it.
            if (!remote.upload(prepared->staging, prepared->files)) {
                run.error = remote.error();
                return;
            }
            run.items = runLiveCheck(prepared->live, run.cancel.get());
        },
        [this, prepared](Run &run) {
            // The page address is the site address with the page file name appended.
            const QString page = run.place.siteAddress + prepared->pageFile;
            addItem(LiveItem::State::Ok, tr("Das Formular ist hochgeladen: %1").arg(page));
            // The export reports when the server already had its own .htaccess, which is then left
            // in place.
            if (prepared->report.ownHtaccessKept)
                addItem(LiveItem::State::Note,
                        tr("Die Datei .htaccess auf dem Server ist Ihre eigene und bleibt, wie "
                           "sie ist."));
            showItems(run.items);
            ui->bar_progress->setValue(1000);
            // Live-test problems are shown as red items, but the run does not count as failed: the
            // files are already uploaded.
            endRun(hasProblem(run.items) ? tr("Hochgeladen; der Live-Test hat Probleme gefunden (rot markiert).")
                                         : tr("Veröffentlicht: Das Formular funktioniert unter %1.").arg(page));
        },
        tr("Das Formular wird hochgeladen..."));
}

void PublishDialog::testLive()
{
    PublishPlace place;
    if (!startRun(tr("Live-Test läuft..."), &place, NeedsSite))
        return;
    const GenerationContext ctx = m_inputs.context();
    const QString pageFile = mailerPageFileName(m_inputs.document->document().currentFileName);
    LiveCheckRequest request
        = liveCheckRequest(*ctx.doc, place.siteAddress, QString(), pageFile, QString(), ui->chk_test_mail->isChecked());
    withConnection(
        place,
        [request](RemoteFolder &remote, Run &run) mutable {
            // The key and the page as they are on the server.
            const std::optional<QByteArray> config = remote.download(QStringLiteral("formmailer-config.php"));
            // The page is requested with a cap of 16*1024*1024 bytes, i.e. 16 MiB.
            const std::optional<QByteArray> page = remote.download(request.pageFile, 16 * 1024 * 1024);
            // Any remote error is checked once after both downloads and ends the step as a
            // connection error.
            if (remote.error().problem != RemoteProblem::None) {
                run.error = remote.error();
                return;
            }
            request.selfTestKey = configuredSelfTestKey(QString::fromUtf8(config.value_or(QByteArray())));
            // A missing config, page or key is reported as a single red item rather than an error,
            // so the run ends as "problems found".
            if (!config || !page || request.selfTestKey.isEmpty()) {
                run.items << LiveItem{LiveItem::State::Problem,
                                      tr("Im Ordner auf dem Server liegt noch kein Formular von Quorvant (%1): "
                                         "veröffentlichen Sie es zuerst.")
                                          .arg(request.pageFile)};
                return;
            }
            request.pageBytes = *page;
            run.items = runLiveCheck(request, run.cancel.get());
        },
        [this](Run &run) {
            showItems(run.items);
            endRun(hasProblem(run.items) ? tr("Der Live-Test hat Probleme gefunden (rot markiert).")
                                         : tr("Der Live-Test hat keine Probleme gefunden."));
        },
        tr("Live-Test läuft..."));
}

} // namespace quorvant
