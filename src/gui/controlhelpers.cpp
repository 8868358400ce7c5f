/*
 * Small widget helpers for colour swatches, list boxes and dialog placement, plus the settings the
 * browser engine needs before the application object is created.
 */
#include "controlhelpers.h"

#include "previewsandbox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QLoggingCategory>
#include <QScreen>
#include <QWidget>

#include <unistd.h>

namespace quorvant {

void paintSwatch(QWidget *swatch, const QColor &colour)
{
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colour);
    swatch->setPalette(pal);
    // Without auto-fill a plain widget does not paint its palette's Window colour, and the swatch
    // stays blank.
    swatch->setAutoFillBackground(true);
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
    // Gives -1 when nothing is selected; with several selected, the row of the first item that
    // selectedItems returns.
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void centreOnParent(QWidget *dialog)
{
    // Centres over the owner's top-level window when it is visible, otherwise over the screen's
    // available area; with no screen at all the dialog stays where it is.
    const QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen *screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
}

void prepareBrowserEngine()
{
    // A value the user already set for the variable is left as it is.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Qt reads this attribute only if it is set before the application object is created.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewSandbox::prepare();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

} // namespace quorvant
