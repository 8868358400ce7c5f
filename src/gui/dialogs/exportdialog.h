#pragma once

#include "common/generationinputs.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ExportDialog;
}

namespace quorvant {

// The code export Texport_form: the form as a head part and a body part
// for pasting into a page of the user's own, each with a copy button.
class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    ExportDialog(const GenerationInputs &inputs, QWidget *parent = nullptr);
    ~ExportDialog() override;

    // Shows the dialog maximised and modal, both parts rebuilt.
    void openModal();
    // Rebuilds both parts from the document; edits in the editors are lost.
    void rebuild();

    QString headText() const;
    QString bodyText() const;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::ExportDialog> ui;
    GenerationInputs m_inputs;
};

} // namespace quorvant
