/*
 * Widget helpers shared by the windows: palette changes for swatches and read-only fields, readers
 * for list boxes, and placing and showing of dialogs.
 */
#include "controlhelpers.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QWidget>

namespace quorvant {

void paintSwatch(QWidget *swatch, const QColor &colour)
{
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colour);
    swatch->setPalette(pal);
    // Without auto fill the widget would not paint its Window colour behind itself.
    swatch->setAutoFillBackground(true);
}

void showAsReadOnly(QLineEdit *edit, bool readOnly)
{
    // Left as is, this default palette sets no roles, so when readOnly is false the field takes
    // its usual colours again.
    QPalette pal;
    if (readOnly) {
        pal = edit->palette();
        // Only the Active and Inactive groups change, so the Disabled look stays as it was.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Window));
    }
    edit->setPalette(pal);
}

void showReadOnlyFields(QWidget *window)
{
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (edit->isReadOnly())
            showAsReadOnly(edit);
}

QStringList listWidgetEntries(const QListWidget *list)
{
    QStringList entries;
    entries.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

int selectedListRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // When several items are selected, only the first one counts.
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void centreOnParent(QWidget *dialog)
{
    const QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QRect area;
    // A hidden owner gives no useful area, so the dialog's own screen is used, or else the primary
    // screen; with neither, the dialog is not moved.
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void showWindow(QWidget *window)
{
    if (!window)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isModal()) {
        dialog->exec();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace quorvant
