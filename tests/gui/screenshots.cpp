// Takes pictures of the program's windows for looking at them, in German
// and in English: the splash, every page of the main window, the field
// editor, the positioning designer, the code export, "Veröffentlichen", the
// list dialogs, the permanent preview, the browser preview, the about box, a
// message box and the file dialog. On an X display with ImageMagick's `import` each picture
// is the whole screen (`import -window root`), else the window alone.
// Usage: quorvant-screenshots OUTDIR [PROJECT.qvt]
// Pictures: OUTDIR/de-<window>.png and OUTDIR/en-<window>.png
#include "base/version.h"
#include "common/dialogs.h"
#include "designer/designerwindow.h"
#include "designer/designsurface.h"
#include "dialogs/exportdialog.h"
#include "dialogs/fieldeditordialog.h"
#include "dialogs/testsubmissiondialog.h"
#include "document/formdocument.h"
#include "document/settingstable.h"
#include "mainwindow/interfacelanguage.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "mainwindow/startupsplash.h"
#include "preview/browserengine.h"
#include "program/programfolders.h"
#include "trial/testserver.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QNetworkCookie>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <memory>

using namespace quorvant;

namespace {

// Saves each picture as <prefix>-<name>.png in the output folder, either as a whole-screen capture
// by the external import tool or as a grab of the window alone.
class Shooter
{
public:
    // Whole-screen capture only on the xcb platform with import found on the search path.
    explicit Shooter(const QDir &out)
        : m_out(out), m_root(QGuiApplication::platformName() == QLatin1String("xcb")
                             && !QStandardPaths::findExecutable(QStringLiteral("import")).isEmpty())
    {}

    // Must be set before shooting; it is the first part of every file name.
    void setLanguage(const QString &prefix) { m_prefix = prefix; }

    // A null window gives a picture only with whole-screen capture; otherwise nothing is saved.
    void shoot(QWidget *window, const QString &name, int settle = 400)
    {
        if (window && !window->isVisible())
            window->show();
        if (window) {
            window->raise();
            window->activateWindow();
        }
        // Gives the window settle milliseconds, 400 by default, to paint before the picture.
        QTest::qWait(settle);
        // Example: prefix "en" and name "page2-fields" give en-page2-fields.png.
        const QString path = m_out.filePath(m_prefix + u'-' + name + QStringLiteral(".png"));
        if (m_root)
            QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path});
        else if (window)
            // The screen's picture holds what the browser engine drew, too.
            QGuiApplication::primaryScreen()->grabWindow(window->winId()).save(path);
    }

private:
    QDir m_out;
    bool m_root;
    QString m_prefix;
};

// Shows each window in turn in one language and shoots it; the same MainWindow is used for both
// languages.
void shootLanguage(Shooter &shot, MainWindow *window, const ProgramFolders &folders, Language language)
{
    // The language is loaded before the splash below is made, so its texts come out in that
    // language.
    applyInterfaceLanguage(language, folders);
    shot.setLanguage(language == Language::English ? QStringLiteral("en") : QStringLiteral("de"));

    {
        // Scoped, so the splash is destroyed before the main window is shot.
        StartupSplash splash(versionText());
        // The status of startup row 7, translated at run time; value gives a default row if there
        // are fewer rows.
        splash.step(44, QCoreApplication::translate("Startup", startupRows().value(7).status));
        shot.shoot(&splash, QStringLiteral("splash"));
    }

    window->chooseLanguage(language);
    window->showMaximized();
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pg_main"));
    // One name per tab of pg_main in tab order, so index i matches names[i].
    const char *names[] = {"design", "settings", "fields", "source", "preview"};
    for (int i = 0; i < 5; ++i) {
        pages->setCurrentIndex(i);
        // The preview tab gets 2500 ms to let the browser engine draw. Example: i = 1 gives
        // page1-settings.
        shot.shoot(window, QStringLiteral("page%1-%2").arg(i).arg(QLatin1String(names[i])), i == 4 ? 2500 : 400);
    }
    pages->setCurrentIndex(0);

    // The field editor with the inputs of four types (the attachment with its
    // locked name), and its effects.
    if (auto *editor = window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field"))) {
        auto *editorPages = editor->findChild<QTabWidget *>(QStringLiteral("pag_field"));
        auto *types = editor->findChild<QComboBox *>(QStringLiteral("cmb_feldtyp"));
        // One new field, then the type box set to indexes 0, 1, 4 and 8 with one picture each,
        // named editor-type0 and so on.
        editor->startNew();
        for (int type : {0, 1, 4, 8}) {
            editor->show();
            editorPages->setCurrentIndex(0);
            types->setCurrentIndex(type);
            // The checkbox is checked only for the first type.
            editor->findChild<QAbstractButton *>(QStringLiteral("chk_field"))->setChecked(type == 0);
            shot.shoot(editor, QStringLiteral("editor-type%1").arg(type));
        }
        editorPages->setCurrentIndex(1);
        editor->findChild<QAbstractButton *>(QStringLiteral("rad_use_effect_1"))->click();
        shot.shoot(editor, QStringLiteral("editor-effects"), 1500);
        editor->hide();
    }
    // The positioning designer with one control selected.
    if (auto *designer = window->findChild<DesignerWindow *>(QStringLiteral("Tctrl_move"))) {
        designer->show();
        DesignSurface *surface = designer->surface();
        const QVector<QWidget *> &controls = surface->controls();
        // Selects the second control, or the first when there is only one; with none the designer
        // is shot without a selection.
        if (!controls.isEmpty())
            surface->setSelection({controls.value(1, controls.first())});
        shot.shoot(designer, QStringLiteral("designer"));
        designer->hide();
    }
    if (auto *exportForm = window->findChild<ExportDialog *>(QStringLiteral("Texport_form"))) {
        exportForm->showMaximized();
        shot.shoot(exportForm, QStringLiteral("export"), 800);
        exportForm->hide();
    }
    // "Veröffentlichen", as the menu opens it (no connection is made).
    window->findChild<QAction *>(QStringLiteral("act_publish"))->trigger();
    if (auto *publish = window->findChild<QWidget *>(QStringLiteral("TPublish"))) {
        shot.shoot(publish, QStringLiteral("publish"));
        publish->hide();
    }
    // "Testversand" after a send: the form filled in as a visitor would,
    // the mail as it arrived.
    DocumentController *doc = window->generationInputs().document;
    // A recipient that is empty or contains "example" is replaced by a fixed address before the
    // test send.
    if (const QString to = doc->document().settings.text(Setting::ed_empfaenger);
        to.isEmpty() || to.contains(QLatin1String("example")))
        doc->setSettingText(Setting::ed_empfaenger, QStringLiteral("info@tischlerei-brandt.de"));
    window->findChild<QAction *>(QStringLiteral("act_test_submission"))->trigger();
    if (auto *trial = window->findChild<TestSubmissionDialog *>()) {
        // Shared, because the cookie handler that fills it lives in a connection owned by trial
        // and may run after this block ends.
        auto session = std::make_shared<QString>();
        if (QWebEngineView *view = trial->visitorView()) {
            // Records the session cookie of the visitor's browser, which the test server needs to
            // give the captcha code of that session.
            QObject::connect(view->page()->profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded, trial,
                             [session](const QNetworkCookie &c) {
                                 if (c.name() == "PHPSESSID")
                                     *session = QString::fromLatin1(c.value());
                             });
            // Waits up to 20 s for the form page, then up to 5 s for the session cookie; timeouts
            // are ignored and the pictures are taken anyway.
            QSignalSpy shown(trial, &TestSubmissionDialog::pageShown);
            (void)shown.wait(20000);
            (void)QTest::qWaitFor([&] { return !session->isEmpty(); }, 5000);
            const QString code = trial->server()->captchaCode(*session);
            QTest::qWait(2300);
            // Fills the first form: the security code field gets the captcha code, text fields and
            // text areas get sample texts, with an address where the name contains "mail", every
            // checkbox is checked, each radio group without a choice gets its first option, a file
            // input gets a small PDF, then the submit button is clicked; "qfm_leer" is left
            // untouched.
            view->page()->runJavaScript(QStringLiteral(R"JS((function () {
  var f = document.forms[0];
  for (var i = 0; i < f.elements.length; ++i) {
    var e = f.elements[i];
    if (e.name === 'qfm_leer') continue;
    if (e.name === 'sicherheitscode') { e.value = '%1'; continue; }
    if (e.type === 'text' || e.tagName === 'TEXTAREA')
      e.value = /mail/i.test(e.name) ? 'anne.becker@example.org' : (e.tagName === 'TEXTAREA' ? 'Guten Tag,\nich hätte gern ein Angebot für eine Eichentreppe.' : 'Anne Becker');
    if (e.type === 'checkbox') e.checked = true;
    if (e.type === 'radio' && !f.querySelector('[name="' + e.name + '"]:checked')) e.checked = true;
  }
  var file = f.querySelector('input[type=file]');
  if (file) { var dt = new DataTransfer(); dt.items.add(new File(['%PDF-1.4'], 'Skizze Treppe.pdf', {type: 'application/pdf'})); file.files = dt.files; }
  f.querySelector('input[type=submit]').click();
})())JS")
                                            .arg(code));
            // Up to 20 s for the mail to arrive at the test server.
            QSignalSpy arrived(trial, &TestSubmissionDialog::mailArrived);
            (void)arrived.wait(20000);
        }
        shot.shoot(trial, QStringLiteral("test-submission"), 1500);
        // A second picture of the same dialog, maximised.
        trial->showMaximized();
        shot.shoot(trial, QStringLiteral("test-submission-maximised"), 1000);
        trial->close();
    }
    // Each dialog found by object name is shot under that name and hidden again; one that does not
    // exist is skipped.
    for (const char *name : {"Turl_list", "Temail_list", "Tcaptcha_list", "Tmenu_list", "TAboutBox", "Tpreview"}) {
        if (auto *dialog = window->findChild<QWidget *>(QLatin1String(name))) {
            shot.shoot(dialog, QLatin1String(name));
            dialog->hide();
        }
    }
    window->setPermanentPreview(true);
    // If the window named Tperm_preview is absent, shoot gets a null window.
    shot.shoot(window->findChild<QWidget *>(QStringLiteral("Tperm_preview")), QStringLiteral("permanent-preview"),
               2000);
    window->setPermanentPreview(false);

    // Qt's own parts: a message box and the file dialog.
    // The close question as the program asks it for a changed new form.
    const QString question = QCoreApplication::translate("quorvant::FileCommands", "Änderungen an \"%1\" speichern?")
                                 .arg(FileCommands::unnamedFile());
    // Made by the program's own message box factory, so it looks as the program shows it.
    const std::unique_ptr<QMessageBox> box = createMessageBox(window, QMessageBox::Question, question,
                                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    shot.shoot(box.get(), QStringLiteral("close-prompt"));
    box->hide();
    QFileDialog files(window, MainWindow::tr("Öffnen"), QDir::homePath());
    // Non-native, so the dialog is a Qt widget that shoot can show and grab.
    files.setOption(QFileDialog::DontUseNativeDialog);
    shot.shoot(&files, QStringLiteral("file-dialog"));
    files.hide();
}

} // namespace

int main(int argc, char **argv)
{
    // Before QApplication, since the browser engine needs its settings before the application
    // object exists.
    prepareBrowserEngine();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // Without an output folder, prints the usage and exits with 2.
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: quorvant-screenshots OUTDIR [PROJECT.qvt]\n");
        return 2;
    }
    const QDir out(args[1]);
    QDir().mkpath(out.path());
    QTemporaryDir home;
    // A temporary program folder with the data files and only the English translation, enough for
    // both languages.
    seedDataFiles(QStringLiteral(QUORVANT_SOURCE_DIR "/data"), home.path());
    QDir().mkpath(home.filePath(QStringLiteral("translations")));
    QFile::copy(QStringLiteral(QUORVANT_TRANSLATIONS_DIR "/quorvant_en.qm"),
                home.filePath(QStringLiteral("translations/quorvant_en.qm")));
    const ProgramFolders folders = resolveProgramFolders(home.path());

    // The project path is the optional second argument; without it args.value gives an empty
    // string.
    auto window = startProgram(folders, args.value(2), false, nullptr);
    // Links the program would open go nowhere.
    window->setUrlOpener([](const QUrl &) {});
    Shooter shot(out);
    shootLanguage(shot, window.get(), folders, Language::German);
    shootLanguage(shot, window.get(), folders, Language::English);
    std::printf("pictures in %s\n", qPrintable(out.absolutePath()));
    // Ends at once without destructors, so the window, the application and the temporary program
    // folder are not torn down, and the folder stays on disk.
    std::_Exit(0);
}
