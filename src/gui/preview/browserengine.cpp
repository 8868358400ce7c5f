#include "browserengine.h"

#include "preview/previewsandbox.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace quorvant {

void prepareBrowserEngine()
{
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    PreviewSandbox::prepare();
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

void setBrowserEngineLanguage(Language language)
{
    // The engine reads its switches when it starts: one "--lang", the
    // interface's, replaces any other.
    const QList<QByteArray> flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ');
    QList<QByteArray> kept;
    for (const QByteArray &flag : flags)
        if (!flag.isEmpty() && !flag.startsWith("--lang=") && flag != "--lang")
            kept << flag;
    kept << "--lang=" + browserLocale(language).toLatin1();
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", kept.join(' '));
    PreviewSandbox::followLanguage(language);
}

} // namespace quorvant
