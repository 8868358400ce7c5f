#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>

#include "app/stringtable.h"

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
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter) = 0;
    // With ConfirmOverwrite, choosing an existing file asks whether to
    // replace it; "Nein" returns to the choice.
    enum SaveOption { NoConfirm, ConfirmOverwrite };
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                 const QString &filter, const QString &defaultSuffix,
                                 SaveOption option = NoConfirm) = 0;
    // A message box; returns the button the user chose.
    virtual QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                                QMessageBox::StandardButtons buttons) = 0;
    // A line of text typed into an input box under a prompt, starting from
    // `text`; none when the box was cancelled.
    virtual std::optional<QString> textInput(QWidget *parent, const QString &caption, const QString &prompt,
                                             const QString &text) = 0;
};

// The dialogs the program shows; tests replace them.
DialogService &dialogs();
// Installs another service (nullptr: the real dialogs again). The caller
// keeps ownership.
void setDialogService(DialogService *service);

// A file dialog filter written as "Name|*.ext|Name|*.*" in Qt's notation.
QString qtFileFilter(const QString &pipeFilter);

// The language of the interface: window texts and named strings.
Language interfaceLanguage();
void setInterfaceLanguage(Language language);

// The message boxes of the program, with the program's title.
void showError(QWidget *parent, const QString &text);
void showInformation(QWidget *parent, const QString &text);

} // namespace quorvant
