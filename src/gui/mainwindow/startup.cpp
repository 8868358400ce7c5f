/*
 * Builds the main window and the windows its commands show, in the order of a fixed table, while a
 * start-up window reports progress. startProgram walks startupRows, creates the window a row
 * names, moves the start-up window to the row's position with its translated status, and pauses.
 * Afterwards it hands the collected windows to the main window and prepares its first show. The
 * "TForm1" row must come first, because every later row uses the main window as parent and as
 * source of settings, inputs and the document controller.
 */
#include "startup.h"

#include "base/version.h"
#include "designer/designerwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/addresslistdialog.h"
#include "dialogs/exportdialog.h"
#include "dialogs/fieldeditordialog.h"
#include "dialogs/optionlistdialog.h"
#include "mainwindow/interfacelanguage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupsplash.h"
#include "pages/previewpage.h"
#include "preview/previewbrowser.h"
#include "preview/previewwindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

namespace quorvant {

const QVector<StartupRow> &startupRows()
{
    // Each row pairs a window name with a progress position and a status text marked for
    // translation in the "Startup" context; rows with an empty name create nothing and only
    // advance the progress. With twenty rows and 75 ms after each, the loop pauses at least 1500
    // ms when pauses are on.
    static const QVector<StartupRow> rows{
        {"TForm1", 9, QT_TRANSLATE_NOOP("Startup", "Hauptfenster wird erzeugt")},
        {"Tperm_preview", 15, QT_TRANSLATE_NOOP("Startup", "Permanenter Preview wird erzeugt")},
        {"Tcaptcha_list", 19, QT_TRANSLATE_NOOP("Startup", "Captcha-Lists wird erzeugt")},
        {"", 23, ""},
        {"Texport_form", 26, QT_TRANSLATE_NOOP("Startup", "Exportfenster wird erzeugt")},
        {"Tctrl_move", 32, QT_TRANSLATE_NOOP("Startup", "Verschiebefenster wird erzeugt...Bitte warten")},
        {"Tpreview", 37, QT_TRANSLATE_NOOP("Startup", "ext. Preview wird erzeugt")},
        {"Turl_list", 44, QT_TRANSLATE_NOOP("Startup", "FormMailer-Lists wird erzeugt")},
        {"Temail_list", 49, QT_TRANSLATE_NOOP("Startup", "E-Mail-Lists wird erzeugt")},
        {"Tmenu_list", 53, QT_TRANSLATE_NOOP("Startup", "Menu-Lists wird erzeugt")},
        {"TAboutBox", 58, QT_TRANSLATE_NOOP("Startup", "Aboutbox wird erzeugt")},
        {"", 66, ""},
        {"", 71, ""},
        {"", 75, ""},
        {"", 79, ""},
        {"Tnew_field", 82, QT_TRANSLATE_NOOP("Startup", "Formularfeldgenerator wird erzeugt")},
        {"", 86, ""},
        {"", 89, ""},
        {"", 94, ""},
        {"", 98, ""},
    };
    return rows;
}

std::unique_ptr<MainWindow> startProgram(const ProgramFolders &folders, const QString &projectPath, bool pauses,
                                         StartupSplash *splash)
{
    // The pauses keep the start-up window up as long as they add up to;
    // the events waiting meanwhile (other than the user's input) are handled
    // in them, and the time they take counts as pause time. The browser
    // engine starts in them: where the start-up window makes the user wait
    // anyway, the first preview need not wait for the engine.
    QElapsedTimer paused;
    // pausedMs counts only time spent inside the waits and owedMs the total asked for, so each
    // pause waits just the difference and an overshoot is paid back: the first pause owes 75 ms
    // and waits 90, the second owes 150 and waits the remaining 60.
    qint64 pausedMs = 0, owedMs = 0;
    auto pause = [&](int ms) {
        if (!pauses)
            return;
        owedMs += ms;
        while (pausedMs < owedMs) {
            paused.start();
            QEventLoop wait;
            QTimer::singleShot(int(owedMs - pausedMs), Qt::PreciseTimer, &wait, &QEventLoop::quit);
            // User input is held back, but other events still run, and the loop repeats until the
            // measured time reaches the owed time.
            wait.exec(QEventLoop::ExcludeUserInputEvents);
            pausedMs += paused.elapsed();
        }
    };
    // The windows are made in the language chosen last.
    applyStoredInterfaceLanguage(folders);
    // The cursor stays blank for the whole start-up and is restored only after the last pause,
    // before the first show is prepared.
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    if (splash) {
        splash->step(5);
        splash->show();
        splash->repaint();
    }

    std::unique_ptr<MainWindow> main;
    MainWindow::Windows windows;
    for (const StartupRow &row : startupRows()) {
        const QString name = QLatin1String(row.window);
        if (name == QLatin1String("TForm1")) {
            main = std::make_unique<MainWindow>(folders);
            // The embedded browser view is started early only when a start-up window with pauses
            // gives it the time.
            if (splash && pauses)
                main->previewPage()->browserBox()->makeViewSoon();
        } else if (name == QLatin1String("Tperm_preview")) {
            windows.permanentPreview = new PermanentPreview(&main->appSettings(), main.get());
        } else if (name == QLatin1String("Tcaptcha_list")) {
            windows.captchaList = new AddressListDialog(AddressListDialog::CaptchaUrls, folders, main.get());
        } else if (name == QLatin1String("Turl_list")) {
            windows.urlList = new AddressListDialog(AddressListDialog::MailerUrls, folders, main.get());
        } else if (name == QLatin1String("Temail_list")) {
            windows.emailList = new AddressListDialog(AddressListDialog::Recipients, folders, main.get());
        } else if (name == QLatin1String("Tmenu_list")) {
            windows.menuList = new OptionListDialog(folders, main.get());
        } else if (name == QLatin1String("Texport_form")) {
            windows.exportForm = new ExportDialog(main->generationInputs(), main.get());
        } else if (name == QLatin1String("Tctrl_move")) {
            windows.designer = new DesignerWindow(&main->documentController(), main->generationInputs().measurer,
                                                  &main->appSettings(), main.get());
        } else if (name == QLatin1String("Tpreview")) {
            new BrowserPreview(main.get());
        } else if (name == QLatin1String("Tnew_field")) {
            windows.fieldEditor = new FieldEditorDialog(&main->documentController(), folders, main.get());
        } else if (name == QLatin1String("TAboutBox")) {
            windows.about = new AboutBox(versionText(), main.get());
        }
        if (splash) {
            // An empty status gives an empty text; handling events here lets the start-up window
            // paint its new position without taking user input.
            splash->step(row.position, *row.status ? QCoreApplication::translate("Startup", row.status) : QString());
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        pause(75);
    }
    main->setWindows(windows);
    if (splash) {
        // The last step reaches 100, and the start-up window stays for one more pause of 800 ms.
        splash->step(100);
        pause(800);
    }
    QGuiApplication::restoreOverrideCursor();
    if (splash)
        splash->hide();
    main->prepareFirstShow(projectPath);
    return main;
}

} // namespace quorvant
