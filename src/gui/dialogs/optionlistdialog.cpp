/*
 * Edits the option lists that are kept as files in the lists folder: a drop-down of list names,
 * the entries of the current list, and buttons to edit entries and to save, create and delete
 * lists. m_current names the list whose file the entries came from, or is empty when they belong
 * to none. m_saved holds what was last read or written, so unsaved changes are any difference from
 * it. Switching lists, making a new list, accepting and closing all go through
 * confirmLeavingEntries first. chooseOptions runs the dialog for the field editor and returns the
 * entries joined by '#' when they are accepted.
 */
#include "optionlistdialog.h"

#include "base/messages.h"
#include "common/controlhelpers.h"
#include "common/dialogs.h"
#include "lists/listfile.h"
#include "lists/optionlist.h"

#include "ui_optionlistdialog.h"

#include <QFileInfo>
#include <QListWidget>

#include <utility>

namespace quorvant {

namespace {

// Looks up a string of the Tmenu_list window by its name.
QString windowString(const char *name)
{
    return namedString(QStringLiteral("Tmenu_list"), QLatin1String(name));
}

} // namespace

OptionListDialog::OptionListDialog(const ProgramFolders &folders, QWidget *parent)
    : QDialog(parent), m_folders(folders), ui(std::make_unique<Ui::OptionListDialog>())
{
    ui->setupUi(this);
    setModal(true);
    connect(ui->cmb_menu_list, &QComboBox::currentIndexChanged, this, &OptionListDialog::listChosen);
    connect(ui->list_content, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem *item) { ui->ed_content_item->setText(item->text()); });
    connect(ui->btn_add_item, &QAbstractButton::clicked, this, &OptionListDialog::addItem);
    connect(ui->ed_content_item, &QLineEdit::returnPressed, this, &OptionListDialog::addItem);
    connect(ui->btn_delete, &QAbstractButton::clicked, this, &OptionListDialog::deleteItem);
    connect(ui->btn_up, &QAbstractButton::clicked, this, [this] { moveItem(-1); });
    connect(ui->btn_down, &QAbstractButton::clicked, this, [this] { moveItem(1); });
    connect(ui->btn_save_list, &QAbstractButton::clicked, this, &OptionListDialog::saveList);
    connect(ui->btn_new_list, &QAbstractButton::clicked, this, &OptionListDialog::newList);
    connect(ui->btn_del_list, &QAbstractButton::clicked, this, &OptionListDialog::deleteList);
    connect(ui->btn_accept, &QAbstractButton::clicked, this, &OptionListDialog::acceptEntries);
    connect(ui->btn_leave, &QAbstractButton::clicked, this, &QDialog::reject);
    // The dialog starts with no list chosen.
    refillNames(QString());
    updateButtons();
}

OptionListDialog::~OptionListDialog() = default;

void OptionListDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        updateButtons();
    }
    QDialog::changeEvent(event);
}

std::optional<QString> OptionListDialog::chooseOptions()
{
    // Only during this run is the accept button enabled; afterwards both the flag and the accepted
    // text are cleared, and std::exchange returns the text while resetting it.
    m_forField = true;
    m_accepted.reset();
    updateButtons();
    exec();
    m_forField = false;
    updateButtons();
    return std::exchange(m_accepted, std::nullopt);
}

QStringList OptionListDialog::entries() const
{
    return listWidgetEntries(ui->list_content);
}

bool OptionListDialog::hasUnsavedEntries() const
{
    return entries() != m_saved;
}

void OptionListDialog::showEvent(QShowEvent *event)
{
    // The lists may have changed since the last opening: names and entries
    // are read afresh.
    if (!m_current.isEmpty() && !QFileInfo(pathOf(m_current)).isFile())
        m_current.clear();
    refillNames(m_current);
    if (m_current.isEmpty()) {
        showEntries({});
        m_saved.clear();
    } else if (!loadList(m_current)) {
        // The kept entries also become the saved state, so they do not count as unsaved.
        m_saved = entries(); // what was shown before stays
    }
    ui->ed_content_item->clear();
    updateButtons();
    centreOnParent(this);
    ui->cmb_menu_list->setFocus();
    QDialog::showEvent(event);
}

void OptionListDialog::refillNames(const QString &choose)
{
    // The flag silences listChosen while the items are replaced.
    m_updating = true;
    ui->cmb_menu_list->clear();
    ui->cmb_menu_list->addItems(listNames(m_folders.lists));
    // findText gives -1 for a name that is not in the folder, so nothing is shown as chosen.
    ui->cmb_menu_list->setCurrentIndex(choose.isEmpty() ? -1 : ui->cmb_menu_list->findText(choose));
    m_updating = false;
}

void OptionListDialog::showEntries(const QStringList &entries)
{
    ui->list_content->clear();
    ui->list_content->addItems(entries);
}

bool OptionListDialog::loadList(const QString &name)
{
    QStringList lines;
    if (!readListFile(pathOf(name), &lines)) {
        showError(this, fileOpenError(pathOf(name)));
        return false;
    }
    showEntries(lines);
    // The current list and the saved entries change only after a successful read.
    m_current = name;
    m_saved = lines;
    return true;
}

void OptionListDialog::listChosen(int index)
{
    if (m_updating)
        return;
    const QString name = ui->cmb_menu_list->itemText(index);
    // A list that cannot be read, or unsaved entries the user keeps, leave
    // the choice as it was: the drop-down names the list whose entries show.
    if (name != m_current && confirmLeavingEntries())
        loadList(name);
    // The drop-down is set back to m_current, also when the confirmation or the load failed.
    refillNames(m_current);
    updateButtons();
}

void OptionListDialog::updateButtons()
{
    ui->btn_del_list->setEnabled(!m_current.isEmpty());
    ui->btn_accept->setEnabled(m_forField);
    ui->btn_accept->setToolTip(m_forField ? tr("Übernimmt die Einträge als Auswahlliste des Formularfeldes")
                                          : tr("Übernimmt die Einträge in ein Formularfeld, wenn die Listen aus "
                                               "dem Formularfeld-Editor geöffnet wurden"));
}

void OptionListDialog::addItem()
{
    // The typed text is appended at the end, selected and scrolled into view; the input is then
    // emptied for the next entry.
    ui->list_content->addItem(ui->ed_content_item->text());
    ui->list_content->setCurrentRow(ui->list_content->count() - 1);
    ui->list_content->scrollToBottom();
    ui->ed_content_item->clear();
    ui->ed_content_item->setFocus();
}

void OptionListDialog::deleteItem()
{
    const int row = selectedListRow(ui->list_content);
    if (row < 0)
        return;
    // takeItem only detaches the item from the list, so it is deleted here.
    delete ui->list_content->takeItem(row);
    ui->list_content->clearSelection();
}

void OptionListDialog::moveItem(int step)
{
    // The moved entry stays selected, so it can be moved on.
    const int row = selectedListRow(ui->list_content);
    QStringList list = entries();
    // The swap is made on a copy of the texts, and if exchangeEntries refuses, the list is left
    // untouched. Otherwise only two item texts change: row 2 with step -1 rewrites rows 2 and 1
    // and selects row 1.
    if (!exchangeEntries(list, row, step))
        return;
    ui->list_content->item(row)->setText(list[row]);
    ui->list_content->item(row + step)->setText(list[row + step]);
    ui->list_content->setCurrentRow(row + step);
}

bool OptionListDialog::saveList()
{
    // Entries that belong to no list yet are saved as a new list.
    QString name = m_current;
    if (name.isEmpty()) {
        const std::optional<QString> typed = askNewListName();
        if (!typed)
            return false;
        name = *typed;
    }
    Failure error;
    const QStringList list = entries();
    if (!writeListFile(pathOf(name), list, &error)) {
        showError(this, error.message);
        return false;
    }
    // The saved state changes only after the write succeeded.
    m_saved = list;
    // Saving under a newly asked name makes that list the current one.
    if (name != m_current) {
        m_current = name;
        refillNames(name);
        updateButtons();
    }
    return true;
}

void OptionListDialog::newList()
{
    const std::optional<QString> name = askNewListName();
    // The name is asked for before confirmation. Answering Yes there saves the old entries first
    // and may ask for another name when they belong to no list.
    if (!name || !confirmLeavingEntries())
        return;
    Failure error;
    // The new list starts as an empty file.
    if (!writeListFile(pathOf(*name), {}, &error)) {
        showError(this, error.message);
        return;
    }
    m_current = *name;
    m_saved.clear();
    showEntries({});
    refillNames(*name);
    updateButtons();
    ui->ed_content_item->setFocus();
}

void OptionListDialog::deleteList()
{
    if (m_current.isEmpty())
        return;
    if (dialogs().message(this, QMessageBox::Question, tr("Wollen Sie die Liste %1 wirklich löschen?").arg(m_current),
                          QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    Failure error;
    if (!removeListFile(pathOf(m_current), &error)) {
        showError(this, error.message);
        return;
    }
    m_current.clear();
    m_saved.clear();
    showEntries({});
    refillNames(QString());
    updateButtons();
}

void OptionListDialog::acceptEntries()
{
    if (!m_forField)
        return;
    // The entries are joined before the confirmation, because answering No there puts the saved
    // entries back on screen; the accepted text is what was shown when the button was pressed.
    const QString text = entries().join(u'#');
    if (!confirmLeavingEntries())
        return;
    m_accepted = text;
    // Marks the leaving as confirmed, so done() does not ask a second time.
    m_leaveConfirmed = true;
    accept();
}

void OptionListDialog::done(int result)
{
    // The flag is cleared on every call. Without confirmation, for example after Cancel or a
    // failed save, the dialog stays open.
    if (!std::exchange(m_leaveConfirmed, false) && !confirmLeavingEntries())
        return;
    QDialog::done(result);
}

std::optional<QString> OptionListDialog::askNewListName()
{
    const std::optional<QString> answer
        = dialogs().textInput(this, windowString("str_request"), windowString("str_req_new_listname"), QString());
    if (!answer)
        return std::nullopt;
    Failure refusal;
    const std::optional<QString> name = newListFileName(*answer, &refusal);
    if (!name) {
        // A refusal without a message ends silently.
        if (!refusal.message.isEmpty())
            showError(this, refusal.message);
        return std::nullopt;
    }
    if (QFileInfo::exists(pathOf(*name))
        && dialogs().message(this, QMessageBox::Question,
                             tr("Die Liste %1 gibt es schon. Wollen Sie sie ersetzen?").arg(*name),
                             QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
        return std::nullopt;
    return name;
}

bool OptionListDialog::confirmLeavingEntries()
{
    if (!hasUnsavedEntries())
        return true;
    const QString question = m_current.isEmpty()
        ? tr("Die Einträge gehören noch zu keiner Liste. Wollen Sie sie als neue Liste speichern?")
        : tr("Die Einträge der Liste %1 sind nicht gespeichert. Wollen Sie sie speichern?").arg(m_current);
    switch (dialogs().message(this, QMessageBox::Question, question,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        // Yes counts as confirmed only if saving succeeds; a failed write or a cancelled name
        // keeps the entries.
        return saveList();
    case QMessageBox::No:
        // The entries are dropped: what is shown is the file again.
        showEntries(m_saved);
        return true;
    // Cancel, or closing the question box, keeps everything as it is.
    default:
        return false;
    }
}

} // namespace quorvant
