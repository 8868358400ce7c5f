// One interface language at a time: German at start, English after
// "English" in every window, German again after "Deutsch", the choice back
// after a restart, and the document untouched by the switch.

#include "guitestsupport.h"

#include "base/messages.h"
#include "designer/designerwindow.h"
#include "dialogs/aboutbox.h"
#include "dialogs/exportdialog.h"
#include "dialogs/fieldeditordialog.h"
#include "dialogs/optionlistdialog.h"
#include "document/processingmethod.h"
#include "mainwindow/interfacelanguage.h"
#include "mainwindow/startupsplash.h"
#include "preview/previewwindows.h"
#include "program/appsettings.h"
#include "project/inifile.h"
#include "session/documentcontroller.h"
#include "session/documenthistory.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QXmlStreamReader>

using namespace quorvant;

namespace {

// The captions of a message box's or a button box's buttons, sorted.
template <class Box>
QStringList buttonTexts(const Box *box)
{
    QStringList texts;
    for (QAbstractButton *b : box->buttons())
        texts << b->text();
    texts.sort();
    return texts;
}

// The German texts of the program whose English differs, from the
// translation file.
QSet<QString> germanOnlyTexts()
{
    QSet<QString> texts;
    QFile file(QStringLiteral(QUORVANT_SOURCE_DIR "/translations/quorvant_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no translation file");
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString english = xml.readElementText();
            if (english != source)
                texts.insert(source);
        }
    }
    return texts;
}

// Every text the interface shows in its windows, shown or hidden: window
// titles, labels, buttons, group titles, tabs, menus, tool-tips, fixed
// choice lists and table headers; the designer's controls and the browsers
// show the document and are left out. Each as "object path: text".
QStringList interfaceTexts()
{
    QStringList texts;
    const auto add = [&texts](const QObject *o, const QString &what, const QString &text) {
        if (text.isEmpty())
            return;
        QString path;
        for (const QObject *p = o; p; p = p->parent())
            path.prepend(p->objectName() + u'/');
        texts << path + what + QStringLiteral(": ") + text;
    };
    const auto inDocumentView = [](const QWidget *w) {
        for (const QWidget *p = w; p; p = p->parentWidget())
            if (p->objectName() == QLatin1String("designSurface") || qobject_cast<const QWebEngineView *>(p)
                || qobject_cast<const QsciScintilla *>(p))
                return true;
        return false;
    };
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QWidget *> all = top->findChildren<QWidget *>();
        all.prepend(top);
        for (QWidget *w : all) {
            if (inDocumentView(w))
                continue;
            if (w->isWindow())
                add(w, QStringLiteral("title"), w->windowTitle());
            add(w, QStringLiteral("tip"), w->toolTip());
            if (auto *l = qobject_cast<QLabel *>(w))
                add(w, QStringLiteral("text"), l->text());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                add(w, QStringLiteral("text"), b->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                add(w, QStringLiteral("title"), g->title());
            if (auto *t = qobject_cast<QTabWidget *>(w))
                for (int i = 0; i < t->count(); ++i)
                    add(w, QStringLiteral("tab%1").arg(i), t->tabText(i));
            if (auto *c = qobject_cast<QComboBox *>(w)) {
                add(w, QStringLiteral("placeholder"), c->placeholderText());
                if (!c->isEditable() && !c->objectName().startsWith(QLatin1String("cmb_fonts")))
                    for (int i = 0; i < c->count(); ++i)
                        add(w, QStringLiteral("item%1").arg(i), c->itemText(i));
            }
            if (auto *m = qobject_cast<QMenu *>(w))
                add(w, QStringLiteral("title"), m->title());
            if (auto *t = qobject_cast<QTableWidget *>(w))
                for (int i = 0; i < t->columnCount(); ++i)
                    if (QTableWidgetItem *h = t->horizontalHeaderItem(i))
                        add(w, QStringLiteral("header%1").arg(i), h->text());
            if (auto *t = qobject_cast<QTreeWidget *>(w))
                for (int i = 0; i < t->topLevelItemCount(); ++i)
                    add(w, QStringLiteral("line%1").arg(i), t->topLevelItem(i)->text(0));
            for (QAction *a : w->actions())
                add(a, QStringLiteral("action"), a->text());
        }
    }
    return texts;
}

// The texts among `shown` that are German texts of the program with a
// different English, also inside rich text.
QStringList germanAmong(const QStringList &shown)
{
    static const QSet<QString> german = germanOnlyTexts();
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    QStringList found;
    for (const QString &entry : shown) {
        const QString text = entry.mid(entry.indexOf(QStringLiteral(": ")) + 2);
        QStringList pieces = text.split(tags, Qt::SkipEmptyParts);
        pieces << text;
        for (const QString &piece : std::as_const(pieces))
            if (german.contains(piece.trimmed())) {
                found << entry;
                break;
            }
    }
    return found;
}

} // namespace

class TestLanguage : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    QAction *action(const char *name) { return control<QAction>(name); }

    void choose(Language language) { action(language == Language::English ? "act_english" : "act_german")->trigger(); }

    // The entries of a context menu without their shortcuts.
    static QStringList menuEntries(QMenu *menu)
    {
        QStringList entries;
        for (QAction *a : menu->actions())
            entries << a->text().section(u'\t', 0, 0);
        return entries;
    }

    // The real close prompt (read and cancelled), the real open dialog's
    // buttons and a text input's context menu speak one language.
    void expectPromptAndQtTexts(const QString &title, const QString &prompt, const QStringList &buttons,
                                const QStringList &fileButtons, const QString &undo)
    {
        // A change to save: an untouched form closes without a question.
        window->documentController().changeSettings(QStringLiteral("test"), {Setting::ed_title}, [](FormSettings &s) {
            s.setText(Setting::ed_title, s.text(Setting::ed_title) + u'!');
        });
        setDialogService(nullptr);
        QString shownTitle, shownPrompt;
        QStringList shownButtons, shownFileButtons;
        const bool prompted = test::withModal<QMessageBox>([this] { window->close(); },
                                                           [&](QMessageBox *box) {
                                                               shownTitle = box->windowTitle();
                                                               shownPrompt = box->text();
                                                               shownButtons = buttonTexts(box);
                                                               box->button(QMessageBox::Cancel)->click();
                                                           });
        // Undone and forgotten, the form and its menus are as they were:
        // opening asks nothing first.
        action("act_undo")->trigger();
        window->history().stack()->clear();
        QVERIFY(!window->isWindowModified());
        const bool opened = test::withModal<QFileDialog>([this] { action("act_open")->trigger(); },
                                                         [&](QFileDialog *d) {
                                                             shownFileButtons
                                                                 = buttonTexts(d->findChild<QDialogButtonBox *>());
                                                             d->reject();
                                                         });
        setDialogService(&dialogs);
        QVERIFY(prompted && opened);
        QVERIFY(window->isVisible());
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownPrompt, prompt);
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(shownFileButtons, fileButtons);
        const std::unique_ptr<QMenu> edit(control<QLineEdit>("ed_formname")->createStandardContextMenu());
        QCOMPARE(menuEntries(edit.get()).value(0), undo);
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void germanAtStartEvenInQtsOwnTexts()
    {
        start();
        QVERIFY(action("act_german")->isChecked());
        QVERIFY(!action("act_english")->isChecked());
        expectPromptAndQtTexts(QStringLiteral("Bestätigung"),
                               QStringLiteral("Änderungen an \"unbenannt.qvt\" speichern?"),
                               {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")},
                               {QStringLiteral("&Öffnen"), QStringLiteral("Abbrechen")}, QStringLiteral("&Rückgängig"));
        // The code views' and the browser's context menus.
        const std::unique_ptr<QMenu> code(control<QsciScintilla>("mem_head")->createStandardContextMenu());
        const QStringList entries = menuEntries(code.get());
        QVERIFY2(entries.contains(QStringLiteral("&Rückgängig")) && entries.contains(QStringLiteral("Alle auswählen")),
                 qPrintable(entries.join(u',')));
        const QString back = previewView("WebBrowser1")->pageAction(QWebEnginePage::Back)->text();
        QCOMPARE(back, QStringLiteral("Zurück"));
    }

    void boxCaptionsFollowTheIcon_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("warning") << int(QMessageBox::Warning) << "Warnung"
                                 << "Warning";
        QTest::newRow("error") << int(QMessageBox::Critical) << "Fehler"
                               << "Error";
        QTest::newRow("information") << int(QMessageBox::Information) << "Information"
                                     << "Information";
        QTest::newRow("confirmation") << int(QMessageBox::Question) << "Bestätigung"
                                      << "Confirmation";
    }

    void boxCaptionsFollowTheIcon()
    {
        QFETCH(int, icon);
        QFETCH(QString, german);
        QFETCH(QString, english);
        start();
        const auto caption = [this, icon] {
            return createMessageBox(window.get(), QMessageBox::Icon(icon), QStringLiteral("x"), QMessageBox::Ok)
                ->windowTitle();
        };
        QCOMPARE(caption(), german);
        choose(Language::English);
        QCOMPARE(caption(), english);
    }

    // Every button a box of the program can carry, in both languages.
    void boxButtonsReadRight_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("yes") << int(QMessageBox::Yes) << "&Ja"
                             << "Yes";
        QTest::newRow("no") << int(QMessageBox::No) << "&Nein"
                            << "No";
        QTest::newRow("ok") << int(QMessageBox::Ok) << "OK"
                            << "OK";
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "Abbrechen"
                                << "Cancel";
        QTest::newRow("abort") << int(QMessageBox::Abort) << "&Abbrechen"
                               << "Cancel";
        QTest::newRow("retry") << int(QMessageBox::Retry) << "&Wiederholen"
                               << "Retry";
        QTest::newRow("ignore") << int(QMessageBox::Ignore) << "&Ignorieren"
                                << "Ignore";
        QTest::newRow("no to all") << int(QMessageBox::NoToAll) << "&Alle Nein"
                                   << "No to All";
        QTest::newRow("yes to all") << int(QMessageBox::YesToAll) << "A&lle Ja"
                                    << "Yes to All";
        QTest::newRow("help") << int(QMessageBox::Help) << "&Hilfe"
                              << "&Help";
    }

    void boxButtonsReadRight()
    {
        QFETCH(int, button);
        QFETCH(QString, german);
        QFETCH(QString, english);
        start();
        const auto text = [this, button] {
            const auto standard = QMessageBox::StandardButton(button);
            const std::unique_ptr<QMessageBox> box
                = createMessageBox(window.get(), QMessageBox::Question, QStringLiteral("x"), standard);
            return box->button(standard) ? box->button(standard)->text() : QStringLiteral("(no button)");
        };
        QCOMPARE(text(), german);
        choose(Language::English);
        QCOMPARE(text(), english);
        choose(Language::German);
        QCOMPARE(text(), german);
    }

    // The browser engine speaks the interface language: its own texts (a
    // file input's button, its form messages) in the language it started
    // with, the languages it tells pages at once after a switch.
    void browserEngineSpeaksTheInterfaceLanguage()
    {
        start();
        auto *browser = previewView("WebBrowser1");
        const auto evaluate = [browser](const QString &script) {
            auto answer = std::make_shared<std::optional<QString>>();
            browser->page()->runJavaScript(script, [answer](const QVariant &v) { *answer = v.toString(); });
            return QTest::qWaitFor([&] { return answer->has_value(); }, 5000) ? **answer
                                                                              : QStringLiteral("(no answer)");
        };
        const auto langFlags = [] {
            QStringList flags;
            for (const QByteArray &f : qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' '))
                if (f.startsWith("--lang"))
                    flags << QString::fromLatin1(f);
            return flags;
        };
        // The engine starts with the first preview, after the language of
        // the interface was applied.
        QCOMPARE(langFlags(), QStringList{QStringLiteral("--lang=de")});
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("document.readyState")), QStringLiteral("complete"),
                                  test::PageLoadTimeout);
        QCOMPARE(evaluate(QStringLiteral("navigator.language")), QStringLiteral("de-DE"));
        QCOMPARE(evaluate(QStringLiteral("navigator.languages.join(',')")), QStringLiteral("de-DE,de"));
        QVERIFY(evaluate(QStringLiteral("new Intl.DateTimeFormat().resolvedOptions().locale")).startsWith(u"de"));

        choose(Language::English);
        // The next start of the engine speaks English; the pages hear of it
        // at once.
        QCOMPARE(langFlags(), QStringList{QStringLiteral("--lang=en-US")});
        browser->reload();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("navigator.language")), QStringLiteral("en-US"),
                                  test::PageLoadTimeout);
        choose(Language::German);
        QCOMPARE(langFlags(), QStringList{QStringLiteral("--lang=de")});
    }

    void senderWarningIsAWarningBoxInTheInterfaceLanguage()
    {
        start();
        DocumentController &document = window->documentController();
        document.changeSettings(QStringLiteral("test"), {Setting::rad_dyn_sender},
                                [](FormSettings &s) { s.setFlag(Setting::rad_dyn_sender, true); });
        document.editFields(QStringLiteral("test"), [](FieldList &fields) {
            fields[0][FieldName] = QStringLiteral("Name");
            fields[0][TypeName] = QStringLiteral("Eingabefeld (einzeilig)");
            return true;
        });
        choose(Language::English);
        pages()->setCurrentIndex(4);
        window->regeneration().regenerate();
        QVERIFY(!dialogs.messages.isEmpty());
        QCOMPARE(dialogs.messages.last().icon, QMessageBox::Warning);
        QCOMPARE(dialogs.messages.last().text, englishMessage(67));
    }

    // Every menu and every entry of the menu bar has its own Alt letter in
    // both languages, and Alt with a menu's letter opens that menu.
    void menusHaveTheirOwnLetters_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("German Alt+F") << Language::German << Qt::Key_F << "mnu_form";
        QTest::newRow("German Alt+B") << Language::German << Qt::Key_B << "mnu_edit";
        QTest::newRow("German Alt+S") << Language::German << Qt::Key_S << "mnu_language";
        QTest::newRow("German Alt+H") << Language::German << Qt::Key_H << "mnu_help";
        QTest::newRow("English Alt+F") << Language::English << Qt::Key_F << "mnu_form";
        QTest::newRow("English Alt+E") << Language::English << Qt::Key_E << "mnu_edit";
        QTest::newRow("English Alt+L") << Language::English << Qt::Key_L << "mnu_language";
        QTest::newRow("English Alt+H") << Language::English << Qt::Key_H << "mnu_help";
    }
    void menusHaveTheirOwnLetters()
    {
        QFETCH(Language, language);
        QFETCH(Qt::Key, key);
        QFETCH(QString, menu);
        start();
        choose(language);

        const auto checkLetters = [](const QList<QAction *> &entries, const QString &where) {
            QSet<QChar> letters;
            for (const QAction *a : entries) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                const QString text = a->menu() ? a->menu()->title() : a->text();
                const QKeySequence letter = QKeySequence::mnemonic(text);
                QVERIFY2(!letter.isEmpty(), qPrintable(where + QStringLiteral(": no letter in ") + text));
                const QChar c = text.at(text.indexOf(u'&') + 1).toLower();
                QVERIFY2(!letters.contains(c), qPrintable(where + QStringLiteral(": letter taken twice: ") + text));
                letters.insert(c);
            }
        };
        QMenuBar *bar = window->menuBar();
        checkLetters(bar->actions(), QStringLiteral("menu bar"));
        for (QAction *top : bar->actions())
            if (top->menu())
                checkLetters(top->menu()->actions(), top->menu()->title());

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *opened = control<QMenu>(qPrintable(menu));
        QVERIFY(!opened->isVisible());
        QTest::keyClick(window.get(), key, Qt::AltModifier);
        QTRY_VERIFY(opened->isVisible());
        opened->close();
    }

    void englishEverywhereAndGermanAgain()
    {
        start();
        // The browser is made when first needed; its texts count too.
        previewView("WebBrowser1");
        // Every window once shown, so that each has its layout.
        const QStringList german = interfaceTexts();
        QVERIFY(germanAmong(german).size() > 100);

        choose(Language::English);
        QCOMPARE(interfaceLanguage(), Language::English);
        QVERIFY(action("act_english")->isChecked());
        QVERIFY(!action("act_german")->isChecked());
        const QStringList english = interfaceTexts();
        QCOMPARE(english.size(), german.size());
        const QStringList left = germanAmong(english);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("still German:\n") + left.join(u'\n')));

        // Texts of every window in English.
        QCOMPARE(control<QMenu>("mnu_form")->title(), QStringLiteral("&Form"));
        QCOMPARE(control<QMenu>("mnu_language")->title(), QStringLiteral("&Language"));
        // Each language is named in its own, whatever the interface speaks.
        QCOMPARE(action("act_german")->text(), QStringLiteral("&Deutsch"));
        QCOMPARE(action("act_english")->text(), QStringLiteral("&English"));
        QCOMPARE(action("act_export_form")->text(), QStringLiteral("Export only form &code"));
        QCOMPARE(pages()->tabText(2), QStringLiteral("Form fields"));
        QCOMPARE(control<QLabel>("lbl_head_settings")->text(), QStringLiteral("Select preferences"));
        QCOMPARE(control<QLabel>("Panel7")->text(), QStringLiteral("Preview and test of the form"));
        QCOMPARE(control<QLabel>("statusb_file")->text(), QStringLiteral("untitled.qvt"));
        QCOMPARE(control<QWidget>("Tnew_field")->windowTitle(), QStringLiteral("Form field editor"));
        QCOMPARE(control<QComboBox>("cmb_feldtyp")->itemText(0), QStringLiteral("Input field (single line)"));
        QCOMPARE(control<QWidget>("Turl_list")->windowTitle(), QStringLiteral("FormMail list"));
        QCOMPARE(control<QWidget>("Temail_list")->windowTitle(), QStringLiteral("E-mail address administration"));
        QCOMPARE(control<QWidget>("Tcaptcha_list")->windowTitle(), QStringLiteral("Captcha script list"));
        QCOMPARE(control<QWidget>("Tmenu_list")->windowTitle(), QStringLiteral("Adding / editing menu lists"));
        QCOMPARE(control<QWidget>("Texport_form")->windowTitle(), QStringLiteral("Form export"));
        QCOMPARE(control<QWidget>("Tctrl_move")->windowTitle(), QStringLiteral("Moving the form controls"));
        QCOMPARE(control<QLabel>("lbl_prev_caption")->text(), QStringLiteral("Permanent preview"));
        QCOMPARE(control<QWidget>("TAboutBox")->windowTitle(), QStringLiteral("Info"));
        QVERIFY(control<QLabel>("lbl_about")->text().contains(QStringLiteral("without writing HTML")));
        QCOMPARE(control<QTreeWidget>("CheckView")->topLevelItem(0)->text(0), QStringLiteral("Form name exists"));

        // The close prompt, and Qt's own dialogs and menus, too.
        expectPromptAndQtTexts(QStringLiteral("Confirmation"), QStringLiteral("Save the changes to \"untitled.qvt\"?"),
                               {QStringLiteral("Cancel"), QStringLiteral("No"), QStringLiteral("Yes")},
                               {QStringLiteral("&Open"), QStringLiteral("Cancel")}, QStringLiteral("&Undo"));
        QCOMPARE(previewView("WebBrowser1")->pageAction(QWebEnginePage::Back)->text(), QStringLiteral("Back"));

        // Clicking the chosen entry keeps it chosen.
        action("act_english")->trigger();
        QVERIFY(action("act_english")->isChecked());
        QVERIFY(action("act_german")->isEnabled() && action("act_english")->isEnabled());

        choose(Language::German);
        QCOMPARE(interfaceLanguage(), Language::German);
        QCOMPARE(interfaceTexts(), german);
        expectPromptAndQtTexts(QStringLiteral("Bestätigung"),
                               QStringLiteral("Änderungen an \"unbenannt.qvt\" speichern?"),
                               {QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("Abbrechen")},
                               {QStringLiteral("&Öffnen"), QStringLiteral("Abbrechen")}, QStringLiteral("&Rückgängig"));
    }

    void namedStringsAndMessagesFollowTheLanguage()
    {
        start();
        choose(Language::English);
        // The captcha note of the HTML export, for a form sent to the
        // maker's form mailer.
        control<QComboBox>("cmb_action")->setCurrentIndex(int(ProcessingMethod::HostedPhp));
        control<QComboBox>("ed_action")->setEditText(QStringLiteral("https://mailer.velmora.de/form.php"));
        dialogs.saveFiles = {QString()};
        action("act_export_html")->trigger();
        QVERIFY(!dialogs.messages.isEmpty());
        QCOMPARE(dialogs.messages.first().text,
                 QStringLiteral("Attention, you didn't add a captcha to the form!\n"
                                "Please add a captcha to the form!\n"
                                "The Formmailer of Velmora is only forwarding contents "
                                "of forms with a captcha."));
        // The input box of a new option list.
        auto *lists = window->findChild<OptionListDialog *>(QStringLiteral("Tmenu_list"));
        lists->show();
        control<QAbstractButton>("btn_new_list")->click();
        QCOMPARE(dialogs.inputBoxes.size(), 1);
        QCOMPARE(dialogs.inputBoxes[0].caption, QStringLiteral("Request"));
        QCOMPARE(dialogs.inputBoxes[0].prompt, QStringLiteral("Please insert a name for the new list."));
        lists->hide();
        // A refused recipient.
        auto *emails = control<QDialog>("Temail_list");
        emails->show();
        control<QAbstractButton>("btn_add_email")->click();
        QCOMPARE(dialogs.messages.last().text, QStringLiteral("This is not an e-mail address!"));
        emails->hide();
    }

    void switchingKeepsEveryValueAndTheDocument()
    {
        start();
        auto *formName = control<QLineEdit>("ed_formname");
        formName->selectAll();
        QTest::keyClicks(formName, "Anfrage");
        auto *editor = window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field"));
        editor->startNew();
        editor->show();
        control<QComboBox>("cmb_feldtyp")->setCurrentIndex(4);
        QTest::keyClicks(control<QLineEdit>("ed_name"), "Anrede");
        QTest::keyClicks(control<QLineEdit>("ed_beschr"), "Ihre Anrede");
        auto *entry = control<QLineEdit>("ed_content_item");
        entry->setText(QStringLiteral("halb getippt"));
        const FormSettings settings = window->document().settings;
        const bool modified = window->isWindowModified();
        const int steps = window->history().stack()->count();
        const int method = control<QComboBox>("cmb_action")->currentIndex();

        choose(Language::English);
        QCOMPARE(formName->text(), QStringLiteral("Anfrage"));
        QCOMPARE(control<QComboBox>("cmb_feldtyp")->currentIndex(), 4);
        QCOMPARE(control<QLineEdit>("ed_name")->text(), QStringLiteral("Anrede"));
        QCOMPARE(control<QLineEdit>("ed_beschr")->text(), QStringLiteral("Ihre Anrede"));
        QCOMPARE(control<QAbstractButton>("Btn_TakeForm")->text(), QStringLiteral("Add"));
        QCOMPARE(entry->text(), QStringLiteral("halb getippt"));
        QCOMPARE(control<QComboBox>("cmb_action")->currentIndex(), method);
        QVERIFY(window->document().settings == settings);
        QCOMPARE(window->isWindowModified(), modified);
        QCOMPARE(window->history().stack()->count(), steps);
        editor->reject();
    }

    void englishTypeNameStoresTheGermanOneAndProjectsAreTheSame()
    {
        start();
        choose(Language::English);
        auto *editor = window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field"));
        editor->startNew();
        editor->show();
        auto *types = control<QComboBox>("cmb_feldtyp");
        types->setCurrentIndex(types->findText(QStringLiteral("Input field (single line)")));
        QCOMPARE(types->currentIndex(), 0);
        QTest::keyClicks(control<QLineEdit>("ed_name"), "Ort");
        QVERIFY(editor->acceptField());
        const FieldRow &row = window->document().fields[0];
        QCOMPARE(row[TypeName], QStringLiteral("Eingabefeld (einzeilig)"));
        QCOMPARE(row[TypeCode], QStringLiteral("0"));
        // The grid shows the type in the interface language.
        QCOMPARE(control<QTableWidget>("StringGrid1")->item(0, 4)->text(), QStringLiteral("Input field (single line)"));

        const QString english = home->filePath(QStringLiteral("english.qvt"));
        const QString german = home->filePath(QStringLiteral("german.qvt"));
        dialogs.saveFiles = {english};
        QVERIFY(window->saveAsCommand());
        choose(Language::German);
        QCOMPARE(control<QTableWidget>("StringGrid1")->item(0, 4)->text(), QStringLiteral("Eingabefeld (einzeilig)"));
        dialogs.saveFiles = {german};
        QVERIFY(window->saveAsCommand());
        QFile a(english), b(german);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void choiceIsBackAfterARestart()
    {
        start();
        choose(Language::English);
        QCOMPARE(IniFile::load(settingsFile()).value(appkeys::View, appkeys::LanguageKey), QStringLiteral("2"));
        tearDown();
        setDialogService(&dialogs);

        // The splash of the next start already speaks English.
        {
            StartupSplash splash(QStringLiteral("1.0.0"));
            window = startProgram(folders, QString(), false, &splash);
            QCOMPARE(splash.status(), QStringLiteral("Creating the form field editor"));
        }
        window->show();
        QCOMPARE(interfaceLanguage(), Language::English);
        QVERIFY(action("act_english")->isChecked());
        QCOMPARE(pages()->tabText(1), QStringLiteral("Settings"));
        QCOMPARE(control<QWidget>("Tnew_field")->windowTitle(), QStringLiteral("Form field editor"));

        choose(Language::German);
        tearDown();
        setDialogService(&dialogs);
        start();
        QCOMPARE(interfaceLanguage(), Language::German);
        QCOMPARE(pages()->tabText(1), QStringLiteral("Einstellungen"));
    }

    void missingTranslationKeepsGermanAndSaysSo()
    {
        QFile::remove(folders.file(QStringLiteral("translations/quorvant_en.qm")));
        start();
        if (!programTranslationFile(Language::English, folders).isEmpty())
            QSKIP("a translation lies beside the test program");
        choose(Language::English);
        QCOMPARE(interfaceLanguage(), Language::German);
        QVERIFY(action("act_german")->isChecked());
        QCOMPARE(pages()->tabText(1), QStringLiteral("Einstellungen"));
        QVERIFY(!dialogs.messages.isEmpty());
        QVERIFY(dialogs.messages.last().text.contains(QStringLiteral("quorvant_en.qm")));
    }
};

QUORVANT_GUI_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
