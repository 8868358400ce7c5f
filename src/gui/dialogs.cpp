/*
 * Modal dialogs go through dialogs(), which returns an installed DialogService or otherwise a
 * built-in one that opens the real Qt dialogs. A global holds the interface language, and
 * qtFileFilter turns pipe-separated filters into Qt's notation.
 */
#include "dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>

namespace quorvant {

namespace {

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

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    QString saveFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         const QString &defaultSuffix, SaveOption option) override
    {
        // A dialog object is built so that the default suffix and the overwrite option can be set.
        // Cancelling, or accepting with no file, returns an empty string.
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, option == NoConfirm);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons) override
    {
        // The application's display name serves as the title of every box.
        QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons, parent);
        // exec() returns the value of the standard button that was clicked, which is cast back
        // here.
        return QMessageBox::StandardButton(box.exec());
    }

    std::optional<QString> textInput(QWidget *parent, const QString &caption, const QString &prompt,
                                     const QString &text) override
    {
        bool ok = false;
        // ok is false only on cancel, so accepted empty text still returns a value.
        const QString answer = QInputDialog::getText(parent, caption, prompt, QLineEdit::Normal, text, &ok);
        if (!ok)
            return std::nullopt;
        return answer;
    }
};

QtDialogService &qtDialogs()
{
    // A function-local static, created on the first call.
    static QtDialogService service;
    return service;
}

// Not owned; null means the built-in Qt service is used.
DialogService *g_service = nullptr;
Language g_language = Language::German;

} // namespace

DialogService &dialogs()
{
    return g_service ? *g_service : qtDialogs();
}

void setDialogService(DialogService *service)
{
    g_service = service;
}

Language interfaceLanguage()
{
    return g_language;
}

void setInterfaceLanguage(Language language)
{
    g_language = language;
}

QString qtFileFilter(const QString &pipeFilter)
{
    const QStringList parts = pipeFilter.split(u'|');
    QStringList filters;
    // The parts are read as name and pattern pairs, and an odd trailing part is ignored. For
    // example, "Text|*.txt;*.csv|Alle|*.*" gives "Text (*.txt *.csv);;Alle (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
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

void showError(QWidget *parent, const QString &text)
{
    dialogs().message(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

void showInformation(QWidget *parent, const QString &text)
{
    dialogs().message(parent, QMessageBox::Information, text, QMessageBox::Ok);
}

} // namespace quorvant
