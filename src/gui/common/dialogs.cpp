/*
 * Routes all message boxes and all file, folder, colour and text prompts through a replaceable
 * DialogService, with Qt's own dialogs as the default. dialogs() returns the service given to
 * setDialogService, or a single static Qt-backed one when none is set, and showError and
 * showInformation go through it. createMessageBox builds boxes whose caption follows the icon and
 * whose button texts come from boxText, always shown as plain text. qtFileFilter turns a
 * pipe-separated filter list into Qt's double-semicolon form.
 */
#include "dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>

namespace quorvant {

namespace {

// Its file and text methods answer a cancel with an empty string or nullopt.
class QtDialogService : public DialogService
{
public:
    std::optional<QColor> chooseColour(QWidget *parent, const QColor &initial) override
    {
        QColorDialog dialog(initial, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.selectedColor();
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter,
                         const QString &defaultSuffix, SaveOption option) override
    {
        QFileDialog dialog(parent, caption, QString(), filter);
        const QFileInfo startInfo(start);
        // A folder, or nothing, opens the dialog there; a file path opens its folder with the name
        // already filled in.
        if (startInfo.isDir() || start.isEmpty()) {
            dialog.setDirectory(start);
        } else {
            dialog.setDirectory(startInfo.absolutePath());
            dialog.selectFile(startInfo.fileName());
        }
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        // With NoConfirm the dialog does not ask before it overwrites an existing file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, option == NoConfirm);
        // Repeats until a single name without a quote is accepted or the dialog is cancelled.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return QString();
            // The dialog reads a name in double quotes as a list of names and
            // would save under another one: such a name is refused, and the
            // dialog shows again.
            const auto *typed = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // More than one selected file is refused in the same way, because only one name can be
            // saved.
            if ((typed && typed->text().contains(u'"')) || dialog.selectedFiles().size() != 1) {
                message(parent, QMessageBox::Warning, fileNameWithQuoteMessage(), QMessageBox::Ok);
                continue;
            }
            return dialog.selectedFiles().constFirst();
        }
    }

    QString existingFolder(QWidget *parent, const QString &caption, const QString &folder) override
    {
        QFileDialog dialog(parent, caption, folder);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // Cancelling, or accepting without a selection, gives an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        const std::unique_ptr<QMessageBox> box = createMessageBox(parent, icon, text, buttons);
        // exec returns the value of the standard button that was pressed, which is cast back here.
        return QMessageBox::StandardButton(box->exec());
    }

    std::optional<QString> textInput(QWidget *parent, const QString &caption, const QString &prompt,
                                     const QString &text) override
    {
        bool ok = false;
        const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
        if (!ok)
            return std::nullopt;
        return answer;
    }
};

QtDialogService &qtDialogs()
{
    // One instance, built on first use, serves whenever no other service is set.
    static QtDialogService service;
    return service;
}

// The service is not owned here: the caller keeps it alive while it is set, and setting null
// brings back the Qt dialogs.
DialogService *g_service = nullptr;

QString boxCaption(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning:
        return boxText(BoxText::Warning);
    case QMessageBox::Critical:
        return boxText(BoxText::Error);
    case QMessageBox::Information:
        return boxText(BoxText::Information);
    case QMessageBox::Question:
        return boxText(BoxText::Confirmation);
    case QMessageBox::NoIcon:
        break;
    }
    // No icon, or an icon not listed above, gives the application's display name as the caption.
    return QGuiApplication::applicationDisplayName();
}

} // namespace

DialogService &dialogs()
{
    return g_service ? *g_service : qtDialogs();
}

void setDialogService(DialogService *service)
{
    g_service = service;
}

std::unique_ptr<QMessageBox> createMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                              QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(icon, boxCaption(icon), text, buttons, parent);
    // The texts carry names from project files and paths: shown as they
    // are, never read as markup.
    box->setTextFormat(Qt::PlainText);
    // Each standard button that the box has gets its text from boxText; buttons the box lacks are
    // skipped.
    static const struct
    {
        QMessageBox::StandardButton button;
        BoxText text;
    } captions[] = {
        {QMessageBox::Yes, BoxText::Yes},
        {QMessageBox::No, BoxText::No},
        {QMessageBox::Ok, BoxText::Ok},
        {QMessageBox::Cancel, BoxText::Cancel},
        {QMessageBox::Abort, BoxText::Abort},
        {QMessageBox::Retry, BoxText::Retry},
        {QMessageBox::Ignore, BoxText::Ignore},
        {QMessageBox::NoToAll, BoxText::NoToAll},
        {QMessageBox::YesToAll, BoxText::YesToAll},
        {QMessageBox::Help, BoxText::Help},
    };
    for (const auto &c : captions)
        if (QAbstractButton *b = box->button(c.button))
            b->setText(boxText(c.text));
    return box;
}

QString qtFileFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // The parts are read as name then patterns, and a trailing name without patterns is dropped.
    // Example: "Web pages (*.htm)|*.htm;*.html|All|*.*" gives "Web pages (*.htm *.html);;All (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // This runs after semicolons become spaces, so each *.* pattern turns into Qt's match-all
        // *.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString name = parts[i];
        // "CSS-Datei (*.css)" names its patterns already.
        const qsizetype paren = name.indexOf(QStringLiteral(" ("));
        if (paren >= 0)
            name.truncate(paren);
        filters << name + QStringLiteral(" (") + patterns + u')';
    }
    return filters.join(QStringLiteral(";;"));
}

QString fileNameWithQuoteMessage()
{
    return QCoreApplication::translate("Dialogs",
                                       "Ein Dateiname mit doppelten Anführungszeichen (\") kann nicht "
                                       "gespeichert werden. Bitte wählen Sie einen Namen ohne sie.");
}

void showError(QWidget *parent, const QString &text)
{
    // The box has only an OK button, so its answer is not used.
    dialogs().message(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

void showInformation(QWidget *parent, const QString &text)
{
    dialogs().message(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

} // namespace quorvant
