#pragma once

#include "maincontext.h"

#include <QWidget>

class QMenu;

#include <memory>

namespace Ui {
class FieldsPage;
}

namespace quorvant {

class FieldEditorDialog;
enum class Preset;

// The page "Formularfelder": the field grid, its commands and the preset
// fields.
class FieldsPage : public QWidget
{
    Q_OBJECT
public:
    explicit FieldsPage(QWidget *parent = nullptr);
    ~FieldsPage() override;

    void attach(const MainContext &ctx);
    void setFieldEditor(FieldEditorDialog *editor);

    // The row numbers 1 to 100 in the grid's first column.
    void writeRowNumbers();
    // Rewrites the grid from the field list and rebuilds the page.
    void refreshFieldGrid();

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
    // The grid shows the field list as it is.
    void showFieldRows();
    void retranslateMenu();
    // The field list changed: the grid shows it, the page is rebuilt, and
    // the change is one step of the history.
    void fieldsChanged(const QString &step);

    std::unique_ptr<Ui::FieldsPage> ui;
    MainContext m_ctx;
    FieldEditorDialog *m_editor = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace quorvant
