/*
 * Sets up the browser engine through environment variables and application attributes, which count
 * only when set before the engine starts. setEngineSwitches rewrites QTWEBENGINE_CHROMIUM_FLAGS,
 * and setBrowserEngineLanguage uses it to replace the --lang switch.
 */
#include "browserengine.h"

#include "preview/previewsandbox.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <unistd.h>

namespace quorvant {

void prepareBrowserEngine()
{
    // Only for effective user 0, and only when the variable is unset, so a value the user gave
    // stays.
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
    setEngineSwitches([](const QByteArray &flag) { return flag.startsWith("--lang=") || flag == "--lang"; },
                      {"--lang=" + browserLocale(language).toLatin1()});
    PreviewSandbox::followLanguage(language);
}

void setEngineSwitches(const std::function<bool(const QByteArray &)> &drop, const QByteArrayList &added)
{
    QByteArrayList kept;
    // Splits on single spaces and drops the empty pieces: with "--a  --lang=de" and English, the
    // result is "--a --lang=en".
    for (const QByteArray &flag : qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' '))
        if (!flag.isEmpty() && !drop(flag))
            kept << flag;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (kept + added).join(' '));
}

} // namespace quorvant
