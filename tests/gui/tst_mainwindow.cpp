/*
 * Drives the main window end to end with Qt Test, checking what its widgets show and what the
 * window's document holds. Each private slot starts the program through the fixture, finds widgets
 * by object name with control<T>() and acts on them with clicks, key presses or direct calls.
 * Dialog results are queued on dialogs before the action that asks for them; the messages and
 * opening colours it records are inspected afterwards. Data-driven slots are paired with a _data
 * slot that fills their columns. Regeneration of the generated page is observed by comparing
 * generations() before and after an action.
 */
#include "guitestsupport.h"

#include "base/messages.h"
#include "editing/settingrules.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startup.h"
#include "mainwindow/startupsplash.h"
#include "pages/settingsbinder.h"
#include "program/appsettings.h"
#include "project/inifile.h"
#include "project/projectfile.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace quorvant;
using quorvant::test::ScriptedDialogs;

// QObject and Q_OBJECT let Qt Test find the private slots; ProgramFixture supplies start(),
// control<T>(), pages(), window, dialogs, home and the project helpers. The moc include at the end
// is needed because the class is declared in a .cpp file.
class TestMainWindow : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, so each test gets the
    // fixture's setUp and tearDown.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // With no project given, start() must come up with a new document holding the defaults checked
    // below.
    void startWithoutArgumentsShowsNewDocument()
    {
        start();
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformular"));
        QCOMPARE(control<QLineEdit>("ed_formname")->text(), QStringLiteral("Kontakt"));
        // Sent to the form mailer exported beside the page, in the table.
        QCOMPARE(control<QComboBox>("cmb_action")->currentIndex(), 3);
        QCOMPARE(control<QComboBox>("ed_action")->currentText(), QStringLiteral("formmailer.php"));
        QCOMPARE(control<QComboBox>("cmb_url_captcha")->currentText(), QStringLiteral("captcha.php"));
        QCOMPARE(control<QComboBox>("cmb_layout")->currentIndex(), 0);
        QCOMPARE(control<QComboBox>("cmb_valign")->currentIndex(), 2);
        QCOMPARE(control<QLineEdit>("ed_frm_width")->text(), QStringLiteral("400"));
        QCOMPARE(control<QComboBox>("cmb_ein_frm_width")->currentText(), QStringLiteral("pt"));
        QCOMPARE(control<QComboBox>("cmb_ein_tr")->currentText(), QStringLiteral("pc"));
        QVERIFY(control<QRadioButton>("rad_align_form_1")->isChecked());
        // The upload notice: three plain sentences, no markup.
        QCOMPARE(control<QPlainTextEdit>("mem_upload")->toPlainText().split(u'\n').size(), 3);
        QVERIFY(!control<QPlainTextEdit>("mem_upload")->toPlainText().contains(u'<'));
        QCOMPARE(control<QLabel>("statusb_file")->text(), QStringLiteral("unbenannt.qvt"));
        // The first tab is current after start, and tab 4 is the preview page, the index F9 and
        // the preview tests rely on.
        QCOMPARE(pages()->currentIndex(), 0);
        QCOMPARE(pages()->tabText(4), QStringLiteral("Vorschau"));

        // Column 0 numbers the rows from 1, so row 99 reading "100" shows the grid has at least
        // 100 rows; column 1 starts empty.
        auto *grid = control<QTableWidget>("StringGrid1");
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grid->item(99, 0)->text(), QStringLiteral("100"));
        QCOMPARE(grid->item(0, 1)->text(), QString());

        // The window set exists, each window once, under its class name.
        for (const char *name : {"Tperm_preview", "Tcaptcha_list", "Texport_form", "Tctrl_move", "Tpreview",
                                 "Turl_list", "Temail_list", "Tmenu_list", "TAboutBox", "Tnew_field"})
            QCOMPARE(window->findChildren<QWidget *>(QLatin1String(name)).size(), 1);
    }

    // newDocument is called twice so that a refill of the font combo that appends instead of
    // replacing would show up as duplicate names.
    void newTwiceKeepsKeptSettingsAndListsEachFontOnce()
    {
        start();
        pages()->setCurrentIndex(1);
        // The button width field is only enabled once rad_edit_btn_1 is chosen, as the next check
        // asserts.
        control<QAbstractButton>("rad_edit_btn_1")->click();
        auto *buttonWidth = control<QLineEdit>("ed_btn_width");
        QVERIFY(buttonWidth->isEnabled());
        // selectAll before keyClicks makes the typed text replace the old value rather than be
        // appended to it.
        buttonWidth->selectAll();
        QTest::keyClicks(buttonWidth, "77");
        auto *title = control<QLineEdit>("ed_title");
        title->selectAll();
        QTest::keyClicks(title, "Anders");
        window->newDocument();
        window->newDocument();
        // The width typed before the two resets is still there, while the title went back to its
        // default.
        QCOMPARE(buttonWidth->text(), QStringLiteral("77"));
        // ... while the button style is reset to the browser's look.
        QVERIFY(!buttonWidth->isEnabled());
        QCOMPARE(title->text(), QStringLiteral("Kontaktformular"));
        auto *fonts = control<QComboBox>("cmb_fonts_body");
        QStringList listed;
        for (int i = 0; i < fonts->count(); ++i)
            listed << fonts->itemText(i);
        // A list without duplicates has as many entries as its set; for example ["Arial", "Arial",
        // "Sans"] gives 3 against 2 and fails.
        QCOMPARE(listed.size(), qsizetype(QSet<QString>(listed.begin(), listed.end()).size()));
        // An installed family is offered by its name, without its foundry.
        QVERIFY(listed.contains(QFontDatabase::families().value(0).section(QStringLiteral(" ["), 0, 0)));
    }

    // writeProject writes a project file in the fixture's home folder after the lambda edits a
    // FormDocument, and returns its path.
    void startWithProjectShowsThatProject()
    {
        const QString path = writeProject(QStringLiteral("anfrage.qvt"), [](FormDocument &doc) {
            doc.settings.setText(Setting::ed_title, QStringLiteral("Anfrage"));
            // rad_action 1 must show as index 1 of cmb_action, so the combo index equals the
            // stored number.
            doc.settings.setNumber(Setting::rad_action, 1);
            doc.fields[0].setCell(FieldName, QStringLiteral("Vorname"));
            doc.fields[0].setCell(TypeName, QStringLiteral("Eingabefeld (einzeilig)"));
        });
        start(path);
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Anfrage"));
        QCOMPARE(control<QComboBox>("cmb_action")->currentIndex(), 1);
        pages()->setCurrentIndex(1);
        // grp_hidden sits on page 1, so that page is made current first; isVisible is false for
        // widgets on a hidden tab.
        QVERIFY(control<QWidget>("grp_hidden")->isVisible());
        // A loaded project shows its full path in the status bar instead of the untitled name.
        QCOMPARE(control<QLabel>("statusb_file")->text(), path);
        auto *grid = control<QTableWidget>("StringGrid1");
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Vorname"));
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("Eingabefeld (einzeilig)"));
        // The grid is still padded to 100 rows although the project set only its first field.
        QCOMPARE(grid->item(99, 0)->text(), QStringLiteral("100"));
    }

    // The path is never written, so the start has to report exactly one open error and fall back
    // to a new document.
    void startWithMissingProjectSaysSoAndStartsNew()
    {
        const QString path = home->filePath(QStringLiteral("fehlt.qvt"));
        start(path);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, fileOpenError(path));
        QCOMPARE(control<QLabel>("statusb_file")->text(), QStringLiteral("unbenannt.qvt"));
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformular"));
    }

    // The project is written and then deleted, so its path is well formed but the file is gone
    // when openRecent runs.
    void openingAMissingRecentProjectKeepsTheDocument()
    {
        start();
        const QString path = writeProject(QStringLiteral("weg.qvt"), [](FormDocument &doc) {
            doc.settings.setText(Setting::ed_title, QStringLiteral("Weg"));
        });
        auto *title = control<QLineEdit>("ed_title");
        title->selectAll();
        QTest::keyClicks(title, "Ungespeichert");
        QFile::remove(path);
        dialogs.answers = {QMessageBox::No}; // the typed change is not to be saved
        window->openRecent(path);
        // The open error is expected as the last message, after the save question answered with
        // No.
        QCOMPARE(dialogs.messages.constLast().text, fileOpenError(path));
        // The failed open leaves the typed, unsaved title and the untitled status in place.
        QCOMPARE(title->text(), QStringLiteral("Ungespeichert"));
        QCOMPARE(control<QLabel>("statusb_file")->text(), QStringLiteral("unbenannt.qvt"));
    }

    // Each row names the edit, what is typed and what must remain: the form name drops digits,
    // hyphens and spaces but keeps the underscore, the second recipient drops spaces but keeps
    // digits, underscore, "@", "-" and ".".
    void typingFilters_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("form name drops digits") << "ed_formname"
                                                << "Kontakt2"
                                                << "Kontakt";
        QTest::newRow("form name takes underscore") << "ed_formname"
                                                    << "mein_Form-1"
                                                    << "mein_Form";
        QTest::newRow("second recipient drops space") << "ed_empfaenger2"
                                                      << "a b@c-d.de"
                                                      << "ab@c-d.de";
        QTest::newRow("second recipient takes digits") << "ed_empfaenger2"
                                                       << "info_2@x.org"
                                                       << "info_2@x.org";
    }

    // Clearing with select-all plus Backspace and then typing one key at a time makes the filter
    // act on each keystroke, as a user's typing would.
    void typingFilters()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        start();
        pages()->setCurrentIndex(1);
        // this-> is needed because the fetched QString named control hides the fixture's
        // control<T>() template.
        auto *edit = this->control<QLineEdit>(qPrintable(control));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        const Setting s = *settingByKey(control);
        // The filtered text must also have reached the document, not only the widget.
        QCOMPARE(window->document().settings.text(s), shown);
    }

    // Emptying an important field turns its Base colour to (255, 113, 113); one typed character
    // makes it white again.
    void clearedImportantFieldTurnsLightRed()
    {
        start();
        pages()->setCurrentIndex(1);
        auto *subject = control<QLineEdit>("ed_betreff");
        QCOMPARE(subject->palette().color(QPalette::Base), QColor(Qt::white));
        subject->setFocus();
        subject->selectAll();
        QTest::keyClick(subject, Qt::Key_Backspace);
        QCOMPARE(subject->palette().color(QPalette::Base), QColor(255, 113, 113));
        QTest::keyClicks(subject, "A");
        QCOMPARE(subject->palette().color(QPalette::Base), QColor(Qt::white));
    }

    // Choosing action 0 hides the mailer-related widgets but must not clear their values, in
    // memory or in the saved file.
    void mailMethodHidesMailerSettingsAndKeepsTheirValues()
    {
        // The path is only created by the save below.
        const QString path = home->filePath(QStringLiteral("mail.qvt"));
        start();
        pages()->setCurrentIndex(1);
        auto *thanks = control<QLineEdit>("ed_dankepage");
        thanks->selectAll();
        QTest::keyClicks(thanks, "http://example.org/danke");
        // These five widgets are the ones the action setting shows and hides; QVERIFY2 reports
        // which one failed.
        const char *governed[] = {"ed_dankepage", "ed_action", "cmb_url_captcha", "grp_sender", "ed_empfaenger2"};
        for (const char *name : governed)
            QVERIFY2(control<QWidget>(name)->isVisible(), name);

        // Index 0 of the combo must be stored as rad_action 0, the same index-to-number mapping as
        // on loading.
        control<QComboBox>("cmb_action")->setCurrentIndex(0);
        QCOMPARE(window->document().settings.number(Setting::rad_action), 0);
        for (const char *name : governed)
            QVERIFY2(!control<QWidget>(name)->isVisible(), name);
        QVERIFY(!control<QWidget>("grp_hidden")->isVisible());

        // A new document has no file yet, so saveCommand asks for a name and gets the queued path.
        dialogs.saveFiles = {path};
        QVERIFY(window->saveCommand());
        // readProjectFile reads the file into a separate document, so the check does not depend on
        // the window's state.
        FormDocument back;
        readProjectFile(path, back);
        QCOMPARE(back.settings.text(Setting::ed_dankepage), QStringLiteral("http://example.org/danke"));
        QCOMPARE(back.settings.number(Setting::rad_action), 0);

        // Switching back to action 1 shows the widgets again with the thanks address still in
        // place.
        control<QComboBox>("cmb_action")->setCurrentIndex(1);
        QVERIFY(control<QWidget>("grp_hidden")->isVisible());
        QVERIFY(control<QWidget>("ed_dankepage")->isVisible());
        QCOMPARE(thanks->text(), QStringLiteral("http://example.org/danke"));
    }

    // A picked colour is written as upper-case "#RRGGBB" text, stored as the swatch colour and
    // painted as the label's background.
    void pickedColourGivesUpperCaseTextAndCancelChangesNothing()
    {
        start();
        auto *text = control<QLineEdit>("ed_cod_title");
        dialogs.colours = {QColor(0x00, 0xff, 0x00)};
        control<QAbstractButton>("btn_col_title")->click();
        QCOMPARE(text->text(), QStringLiteral("#00FF00"));
        QCOMPARE(window->document().settings.swatch(Setting::ed_cod_title).color, QColor(0, 255, 0));
        QCOMPARE(control<QLabel>("ed_col_title")->palette().color(QPalette::Window), QColor(0, 255, 0));

        // A std::nullopt result stands for a cancelled dialog, which must leave both the text and
        // the setting unchanged.
        dialogs.colours = {std::nullopt};
        control<QAbstractButton>("btn_col_title")->click();
        QCOMPARE(text->text(), QStringLiteral("#00FF00"));
        QCOMPARE(window->document().settings.text(Setting::ed_cod_title), QStringLiteral("#00FF00"));

        // The delete button resets the code to "#000000".
        control<QAbstractButton>("btn_col_title_del")->click();
        QCOMPARE(text->text(), QStringLiteral("#000000"));
    }

    // Each row pairs a "..." button with the colour code field it fills.
    void colourDialogOpensAtTheFieldsColour_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("body") << "btn_col_body"
                              << "ed_cod_body";
        QTest::newRow("introduction") << "btn_cod_anno"
                                      << "ed_cod_anno";
        QTest::newRow("title") << "btn_col_title"
                               << "ed_cod_title";
        QTest::newRow("row background") << "btn_col_form"
                                        << "ed_cod_hg_form";
        QTest::newRow("row text") << "btn_col_form2"
                                  << "ed_cod_form";
        QTest::newRow("button text") << "btn_col_button"
                                     << "ed_cod_button";
        QTest::newRow("button background") << "btn_colhg_button"
                                           << "ed_codhg_button";
        QTest::newRow("input text") << "btn_col_inp"
                                    << "ed_cod_inp";
        QTest::newRow("input background") << "btn_colhg_inp"
                                          << "ed_codhg_inp";
    }

    // Every "..." opens the colour dialog at the colour its field holds,
    // read from the project or picked, not at the colour picked last
    // elsewhere.
    void colourDialogOpensAtTheFieldsColour()
    {
        // Six queued results are used one per click: other gives #ABCDEF, picker cancels (opened
        // at #1A2B3C), picker gives #102030, other gives #445566, picker cancels (opened at
        // #102030), picker cancels after "rot" (opened at #102030).
        QFETCH(QString, button);
        QFETCH(QString, field);
        const Setting setting = *settingByKey(field);
        start();
        // These clicks switch on the button and input styles that the button and input rows of the
        // data belong to.
        control<QRadioButton>("rad_edit_btn_1")->click();
        control<QRadioButton>("rad_edit_inp_1")->click();
        auto *picker = control<QAbstractButton>(qPrintable(button));
        auto *text = control<QLineEdit>(qPrintable(field));
        // A different button is used to pick a colour elsewhere; for the title row the body button
        // takes that role.
        const QString other = button == QLatin1String("btn_col_title") ? "btn_col_body" : "btn_col_title";
        dialogs.colours = {QColor(0xab, 0xcd, 0xef), std::nullopt, QColor(0x10, 0x20, 0x30),
                           QColor(0x44, 0x55, 0x66), std::nullopt, std::nullopt};
        // This first pick, #ABCDEF, is the "picked last elsewhere" colour the picker must not open
        // at.
        control<QAbstractButton>(qPrintable(other))->click();

        // The colour the field shows, as a project brings it.
        window->documentController().setSettingText(setting, QStringLiteral("#1A2B3C"));
        QCOMPARE(text->text(), QStringLiteral("#1A2B3C"));
        picker->click();
        // Index 1 is the second opening, the picker's first, which has to start at the field's
        // #1A2B3C.
        QCOMPARE(dialogs.colourDialogOpenedWith.value(1), QColor(0x1a, 0x2b, 0x3c));
        // Picked with this button: the next time it opens there.
        picker->click();
        // The third queued result is taken, so the field now holds #102030.
        QCOMPARE(text->text(), QStringLiteral("#102030"));
        control<QAbstractButton>(qPrintable(other))->click();
        picker->click();
        // Index 4 is the fifth opening: after #445566 was picked with the other button, the picker
        // still opens at its own #102030.
        QCOMPARE(dialogs.colourDialogOpenedWith.value(4), QColor(0x10, 0x20, 0x30));
        // A text that names no colour: the colour its swatch shows.
        window->documentController().setSettingText(setting, QStringLiteral("rot"));
        picker->click();
        QCOMPARE(dialogs.colourDialogOpenedWith.value(5), QColor(0x10, 0x20, 0x30));
        // Six openings mean every queued result was used and no click opened an extra dialog.
        QCOMPARE(dialogs.colourDialogOpenedWith.size(), 6);
    }

    // The project is opened, changed, saved, replaced by a new document and opened again; the
    // empty lambda writes a project with default settings.
    void openChangeSaveReopenRestoresTheChange()
    {
        const QString path = writeProject(QStringLiteral("kunde.qvt"), [](FormDocument &) {});
        start();
        dialogs.openFiles = {path};
        window->openCommand();
        QCOMPARE(control<QLabel>("statusb_file")->text(), path);
        auto *title = control<QLineEdit>("ed_title");
        title->selectAll();
        QTest::keyClicks(title, "Rueckruf");
        control<QAbstractButton>("rad_align_form_2")->click();
        QVERIFY(window->saveCommand());
        // The opened project has a path, so saving must not show a save dialog.
        QCOMPARE(dialogs.saveDialogs, 0);

        window->newDocument();
        QCOMPARE(title->text(), QStringLiteral("Kontaktformular"));
        dialogs.openFiles = {path};
        window->openCommand();
        QCOMPARE(title->text(), QStringLiteral("Rueckruf"));
        QVERIFY(control<QRadioButton>("rad_align_form_2")->isChecked());
        // The open dialog starts next time in the folder of the project.
        QCOMPARE(AppSettings(settingsFile()).lastProjectFolder(), QFileInfo(path).absolutePath());
    }

    // Saving under a new name puts that path in the recent menu; rebuildRecentMenu is called
    // explicitly before each inspection.
    void recentMenuOffersSavedProjects()
    {
        start();
        const QString path = home->filePath(QStringLiteral("neu.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        window->newDocument();
        window->rebuildRecentMenu();
        // The menu is found by its object name as it stands.
        auto *menu = control<QMenu>("Erneutffnen1");
        QCOMPARE(menu->actions().size(), 1);
        QAction *entry = menu->actions().constFirst();
        QCOMPARE(entry->text(), path);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        QCOMPARE(control<QLabel>("statusb_file")->text(), path);
        window->rebuildRecentMenu();
        // The project that is open is not offered again.
        QVERIFY(!menu->actions().constFirst()->isEnabled());
    }

    // Rows cover pages 0 to 3, every page but the preview itself.
    void f9FromAnyPageShowsPreviewAndRegenerates_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 0; p < 4; ++p)
            QTest::addRow("page %d", p) << p;
    }

    // F9 must switch to page 4 from any page and regenerate both the source view and the preview
    // file.
    void f9FromAnyPageShowsPreviewAndRegenerates()
    {
        QFETCH(int, page);
        start();
        pages()->setCurrentIndex(page);
        // Pending events from the page change are processed first so that the baseline count
        // already includes any regeneration it caused.
        QCoreApplication::processEvents();
        const int before = generations();
        QTest::keyClick(window.get(), Qt::Key_F9);
        QCOMPARE(pages()->currentIndex(), 4);
        // QTRY_VERIFY keeps processing events until the condition holds or its timeout passes,
        // since regeneration need not happen inside the key press.
        QTRY_VERIFY(generations() > before);
        // "Kontakt" is the default form name, so the generated form tag must carry it.
        QVERIFY(control<QsciScintilla>("Memo1")->text().contains(QStringLiteral("<form name=\"Kontakt\"")));
        QFile preview(window->regeneration().previewFile());
        QVERIFY(preview.open(QIODevice::ReadOnly));
        QVERIFY(preview.readAll().contains("<form name=\"Kontakt\""));
    }

    // F5 to F8 select pages 0 to 3; the keys are pressed out of order so each starts from a
    // different page than the one it selects.
    void functionKeysChooseThePages()
    {
        start();
        const Qt::Key keys[] = {Qt::Key_F8, Qt::Key_F6, Qt::Key_F7, Qt::Key_F5};
        const int expected[] = {3, 1, 2, 0};
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(window.get(), keys[i]);
            QCOMPARE(pages()->currentIndex(), expected[i]);
        }
    }

    // On the source page a key in a code block regenerates; on page 0 typing in the title must
    // not, as long as no permanent preview is open.
    void keyPressRegeneratesOnSourcePageOnly()
    {
        start();
        pages()->setCurrentIndex(3);
        QCoreApplication::processEvents();
        int before = generations();
        auto *head = control<QsciScintilla>("mem_head");
        QTest::keyClick(head, Qt::Key_A);
        QTRY_VERIFY(generations() > before);

        pages()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        before = generations();
        auto *title = control<QLineEdit>("ed_title");
        QTest::keyClicks(title, "xyz");
        QCoreApplication::processEvents();
        // The short wait gives any queued regeneration time to run before the count is compared;
        // it only shows that none ran within 20 ms.
        QTest::qWait(20);
        QCOMPARE(generations(), before);
        QVERIFY(!window->permanentPreviewShown());
    }

    void sourceViewStaysWhereTheUserReads()
    {
        // QUORVANT_SOURCE_DIR is joined to the relative path by string literal concatenation.
        start(QStringLiteral(QUORVANT_SOURCE_DIR "/examples/kontakt.qvt"));
        pages()->setCurrentIndex(3);
        // Waits for the first generation so the source view has lines to scroll through.
        QTRY_VERIFY(generations() > 0);
        auto *source = control<QsciScintilla>("Memo1");
        source->setFirstVisibleLine(40);
        QCOMPARE(source->firstVisibleLine(), 40);
        const int before = generations();
        QTest::keyClick(control<QsciScintilla>("mem_head"), Qt::Key_B);
        QTRY_VERIFY(generations() > before);
        // After regeneration replaces the text, the first visible line must still be 40.
        QCOMPARE(source->firstVisibleLine(), 40);
    }

    // With the permanent preview open, even edits on page 0 regenerate, unlike in
    // keyPressRegeneratesOnSourcePageOnly.
    void permanentPreviewRebuildsOnEveryPage()
    {
        start();
        window->setPermanentPreview(true);
        QVERIFY(window->findChild<QWidget *>(QStringLiteral("Tperm_preview"))->isVisible());
        pages()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        const int before = generations();
        QTest::keyClicks(control<QLineEdit>("ed_title"), "x");
        QTRY_VERIFY(generations() > before);
        // The preview window's own close button must end the permanent preview.
        window->findChild<QWidget *>(QStringLiteral("Tperm_preview"))
            ->findChild<QAbstractButton *>(QStringLiteral("btn_close"))
            ->click();
        QVERIFY(!window->permanentPreviewShown());
    }

    // While chk_update_bef is on, setText on mem_bef_form regenerates at once, so exactly one
    // generation is counted without waiting.
    void editOfCodeBlockRefreshesWhileAutoUpdateIsOn()
    {
        start();
        pages()->setCurrentIndex(3);
        QCoreApplication::processEvents();
        auto *before = control<QsciScintilla>("mem_bef_form");
        int count = generations();
        before->setText(QStringLiteral("<p>Hallo</p>"));
        QCOMPARE(generations(), count + 1);
        QVERIFY(control<QsciScintilla>("Memo1")->text().contains(QStringLiteral("<p>Hallo</p>")));

        // Turning the check box off stops regeneration, but the new lines must still be stored in
        // the document.
        control<QCheckBox>("chk_update_bef")->click();
        count = generations();
        before->setText(QStringLiteral("<p>Tschüss</p>"));
        QCOMPARE(generations(), count);
        QCOMPARE(window->document().settings.lines(Setting::mem_bef_form),
                 QStringList{QStringLiteral("<p>Tschüss</p>")});
    }

    // The CSS radio buttons and the pag_css tabs follow each other both ways: radio 1 selects tab
    // 1, and tab 2 stores 2 and checks radio 2.
    void styleSheetSourceAndItsPageFollowEachOther()
    {
        start();
        pages()->setCurrentIndex(1);
        auto *cssPages = control<QTabWidget>("pag_css");
        control<QAbstractButton>("rad_use_css_type_1")->click();
        QCOMPARE(cssPages->currentIndex(), 1);
        cssPages->setCurrentIndex(2);
        QCOMPARE(window->document().settings.number(Setting::rad_use_css_type), 2);
        QVERIFY(control<QRadioButton>("rad_use_css_type_2")->isChecked());

        auto *css = control<QsciScintilla>("syn_css");
        // The button fills syn_css with a style block, and the document's style sheet gets the
        // same first line.
        control<QAbstractButton>("btn_get_css_code")->click();
        QVERIFY(css->text().startsWith(QStringLiteral("<style type=\"text/css\">")));
        QCOMPARE(window->document().styleSheet.constFirst(), QStringLiteral("<style type=\"text/css\">"));
    }

    // Rows pair the answer to the save question with the file offered to the save dialog and the
    // expected outcome.
    void closePrompt_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAs");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel stays") << int(QMessageBox::Cancel) << QString() << false << false;
        QTest::newRow("no closes unsaved") << int(QMessageBox::No) << QString() << true << false;
        QTest::newRow("yes saves and closes") << int(QMessageBox::Yes) << "ende.qvt" << true << true;
        // Yes with no file queued leaves the save dialog without a result, so the save fails and
        // the window stays.
        QTest::newRow("yes, save cancelled, stays") << int(QMessageBox::Yes) << QString() << false << false;
    }

    void closePrompt()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAs);
        QFETCH(bool, closes);
        QFETCH(bool, written);
        start();
        // An empty saveAs leaves path empty, so no save file is queued and the file check below is
        // skipped.
        const QString path = saveAs.isEmpty() ? QString() : home->filePath(saveAs);
        dialogs.answers = {QMessageBox::StandardButton(answer)};
        if (!path.isEmpty())
            dialogs.saveFiles = {path};
        // Changing a setting through the controller marks the document as changed, which is what
        // makes close ask.
        window->documentController().changeSettings(QStringLiteral("test"), {Setting::ed_title}, [](FormSettings &s) {
            s.setText(Setting::ed_title, QStringLiteral("Anfrage"));
        });
        // Messages from start are cleared so the save question is messages[0].
        dialogs.messages.clear();
        // close returns whether the close was accepted, which must match the expected outcome of
        // the answer.
        QCOMPARE(window->close(), closes);
        QCOMPARE(dialogs.messages.value(0).text, QStringLiteral("Änderungen an \"unbenannt.qvt\" speichern?"));
        QCOMPARE(window->isVisible(), !closes);
        if (!path.isEmpty())
            QCOMPARE(QFile::exists(path), written);
        // Only a closed window is dropped here.
        if (closes)
            window.reset();
    }

    // "Beschriftung direkt über das Feld" has no effect in the classic
    // layout and is offered only without it.
    void labelAboveTheFieldOnlyWhereItActs()
    {
        start();
        auto *classic = control<QCheckBox>("chk_td_classic");
        auto *onTop = control<QCheckBox>("chk_label_ontop");
        pages()->setCurrentIndex(MainWindow::Design);
        // Clicking only when unchecked makes the classic layout end up on whatever its default is.
        if (!classic->isChecked())
            classic->click();
        QTRY_VERIFY(!onTop->isEnabled());
        classic->click();
        QVERIFY(!classic->isChecked());
        QTRY_VERIFY(onTop->isEnabled());
        // The enabled check box must carry a tooltip.
        QVERIFY(!onTop->toolTip().isEmpty());
    }

    // A colour code is set by its button: its field does not look like one
    // to type into, and the text inputs beside it still do.
    void colourCodesDoNotLookEditable()
    {
        start();
        auto *code = control<QLineEdit>("ed_cod_body");
        QVERIFY(code->isReadOnly());
        // A read-only code field takes the window colour as its base, so it does not look like an
        // input.
        QCOMPARE(code->palette().color(QPalette::Base), code->palette().color(QPalette::Window));
        auto *title = control<QLineEdit>("ed_title");
        QVERIFY(!title->isReadOnly());
        QVERIFY(title->palette().color(QPalette::Base) != title->palette().color(QPalette::Window));
    }

    // Ctrl+X in a text input must cut its selection to the clipboard and the emptied title must
    // reach the document.
    void ctrlXCutsInsideATextInput()
    {
        start();
        auto *title = control<QLineEdit>("ed_title");
        title->setFocus();
        title->selectAll();
        QTest::keyClick(title, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(title->text(), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Kontaktformular"));
        QCOMPARE(window->document().settings.text(Setting::ed_title), QString());
    }

    // copyCommand switches to page 3 and puts the whole generated page on the clipboard with CRLF
    // line ends.
    void copyPutsThePageOnTheClipboard()
    {
        start();
        window->copyCommand();
        QCOMPARE(pages()->currentIndex(), 3);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("<!DOCTYPE")) || copied.startsWith(QStringLiteral("<html")));
        QVERIFY(copied.contains(QStringLiteral("\r\n</html>\r\n")));
        // The confirmation is compared by message id, so the check does not depend on its wording.
        QCOMPARE(dialogs.messages.constLast().text, message(704));
    }

    // Online, the home page opens without a question even with Cancel queued; offline, one
    // question is asked and only Yes opens it.
    void homePageAsksWhenOffline_data()
    {
        QTest::addColumn<bool>("connectedNow");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("online") << true << int(QMessageBox::Cancel) << true;
        QTest::newRow("offline, yes") << false << int(QMessageBox::Yes) << true;
        QTest::newRow("offline, no") << false << int(QMessageBox::No) << false;
        QTest::newRow("offline, cancel") << false << int(QMessageBox::Cancel) << false;
    }

    void homePageAsksWhenOffline()
    {
        QFETCH(bool, connectedNow);
        QFETCH(int, answer);
        QFETCH(bool, opens);
        start();
        // online and opened are fixture members: the first sets the connection state, the second
        // collects what the window asked to open.
        online = connectedNow;
        dialogs.answers = {QMessageBox::StandardButton(answer)};
        dialogs.messages.clear();
        window->homeCommand();
        QCOMPARE(dialogs.messages.size(), connectedNow ? 0 : 1);
        QCOMPARE(opened.size(), opens ? 1 : 0);
    }

    // Option clicks must be written to the settings file at once, not only when the window closes.
    void settingsFileIsWrittenAtTheClick()
    {
        start();
        // The restore steps wrote the options of the preview page and the view.
        {
            const AppSettings app(settingsFile());
            QVERIFY(app.readBool(QStringLiteral("FehlerMessage"), QStringLiteral("Status"), false));
            QVERIFY(app.readBool(QStringLiteral("FehlerMessage2"), QStringLiteral("Status"), false));
            QCOMPARE(app.readString(QStringLiteral("Ansicht"), QStringLiteral("show_source"), QString()),
                     QStringLiteral("0"));
        }
        // isVisibleTo(window) is false here regardless of which tab is current, so the panel is
        // hidden by the option itself.
        QVERIFY(!control<QWidget>("pan_own_code")->isVisibleTo(window.get()));
        pages()->setCurrentIndex(4);
        control<QAbstractButton>("rad_preview_ext")->click();
        control<QAbstractButton>("chk_online")->click();
        pages()->setCurrentIndex(1);
        control<QAbstractButton>("rad_dyn_sender")->click();
        pages()->setCurrentIndex(3);
        control<QAbstractButton>("chk_use_ownhtml")->click();
        QVERIFY(control<QWidget>("pan_own_code")->isVisible());

        const AppSettings app(settingsFile());
        QVERIFY(app.readBool(QStringLiteral("Preview"), QStringLiteral("Status_extern"), false));
        // Each expected false is read with default true, and each expected true with default
        // false, so a missing key fails as well.
        QVERIFY(!app.readBool(QStringLiteral("Preview"), QStringLiteral("Status_intern"), true));
        QVERIFY(!app.readBool(QStringLiteral("OfflineMessage"), QStringLiteral("Status"), true));
        QVERIFY(app.readBool(QStringLiteral("Sender"), QStringLiteral("dynamisch"), false));
        QVERIFY(!app.readBool(QStringLiteral("Sender"), QStringLiteral("fixiert"), true));
        QVERIFY(app.readBool(QStringLiteral("Ansicht"), QStringLiteral("show_source"), false));
        QCOMPARE(window->regeneration().previewMode(), PreviewMode::External);

        // The next start restores the preview choice and the own-code panel.
        dialogs.answers = {QMessageBox::No};
        window->close();
        window.reset();
        start();
        QVERIFY(control<QRadioButton>("rad_preview_ext")->isChecked());
        // chk_online was clicked once, so after the restart it must be unchecked.
        QVERIFY(!control<QCheckBox>("chk_online")->isChecked());
        QVERIFY(control<QCheckBox>("chk_use_ownhtml")->isChecked());
    }

    // The splash label shows "Version " plus the given version; after startProgram it is at 100,
    // shows the final status, is hidden and leaves no override cursor.
    void splashShowsVersionAndRows()
    {
        StartupSplash splash(QStringLiteral("2.3.4"));
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lbl_version"))->text(), QStringLiteral("Version 2.3.4"));
        window = startProgram(folders, QString(), false, &splash);
        QCOMPARE(splash.position(), 100);
        QCOMPARE(splash.status(), QStringLiteral("Formularfeldgenerator wird erzeugt"));
        QVERIFY(!splash.isVisible());
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The start rows must rise strictly, each above the last, starting above 5.
        int last = 5;
        for (const StartupRow &row : startupRows()) {
            QVERIFY(row.position > last);
            last = row.position;
        }
    }
};

// Expands to the main function that runs TestMainWindow under the GUI test setup.
QUORVANT_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
