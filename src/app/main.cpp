/*
 * Starts the desktop program. It sets up startup tracing and the browser engine before the
 * QApplication exists, then names the application and gives it an icon. It parses --home and an
 * optional project file, and resolves the program folders. It builds the main window behind a
 * splash screen and runs the event loop. Folder problems go to standard error at once and into an
 * error dialog once the window shows.
 */
#include "base/version.h"
#include "common/dialogs.h"
#include "common/startuptrace.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "mainwindow/startupsplash.h"
#include "preview/browserengine.h"
#include "program/programfolders.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    quorvant::startuptrace::mark("main");
    quorvant::prepareBrowserEngine();
    QApplication app(argc, argv);
    quorvant::startuptrace::mark("app");
    QCoreApplication::setApplicationName(QStringLiteral("quorvant"));
    QCoreApplication::setApplicationVersion(quorvant::versionText());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvant"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvant.Quorvant"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quorvant.Quorvant"),
                                                    QIcon(QStringLiteral(":/quorvant/org.quorvant.Quorvant.svg"))));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quorvant: contact forms for web sites without writing HTML"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption home(QStringLiteral("home"),
                                  QStringLiteral("The program folder with the data files (else QUORVANT_HOME, the "
                                                 "folder of the program, or the per-user data folder)."),
                                  QStringLiteral("DIR"));
    parser.addOption(home);
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("A project file (.qvt) to open."),
                                 QStringLiteral("[project]"));
    // process() answers --help and --version itself and ends the program on them or on an option
    // it does not know, so the code below runs only for a valid command line.
    parser.process(app);

    QStringList folderProblems;
    const quorvant::ProgramFolders folders = quorvant::resolveProgramFolders(parser.value(home), &folderProblems);
    for (const QString &p : folderProblems)
        std::fprintf(stderr, "quorvant: %s\n", qPrintable(p));

    // The splash pauses stay on unless the variable is exactly "1"; with no variable, or any other
    // value, they stay on.
    const bool pauses = qEnvironmentVariable("QUORVANT_NO_SPLASH_PAUSES") != QLatin1String("1");
    const QStringList args = parser.positionalArguments();
    std::unique_ptr<quorvant::MainWindow> window;
    {
        // The splash lives only in this block, so it is destroyed once startProgram has returned
        // the window and before the window is shown.
        quorvant::StartupSplash splash(quorvant::versionText());
        window = quorvant::startProgram(folders, args.value(0), pauses, &splash);
    }
    quorvant::startuptrace::mark("window");
    quorvant::startuptrace::followFirstPreview(window.get());
    window->showMaximized();
    // What is wrong with the program folder is told once the window shows.
    if (!folderProblems.isEmpty())
        QTimer::singleShot(0, window.get(),
                           [w = window.get(), folderProblems] { quorvant::showError(w, folderProblems.join(u'\n')); });
    // The event loop starts here, and the zero-delay timer above first fires inside it, showing
    // the folder problems over the visible window.
    return app.exec();
}
