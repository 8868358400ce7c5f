#pragma once

#include "editing/fieldeditorrules.h"
#include "program/programfolders.h"

#include <QDialog>

#include <memory>

namespace Ui {
class FieldEditor;
}

namespace quorvant {

class DocumentController;
class OptionListDialog;

// The field editor Tnew_field: one field of the list defined in full. In
// new mode the accepted field goes into the first free slot, in edit mode
// back into the slot that was opened.
class FieldEditorDialog : public QDialog
{
    Q_OBJECT
public:
    FieldEditorDialog(DocumentController *document, const ProgramFolders &folders, QWidget *parent = nullptr);
    ~FieldEditorDialog() override;

    // Prepare the dialog for a use; `exec()` or `show()` it afterwards.
    void startNew();
    void startEdit(int slot);
    // Prepare and run modally.
    void openNew();
    void openEdit(int slot);

    bool isNewMode() const { return m_slot < 0; }
    FieldEditorValues values() const;
    // Writes the field when the checks pass; otherwise tells why.
    bool acceptField();
    void clearInputs();
    QString smallPreviewFile() const { return m_folders.file(QStringLiteral("small_preview.html")); }
    // The option list editor the button beside the options opens.
    void setOptionListEditor(OptionListDialog *editor);
    // Shown the first time, the dialog comes with its preview's view.
    void setVisible(bool visible) override;

signals:
    // A field was written into this slot.
    void fieldWritten(int slot);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int m_smallPreviewVersion = 0;
    void showAcceptCaption();
    void applyTypeRules();
    void applyMessageGroup();
    void applyEffectRule();
    void rebuildSmallPreview();
    void pickColour(int which);
    void setColour(int which, const QString &text);
    void fillOptionLists();
    void optionsEdited(const QString &text);
    void editOptionLists();

    DocumentController *m_document;
    ProgramFolders m_folders;
    std::unique_ptr<Ui::FieldEditor> ui;
    int m_slot = -1;
    bool m_loading = false;
    bool m_optionsTooLong = false;
    OptionListDialog *m_optionListEditor = nullptr;
};

} // namespace quorvant
