/*
 * One dialog class edits three line lists, chosen by Kind, each kept in its own list file. The
 * Traits table gives each kind its object names, captions, file, setting and rules for adding
 * entries. Every add, delete or move first changes the list widget and then writes the whole list
 * to the file. A failed write sets m_unwritten, which keeps showEvent from reading the file over
 * the unsaved change. done() reports the entries on every close.
 */
#include "addresslistdialog.h"

#include "base/messages.h"
#include "common/controlhelpers.h"
#include "common/dialogs.h"
#include "lists/addresslist.h"
#include "lists/listfile.h"

#include "ui_addresslistdialog.h"

#include <QListWidget>

namespace quorvant {

// What tells the three lists apart.
struct AddressListDialog::Traits
{
    const char *className;
    const char *caption;
    const char *file;
    const char *entryName;
    const char *entryLabel;
    const char *listName;
    const char *listLabel;
    const char *addName;
    // The setting this list feeds, returned by setting().
    Setting setting;
    // Every row of the table sets this rule, and addEntry calls it without a null check.
    bool (*addRule)(const QString &text);
    int refusalMessage;            // shown when the add rule fails; 0: the text is ignored
    bool (*typingFilter)(QChar c); // none: every character is taken
    bool doubleClickCopies;        // a double-click copies the entry into the entry field
};

namespace {

bool notEmpty(const QString &text)
{
    return !text.isEmpty();
}

} // namespace

const AddressListDialog::Traits &AddressListDialog::traitsOf(Kind kind)
{
    // The array is indexed by kind, so row i serves the Kind whose value is i. QT_TR_NOOP only
    // marks the texts, and retranslate translates them through tr().
    static const Traits traits[] = {
        {"Turl_list", QT_TR_NOOP("FormMailer-Liste"), MailerListFile, "ed_new_url",
         QT_TR_NOOP("Neuer URL-Pfad zu einem FormMailer-Script"), "list_url", QT_TR_NOOP("Vorhandene Scriptpfade"),
         "btn_add_url", Setting::ed_action, &notEmpty, 0, nullptr, true},
        {"Temail_list", QT_TR_NOOP("E-Mail-Adressverwaltung"), RecipientListFile, "ed_new_email",
         QT_TR_NOOP("Neue E-Mail-Adresse eintragen"), "list_email", QT_TR_NOOP("Vorhandene E-Mail-Adressen"),
         "btn_add_email", Setting::ed_empfaenger, &isRecipientAddress, 69, &acceptsRecipientCharacter, false},
        {"Tcaptcha_list", QT_TR_NOOP("CaptchaScript-Liste"), CaptchaListFile, "ed_new_url",
         QT_TR_NOOP("Neuer URL-Pfad zu einem Captcha-Script"), "list_url", QT_TR_NOOP("Vorhandene Scriptpfade"),
         "btn_add_url", Setting::cmb_url_captcha, &notEmpty, 0, nullptr, true},
    };
    return traits[kind];
}

AddressListDialog::AddressListDialog(Kind kind, const ProgramFolders &folders, QWidget *parent)
    : QDialog(parent), m_kind(kind), ui(std::make_unique<Ui::AddressListDialog>())
{
    const Traits &t = traitsOf(kind);
    // The file path is fixed for the life of the dialog.
    m_path = folders.file(QLatin1String(t.file));
    ui->setupUi(this);
    setModal(true);
    setObjectName(QLatin1String(t.className));
    // The widgets from the form are renamed to the names of this kind.
    ui->ed_new->setObjectName(QLatin1String(t.entryName));
    ui->list_entries->setObjectName(QLatin1String(t.listName));
    ui->btn_add->setObjectName(QLatin1String(t.addName));
    retranslate();
    if (t.typingFilter)
        ui->ed_new->setValidator(new CharacterValidator(t.typingFilter, ui->ed_new));

    connect(ui->btn_add, &QAbstractButton::clicked, this, &AddressListDialog::addEntry);
    connect(ui->ed_new, &QLineEdit::returnPressed, this, &AddressListDialog::addEntry);
    connect(ui->btn_delete, &QAbstractButton::clicked, this, &AddressListDialog::deleteEntry);
    connect(ui->btn_up, &QAbstractButton::clicked, this, [this] { moveEntry(-1); });
    connect(ui->btn_down, &QAbstractButton::clicked, this, [this] { moveEntry(1); });
    connect(ui->btn_leave, &QAbstractButton::clicked, this, &QDialog::accept);
    if (t.doubleClickCopies) {
        connect(ui->list_entries, &QListWidget::itemDoubleClicked, this, [this] {
            if (const QListWidgetItem *item = ui->list_entries->currentItem())
                ui->ed_new->setText(item->text());
        });
    }
    // A failure at construction is silent; the file is read again, with an error box, when the
    // dialog is shown.
    readFile(false);
}

AddressListDialog::~AddressListDialog() = default;

void AddressListDialog::retranslate()
{
    const Traits &t = traitsOf(m_kind);
    // The form's own texts are restored first, and then the texts of this kind override them.
    ui->retranslateUi(this);
    setWindowTitle(tr(t.caption));
    ui->lbl_new->setText(tr(t.entryLabel));
    ui->lbl_list->setText(tr(t.listLabel));
    // A list is not named by its label for screen readers.
    ui->list_entries->setAccessibleName(ui->lbl_list->text());
}

void AddressListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

Setting AddressListDialog::setting() const
{
    return traitsOf(m_kind).setting;
}

QStringList AddressListDialog::entries() const
{
    return listWidgetEntries(ui->list_entries);
}

void AddressListDialog::showEvent(QShowEvent *event)
{
    // The file may have changed since the last opening; a change that could
    // not be written stays instead.
    if (!m_unwritten)
        readFile(true);
    centreOnParent(this);
    ui->ed_new->setFocus();
    QDialog::showEvent(event);
}

bool AddressListDialog::readFile(bool reportFailure)
{
    QStringList lines;
    // On failure, the list widget keeps what it showed before.
    if (!readListFile(m_path, &lines)) {
        if (reportFailure)
            showError(this, fileOpenError(m_path));
        return false;
    }
    ui->list_entries->clear();
    ui->list_entries->addItems(lines);
    return true;
}

bool AddressListDialog::writeFile()
{
    Failure error;
    // Each write sets the flag both ways, so a later successful write clears it.
    m_unwritten = !writeListFile(m_path, entries(), &error);
    if (m_unwritten)
        showError(this, error.message);
    return !m_unwritten;
}

int AddressListDialog::selectedRow() const
{
    return selectedListRow(ui->list_entries);
}

void AddressListDialog::addEntry()
{
    const Traits &t = traitsOf(m_kind);
    const QString text = ui->ed_new->text();
    // With a refusal message of 0, the rejected text simply stays in the field.
    if (!t.addRule(text)) {
        if (t.refusalMessage)
            showError(this, interfaceMessage(t.refusalMessage));
        return;
    }
    ui->list_entries->addItem(text);
    // The field is cleared only when the write succeeds. After a failed write, the text stays in
    // the field while the new entry stays in the list.
    if (writeFile())
        ui->ed_new->clear();
}

void AddressListDialog::deleteEntry()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // takeItem hands over the item, which is then deleted here.
    delete ui->list_entries->takeItem(row);
    ui->list_entries->clearSelection();
    writeFile();
}

void AddressListDialog::moveEntry(int step)
{
    // The selection keeps its place; it marks the other entry afterwards.
    const int row = selectedRow();
    QStringList list = entries();
    // When exchangeEntries returns false, nothing changes and nothing is written.
    if (!exchangeEntries(list, row, step))
        return;
    // Only the texts of the two items change places.
    ui->list_entries->item(row)->setText(list[row]);
    ui->list_entries->item(row + step)->setText(list[row + step]);
    writeFile();
}

void AddressListDialog::done(int result)
{
    // QDialog::done runs first, so the dialog is already hidden and its result set. Accept, reject
    // and Escape all pass through here.
    QDialog::done(result);
    emit closedWithEntries(entries());
}

} // namespace quorvant
