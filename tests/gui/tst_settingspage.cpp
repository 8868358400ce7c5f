/*
 * Drives a started program window through the fixture's start(), pages() and control<>() helpers
 * and checks the settings page: how settings bind to named controls, which typed characters number
 * fields refuse, the accessible-output and character-set options, the sender and spam-protection
 * notes, and the five font lists. Changes are made as a user makes them, by typing with QTest or
 * through choose() and chooseCharset(), which set an index and then emit activated. Several tests
 * save through dialogs.saveFiles and reopen through dialogs.openFiles, so a value is only proven
 * to travel with the project once it comes back from the file. The font tests share FontLists and
 * settingOfControl(), which maps a control name back to its setting through the settings table.
 */
#include "guitestsupport.h"

#include "document/addresses.h"
#include "document/fieldlistedit.h"
#include "document/fontfamily.h"
#include "document/processingmethod.h"
#include "editing/settingcontrols.h"
#include "pages/fontlists.h"
#include "pages/settingsbinder.h"
#include "session/documentcontroller.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolTip>

using namespace quorvant;

// The page options on "Einstellungen": accessible output and the page's
// character set; the font lists of "Design" and "Einstellungen".
class TestSettingsPage : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function and every data row, so setUp
    // and tearDown bracket each case.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // Every setting the table gives a control is bound to the window's
    // control of that name; the others are only written by the designer.
    void everySettingIsBoundToItsControl()
    {
        start();
        const SettingsBinder &binder = window->settingsBinder();
        // On failure the names the binder could not find are joined with spaces into the message.
        QVERIFY2(binder.missingControls().isEmpty(), qPrintable(binder.missingControls().join(u' ')));
        int unbound = 0;
        for (const SettingDef &def : settingDefs()) {
            // A null control name marks a setting that has no control; it decides which branch
            // below applies.
            const char *name = settingControl(def.id).control;
            // The entry found by id must point back to that same id, otherwise lookups by setting
            // and by control would disagree.
            QCOMPARE(settingControl(def.id).setting, def.id);
            QWidget *w = binder.control(def.id);
            if (!name) {
                QVERIFY2(!w, qPrintable(def.key));
                ++unbound;
                continue;
            }
            QVERIFY2(w, qPrintable(def.key));
            QCOMPARE(w->objectName(), QLatin1String(name));
        }
        // Exactly three settings have no control, so adding or removing a control in the table
        // changes this count.
        QCOMPARE(unbound, 3); // the button hints the designer keeps
    }

    // A window without a control the table names: the binder says so for
    // each one, it does not skip it quietly.
    void aMissingControlIsTold()
    {
        // The handler must be a plain function pointer, so the lambda cannot capture; the list is
        // static and is cleared because it outlives each run.
        static QStringList told;
        told.clear();
        // Only critical messages are collected, and only while the binder is built; the previous
        // handler is restored right after.
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                  if (type == QtCriticalMsg)
                      told << text;
              });
        QTemporaryDir folder;
        // A controller of its own on a temporary folder, so the binder can be built without a
        // program window.
        DocumentController document(folder.path() + QStringLiteral("/"), QStringLiteral("1.0.0"));
        // The root holds only ed_title, so every other control the table names is missing.
        QWidget root;
        auto *title = new QLineEdit(&root);
        title->setObjectName(QStringLiteral("ed_title"));
        SettingsBinder binder(&root, &document);
        qInstallMessageHandler(previous);
        QVERIFY(binder.control(Setting::ed_title));
        QVERIFY(!binder.missingControls().contains(QStringLiteral("ed_title")));
        QVERIFY(binder.missingControls().contains(QStringLiteral("ed_formname")));
        // One critical message for each missing control, none of them skipped.
        QCOMPARE(told.size(), binder.missingControls().size());
        // Names appear in quotes in the message, as the cmb_action check shows.
        QVERIFY(told.join(u'\n').contains(QStringLiteral("\"cmb_action\"")));
    }

    // Sizes and widths take numbers only; what is refused is said there.
    void numberSettingsRefuseWhatIsNoNumber_data()
    {
        // Each row gives what is typed, what the field and the setting keep, and whether a tip
        // says a number is needed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("told");
        QTest::newRow("number") << "480"
                                << "480" << false;
        QTest::newRow("decimal") << "1.25"
                                 << "1.25" << false;
        // Keys go in one by one and each refused one is dropped: from "-5e9" the minus and the e
        // go, leaving "59".
        QTest::newRow("negative exponent") << "-5e9"
                                           << "59" << true;
        // Only the first six of the twenty digits are kept.
        QTest::newRow("twenty digits") << "12345678901234567890"
                                       << "123456" << true;
        QTest::newRow("unit typed in") << "400px"
                                       << "400" << true;
    }
    void numberSettingsRefuseWhatIsNoNumber()
    {
        QFETCH(QString, typed);
        start();
        pages()->setCurrentIndex(MainWindow::Design);
        auto *edit = control<QLineEdit>("ed_frm_width");
        edit->setFocus();
        edit->selectAll();
        // Select-all and Backspace empty the field by keystroke, so the setting follows a user
        // edit.
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Any tip still showing is hidden, so only one raised by this typing is counted.
        QToolTip::hideText();
        QTest::keyClicks(edit, typed);
        QTEST(edit->text(), "kept");
        // The document's setting holds exactly what the field kept.
        QTEST(window->document().settings.text(Setting::ed_frm_width), "kept");
        QFETCH(bool, told);
        QCOMPARE(QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("Zahl")), told);
    }

    void pageOptionsShapeThePageAndTravelWithTheProject()
    {
        start();
        auto *accessible = control<QCheckBox>("chk_accessible");
        auto *charset = control<QComboBox>("cmb_charset");
        QCOMPARE(accessible->text(), QStringLiteral("Barrierefreie und mobile Ausgabe"));
        // Index 0 is the other character set and index 1 UTF-8; later, index 0 gives iso-8859-1 in
        // the page.
        QCOMPARE(charset->count(), 2);
        QCOMPARE(charset->itemText(1), QStringLiteral("UTF-8"));
        // A new document writes the accessible UTF-8 page.
        QVERIFY(accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 1);

        pages()->setCurrentIndex(4); // "Vorschau": every change rebuilds the page
        QCoreApplication::processEvents();
        auto *source = control<QsciScintilla>("Memo1");
        // QTRY_ polls while processing events, because the page is rebuilt after the switch and
        // not at once.
        QTRY_VERIFY(source->text().startsWith(QStringLiteral("<!DOCTYPE html>")));
        QTRY_VERIFY(source->text().contains(QStringLiteral("charset=utf-8")));
        QFile preview(window->regeneration().previewFile());
        QVERIFY(preview.open(QIODevice::ReadOnly));
        // The literal is split because a hex escape would take the following c as one more hex
        // digit; the file holds these bytes because the page is UTF-8.
        QVERIFY(preview.readAll().contains("value=\"Zur\xC3\xBC"
                                           "cksetzen\""));
        preview.close();

        // Accessible output off and index 0 together give the plain page starting with <html> and
        // iso-8859-1.
        accessible->click();
        chooseCharset(0);
        QTRY_VERIFY(source->text().startsWith(QStringLiteral("<html>")));
        QTRY_VERIFY(source->text().contains(QStringLiteral("charset=iso-8859-1")));

        const QString path = home->filePath(QStringLiteral("optionen.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        // A new document falls back to the defaults, so the values after opening can only have
        // come from the saved file.
        window->newDocument();
        QVERIFY(accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 1);
        dialogs.openFiles = {path};
        window->openCommand();
        QVERIFY(!accessible->isChecked());
        QCOMPARE(charset->currentIndex(), 0);
    }

    // Choosing Windows-1252 tells once what it means for what visitors type;
    // choosing UTF-8, choosing it again or opening a project with it says
    // nothing.
    // The sender choice explains where the mails come from and where a
    // reply goes, and follows the method, the sender and the fields.
    void senderChoiceSaysWhereRepliesGo()
    {
        const QString project = writeProject(QStringLiteral("antwort.qvt"), [](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            // Row 1 is set up by hand as the e-mail field; its label carries markup.
            doc.fields[1][FieldName] = QStringLiteral("Mail");
            doc.fields[1][LabelText] = QStringLiteral("Ihre <b>E-Mail</b>");
            doc.fields[1][Prototype] = QStringLiteral("<input type=\"text\">");
            doc.fields[1][IsEmail] = QStringLiteral("-1");
            // Rows were written directly here, so the slot bookkeeping is refreshed before the
            // project is saved.
            doc.fields.refreshLastUsedSlot();
        });
        start(project);
        pages()->setCurrentIndex(MainWindow::Settings);
        auto *label = control<QLabel>("lbl_reply_to");
        QVERIFY(label->isVisible());
        // The label quotes the field's label without its <b> tags.
        QCOMPARE(label->text(),
                 QStringLiteral("Die E-Mails kommen von Ihrer eigenen Adresse (des Empfängers). "
                                "Antworten gehen an die Adresse, die der Besucher in „Ihre E-Mail“ "
                                "einträgt."));
        auto *sender = control<QLineEdit>("ed_sender");
        sender->setFocus();
        // Once a sender address is entered, the mails are said to come from the sender.
        QTest::keyClicks(sender, QStringLiteral("formular@beispiel.de"));
        QTRY_VERIFY(label->text().startsWith(QStringLiteral("Die E-Mails kommen von der Adresse des Absenders. ")));

        // Without an e-mail field a reply would go to the sender.
        window->documentController().editFields(QStringLiteral("test"), [](FieldList &f) {
            // Clearing row 1 removes the form's only e-mail field.
            f[1] = FieldRow();
            return true;
        });
        QTRY_VERIFY(label->text().contains(QStringLiteral("Das Formular hat kein E-Mail-Feld")));

        // The maker's mailer: the dynamic sender is the visitor.
        control<QComboBox>("cmb_action")->setCurrentIndex(int(ProcessingMethod::HostedPhp));
        control<QRadioButton>("rad_dyn_sender")->click();
        QTRY_COMPARE(label->text(),
                     QStringLiteral("Die E-Mails kommen von der Adresse, die der Besucher ins Feld "
                                    "„SenderMail“ einträgt; Antworten gehen an ihn."));
        // Mail and CGI say nothing.
        control<QComboBox>("cmb_action")->setCurrentIndex(int(ProcessingMethod::Mail));
        // With Mail the note is hidden altogether.
        QTRY_VERIFY(!label->isVisible());
    }

    // The settings of the self-hosted mailer say that spam protection is on;
    // the maker's hosted mailer is another matter.
    void spamProtectionIsSaidForTheSelfHostedMailer()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Settings);
        auto *label = control<QLabel>("lbl_spam_protection");
        auto *method = control<QComboBox>("cmb_action");
        auto *address = control<QComboBox>("ed_action");
        method->setCurrentIndex(int(ProcessingMethod::OwnPhp));
        // The self-hosted mailer shows the note, and says Captcha is only an extra layer.
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text().startsWith(QStringLiteral("Spamschutz ist an:")));
        QVERIFY(label->text().contains(QStringLiteral("Captcha ist nur ein zusätzlicher Schutz")));
        method->setCurrentIndex(int(ProcessingMethod::HostedPhp));
        address->setEditText(QStringLiteral("https://mailer.velmora.de/form.php"));
        // The hosted method with a remote address hides it.
        QTRY_VERIFY(!label->isVisible());
        // The maker's method, but the mailer beside the page.
        address->setEditText(selfHostedMailerScript());
        // The same method with the self-hosted script's address shows it again, so the note
        // follows the address and not the method alone.
        QTRY_VERIFY(label->isVisible());
        method->setCurrentIndex(int(ProcessingMethod::Mail));
        QTRY_VERIFY(!label->isVisible());
    }

    void windows1252IsExplainedOnce()
    {
        start();
        auto *charset = control<QComboBox>("cmb_charset");
        dialogs.messages.clear();
        // Choosing UTF-8 raises no message.
        chooseCharset(1);
        QCOMPARE(dialogs.messages.size(), 0);
        chooseCharset(0);
        // Switching to index 0 tells once, with an information icon.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("Windows-1252")));
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("UTF-8 kennt alle Zeichen")));
        QCOMPARE(window->document().settings.number(Setting::cmb_charset), 0);
        chooseCharset(1);
        // Switching away and back does not tell a second time; the count stays at one.
        chooseCharset(0);
        QCOMPARE(dialogs.messages.size(), 1);

        const QString path = home->filePath(QStringLiteral("latin.qvt"));
        dialogs.saveFiles = {path};
        QVERIFY(window->saveAsCommand());
        dialogs.openFiles = {path};
        window->openCommand();
        QCOMPARE(charset->currentIndex(), 0);
        // Opening a project already set to index 0 adds no message.
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // Each font list: the web fonts under their heading, then the
    // installed families under theirs, sorted, without foundries; the
    // headings cannot be chosen.
    void fontListsOfferWebFontsFirstThenTheInstalledOnes()
    {
        start();
        QStringList expectedInstalled;
        // Foundry suffixes are cut, so "Nimbus Sans [urw]" becomes "Nimbus Sans"; private families
        // and web-font names are left out, case-insensitively, and each name is kept once.
        for (const QString &family : QFontDatabase::families()) {
            QString name = family.section(QStringLiteral(" ["), 0, 0);
            if (!QFontDatabase::isPrivateFamily(family) && !webFontNames().contains(name, Qt::CaseInsensitive)
                && !expectedInstalled.contains(name))
                expectedInstalled << name;
        }
        QVERIFY(!expectedInstalled.isEmpty());
        for (const char *name : FontLists) {
            auto *box = control<QComboBox>(name);
            auto *model = qobject_cast<QStandardItemModel *>(box->model());
            QVERIFY(model);
            QCOMPARE(box->itemText(0), QStringLiteral("Web-Schriften (bei fast jedem Besucher)"));
            // Neither heading is enabled or selectable, so neither can be chosen.
            QCOMPARE(model->item(0)->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable), Qt::ItemFlags());
            QStringList web;
            // Items 1 to 8 are the eight web fonts, each storing a font stack under ValueRole.
            for (int i = 1; i <= 8; ++i) {
                web << box->itemText(i);
                QVERIFY(isFontStack(box->itemData(i, fontlists::ValueRole).toString()));
            }
            QCOMPARE(web,
                     QStringList({"Arial", "Helvetica", "Verdana", "Tahoma", "Trebuchet MS", "Georgia",
                                  "Times New Roman", "Courier New"}));
            // Item 9 is the second heading; installed families run from item 10 to the end.
            QCOMPARE(box->itemText(9), QStringLiteral("Nur auf diesem Rechner installiert"));
            QCOMPARE(model->item(9)->flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable), Qt::ItemFlags());
            QStringList installed;
            for (int i = 10; i < box->count(); ++i) {
                const QString text = box->itemText(i);
                installed << text;
                // Marked by its heading and its tip, stored as its name.
                QVERIFY(box->itemData(i, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Nur auf diesem")));
                // An installed family stores its plain name, not a stack.
                QCOMPARE(box->itemData(i, fontlists::ValueRole).toString(), text);
                QVERIFY2(!text.contains(QStringLiteral(" [")), qPrintable(text));
            }
            // Neighbours are compared case-insensitively, which is enough to prove the whole list
            // is sorted.
            for (int i = 1; i < installed.size(); ++i)
                QVERIFY2(installed[i - 1].compare(installed[i], Qt::CaseInsensitive) <= 0,
                         qPrintable(installed[i - 1] + u'/' + installed[i]));
            // Equal sets plus equal sizes mean nothing is missing, nothing is extra and nothing is
            // listed twice.
            QCOMPARE(QSet<QString>(installed.begin(), installed.end()),
                     QSet<QString>(expectedInstalled.begin(), expectedInstalled.end()));
            QCOMPARE(installed.size(), expectedInstalled.size());
        }
        // The headings follow the interface language.
        control<QAction>("act_english")->trigger();
        QCOMPARE(control<QComboBox>("cmb_fonts_form")->itemText(9), QStringLiteral("Installed on this computer only"));
        QCOMPARE(control<QComboBox>("cmb_fonts_inp")->itemText(0),
                 QStringLiteral("Web fonts (on nearly every visitor's computer)"));
        // German is restored before the window is torn down.
        control<QAction>("act_german")->trigger();
    }

    void pickingAWebFontStoresItsStack_data()
    {
        // Each row gives the list, the font picked, the stack stored and the rule expected in the
        // generated source.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("rule");
        QTest::newRow("page, typed list") << "cmb_fonts_body"
                                          << "Verdana"
                                          << "Verdana, Geneva, sans-serif"
                                          << "  body {background-color:#FFFFFF; font-family:Verdana, Geneva, "
                                             "sans-serif;}";
        QTest::newRow("form rows, fixed list")
            << "cmb_fonts_form"
            << "Times New Roman"
            << "\"Times New Roman\", Times, serif"
            << "  tr {font-family:\"Times New Roman\", Times, serif; font-size:12px;}";
        QTest::newRow("input fields") << "cmb_fonts_inp"
                                      << "Courier New"
                                      << "\"Courier New\", Courier, monospace"
                                      << "font-family:\"Courier New\", Courier, monospace;font-size:12";
    }

    // What a pick stores ends in a generic family, so the browser falls
    // back to a font of that kind; the list shows the font's name only.
    void pickingAWebFontStoresItsStack()
    {
        QFETCH(QString, list);
        QFETCH(QString, font);
        QFETCH(QString, stored);
        QFETCH(QString, rule);
        start();
        // storedFontsStayAsTheyAre sets the same rad_edit_inp setting to 1, so both tests run with
        // this option chosen.
        control<QRadioButton>("rad_edit_inp_1")->click();
        auto *box = control<QComboBox>(qPrintable(list));
        const Setting setting = settingOfControl(list);
        // The pick is looked up by the name the list shows; choose() fails on -1.
        choose(box, box->findText(font));
        QCOMPARE(window->document().settings.text(setting), stored);
        // The setting holds the whole stack while the list still shows only the name.
        QCOMPARE(box->currentText(), font);
        pages()->setCurrentIndex(MainWindow::Source);
        auto *source = control<QsciScintilla>("Memo1");
        QTRY_VERIFY2(source->text().contains(rule),
                     qPrintable(source->text().section(QStringLiteral("</style>"), 0, 0)));
        // Typing the name of a web font is picking it.
        if (box->isEditable()) {
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), QStringLiteral("Georgia"));
            QCOMPARE(window->document().settings.text(setting), QStringLiteral("Georgia, \"Times New Roman\", serif"));
        }
        // Picked again, the name a file stored gets the stack.
        window->documentController().setSettingText(setting, QStringLiteral("Arial"));
        QCOMPARE(box->currentText(), QStringLiteral("Arial"));
        choose(box, box->findText(QStringLiteral("Arial")));
        QCOMPARE(window->document().settings.text(setting), QStringLiteral("Arial, Helvetica, sans-serif"));
    }

    void storedFontsStayAsTheyAre_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // Each row gives the value written into every font setting and the text the list then
        // shows.
        QTest::newRow("unknown font") << "Gibt Es Nicht"
                                      << "Gibt Es Nicht";
        QTest::newRow("with foundry") << "Nimbus Sans [urw]"
                                      << "Nimbus Sans [urw]";
        QTest::newRow("web font's name") << "Arial"
                                         << "Arial";
        // Only a stack exactly as the list stores it is shown by its font's name; a stack of the
        // user's own stays as typed.
        QTest::newRow("stack of the list") << "Verdana, Geneva, sans-serif"
                                           << "Verdana";
        QTest::newRow("stack of the user's") << "Arial, sans-serif"
                                             << "Arial, sans-serif";
    }

    // A font the list does not offer still shows, and opening and saving
    // the project keeps it as it was.
    void storedFontsStayAsTheyAre()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        // Every font list gets the same value, so one check covers all five.
        const QString path = writeProject(QStringLiteral("schrift.qvt"), [&](FormDocument &doc) {
            doc.settings.setNumber(Setting::rad_edit_inp, 1);
            for (const char *name : FontLists)
                doc.settings.setText(settingOfControl(QLatin1String(name)), value);
        });
        start(path);
        // Round 0 checks the project as written, round 1 the same project after a save and a
        // reopen.
        for (int round = 0; round < 2; ++round) {
            for (const char *name : FontLists) {
                QCOMPARE(control<QComboBox>(name)->currentText(), shown);
                QCOMPARE(window->document().settings.text(settingOfControl(QLatin1String(name))), value);
            }
            // Another change, saved: the fonts are written as they were read.
            auto *title = control<QLineEdit>("ed_title");
            title->setFocus();
            // A real change gives the save something to write.
            QTest::keyClicks(title, QStringLiteral("x"));
            QVERIFY(window->saveCommand());
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            for (const char *name : FontLists)
                QVERIFY2(bytes.contains(QByteArray(name) + '=' + value.toLatin1() + "\r\n"), name);
            file.close();
            // A new document first, so the second round reads the file afresh and not the state
            // already in memory.
            window->newDocument();
            dialogs.openFiles = {path};
            window->openCommand();
        }
    }

private:
    // The five font lists the font tests walk through.
    static constexpr const char *FontLists[]
        = {"cmb_fonts_body", "cmb_fonts_anno", "cmb_fonts", "cmb_fonts_form", "cmb_fonts_inp"};

    // Names only, for the case-insensitive exclusion of web fonts from the installed list.
    static QStringList webFontNames()
    {
        QStringList names;
        for (const WebFont &f : webFonts())
            names << f.name;
        return names;
    }

    // Linear reverse lookup in the settings table; a null control name compares as an empty
    // string, so it never matches a real name.
    static Setting settingOfControl(const QString &control)
    {
        for (const SettingDef &def : settingDefs())
            if (QLatin1String(settingControl(def.id).control ? settingControl(def.id).control : "") == control)
                return def.id;
        // qFatal ends the whole test run, so a misspelled name in the data cannot pass unnoticed.
        qFatal("no setting for %s", qPrintable(control));
    }

    // A pick from a list as the user makes it.
    static void choose(QComboBox *box, int index)
    {
        QVERIFY(index >= 0);
        // setCurrentIndex alone never emits activated, which Qt sends only for user choices, so
        // the signal is emitted here by hand.
        box->setCurrentIndex(index);
        emit box->activated(index);
        // Events are processed so work queued by the pick is done before the test checks anything.
        QCoreApplication::processEvents();
    }

    // A choice in the drop-down as the user makes it.
    void chooseCharset(int index)
    {
        // The same as choose(), but a member, because control<>() belongs to the fixture.
        auto *charset = control<QComboBox>("cmb_charset");
        charset->setCurrentIndex(index);
        emit charset->activated(index);
        QCoreApplication::processEvents();
    }
};

QUORVANT_GUI_TEST_MAIN(TestSettingsPage)
#include "tst_settingspage.moc"
