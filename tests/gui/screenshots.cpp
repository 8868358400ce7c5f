// Takes pictures of the program's windows for looking at them: every page
// of the main window, the splash, the permanent preview, the about box, the
// list dialogs, the field editor and the positioning designer.
// Usage: quorvant-screenshots OUTDIR [PROJECT.qvt]
#include "app/programfolders.h"
#include "app/version.h"
#include "controlhelpers.h"
#include "designer/designerwindow.h"
#include "designer/designsurface.h"
#include "document/formdocument.h"
#include "fieldeditordialog.h"
#include "mainwindow.h"
#include "startup.h"
#include "startupsplash.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvant;

int main(int argc, char **argv)
{
    prepareBrowserEngine();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorvant-screenshots OUTDIR [PROJECT.qvt]\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    QTemporaryDir home;
    seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), home.path());
    const ProgramFolders folders = resolveProgramFolders(home.path());

    StartupSplash splash(versionText());
    splash.show();
    splash.step(44, QStringLiteral("FormMailer-Lists wird erzeugt"));
    QTest::qWait(200);
    splash.grab().save(out.filePath(QStringLiteral("splash.png")));
    splash.hide();

    auto window = startProgram(folders, args.value(2), false, nullptr);
    window->resize(1029, 722);
    window->show();
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pg_main"));
    const char *names[] = {"design", "settings", "fields", "source", "preview"};
    for (int i = 0; i < 5; ++i) {
        pages->setCurrentIndex(i);
        QTest::qWait(i == 4 ? 2500 : 300);
        // The screen's picture holds what the browser engine drew, too.
        QGuiApplication::primaryScreen()
            ->grabWindow(window->winId())
            .save(out.filePath(QStringLiteral("page%1-%2.png").arg(i).arg(QLatin1String(names[i]))));
    }
    window->setPermanentPreview(true);
    QTest::qWait(2000);
    if (auto *perm = window->findChild<QWidget *>(QStringLiteral("Tperm_preview")))
        QGuiApplication::primaryScreen()->grabWindow(perm->winId()).save(out.filePath(QStringLiteral("permanent-preview.png")));
    window->setPermanentPreview(false);
    if (auto *about = window->findChild<QWidget *>(QStringLiteral("TAboutBox"))) {
        about->show();
        QTest::qWait(200);
        about->grab().save(out.filePath(QStringLiteral("about.png")));
        about->hide();
    }
    // The address list dialogs and the option list editor.
    for (const char *name : {"Turl_list", "Temail_list", "Tcaptcha_list", "Tmenu_list"}) {
        if (auto *dialog = window->findChild<QWidget *>(QLatin1String(name))) {
            dialog->show();
            QTest::qWait(200);
            QGuiApplication::primaryScreen()->grabWindow(dialog->winId()).save(out.filePath(QLatin1String(name) + QStringLiteral(".png")));
            dialog->hide();
        }
    }
    // The field editor on both pages for every field of the project.
    if (auto *editor = window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field"))) {
        auto *editorPages = editor->findChild<QTabWidget *>(QStringLiteral("pag_field"));
        for (int slot = 0; slot < SlotCount && window->document().fields[slot].isOccupied(); ++slot) {
            editor->startEdit(slot);
            editor->show();
            for (int page = 0; page < 2; ++page) {
                editorPages->setCurrentIndex(page);
                QTest::qWait(page ? 1200 : 200);
                QGuiApplication::primaryScreen()
                    ->grabWindow(editor->winId())
                    .save(out.filePath(QStringLiteral("editor-slot%1-page%2.png").arg(slot).arg(page)));
            }
            editor->hide();
        }
        editor->startNew();
        editor->show();
        editorPages->setCurrentIndex(1);
        editor->findChild<QAbstractButton *>(QStringLiteral("rad_use_effect_1"))->click();
        QTest::qWait(1500);
        QGuiApplication::primaryScreen()->grabWindow(editor->winId()).save(out.filePath(QStringLiteral("editor-effect.png")));
        editor->hide();
    }
    // The positioning designer: one control selected with its handles,
    // then every control of the first field rows.
    if (auto *designer = window->findChild<DesignerWindow *>(QStringLiteral("Tctrl_move"))) {
        designer->show();
        DesignSurface *surface = designer->surface();
        const QVector<QWidget *> &controls = surface->controls();
        if (!controls.isEmpty())
            surface->setSelection({controls.value(1, controls.first())});
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(designer->winId()).save(out.filePath(QStringLiteral("designer.png")));
        surface->setSelection(controls.mid(0, 6));
        QTest::qWait(300);
        QGuiApplication::primaryScreen()
            ->grabWindow(designer->winId())
            .save(out.filePath(QStringLiteral("designer-selection.png")));
        designer->hide();
    }
    window->setUrlOpener([](const QUrl &) {});
    std::printf("pictures in %s\n", qPrintable(out.absolutePath()));
    std::_Exit(0);
}
