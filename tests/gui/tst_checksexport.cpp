/*
 * GUI tests of the program's check panel, its preview browsers and its exports, each run in a
 * fresh program that init() and cleanup() set up and tear down. A test starts the program on a new
 * or prepared project, drives controls by object name, and then compares what shows: the lines of
 * the status tree, the title and computed styles that a script reads from a preview page, files
 * written to disk, and the messages the dialog record kept. Answers for dialogs (file names,
 * folders, colours, button choices) are queued in `dialogs` before an action is triggered. Several
 * tests also run the command-line program and expect the same bytes as the GUI wrote.
 */
#include "guitestsupport.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "checks/formchecks.h"
#include "dialogs/exportdialog.h"
#include "document/addresses.h"
#include "document/fieldlistedit.h"
#include "generator/codeexport.h"
#include "mailer/mailerconfig.h"
#include "mailer/mailerexport.h"
#include "pages/fieldspage.h"
#include "pages/settingsbinder.h"
#include "preview/regeneration.h"
#include "project/inifile.h"
#include "session/documentcontroller.h"
#include "session/documenthistory.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

using namespace quorvant;

namespace {

// Gives the whole file, or an empty array when it cannot be opened, so a missing file and an empty
// file read alike and a later contains() or comparison fails instead of stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes unchanged. It stops the whole run with qFatal when the file cannot be opened or
// when fewer bytes than given were written, so no comparison ever runs on a half-written file.
void writeFileAsIsForTest(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The title of the page of missing information. Tests wait until browserTitle() equals either this
// or the form's own title, "Kontakt" for a new document.
const QString kErrorTitle = QStringLiteral("Quorvant - Fehlende Angaben");

// A folder the program cannot write into: a small file system mounted
// read-only when the tests run as the superuser (who may write anywhere
// else), the folder's permissions otherwise.
class ReadOnlyFolder
{
public:
    // Creates the folder and its parents. For the superuser it mounts a 1 MB tmpfs over the folder
    // and keeps in m_mounted whether that worked; otherwise the folder stays ordinary until lock()
    // takes its write permission away. Files written between construction and lock() land in the
    // tmpfs when it is mounted.
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        QDir().mkpath(path);
        if (geteuid() == 0)
            m_mounted = run({QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                             QStringLiteral("-o"), QStringLiteral("size=1m"), QStringLiteral("tmpfs"), path});
    }
    // Unmounts the tmpfs, which drops what was written into it, or gives the owner read, write and
    // execute rights back so the folder and its files can be deleted again.
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            run({QStringLiteral("umount"), m_path});
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Turns the folder read-only; false when that is not possible here.
    bool lock()
    {
        // A remount keeps the files that were written before and makes the whole file system
        // refuse writes.
        if (m_mounted)
            return run({QStringLiteral("mount"), QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path});
        // Without a mount, permissions do not stop the superuser, so the answer is false and the
        // caller skips. For anyone else, owner read and execute only: the files can be listed and
        // read, but no new entry can be made in the folder.
        return geteuid() != 0 && QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
    }

private:
    // Runs args.first() with the rest as arguments, so args must hold at least the program. It is
    // true only for a normal exit with code 0 within 10 seconds; a hang counts as failure.
    static bool run(const QStringList &args)
    {
        QProcess p;
        p.start(args.first(), args.mid(1));
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString m_path;
    bool m_mounted = false;
};

} // namespace

// Each private slot is one test. Before each test, init() runs setUp and afterwards cleanup() runs
// tearDown, so no test sees the window, document or queued dialog answers of another. The helpers
// below read the preview page, the status tree and the settings inputs the way a user would meet
// them.
class TestChecksExport : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    QWebEngineView *browser() { return previewView("WebBrowser1"); }

    // The title of the page in the browser, read by the page's script.
    QString browserTitle()
    {
        // The answer may come after the wait gave up: it goes to a place
        // that outlives this call.
        auto answer = std::make_shared<std::optional<QString>>();
        // runJavaScript returns at once and answers later through the callback. The answer goes
        // into an optional owned by a shared pointer, so a late callback still has a live place to
        // write to.
        browser()->page()->runJavaScript(QStringLiteral("document.title"),
                                         [answer](const QVariant &v) { *answer = v.toString(); });
        // qWaitFor keeps processing events for up to 5 seconds until the callback has run. "(no
        // answer)" never equals an expected title, so a QTRY_ comparison around this call simply
        // tries again.
        return QTest::qWaitFor([&] { return answer->has_value(); }, 5000) ? **answer : QStringLiteral("(no answer)");
    }

    // What a script of the page in a browser gives back.
    static QString evaluate(QWebEngineView *view, const QString &script)
    {
        // Works like browserTitle() for any view and script. The result goes through
        // QVariant::toString(), so a script that returns a number or a boolean comes back as its
        // text.
        auto answer = std::make_shared<std::optional<QString>>();
        view->page()->runJavaScript(script, [answer](const QVariant &v) { *answer = v.toString(); });
        return QTest::qWaitFor([&] { return answer->has_value(); }, 5000) ? **answer : QStringLiteral("(no answer)");
    }
    // For "backgroundColor" this runs `document.body ?
    // getComputedStyle(document.body).backgroundColor : ''`. While the page has no body the result
    // is empty, which never matches, so a surrounding QTRY_ keeps waiting. Computed colours come
    // back as "rgb(r, g, b)".
    static QString bodyStyle(QWebEngineView *view, const char *property)
    {
        return evaluate(
            view,
            QStringLiteral("document.body ? getComputedStyle(document.body).%1 : ''").arg(QLatin1String(property)));
    }
    // The browser of the permanent preview. bodyColourReachesBothPreviewsAtOnce expects it to
    // follow changes while the Design page, not the Preview page, is current.
    QWebEngineView *permanentBrowser() { return previewView("web_prev"); }

    QTreeWidget *statusTree() { return control<QTreeWidget>("CheckView"); }
    // Column 0 text of a top-level line. The index must exist, because topLevelItem gives a null
    // pointer outside the range.
    QString lineText(int line) { return statusTree()->topLevelItem(line)->text(0); }
    // The mark kept in Qt::UserRole of column 0. The tests compare it with "ok", "error" and
    // "none".
    QString lineMark(int line) { return statusTree()->topLevelItem(line)->data(0, Qt::UserRole).toString(); }

    // Types like a user, with focus, select-all, Backspace and then key clicks, so the window's
    // own edit handlers and undo steps run just as for real typing. A combo box is reached through
    // its line edit. An empty text leaves the input empty. The named control must be a line edit
    // or an editable combo box.
    void typeInto(const char *name, const QString &text)
    {
        QWidget *w = control<QWidget>(name);
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        auto *edit = qobject_cast<QLineEdit *>(w);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // A document that the checks find nothing missing in.
    void completeTheDocument()
    {
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("cmb_empfaenger", QStringLiteral("info@beispiel.de"));
        typeInto("ed_dankepage", QStringLiteral("http://beispiel.de/danke.html"));
        typeInto("ed_betreff", QStringLiteral("Anfrage"));
        typeInto("ed_sender", QStringLiteral("formular@beispiel.de"));
        typeInto("ed_action", QStringLiteral("https://beispiel.de/formmailer.php"));
        typeInto("cmb_url_captcha", QStringLiteral("https://beispiel.de/captcha.php"));
        pages()->setCurrentIndex(MainWindow::Fields);
        window->fieldsPage()->presetCommand(Preset::Email);
        window->fieldsPage()->presetCommand(Preset::Captcha);
    }

private slots:
    // setUp gives every test its own program and folders.
    void init() { setUp(); }
    // tearDown runs after every test, also after a failed one.
    void cleanup() { tearDown(); }

    // Builds a MainWindow directly, without start(), to see the status lines before any check has
    // run: nine lines, the separator at index 4 marked "none", every other line marked "ok" with
    // its first text.
    void statusLinesStartWithTheirInitialTexts()
    {
        ProgramFolders f = folders;
        FormDocument doc;
        MainWindow w(f);
        auto *tree = w.findChild<QTreeWidget *>(QStringLiteral("CheckView"));
        // The count is checked first, so the loop below never asks for a missing item.
        QCOMPARE(tree->topLevelItemCount(), 9);
        const QStringList texts{"Formname vorhanden",
                                "Eigner Empfänger",
                                "Eigene Folgeseite",
                                "Betreff vorhanden",
                                "- - - - - - - - - - - - - - - - - - - ",
                                "CGI FormName vorhanden",
                                "CGI Empfänger vorhanden",
                                "CGI Folgeseite vorhanden",
                                "CGI Betreff vorhanden"};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(tree->topLevelItem(i)->text(0), texts[i]);
            QCOMPARE(tree->topLevelItem(i)->data(0, Qt::UserRole).toString(),
                     i == 4 ? QStringLiteral("none") : QStringLiteral("ok"));
        }
    }

    void newDocumentOnPreviewShowsTheErrorPage()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        QCOMPARE(lineText(0), QStringLiteral("Formname vorhanden"));
        QCOMPARE(lineMark(0), QStringLiteral("ok"));
        QCOMPARE(lineText(1), QStringLiteral("kein eigener Empfänger!"));
        QCOMPARE(lineMark(1), QStringLiteral("error"));
        // The form mailer beside the page thanks the visitor and sends from
        // the owner's own address: only what the owner has to give is
        // missing.
        QCOMPARE(lineText(2), QStringLiteral("Eigene Folgeseite"));
        QCOMPARE(lineMark(2), QStringLiteral("ok"));
        QCOMPARE(lineText(3), QStringLiteral("Betreff vorhanden"));
        QCOMPARE(lineMark(3), QStringLiteral("ok"));
        for (int line = 4; line < 9; ++line)
            QCOMPARE(lineMark(line), QStringLiteral("none"));
        // The error page the checks wrote, read as UTF-8. One list item stands for each missing
        // thing, here two: no fields and no recipient address.
        const QString page = QString::fromUtf8(fileBytes(folders.file(QStringLiteral("fehler.html"))));
        QCOMPARE(page.count(QStringLiteral("<li")), 2);
        QVERIFY(page.contains(QStringLiteral("Das Formular hat noch keine Felder")));
        QVERIFY(page.contains(QStringLiteral("Es fehlt die Adresse, an die die Formulardaten gehen")));
    }

    // The status lines, the error page and the marks on the settings page
    // tell one story: with only the fixed sender missing, the error page is
    // shown and says so, and the sender's input is the one marked input.
    void marksStatusLinesAndErrorPageTellOneStory()
    {
        // Starts from a complete document and then takes away only the fixed sender, so exactly
        // one thing is missing.
        start();
        completeTheDocument();
        // The maker's form mailer needs the fixed sender it is told.
        control<QComboBox>("cmb_action")->setCurrentIndex(2);
        // Typing an empty text clears the sender through the same path a user would take.
        typeInto("ed_sender", QString());
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        QCOMPARE(lineText(5), QStringLiteral("fixer Absender fehlt"));
        QCOMPARE(lineMark(5), QStringLiteral("error"));
        // Read as Latin-1 here. The sentence looked for is plain ASCII, so only the count of list
        // items depends on the encoding: one item for one missing thing.
        const QString page = QString::fromLatin1(fileBytes(folders.file(QStringLiteral("fehler.html"))));
        QVERIFY(page.contains(QStringLiteral("Der fixierte Absender fehlt")));
        QCOMPARE(page.count(QStringLiteral("<li")), 1);

        // Collects the name of every line edit on the settings page that SettingsBinder flags as a
        // problem. An edit inside a combo box is reported under the combo's name, the name the
        // tests use. The list is sorted so the order of children does not matter.
        auto markedInputs = [this] {
            QStringList marked;
            for (QLineEdit *edit : pages()->widget(MainWindow::Settings)->findChildren<QLineEdit *>()) {
                if (!SettingsBinder::isProblemMarked(edit))
                    continue;
                QWidget *w = edit;
                if (auto *box = qobject_cast<QComboBox *>(edit->parentWidget()))
                    w = box;
                marked << w->objectName();
            }
            marked.sort();
            return marked;
        };
        QCOMPARE(markedInputs(), QStringList{"ed_sender"});
        // The flag is also visible: the marked edit's base colour is the light red (255, 113,
        // 113).
        QCOMPARE(control<QLineEdit>("ed_sender")->palette().color(QPalette::Base), QColor(255, 113, 113));

        // An invalid recipient: its line, its sentence, its mark; the
        // optional second recipient stays unmarked while it is empty.
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("ed_sender", QStringLiteral("formular@beispiel.de"));
        typeInto("cmb_empfaenger", QStringLiteral("a@beispiel.de"));
        QCOMPARE(markedInputs(), QStringList{"cmb_empfaenger"});
        pages()->setCurrentIndex(MainWindow::Preview);
        // QTRY_ because the status line follows the change only after the checks run again.
        QTRY_COMPARE(lineText(1), QStringLiteral("Empfänger ungültig!"));
        QCOMPARE(lineMark(1), QStringLiteral("error"));
        pages()->setCurrentIndex(MainWindow::Settings);
        // The second recipient starts empty and is unmarked. "x@y" marks it next to the first
        // recipient; emptying it again removes the mark.
        QVERIFY(control<QLineEdit>("ed_empfaenger2")->text().isEmpty());
        typeInto("ed_empfaenger2", QStringLiteral("x@y"));
        QCOMPARE(markedInputs(), (QStringList{"cmb_empfaenger", "ed_empfaenger2"}));
        typeInto("ed_empfaenger2", QString());
        typeInto("cmb_empfaenger", QStringLiteral("info@beispiel.de"));
        // Both recipients acceptable, no input is marked.
        QCOMPARE(markedInputs(), QStringList());
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE(lineMark(1), QStringLiteral("ok"));

        // Undoing brings the mark back with the faulty text.
        window->history().stack()->undo();
        QCOMPARE(markedInputs(), QStringList{"cmb_empfaenger"});
    }

    void fillingTheMissingDataBringsTheFormBack()
    {
        start();
        completeTheDocument();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        for (int line : {0, 1, 2, 3, 5})
            QCOMPARE(lineMark(line), QStringLiteral("ok"));
        QCOMPARE(lineText(1), QStringLiteral("Eigener Empfänger"));
        QCOMPARE(lineText(2), QStringLiteral("Eigene Folgeseite"));

        // Emptying the subject on the page brings the error page back.
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("ed_betreff", QString());
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        QCOMPARE(lineText(3), QStringLiteral("kein Betreff vorhanden!"));
        QCOMPARE(lineMark(3), QStringLiteral("error"));
    }

    // With the error-page option off, a document with missing data still shows the form. The check
    // file is written all the same, and the status lines keep their errors.
    void withoutTheErrorPageTheFormStaysAndTheFileIsWritten()
    {
        start();
        auto *option = control<QCheckBox>("chk_error_page");
        QVERIFY(option->isChecked());
        option->click();
        QVERIFY(!option->isChecked());
        const QString errorPage = folders.file(QStringLiteral("fehler.html"));
        // Removing the file first means QFile::exists below proves it was written during this run.
        QFile::remove(errorPage);
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        QVERIFY(QFile::exists(errorPage));
        // Still the form after a while: no late error page.
        QTest::qWait(300);
        QCOMPARE(browserTitle(), QStringLiteral("Kontakt"));
        // The status line still reports the missing recipient, even though the preview shows the
        // form.
        QCOMPARE(lineMark(1), QStringLiteral("error"));
    }

    // The panel must be wide enough for every status text, and the status option must hide and
    // show it without changing its width.
    void statusOptionHidesThePanel()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Preview);
        auto *panel = control<QWidget>("info_panel");
        QVERIFY(panel->isVisible());
        // 135 pixels, wider where the font needs it: every status text
        // shows whole.
        const int width = panel->width();
        // At least 135 pixels; the font may need more.
        QVERIFY(width >= 135);
        QTreeWidget *tree = statusTree();
        // For each of these message texts: its width in the tree's font, plus the icon width, plus
        // a 24-pixel margin, must stay inside the viewport, so no text is cut off.
        for (int id : {951, 953, 955, 957, 958, 959, 962, 965, 966, 967})
            QVERIFY2(tree->fontMetrics().horizontalAdvance(message(id)) + tree->iconSize().width() + 24
                         < tree->viewport()->width(),
                     qPrintable(message(id)));
        // Clicking the option twice hides the panel and shows it again; the panel then has the
        // width measured before.
        control<QCheckBox>("chk_status")->click();
        QVERIFY(!panel->isVisible());
        control<QCheckBox>("chk_status")->click();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->width(), width);
    }

    void eachMethodFillsItsLines_data()
    {
        // Lines 0-3 and 5-8 as "mark text".
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QStringList>("lines");
        // A cleared line has no text, so joining the mark, a space and the empty text gives "none
        // " with the trailing space.
        const QString cleared = QStringLiteral("none ");
        const QStringList common{"ok Formname vorhanden", "error kein eigener Empfänger!"};
        QTest::newRow("mail") << 0 << QString()
                              << (common
                                  + QStringList{cleared, "ok Betreff vorhanden", cleared, cleared, cleared, cleared});
        QTest::newRow("own CGI") << 1 << QString()
                                 << (common
                                     + QStringList{"error keine eigene Folgeseite", "ok Betreff vorhanden",
                                                   "ok CGI FormName vorhanden", "ok CGI Empfänger vorhanden",
                                                   "ok CGI Betreff vorhanden", "ok CGI Folgeseite vorhanden"});
        QTest::newRow("own CGI without recipient field")
            << 1 << "ed_hd_empfaenger"
            << (common
                + QStringList{"error keine eigene Folgeseite", "ok Betreff vorhanden", "ok CGI FormName vorhanden",
                              "error CGI Empfänger fehlt!", "ok CGI Betreff vorhanden", "ok CGI Folgeseite vorhanden"});
        // All four CGI field names emptied: all four CGI lines turn to errors.
        QTest::newRow("own CGI without any field")
            << 1 << "ed_hd_formname ed_hd_empfaenger ed_hd_subject ed_hd_dankepage"
            << (common
                + QStringList{"error keine eigene Folgeseite", "ok Betreff vorhanden", "error CGI FormName fehlt!",
                              "error CGI Empfänger fehlt!", "error CGI Betreff fehlt!", "error CGI Folgeseite fehlt!"});
        QTest::newRow("hosted mailer") << 2 << QString()
                                       << (common
                                           + QStringList{"error keine eigene Folgeseite", "ok Betreff vorhanden",
                                                         "error fixer Absender fehlt", cleared, cleared, cleared});
        // Without a thank-you page or a fixed sender, the form mailer
        // beside the page thanks the visitor and sends from the owner's
        // address.
        QTest::newRow("own mailer") << 3 << QString()
                                    << (common
                                        + QStringList{"ok Eigene Folgeseite", "ok Betreff vorhanden", cleared, cleared,
                                                      cleared, cleared});
    }

    // The method is set while start() has left the program on its first page. The listed settings
    // inputs are emptied on the settings page, and the lines are read once the preview page has
    // run the checks.
    void eachMethodFillsItsLines()
    {
        QFETCH(int, method);
        QFETCH(QString, emptied);
        QFETCH(QStringList, lines);
        start();
        control<QComboBox>("cmb_action")->setCurrentIndex(method);
        pages()->setCurrentIndex(MainWindow::Settings);
        // An empty `emptied` splits into no names, so nothing is typed.
        for (const QString &name : emptied.split(u' ', Qt::SkipEmptyParts))
            typeInto(qPrintable(name), QString());
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE(lineText(1), QStringLiteral("kein eigener Empfänger!"));
        const int index[] = {0, 1, 2, 3, 5, 6, 7, 8};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(lineMark(index[i]) + u' ' + lineText(index[i]), lines[i]);
    }

    // Index 1 of cmb_layout is the positioned layout, whose page has boxes of class "kasten". It
    // shows the form without running the checks; going back to the table layout runs them again.
    void tableLayoutRunsTheChecksAndShowsTheTablePage()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        // The positioned layout shows the form without the checks...
        control<QComboBox>("cmb_layout")->setCurrentIndex(1);
        // The last generated page is kept as lines, so they are joined before the search.
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QStringLiteral("class=\"kasten\"")));
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        completeTheDocument();
        pages()->setCurrentIndex(MainWindow::Preview);
        QCOMPARE(lineMark(1), QStringLiteral("error"));
        // ...the table layout checks them again and shows the table.
        control<QComboBox>("cmb_layout")->setCurrentIndex(0);
        // Back in the table layout the checks run again and find the recipient.
        QTRY_COMPARE(lineMark(1), QStringLiteral("ok"));
        QVERIFY(!window->regeneration().lastPage().join(u'\n').contains(QStringLiteral("class=\"kasten\"")));
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
    }

    // The preview is a place to test the form: what the user types into
    // the previewed page stays there; only a change of the document
    // rebuilds it.
    void typingIntoThePreviewedPageKeepsWhatWasTyped()
    {
        // A project with first name, e-mail and remarks, a recipient and a subject, so the checks
        // find nothing and the preview shows the form.
        const QString project = writeProject(QStringLiteral("tippen.qvt"), [](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Email);
            addPreset(doc.fields, Preset::Remarks);
            doc.settings.setText(Setting::ed_empfaenger, QStringLiteral("info@beispiel.de"));
            doc.settings.setText(Setting::ed_betreff, QStringLiteral("Anfrage"));
        });
        start(project);
        // On failure the message lists every reason the checks give.
        QVERIFY2(errorReasons(window->document()).isEmpty(), qPrintable(errorReasons(window->document()).join(u'\n')));
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        // The page must be fully loaded before focus goes into its text area.
        QTRY_COMPARE(evaluate(browser(), QStringLiteral("document.readyState")), QStringLiteral("complete"));
        // Focuses the remarks text area from the page's script and confirms that it is the active
        // element; the script returns the comparison as text.
        QCOMPARE(evaluate(browser(),
                          QStringLiteral("(function () { var f = document.querySelector('textarea'); "
                                         "f.focus(); return String(document.activeElement === f); })()")),
                 QStringLiteral("true"));
        // Generations are counted from here, so any rebuild caused by the typing would show.
        const int before = generations();
        browser()->setFocus();
        // Keys are sent to the view's focus proxy, the widget that takes its key events.
        QTest::keyClicks(browser()->focusProxy(), QStringLiteral("Anne"));
        QTest::keyClick(browser()->focusProxy(), Qt::Key_Return);
        QTest::keyClicks(browser()->focusProxy(), QStringLiteral("Test"));
        // Return inside a text area is a line break, so the value becomes "Anne\nTest".
        QTRY_COMPARE(evaluate(browser(), QStringLiteral("document.querySelector('textarea').value")),
                     QStringLiteral("Anne\nTest"));
        // After half a second the text is still there and no generation was added: typing into the
        // page does not rebuild it.
        QTest::qWait(500);
        QCOMPARE(evaluate(browser(), QStringLiteral("document.querySelector('textarea').value")),
                 QStringLiteral("Anne\nTest"));
        QCOMPARE(generations(), before);

        // A change of the document does rebuild it.
        pages()->setCurrentIndex(MainWindow::Settings);
        // Changing the form name changes the document, so the preview is generated again and its
        // title follows the new name.
        typeInto("ed_formname", QStringLiteral("Anfrage"));
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_VERIFY(generations() > before);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Anfrage"), test::PageLoadTimeout);
    }

    // The layout is the user's choice: saved with the project, there again
    // when it is opened, and what every export writes and names.
    void layoutIsSavedReopenedAndExported()
    {
        // A project with two fields and a recipient; the layout starts as table, index 0.
        const QString project = writeProject(QStringLiteral("schicht.qvt"), [](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Email);
            doc.settings.setText(Setting::ed_empfaenger, QStringLiteral("info@beispiel.de"));
        });
        start(project);
        pages()->setCurrentIndex(MainWindow::Preview);
        auto *layout = control<QComboBox>("cmb_layout");
        QCOMPARE(layout->currentIndex(), 0);
        layout->setFocus();
        // Key Down in the focused combo box moves to index 1, the positioned layout, as a user
        // choice and as a change of the document.
        QTest::keyClick(layout, Qt::Key_Down);
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QStringLiteral("class=\"kasten\"")));
        QVERIFY(window->documentController().isModified());
        control<QAction>("act_save")->trigger();
        QVERIFY(!window->documentController().isModified());
        // The saved project keeps the choice in its "Design" section as cmb_layout=1.
        QCOMPARE(IniFile::parse(fileBytes(project)).value(QStringLiteral("Design"), QStringLiteral("cmb_layout"), {}),
                 QStringLiteral("1"));

        // Starting again on the same file shows the saved choice.
        start(project);
        QCOMPARE(control<QComboBox>("cmb_layout")->currentIndex(), 1);
        const QString page = home->filePath(QStringLiteral("seite.html"));
        // The queued answer for the save dialog. The dialog's caption names the layout, and the
        // page is positioned with no table.
        dialogs.saveFiles = {page};
        control<QAction>("act_export_html")->trigger();
        QCOMPARE(dialogs.saveDialogsOpened.value(0).caption,
                 QStringLiteral("Exportieren als HTML-Datei – positioniertes Layout"));
        QVERIFY(fileBytes(page).contains("position:absolute"));
        QVERIFY(!fileBytes(page).contains("<table"));

        const QString folder = home->filePath(QStringLiteral("web"));
        // The mailer export writes the form under the project's base name, "schicht.html", in the
        // chosen folder and reports the layout in its one message.
        dialogs.folders = {folder};
        control<QAction>("act_export_mailer")->trigger();
        QVERIFY(fileBytes(QDir(folder).filePath(QStringLiteral("schicht.html"))).contains("position:absolute"));
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
        QVERIFY2(
            dialogs.messages[0].text.contains(QStringLiteral("schicht.html: das Formular im positionierten Layout")),
            qPrintable(dialogs.messages[0].text));
        // Exporting leaves the document unmodified.
        QVERIFY(!window->documentController().isModified());
    }

    void addressLineIsOneLineAndKeepsTheNavigatedAddress()
    {
        start();
        // The error page is off, so the form itself is previewed. The external preview mode is
        // chosen before the preview page is shown.
        control<QCheckBox>("chk_error_page")->click();
        control<QRadioButton>("rad_preview_ext")->click();
        pages()->setCurrentIndex(MainWindow::Preview);
        auto *line = control<QLabel>("web_url");
        const QString previewUrl = QUrl::fromLocalFile(window->regeneration().previewFile()).toDisplayString();
        // The address line shows the preview file as a display URL.
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), previewUrl, test::PageLoadTimeout);
        // One line of text high, with at most 8 pixels to spare under two font heights, while the
        // browser takes more than ten times that height.
        QVERIFY(line->height() < 2 * line->fontMetrics().height() + 8);
        QVERIFY(browser()->height() > 10 * line->height());

        // Back in the internal mode, a change of the form name rewrites the same preview file, so
        // the address line keeps the same URL.
        control<QRadioButton>("rad_preview_int")->click();
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("ed_formname", QStringLiteral("Anfrage"));
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Anfrage"), test::PageLoadTimeout);
        QCOMPARE(line->text(), previewUrl);
    }

    // The address line names the page the browser shows: the form once it
    // took the place of the page of missing information.
    void addressLineFollowsFromTheErrorPageToTheForm()
    {
        // The address line shows the error page's URL while the error page is loaded, and switches
        // to the preview file once the form replaces it.
        start();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        auto *line = control<QLabel>("web_url");
        QVERIFY2(line->text().endsWith(QStringLiteral("/fehler.html")), qPrintable(line->text()));
        const QString previewUrl = QUrl::fromLocalFile(window->regeneration().previewFile()).toDisplayString();

        completeTheDocument();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        QTRY_COMPARE(line->text(), previewUrl);

        // Missing again, and complete again, on this page.
        auto *subject = control<QLineEdit>("ed_betreff");
        const QString text = subject->text();
        // Sets the subject through the document controller while the preview page stays current,
        // so the change and its undoing happen on this page.
        window->documentController().setSettingText(Setting::ed_betreff, QString());
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        QTRY_VERIFY(line->text().endsWith(QStringLiteral("/fehler.html")));
        // Restoring the old subject brings the form and its URL back.
        window->documentController().setSettingText(Setting::ed_betreff, text);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        QTRY_COMPARE(line->text(), previewUrl);
    }

    // A colour picked with "..." shows at once, without a further key, in
    // the permanent preview; a change while "Vorschau" shows reaches both
    // previews.
    void bodyColourReachesBothPreviewsAtOnce()
    {
        start();
        // The form, not the page of missing information, is what shows.
        control<QCheckBox>("chk_error_page")->click(); // the form, not the page of missing information
        // Turns the permanent preview on; its page starts with a white body.
        window->setPermanentPreview(true);
        QTRY_COMPARE_WITH_TIMEOUT(bodyStyle(permanentBrowser(), "backgroundColor"),
                                  QStringLiteral("rgb(255, 255, 255)"), test::PageLoadTimeout);

        pages()->setCurrentIndex(MainWindow::Design);
        QCoreApplication::processEvents();
        // The queued answer for the colour dialog: 0x12, 0x34, 0x56 are 18, 52, 86, the values the
        // computed style reports.
        dialogs.colours = {QColor(0x12, 0x34, 0x56)};
        control<QAbstractButton>("btn_col_body")->click();
        QTRY_COMPARE_WITH_TIMEOUT(bodyStyle(permanentBrowser(), "backgroundColor"), QStringLiteral("rgb(18, 52, 86)"),
                                  test::PageLoadTimeout);

        // The main preview also shows the new colour once the Preview page is current.
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(bodyStyle(browser(), "backgroundColor"), QStringLiteral("rgb(18, 52, 86)"),
                                  test::PageLoadTimeout);
        // Undoing the pick restores "#FFFFFF", which both previews then show as rgb(255, 255,
        // 255).
        window->undoCommand();
        QCOMPARE(window->document().settings.text(Setting::ed_cod_body), QStringLiteral("#FFFFFF"));
        QTRY_COMPARE_WITH_TIMEOUT(bodyStyle(browser(), "backgroundColor"), QStringLiteral("rgb(255, 255, 255)"),
                                  test::PageLoadTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(bodyStyle(permanentBrowser(), "backgroundColor"),
                                  QStringLiteral("rgb(255, 255, 255)"), test::PageLoadTimeout);
        // Turned off again, so the permanent preview does not reach into later steps.
        window->setPermanentPreview(false);
    }

    // A picked web font reaches the browser as a list of families ending
    // in a generic one: a visitor without the font sees one of its kind.
    void pickedWebFontFallsBackInTheBrowser()
    {
        start();
        control<QCheckBox>("chk_error_page")->click();
        auto *fonts = control<QComboBox>("cmb_fonts_body");
        // Found by text; it must not be the first entry, so the choice below really changes the
        // font.
        const int verdana = fonts->findText(QStringLiteral("Verdana"));
        QVERIFY(verdana > 0);
        fonts->setCurrentIndex(verdana);
        // QComboBox emits activated only for a user's choice, so the test emits it itself, just as
        // a pick from the list would.
        emit fonts->activated(verdana);
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        // The computed family list ends in a generic family, "sans-serif" here.
        QTRY_COMPARE(bodyStyle(browser(), "fontFamily"), QStringLiteral("Verdana, Geneva, sans-serif"));
    }

    void pagesBuiltWhileOneLoadsEndInTheNewest()
    {
        start();
        control<QCheckBox>("chk_error_page")->click();
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        auto *formName = control<QLineEdit>("ed_formname");
        formName->setFocus();
        // Moves the cursor to the end without selecting, so the four keys extend "Kontakt" to
        // "Kontaktabcd".
        formName->end(false);
        const int before = generations();
        for (const char c : {'a', 'b', 'c', 'd'}) {
            QTest::keyClick(formName, c);
            // A page is generated after each key, so four pages start loading while earlier ones
            // are still loading.
            window->regeneration().regenerate();
        }
        // Four calls, four generations counted.
        QCOMPARE(generations(), before + 4);
        // The newest page shows, and it is still there once the browser
        // has settled (a script asked while a page is being replaced gets
        // no title back).
        QVERIFY(QTest::qWaitFor([&] { return browserTitle() == QLatin1String("Kontaktabcd"); }, test::PageLoadTimeout));
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontaktabcd"), test::PageLoadTimeout);
    }

    void browserModeOpensTheUsersBrowserOnlyWhenAsked()
    {
        start();
        // Choosing the user's browser mode on another page only stores it, so no URL is opened
        // yet.
        control<QRadioButton>("rad_preview_bro")->click();
        QCOMPARE(opened.size(), 0); // the mode chosen on another page only stored
        pages()->setCurrentIndex(MainWindow::Preview);
        // Showing the Preview page opens the preview file once in the user's browser.
        QTRY_COMPARE(opened.size(), 1);
        const QUrl preview = QUrl::fromLocalFile(window->regeneration().previewFile());
        QCOMPARE(opened.constLast(), preview);
        // Typing rewrites the preview file but opens nothing.
        auto *formName = control<QLineEdit>("ed_formname");
        const int before = generations();
        pages()->setCurrentIndex(MainWindow::Settings);
        // Switching the permanent preview on opens it a second time.
        window->setPermanentPreview(true);
        QTRY_COMPARE(opened.size(), 2); // switching the permanent preview on asks for it
        formName->setFocus();
        // Five keys must give at least two new generations; the check allows keys to be merged
        // into fewer pages.
        QTest::keyClicks(formName, "abcde");
        QTRY_VERIFY(generations() >= before + 2);
        // A short wait and still two openings: rewriting the file opens nothing.
        QTest::qWait(50);
        QCOMPARE(opened.size(), 2);
        QVERIFY(fileBytes(window->regeneration().previewFile()).contains("abcde"));
        // Choosing the other layout shows its page.
        pages()->setCurrentIndex(MainWindow::Preview);
        // Each return to the Preview page opens the preview again, and a change of layout opens it
        // once more, now with the positioned page.
        QTRY_COMPARE(opened.size(), 3);
        auto *layout = control<QComboBox>("cmb_layout");
        layout->setFocus();
        QTest::keyClick(layout, Qt::Key_Down);
        QCOMPARE(layout->currentIndex(), 1);
        QTRY_COMPARE(opened.size(), 4);
        QVERIFY(fileBytes(window->regeneration().previewFile()).contains("position:absolute"));
        // Turned off again, so the permanent preview does not reach into later steps.
        window->setPermanentPreview(false);
    }

    void exportWritesTheCommandLinePageAndTheStyleSheet()
    {
        // An own style sheet with known contents, which the export must copy next to the page.
        const QString css = home->filePath(QStringLiteral("eigen.css"));
        {
            QFile f(css);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("body { color: red; }\n");
        }
        const QString project = writeProject(QStringLiteral("export.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Captcha);
            // Style sheet type 2 together with ed_ext_css_path: this is the setting under which
            // the test expects eigen.css to be copied beside the exported page.
            doc.settings.setNumber(Setting::rad_use_css_type, 2);
            doc.settings.setText(Setting::ed_ext_css_path, css);
        });
        start(project);
        QDir out(home->filePath(QStringLiteral("web")));
        QVERIFY(out.mkpath(QStringLiteral(".")));
        const QString target = out.filePath(QStringLiteral("kontakt.html"));
        dialogs.saveFiles = {target};
        // The save button asks for a file name once. With a captcha field there is no warning, and
        // the program then shows the Source page.
        control<QToolButton>("btn_saveas_html")->click();
        QCOMPARE(dialogs.saveDialogs, 1);
        QVERIFY(dialogs.messages.isEmpty()); // a captcha field: no warning
        QCOMPARE(pages()->currentIndex(), int(MainWindow::Source));

        const QString cliOut = home->filePath(QStringLiteral("cli.html"));
        QProcess cli;
        // The command line builds the same page from the project file, with the program folder
        // given by --home; the page must match the GUI's file byte for byte.
        cli.start(
            QStringLiteral(QUORVANT_CLI),
            {QStringLiteral("--home"), folders.program, QStringLiteral("page"), project, QStringLiteral("-o"), cliOut});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(fileBytes(target), fileBytes(cliOut));
        // The style sheet lands beside the page under its own name, with its bytes unchanged.
        QCOMPARE(fileBytes(out.filePath(QStringLiteral("eigen.css"))), QByteArray("body { color: red; }\n"));
    }

    // "Formmailer exportieren...": the folder for the web space, the same as
    // the command line writes; the form then is the one beside the mailer.
    void mailerExportWritesTheFolderAndTheFormFollows()
    {
        // A complete project that still names the default mailer and captcha addresses, so the
        // error page says the form delivers no mail.
        const QString project = writeProject(QStringLiteral("kontakt.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Email);
            addPreset(doc.fields, Preset::Captcha);
            doc.settings.setText(Setting::ed_empfaenger, QStringLiteral("info@beispiel.de"));
            doc.settings.setText(Setting::ed_dankepage, QStringLiteral("http://beispiel.de/danke.html"));
            doc.settings.setText(Setting::ed_sender, QStringLiteral("formular@beispiel.de"));
            doc.settings.setText(Setting::ed_action, defaultMailerUrl());
            doc.settings.setText(Setting::cmb_url_captcha, defaultCaptchaUrl());
        });
        start(project);
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), kErrorTitle, test::PageLoadTimeout);
        QVERIFY(fileBytes(folders.file(QStringLiteral("fehler.html"))).contains("keine E-Mails zustellen"));

        const QString folder = home->filePath(QStringLiteral("webspace"));
        QVERIFY(QDir().mkpath(folder));
        dialogs.folders = {folder};
        // The export asks for a folder through the queued answer and then writes the form, the
        // mailer scripts and its configuration there.
        control<QAction>("act_export_mailer")->trigger();
        // One box says where the form went, in which layout, what else is
        // there, which addresses changed and what is left to do.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Information);
        const QString told = dialogs.messages[0].text;
        // The message names the folder with the platform's own separators.
        QVERIFY2(told.contains(QDir::toNativeSeparators(folder)), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("kontakt.html: das Formular im Tabellen-Layout")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Als Adresse des Formmailers steht unter \"Einstellungen\" jetzt "
                                              "formmailer.php.")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Als Adresse des Captcha-Bildes steht unter \"Einstellungen\" jetzt "
                                              "captcha.php.")),
                 qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Laden Sie den ganzen Ordner auf Ihren Webspace")), qPrintable(told));
        // The box names the self-test with the key the configuration holds.
        const QByteArray config = fileBytes(QDir(folder).filePath(QStringLiteral("formmailer-config.php")));
        // The self-test key is read back from the written configuration; it has 32 characters, and
        // the message names the check page together with it.
        const QString key = configuredSelfTestKey(QString::fromUtf8(config));
        QCOMPARE(key.size(), 32);
        QVERIFY2(told.contains(QStringLiteral("pruefen.php?schluessel=") + key), qPrintable(told));
        // Cleared so that the message counts of the later export start from zero.
        dialogs.messages.clear();
        // The command line writes the same folder; into a folder with that
        // configuration it keeps the key.
        const QString cliFolder = home->filePath(QStringLiteral("cli"));
        QVERIFY(QDir().mkpath(cliFolder));
        // The configuration goes into the command line's folder first, so it keeps the same key
        // and every file can match byte for byte.
        writeFileAsIsForTest(QDir(cliFolder).filePath(QStringLiteral("formmailer-config.php")), config);
        QProcess cli;
        cli.start(QStringLiteral(QUORVANT_CLI),
                  {QStringLiteral("--home"), folders.program, QStringLiteral("mailer"), project, QStringLiteral("-o"),
                   cliFolder});
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 0);
        // Every file the mailer export writes for "kontakt.html" must be identical in both
        // folders.
        for (const QString &f : mailerExportFiles(QStringLiteral("kontakt.html")))
            QVERIFY2(fileBytes(QDir(folder).filePath(f)) == fileBytes(QDir(cliFolder).filePath(f)), qPrintable(f));
        // The page sends to the mailer script beside it, by a relative address.
        QVERIFY(fileBytes(QDir(folder).filePath(QStringLiteral("kontakt.html"))).contains("action=\"formmailer.php\""));
        // The status bar also names the folder.
        QVERIFY(window->statusBar()->currentMessage().contains(QDir::toNativeSeparators(folder)));

        // The settings now name the scripts beside the page, as one step
        // that can be undone; the error page no longer says the form
        // delivers nothing.
        QCOMPARE(control<QComboBox>("ed_action")->currentText(), selfHostedMailerScript());
        // The captcha address now names the script beside the page too. After that the checks pass
        // and the form replaces the error page.
        QCOMPARE(control<QComboBox>("cmb_url_captcha")->currentText(), selfHostedCaptchaScript());
        QTRY_COMPARE_WITH_TIMEOUT(browserTitle(), QStringLiteral("Kontakt"), test::PageLoadTimeout);
        // One undo gives the mailer address its default again.
        control<QAction>("act_undo")->trigger();
        QCOMPARE(control<QComboBox>("ed_action")->currentText(), defaultMailerUrl());

        // A second export asks before it replaces the files; "Nein" keeps them.
        writeFileAsIsForTest(QDir(folder).filePath(QStringLiteral("captcha.php")), "mine");
        dialogs.folders = {folder};
        // The answer "No": the one message is that question, it names captcha.php, and the user's
        // file keeps its bytes.
        dialogs.answers = {QMessageBox::No};
        control<QAction>("act_export_mailer")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("captcha.php")));
        QCOMPARE(fileBytes(QDir(folder).filePath(QStringLiteral("captcha.php"))), QByteArray("mine"));
    }

    void mailerExportOfAMailFormAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
    }
    // A form sent by mail cannot go with the mailer, so the export asks first. "No" writes nothing
    // and keeps the method; "Yes" switches to OwnPhp and exports, followed by the information box.
    void mailerExportOfAMailFormAsksFirst()
    {
        QFETCH(int, answer);
        const QString project = writeProject(QStringLiteral("post.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::Email);
            doc.settings.setText(Setting::ed_empfaenger, QStringLiteral("info@beispiel.de"));
            doc.settings.setNumber(Setting::rad_action, int(ProcessingMethod::Mail));
        });
        start(project);
        const QString folder = home->filePath(QStringLiteral("web"));
        dialogs.folders = {folder};
        dialogs.answers = {QMessageBox::StandardButton(answer)};
        control<QAction>("act_export_mailer")->trigger();
        const bool yes = answer == QMessageBox::Yes;
        // Switched over and exported, the box that names what was written
        // follows the question.
        QCOMPARE(dialogs.messages.size(), yes ? 2 : 1);
        // The question always comes first.
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Question);
        if (yes) {
            QCOMPARE(dialogs.messages[1].icon, QMessageBox::Information);
            QVERIFY(dialogs.messages[1].text.contains(QStringLiteral("post.html")));
        }
        // The page exists only after "Yes".
        QCOMPARE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("post.html"))), yes);
        QCOMPARE(control<QComboBox>("cmb_action")->currentIndex(),
                 yes ? int(ProcessingMethod::OwnPhp) : int(ProcessingMethod::Mail));
    }

    // A new document has no recipient: the export stops with one critical message naming it and
    // does not even create the folder.
    void mailerExportWithoutRecipientSaysWhatIsMissing()
    {
        start();
        const QString folder = home->filePath(QStringLiteral("web"));
        dialogs.folders = {folder};
        window->findChild<QAction *>(QStringLiteral("act_export_mailer"))->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        QVERIFY(dialogs.messages[0].text.contains(QStringLiteral("Empfänger")));
        QVERIFY(!QFileInfo::exists(folder));
    }

    // Only the maker's form mailer insists on a captcha; a form for the one
    // beside the page exports without a word, whichever PHP method names it.
    void exportWithoutCaptchaWarnsAndStillExports_data()
    {
        // Each row gives a method, a mailer address and whether the captcha warning must come.
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("warned");
        // The maker's method with the maker's address warns.
        QTest::newRow("maker's mailer") << int(ProcessingMethod::HostedPhp) << "https://mailer.velmora.de/form.php"
                                        << true;
        // The same method with the script beside the page does not warn, so the warning goes by
        // the address and not by the method alone.
        QTest::newRow("maker's method, own mailer")
            << int(ProcessingMethod::HostedPhp) << selfHostedMailerScript() << false;
        QTest::newRow("own mailer") << int(ProcessingMethod::OwnPhp) << selfHostedMailerScript() << false;
    }
    void exportWithoutCaptchaWarnsAndStillExports()
    {
        QFETCH(int, method);
        QFETCH(QString, address);
        QFETCH(bool, warned);
        start();
        control<QComboBox>("cmb_action")->setCurrentIndex(method);
        typeInto("ed_action", address);
        const QString target = home->filePath(QStringLiteral("ohne.html"));
        dialogs.saveFiles = {target};
        // The page is exported with no captcha field; the export goes on after the warning.
        window->exportPageCommand();
        QCOMPARE(dialogs.messages.size(), warned ? 1 : 0);
        // The warning text is compared as a whole.
        if (warned)
            QCOMPARE(dialogs.messages[0].text,
                     QStringLiteral("Achtung, Sie haben kein Captcha im Formular platziert!\n"
                                    "Bitte fügen Sie dem Formular ein Captcha hinzu!\n"
                                    "Der Formmailer von Velmora verarbeitet ausschließlich Formular, die ein Captcha "
                                    "beinhalten."));
        // A new form is accessible: the page starts with its doctype.
        QVERIFY(fileBytes(target).startsWith("<!DOCTYPE html>\r\n<html lang=\"de\">\r\n"));
    }

    void cancelledExportWritesNothing()
    {
        // No file name is queued, so the save dialog opens once and gives nothing. Then no page is
        // generated, the current page stays, and no message comes.
        start();
        pages()->setCurrentIndex(MainWindow::Fields);
        window->fieldsPage()->presetCommand(Preset::Captcha);
        const int before = generations();
        window->exportPageCommand();
        QCOMPARE(dialogs.saveDialogs, 1);
        QCOMPARE(generations(), before);
        QCOMPARE(pages()->currentIndex(), int(MainWindow::Fields));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void failedExportKeepsTheOldFileAndSaysSo()
    {
        const QString folder = home->filePath(QStringLiteral("gesperrt"));
        // The folder must exist before the old file is written into it.
        ReadOnlyFolder locked(folder);
        const QString target = folder + QStringLiteral("/kontakt.html");
        {
            QFile f(target);
            // Written before lock(), while the folder still takes new files.
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alte Seite\r\n");
        }
        // Where no folder can be made read-only, the test is skipped instead of failing.
        if (!locked.lock())
            QSKIP("no way to make a folder read-only here");
        start();
        // A captcha field keeps the captcha warning away, so the only message is the error.
        window->fieldsPage()->presetCommand(Preset::Captcha);
        dialogs.saveFiles = {target};
        window->exportPageCommand();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        // The exact error text for the file that could not be created; the old page keeps its
        // bytes.
        QCOMPARE(dialogs.messages[0].text, fileCreateError(target));
        QCOMPARE(fileBytes(target), QByteArray("alte Seite\r\n"));
    }

    void codeExportHoldsTheCommandLinePartsAndCopiesThem_data()
    {
        // Whether the first field is required; only then does the head of the code hold the script
        // chkFormular.
        QTest::addColumn<bool>("required");
        QTest::newRow("no required field") << false;
        QTest::newRow("a required field") << true;
    }

    void codeExportHoldsTheCommandLinePartsAndCopiesThem()
    {
        QFETCH(bool, required);
        const QString project = writeProject(QStringLiteral("teile.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::Email);
            addPreset(doc.fields, Preset::Remarks);
            // A required field is stored as "-1", an optional one as "0".
            doc.fields[0].setCell(Required, required ? QStringLiteral("-1") : QStringLiteral("0"));
        });
        start(project);
        ExportDialog *dialog = window->windows().exportForm;
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("Texport_form"));
        // The click below opens the dialog modally and returns only when it closes, so the checks
        // run from this queued call inside the dialog's own event loop. The clipboard after each
        // copy button is kept as a property of the dialog for the comparisons after it has closed.
        QTimer::singleShot(0, dialog, [dialog] {
            QVERIFY(dialog->isModal());
            QVERIFY(dialog->windowState().testFlag(Qt::WindowMaximized));
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Formular-Export – Tabellen-Layout"));
            dialog->findChild<QPushButton *>(QStringLiteral("btn_copy_form_head"))->click();
            const QString head = QGuiApplication::clipboard()->text();
            dialog->findChild<QPushButton *>(QStringLiteral("btn_copy_form_body"))->click();
            dialog->setProperty("copiedHead", head);
            dialog->setProperty("copiedBody", QGuiApplication::clipboard()->text());
            dialog->findChild<QPushButton *>(QStringLiteral("btn_close"))->click();
        });
        control<QToolButton>("btn_exp_form")->click();
        // The close button has hidden the dialog.
        QVERIFY(!dialog->isVisible());

        // For head and body, the command line prints the part on standard output in Windows-1252.
        for (const char *part : {"--head", "--body"}) {
            QProcess cli;
            cli.start(
                QStringLiteral(QUORVANT_CLI),
                {QStringLiteral("--home"), folders.program, QStringLiteral("export"), project, QLatin1String(part)});
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 0);
            const QString expected = decodeWindows1252(cli.readAllStandardOutput());
            const QString copied
                = dialog->property(qstrcmp(part, "--head") == 0 ? "copiedHead" : "copiedBody").toString();
            // The copied text equals the command line's output as it is, line endings included.
            QCOMPARE(copied, expected);
            const QString shown = qstrcmp(part, "--head") == 0 ? dialog->headText() : dialog->bodyText();
            // The editor shows the same text with line feeds only and without the last line break,
            // so one is added to the shown text and CR LF is turned into LF before the comparison.
            QCOMPARE(shown + QStringLiteral("\n"),
                     QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        }
        // The check script is in the head only when a field is required.
        QCOMPARE(dialog->headText().contains(QStringLiteral("chkFormular")), required);
    }

    void codeExportIsRebuiltAtEveryShow()
    {
        start();
        ExportDialog *dialog = window->windows().exportForm;
        // Closes the dialog as soon as its loop runs, so exportCodeCommand returns.
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        window->exportCodeCommand();
        QVERIFY(dialog->bodyText().contains(QStringLiteral("name=\"Kontakt\"")));
        auto *editor = dialog->findChild<QsciScintilla *>(QStringLiteral("SynBodyLines"));
        // A hand edit in the body editor; the next show builds the text again from the document,
        // with the new form name and without the edit.
        editor->setText(QStringLiteral("von Hand geändert"));
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("ed_formname", QStringLiteral("Anfrage"));
        QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        window->exportCodeCommand();
        QVERIFY(dialog->bodyText().contains(QStringLiteral("name=\"Anfrage\"")));
        QVERIFY(!dialog->bodyText().contains(QStringLiteral("von Hand")));
    }

    void ctrlXOutsideATextInputOpensTheCodeExport()
    {
        start();
        ExportDialog *dialog = window->windows().exportForm;
        bool shown = false;
        // Notes whether the dialog is visible when its loop first runs, then closes it.
        QTimer::singleShot(0, dialog, [&] {
            shown = dialog->isVisible();
            dialog->reject();
        });
        pages()->setCurrentIndex(MainWindow::Fields);
        // The field grid takes the key, and it is not a text input, so Ctrl+X opens the code
        // export instead of cutting text.
        control<QWidget>("StringGrid1")->setFocus();
        QTest::keyClick(control<QWidget>("StringGrid1"), Qt::Key_X, Qt::ControlModifier);
        QVERIFY(shown);
    }
};

// Creates the application and runs the tests of TestChecksExport.
QUORVANT_GUI_TEST_MAIN(TestChecksExport)
#include "tst_checksexport.moc"
