/*
 * Lets the user pick a folder on the server by walking its folder tree. Each open(folder) lists
 * that folder in the background on a new connection built from the stored place, password and
 * trust store, and shows only its subfolders. Going up uses parentRemoteFolder, and activating an
 * item opens the subfolder. OK is enabled only once a listing has arrived, so folder() is only
 * taken from a listed folder.
 */
#include "remotefolderdialog.h"

#include "common/background.h"
#include "publish/remotefolder.h"

#include "ui_remotefolderdialog.h"

#include <QIcon>
#include <QPushButton>

namespace quorvant {

// Examples: "" (the login folder) gives "/"; "/" gives "" (the login folder); "a/b" gives "a";
// "/site" gives "/"; "site", with no slash, gives "".
QString parentRemoteFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QStringLiteral("/");
    if (folder == QLatin1String("/"))
        return QString();
    const qsizetype slash = folder.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    return slash == 0 ? QStringLiteral("/") : folder.left(slash);
}

RemoteFolderDialog::RemoteFolderDialog(const PublishPlace &place, const QString &password, const TrustStore *trust,
                                       QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::RemoteFolderDialog>()), m_place(place), m_password(password),
      m_trust(trust)
{
    ui->setupUi(this);
    connect(ui->box_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->box_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->btn_up, &QAbstractButton::clicked, this, [this] { open(parentRemoteFolder(m_folder)); });
    connect(ui->lst_folders, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const QString name = item->data(Qt::UserRole).toString();
        QString folder = m_folder;
        // Joins with one slash; an empty folder means the login folder, so the name is opened
        // relative to it.
        if (!folder.isEmpty() && !folder.endsWith(u'/'))
            folder += u'/';
        open(folder + name);
    });
}

RemoteFolderDialog::~RemoteFolderDialog() = default;

void RemoteFolderDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showPath();
    }
    QDialog::changeEvent(event);
}

void RemoteFolderDialog::showPath()
{
    ui->lbl_path->setText(m_folder.isEmpty() ? tr("Ordner nach der Anmeldung") : m_folder);
    // Up is disabled only at "/"; from the login folder it leads to "/".
    ui->btn_up->setEnabled(m_folder != QLatin1String("/"));
}

void RemoteFolderDialog::open(const QString &folder)
{
    m_folder = folder;
    showPath();
    ui->lst_folders->clear();
    ui->lbl_remote_status->setText(tr("Der Ordner wird gelesen..."));
    // OK waits for this listing, so a folder that cannot be read cannot be chosen.
    ui->box_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    struct Listing
    {
        std::optional<QList<RemoteEntry>> entries;
        QString error;
    };
    auto result = std::make_shared<Listing>();
    PublishPlace place = m_place;
    place.folder = folder;
    // Each call numbers its listing; a result from an earlier call that arrives later is dropped
    // at the check below.
    const int listing = ++m_listing;
    runInBackground(
        this,
        [result, place, password = m_password, trust = m_trust] {
            RemoteFolder remote(place, password, trust);
            result->entries = remote.list();
            result->error = remote.error().message;
        },
        [this, result, listing] {
            if (listing != m_listing)
                return;
            // A failed listing shows the remote error's message and keeps OK disabled.
            if (!result->entries) {
                ui->lbl_remote_status->setText(result->error);
                return;
            }
            QStringList names;
            for (const RemoteEntry &e : *result->entries)
                if (e.folder)
                    names << e.name;
            // Files are left out, and the subfolders are sorted without regard to case.
            names.sort(Qt::CaseInsensitive);
            for (const QString &name : names) {
                auto *item = new QListWidgetItem(QIcon::fromTheme(QStringLiteral("folder")), name, ui->lst_folders);
                item->setData(Qt::UserRole, name);
            }
            ui->lbl_remote_status->setText(names.isEmpty() ? tr("Dieser Ordner hat keine Unterordner.")
                                                           : tr("Doppelklick öffnet einen Ordner."));
            ui->box_buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
        });
}

} // namespace quorvant
