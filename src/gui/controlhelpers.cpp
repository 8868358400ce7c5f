#include "controlhelpers.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QWidget>

#include <unistd.h>

namespace quorvant {

void paintSwatch(QWidget *swatch, const QColor &colour)
{
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, colour);
    swatch->setPalette(pal);
    swatch->setAutoFillBackground(true);
}

void prepareBrowserEngine()
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

} // namespace quorvant
