/*
 * Runs the form fields page: a grid with one row per field slot, showing name, label, default
 * value, type and a required mark, plus the commands that edit the field list. The attach method
 * connects the grid, buttons, shortcuts, drag moves, preset buttons and a context menu to those
 * commands. Each change goes through the controller's editFields, and its fieldsChanged signal
 * rewrites the grid through showFieldRows. New and Edit open the editor set by setFieldEditor,
 * which reports the slot it wrote so the page can select it. The current row is shown in bold.
 */
#include "fieldspage.h"

#include "base/messages.h"
#include "common/dialogs.h"
#include "dialogs/fieldeditordialog.h"
#include "document/fieldlistedit.h"
#include "document/fieldtype.h"
#include "document/formdocument.h"
#include "session/documentcontroller.h"

#include "ui_fieldspage.h"

#include <QHeaderView>
#include <QMenu>
#include <QShortcut>

namespace quorvant {

FieldsPage::FieldsPage(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::FieldsPage>())
{
    ui->setupUi(this);
    QTableWidget *grid = ui->StringGrid1;
    // Column 0 holds the row numbers; columns 1 to 3 hold the name, label and default value.
    grid->setColumnWidth(0, 20);
    for (int c = 1; c <= 3; ++c)
        grid->setColumnWidth(c, 159);
    // The type column is wide enough for the longest type name.
    int typeWidth = 135;
    // Example: a type name 150 pixels wide in the grid font gives 150 + 16 = 166 pixels; names
    // narrower than 119 pixels leave the column at 135.
    for (int t = 0; t < FieldTypeCount; ++t)
        typeWidth = qMax(typeWidth,
                         grid->fontMetrics().horizontalAdvance(typeNameForDisplay(fieldTypeName(FieldType(t)))) + 16);
    grid->setColumnWidth(4, typeWidth);
    // Whether the visitor must fill the field in.
    grid->setColumnWidth(RequiredColumn, 80);
    // Room the window has beyond that goes to the labels, the longest texts.
    grid->horizontalHeader()->setStretchLastSection(false);
    // Only column 2, the labels, stretches; the other columns keep the widths set above.
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

FieldsPage::~FieldsPage() = default;

void FieldsPage::attach(DocumentController *document)
{
    m_document = document;
    connect(m_document, &DocumentController::fieldsChanged, this, &FieldsPage::showFieldRows);
    QTableWidget *grid = ui->StringGrid1;
    // The grid starts on the first slot in column 1, the first text column, skipping the row
    // number column.
    grid->setCurrentCell(0, 1);
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        // The bold mark moves only when the row changes; moving to another column in the same row
        // leaves it alone.
        if (previous != row) {
            markSelectedRow(previous, false);
            markSelectedRow(row, true);
        }
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { editFieldCommand(); });
    connect(ui->btn_new_line, &QAbstractButton::clicked, this, &FieldsPage::newFieldCommand);
    connect(ui->btn_work_line, &QAbstractButton::clicked, this, &FieldsPage::editFieldCommand);
    connect(ui->btn_delete_line, &QAbstractButton::clicked, this, &FieldsPage::deleteFieldCommand);
    connect(ui->btn_up_line, &QAbstractButton::clicked, this, &FieldsPage::moveFieldUpCommand);
    connect(ui->btn_down_line, &QAbstractButton::clicked, this, &FieldsPage::moveFieldDownCommand);
    // Ctrl+Up and Ctrl+Down move the selected field, and only while the grid has focus, since the
    // shortcuts are widget shortcuts on the grid.
    for (const auto &[key, up] : {std::pair{Qt::CTRL | Qt::Key_Up, true}, std::pair{Qt::CTRL | Qt::Key_Down, false}}) {
        auto *shortcut = new QShortcut(QKeySequence(key), grid, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this,
                up ? &FieldsPage::moveFieldUpCommand : &FieldsPage::moveFieldDownCommand);
    }
    // A drag in the grid only reports the source and target rows; moveFieldTo changes the
    // document.
    connect(ui->StringGrid1, &FieldGrid::rowDropped, this, &FieldsPage::moveFieldTo);
    // Each preset whose button exists in the preset group gets a handler carrying its id; a preset
    // with no matching button is skipped.
    for (const PresetDef &p : presets()) {
        const Preset id = p.id;
        if (auto *b = ui->grp_presets->findChild<QAbstractButton *>(QLatin1String(p.button)))
            connect(b, &QAbstractButton::clicked, this, [this, id] { presetCommand(id); });
    }

    // The menu is a child of the grid. Its actions are created without text and are found again by
    // object name in retranslateMenu, which gives them their texts.
    auto *menu = new QMenu(grid);
    menu->setObjectName(QStringLiteral("mnu_fields"));
    menu->addAction(QString(), this, &FieldsPage::newFieldCommand)->setObjectName(QStringLiteral("act_field_new"));
    menu->addAction(QString(), this, &FieldsPage::editFieldCommand)->setObjectName(QStringLiteral("act_field_edit"));
    menu->addAction(QString(), this, &FieldsPage::deleteFieldCommand)
        ->setObjectName(QStringLiteral("act_field_delete"));
    menu->addSeparator();
    menu->addAction(QString(), this, &FieldsPage::moveFieldUpCommand)->setObjectName(QStringLiteral("act_field_up"));
    menu->addAction(QString(), this, &FieldsPage::moveFieldDownCommand)
        ->setObjectName(QStringLiteral("act_field_down"));
    m_menu = menu;
    retranslateMenu();
    // A right click on a cell first makes that cell current, so the commands act on the clicked
    // row; a click outside any cell keeps the current row.
    connect(grid, &QWidget::customContextMenuRequested, this, [grid, menu](const QPoint &pos) {
        if (const QModelIndex index = grid->indexAt(pos); index.isValid())
            grid->setCurrentCell(index.row(), index.column());
        menu->popup(grid->viewport()->mapToGlobal(pos));
    });
}

void FieldsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateMenu();
        // Before attach there is no document to read the rows from.
        if (m_document)
            showFieldRows();
    }
    QWidget::changeEvent(event);
}

void FieldsPage::retranslateMenu()
{
    if (!m_menu)
        return;
    // The texts are only marked for translation here and are translated with tr on each call, so
    // every language change renews them.
    const struct
    {
        const char *action;
        const char *text;
    } entries[] = {
        {"act_field_new", QT_TR_NOOP("Neu")},         {"act_field_edit", QT_TR_NOOP("Bearbeiten")},
        {"act_field_delete", QT_TR_NOOP("Löschen")},  {"act_field_up", QT_TR_NOOP("Nach oben")},
        {"act_field_down", QT_TR_NOOP("Nach unten")},
    };
    // An action not found under its name is skipped.
    for (const auto &e : entries)
        if (QAction *a = m_menu->findChild<QAction *>(QLatin1String(e.action)))
            a->setText(tr(e.text));
}

void FieldsPage::setFieldEditor(FieldEditorDialog *editor)
{
    m_editor = editor;
    // With a null editor, New and Edit do nothing.
    if (!m_editor)
        return;
    // After the editor writes a field, that field's slot becomes the selected row.
    connect(m_editor, &FieldEditorDialog::fieldWritten, this, [this](int slot) { selectSlot(slot); });
}

void FieldsPage::writeRowNumbers()
{
    // Row n shows n + 1, so slot 0 reads 1; each call replaces the items of column 0.
    for (int row = 0; row < SlotCount; ++row)
        ui->StringGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    // The new items come without bold, so the current row is marked again.
    markSelectedRow(ui->StringGrid1->currentRow(), true);
}

void FieldsPage::showFieldRows()
{
    const FieldList &fields = m_document->fields();
    QTableWidget *grid = ui->StringGrid1;
    // Grid columns 1 to 4 show these cells of each field row, in this order.
    const int cells[] = {FieldName, LabelText, DefaultValue, TypeName};
    for (int slot = 0; slot < SlotCount; ++slot) {
        const FieldRow &row = fields.row(slot);
        for (int c = 0; c < 4; ++c) {
            QTableWidgetItem *item = grid->item(slot, c + 1);
            // A cell without an item gets one on first use; later rewrites change only the text of
            // the existing item.
            if (!item) {
                item = new QTableWidgetItem;
                grid->setItem(slot, c + 1, item);
            }
            // The type shows in the interface language; the cell keeps
            // the German name.
            item->setText(cells[c] == TypeName ? typeNameForDisplay(row.cell(TypeName)) : row.cell(cells[c]));
        }
        QTableWidgetItem *required = grid->item(slot, RequiredColumn);
        if (!required) {
            required = new QTableWidgetItem;
            required->setTextAlignment(Qt::AlignCenter);
            grid->setItem(slot, RequiredColumn, required);
        }
        // Only an occupied slot can show the required mark, whatever its required flag holds.
        const bool must = row.isOccupied() && row.isRequired();
        required->setText(must ? QStringLiteral("\u2714") : QString());
        // The cell shows only a symbol, so the accessible text gives the word and the tool tip the
        // explanation; both are cleared for slots that are not required.
        required->setData(Qt::AccessibleTextRole, must ? tr("Pflichtfeld") : QString());
        required->setToolTip(must ? tr("Pflichtfeld: Ohne dieses Feld lässt sich das Formular nicht absenden.")
                                  : QString());
    }
    // The current row is bolded again so that newly created items in it match the rest of the row.
    markSelectedRow(grid->currentRow(), true);
}

void FieldsPage::markSelectedRow(int row, bool on)
{
    QTableWidget *grid = ui->StringGrid1;
    // Rows outside the grid, such as -1 when no cell is current, are ignored.
    if (row < 0 || row >= grid->rowCount())
        return;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (QTableWidgetItem *item = grid->item(row, c)) {
            QFont f = item->font();
            f.setBold(on);
            item->setFont(f);
        }
    }
}

int FieldsPage::selectedSlot() const
{
    // With no current row (-1), the commands act on slot 0.
    return qMax(0, ui->StringGrid1->currentRow());
}

void FieldsPage::selectSlot(int slot)
{
    // The row changes and the column is kept, but never below 1. For example, from column 0 or
    // with no current column the new cell is in column 1, while column 3 stays column 3.
    ui->StringGrid1->setCurrentCell(slot, qMax(1, ui->StringGrid1->currentColumn()));
}

void FieldsPage::newFieldCommand()
{
    if (m_editor)
        m_editor->openNew();
}

void FieldsPage::editFieldCommand()
{
    if (!m_editor)
        return;
    const int slot = selectedSlot();
    // Edit on an empty slot opens the editor for a new field instead.
    if (m_document->fields()[slot].isOccupied())
        m_editor->openEdit(slot);
    else
        m_editor->openNew();
}

void FieldsPage::deleteFieldCommand()
{
    const int slot = selectedSlot();
    // An empty slot has nothing to delete, so only a message box is shown and the document is not
    // changed.
    if (!m_document->fields()[slot].isOccupied()) {
        dialogs().message(window(), QMessageBox::NoIcon, interfaceMessage(702), QMessageBox::Ok);
    } else if (dialogs().message(
                   window(), QMessageBox::Question,
                   tr("Wollen Sie das Formularfeld \"%1\" wirklich löschen?")
                       .arg(fontMetrics().elidedText(m_document->fields()[slot].name(), Qt::ElideMiddle, 480)),
                   QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes) {
        // Deleting always counts as a change, so the edit function returns true.
        m_document->editFields(tr("Feld löschen"), [slot](FieldList &fields) {
            deleteField(fields, slot);
            return true;
        });
    }
}

void FieldsPage::moveFieldUpCommand()
{
    const int slot = selectedSlot();
    // The selection follows the field up only when editFields returns true; otherwise it stays on
    // the same slot.
    if (m_document->editFields(tr("Feld verschieben"), [slot](FieldList &fields) { return moveFieldUp(fields, slot); }))
        selectSlot(slot - 1);
}

void FieldsPage::moveFieldDownCommand()
{
    const int slot = selectedSlot();
    // Like the move up, but the selection follows the field one slot down.
    if (m_document->editFields(tr("Feld verschieben"),
                               [slot](FieldList &fields) { return moveFieldDown(fields, slot); }))
        selectSlot(slot + 1);
}

void FieldsPage::moveFieldTo(int from, int to)
{
    // moveField gives the slot the field ends in, or nothing when it did not move; the edit counts
    // as a change only when a slot came back.
    std::optional<int> slot;
    if (m_document->editFields(tr("Feld verschieben"), [&](FieldList &fields) {
            slot = moveField(fields, from, to);
            return slot.has_value();
        }))
        selectSlot(*slot);
}

void FieldsPage::presetCommand(Preset preset)
{
    // Added shows no message, so only a list-full or already-present result from addPreset brings
    // up a box after the edit.
    AddResult result = AddResult::Added;
    m_document->editFields(tr("Vorlage einfügen"), [&](FieldList &fields) {
        result = addPreset(fields, preset);
        // Only an added preset counts as a change to the document.
        return result == AddResult::Added;
    });
    if (result == AddResult::ListFull)
        showInformation(window(), listFullMessage());
    else if (result == AddResult::AlreadyThere)
        showInformation(window(), interfaceMessage(902));
}

} // namespace quorvant
