#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

#include "base/messages.h"

#include <memory>
#include <optional>

class QWidget;

namespace quorvant {

// The modal dialogs of the program (colour, file, message boxes) go through
// this one interface, so that tests can answer them without a person.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // The colour the user picked, or none when the dialog was cancelled.
    virtual std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) = 0;
    // A file to read / to write; empty when cancelled. `filter` is in Qt's
    // notation ("Name (*.ext);;...").
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
        = 0;
    // A save dialog starts at `start`: a folder, or a file in a folder
    // whose name it proposes. With ConfirmOverwrite, choosing an existing
    // file asks whether to replace it; "Nein" returns to the choice.
    enum SaveOption {
        NoConfirm,
        ConfirmOverwrite
    };
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                                 const QString &defaultSuffix, SaveOption option = NoConfirm)
        = 0;
    // An existing folder to write into; empty when cancelled.
    virtual QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) = 0;
    // A message box; returns the button the user chose.
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                                QMessageBox::StandardButtons buttons)
        = 0;
    // A line of text typed into an input box under a prompt, starting from
    // `text`; none when the box was cancelled.
    virtual std::optional<QString> textInput(QWidget *parent, const QString &caption, const QString &prompt,
                                             const QString &text)
        = 0;
};

// The dialogs the program shows; tests replace them.
DialogService &dialogs();
// Installs another service (nullptr: the real dialogs again). The caller
// keeps ownership.
void setDialogService(DialogService *service);

// A file dialog filter written as "Name|*.ext|Name|*.*" in Qt's notation.
QString qtFileFilter(const QString &pipeFilter);

// The message box the program shows: captioned "Warnung", "Fehler",
// "Information" or "Bestätigung" by its icon (a box without an icon takes
// the program's name), its buttons captioned in the interface language.
// The caller runs it.
std::unique_ptr<QMessageBox> createMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                              QMessageBox::StandardButtons buttons);

// The refusal of a file name the save dialog cannot take.
QString fileNameWithQuoteMessage();

// Error and information boxes with an OK button.
void showError(QWidget *parent, const QString &text);
void showInformation(QWidget *parent, const QString &text);

} // namespace quorvant
