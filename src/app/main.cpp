#include "app/programfolders.h"
#include "app/version.h"
#include "controlhelpers.h"
#include "mainwindow.h"
#include "startup.h"
#include "startupsplash.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char **argv)
{
    quorvant::prepareBrowserEngine();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvant"));
    QCoreApplication::setApplicationVersion(quorvant::versionText());
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorvant"));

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
    parser.process(app);

    QString folderError;
    const quorvant::ProgramFolders folders = quorvant::resolveProgramFolders(parser.value(home), &folderError);
    if (!folderError.isEmpty())
        std::fprintf(stderr, "quorvant: %s\n", qPrintable(folderError));

    const bool pauses = qEnvironmentVariable("QUORVANT_NO_SPLASH_PAUSES") != QLatin1String("1");
    const QStringList args = parser.positionalArguments();
    std::unique_ptr<quorvant::MainWindow> window;
    {
        quorvant::StartupSplash splash(quorvant::versionText());
        window = quorvant::startProgram(folders, args.value(0), pauses, &splash);
    }
    window->showMaximized();
    return app.exec();
}
