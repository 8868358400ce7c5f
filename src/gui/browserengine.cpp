/*
 * Sets process-wide switches that the browser engine reads when it starts, so it must run before
 * the application object is created.
 */
#include "browserengine.h"

#include "previewsandbox.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace quorvant {

void prepareBrowserEngine()
{
    // A value that is already set in the environment, whatever it is, stays as it is.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewSandbox::prepare();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

} // namespace quorvant
