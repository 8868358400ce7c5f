#pragma once

#include "document/fieldlistedit.h"

#include <QWidget>

class QMenu;

#include <memory>

namespace Ui {
class FieldsPage;
}

namespace quorvant {

class DocumentController;

class FieldEditorDialog;
enum class Preset;

// The page "Formularfelder": the field grid, its commands and the preset
// fields. "StringGrid1" is the field grid.
class FieldsPage : public QWidget
{
    Q_OBJECT
public:
    explicit FieldsPage(QWidget *parent = nullptr);
    ~FieldsPage() override;

    // The grid's last column marks the fields a visitor must fill in.
    static constexpr int RequiredColumn = 5;

    void attach(DocumentController *document);
    void setFieldEditor(FieldEditorDialog *editor);

    // The row numbers 1 to 100 in the grid's first column.
    void writeRowNumbers();
    // Rewrites the grid from the field list.
    void showFieldRows();

    // The commands on the selected grid row.
    int selectedSlot() const;
    void selectSlot(int slot);
    void newFieldCommand();
    void editFieldCommand();
    void deleteFieldCommand();
    void moveFieldUpCommand();
    void moveFieldDownCommand();
    // Moves the field of a row to another row (a drag in the grid).
    void moveFieldTo(int from, int to);
    void presetCommand(Preset preset);

protected:
    void changeEvent(QEvent *event) override;

private:
    void markSelectedRow(int row, bool on);
    void retranslateMenu();

    std::unique_ptr<Ui::FieldsPage> ui;
    DocumentController *m_document = nullptr;
    FieldEditorDialog *m_editor = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace quorvant
