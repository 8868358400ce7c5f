// The dialogs of the main window say what they are about: the export names
// the layout it writes and confirms the file, the save and folder dialogs
// start at the project with its name, the questions name the file and the
// field, and Ctrl+X cuts only where there is text to cut.

#include "guitestsupport.h"

#include "base/messages.h"
#include "dialogs/exportdialog.h"
#include "document/fieldlistedit.h"
#include "session/documentcontroller.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

using namespace quorvant;

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares unequal to any written page.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// HOME and the desktop's folder settings of a user of the test's own, with
// or without a documents folder; the real ones come back at the end.
class OwnHomeFolder
{
public:
    // The environment is switched in the constructor body, after m_dir exists. m_hadConfig tells a
    // variable that was set empty apart from one that was never set, so the destructor can unset
    // it instead of leaving it empty.
    explicit OwnHomeFolder(bool withDocuments)
        : m_home(qgetenv("HOME")), m_config(qgetenv("XDG_CONFIG_HOME")),
          m_hadConfig(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral(".config")).toLocal8Bit());
        if (withDocuments)
            QDir(m_dir.path()).mkpath(QStringLiteral("Documents"));
    }
    // The destructor body runs before the members are destroyed, so HOME points back to the real
    // folder before the temporary folder is removed.
    ~OwnHomeFolder()
    {
        qputenv("HOME", m_home);
        if (m_hadConfig)
            qputenv("XDG_CONFIG_HOME", m_config);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    QString path() const { return m_dir.path(); }

private:
    // Declared first, so it is created before the saved values and the constructor body can
    // already use its path.
    QTemporaryDir m_dir;
    QByteArray m_home;
    QByteArray m_config;
    bool m_hadConfig;
};

} // namespace

class TestDialogs : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    QAction *action(const char *name) { return control<QAction>(name); }

    // A project with a first name, an email and a captcha field, so the exported page has a
    // captcha for both layouts to lay out.
    QString projectWithCaptcha(const QString &name)
    {
        return writeProject(name, [](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Email);
            addPreset(doc.fields, Preset::Captcha);
        });
    }

    // The old output is removed first, so a stale page from an earlier row cannot pass for the
    // tool's output. A run that takes longer than 60 seconds or exits with a nonzero code gives an
    // empty array, which differs from any written export.
    QByteArray cliPage(const QString &command, const QString &project)
    {
        const QString out = home->filePath(QStringLiteral("cli.html"));
        QFile::remove(out);
        QProcess cli;
        cli.start(QStringLiteral(QUORVANT_CLI),
                  {QStringLiteral("--home"), folders.program, command, project, QStringLiteral("-o"), out});
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            return QByteArray();
        return fileBytes(out);
    }

    // One undoable change of the title through the document controller, labelled "test", so the
    // window counts as modified.
    void changeTitle(const QString &title)
    {
        window->documentController().changeSettings(QStringLiteral("test"), {Setting::ed_title},
                                                    [&](FormSettings &s) { s.setText(Setting::ed_title, title); });
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void exportNamesItsLayoutAndConfirmsTheFile_data()
    {
        QTest::addColumn<bool>("positioned");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("cliCommand");
        QTest::newRow("table") << false << "Exportieren als HTML-Datei – Tabellen-Layout"
                               << "Seite im Tabellen-Layout exportiert nach %1"
                               << "page";
        QTest::newRow("positioned") << true << "Exportieren als HTML-Datei – positioniertes Layout"
                                    << "Seite im positionierten Layout exportiert nach %1"
                                    << "positioned";
    }

    // Each row picks the layout, the expected dialog caption and status text, and the command-line
    // command whose page must equal the exported file byte for byte.
    void exportNamesItsLayoutAndConfirmsTheFile()
    {
        QFETCH(bool, positioned);
        QFETCH(QString, title);
        QFETCH(QString, status);
        QFETCH(QString, cliCommand);
        const QString project = projectWithCaptcha(QStringLiteral("kontakt.qvt"));
        start(project);
        pages()->setCurrentIndex(MainWindow::Preview);
        // The positioned layout, then the table again: the export follows
        // the layout chosen last.
        control<QComboBox>("cmb_layout")->setCurrentIndex(1);
        // Index 1 is the positioned layout. The check waits until the regenerated page has the
        // "kasten" class, so switching back to the table is the later choice and not one that
        // arrives before it.
        QTRY_VERIFY(window->regeneration().lastPage().join(u'\n').contains(QStringLiteral("class=\"kasten\"")));
        if (!positioned)
            control<QComboBox>("cmb_layout")->setCurrentIndex(0);
        // The positioned preview stores the arrangement: saved, the
        // command-line tool builds the same page.
        QVERIFY(window->saveCommand());

        const QString target = home->filePath(QStringLiteral("web/seite.html"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // The scripted dialogs answer the one save dialog with this target. Its folder is made
        // beforehand, so the write can succeed.
        dialogs.saveFiles = {target};
        control<QToolButton>("btn_saveas_html")->click();
        QCOMPARE(dialogs.saveDialogsOpened.size(), 1);
        QCOMPARE(dialogs.saveDialogsOpened[0].caption, title);
        QVERIFY(dialogs.messages.isEmpty());
        // The status text shows the path with native separators, so the expected text converts it
        // the same way.
        QCOMPARE(window->statusBar()->currentMessage(), status.arg(QDir::toNativeSeparators(target)));
        // What the export writes is the page of that layout, as ever.
        const QByteArray written = fileBytes(target);
        // An empty file must fail here, since cliPage also gives an empty array when the tool
        // fails.
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, cliPage(cliCommand, project));
    }

    // The same export through the menu action, after the English language action, checks that the
    // caption and the status text are translated.
    void exportTitleAndStatusInEnglish()
    {
        start(projectWithCaptcha(QStringLiteral("kontakt.qvt")));
        action("act_english")->trigger();
        const QString target = home->filePath(QStringLiteral("page.html"));
        dialogs.saveFiles = {target};
        action("act_export_html")->trigger();
        QCOMPARE(dialogs.saveDialogsOpened.value(0).caption, QStringLiteral("Export as HTML file – table layout"));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Page in table layout exported to %1").arg(QDir::toNativeSeparators(target)));
        // Back to German, the language the other tests' expected texts are in.
        action("act_german")->trigger();
    }

    // The "fehlt" folder is never created, so writing the page fails. That gives exactly one
    // critical message and leaves the status bar empty, without a success message.
    void failedExportConfirmsNothing()
    {
        start(projectWithCaptcha(QStringLiteral("kontakt.qvt")));
        dialogs.saveFiles = {home->filePath(QStringLiteral("fehlt/seite.html"))};
        action("act_export_html")->trigger();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Critical);
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    // The linked style sheet is refused (no ".css" file): the page is
    // written, and the export says the style sheet did not come along.
    void exportTellsAStyleSheetLeftBehind()
    {
        const QString notCss = home->filePath(QStringLiteral("geheim.txt"));
        {
            QFile f(notCss);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("geheim\n");
        }
        start(writeProject(QStringLiteral("kontakt.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::Captcha);
            doc.settings.setNumber(Setting::rad_use_css_type, 2);
            doc.settings.setText(Setting::ed_ext_css_path, notCss);
        }));
        // The messages shown while the window started are dropped, so the checks below see only
        // what the export itself reports.
        dialogs.messages.clear();
        const QString target = home->filePath(QStringLiteral("web/seite.html"));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        dialogs.saveFiles = {target};
        action("act_export_html")->trigger();
        QVERIFY(QFileInfo::exists(target));
        // The refused file must not appear next to the exported page.
        QVERIFY(!QFileInfo::exists(home->filePath(QStringLiteral("web/geheim.txt"))));
        // The page rebuilt for the export tells it for the preview first.
        QVERIFY(!dialogs.messages.isEmpty());
        QCOMPARE(dialogs.messages.constLast().icon, QMessageBox::Warning);
        QCOMPARE(dialogs.messages.constLast().text,
                 QStringLiteral("Die Seite ist nach %1 exportiert, ihr Stylesheet aber nicht:\n")
                         .arg(QDir::toNativeSeparators(target))
                     + styleSheetRefusedError(notCss));
    }

    // One row for each command and starting situation. The data columns give the expected proposed
    // name for each row.
    void fileDialogsStartAtTheProjectWithItsName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind"); // "saved", "new, documents", "new, home"
        QTest::addColumn<QString>("name"); // proposed; empty for a folder dialog
        const struct
        {
            const char *command;
            const char *saved;
            const char *unnamed;
        } commands[] = {
            {"act_save_as", "kontakt.qvt", "unbenannt.qvt"},
            {"act_save", nullptr, "unbenannt.qvt"},
            {"act_export_html", "kontakt.html", "unbenannt.html"},
            {"act_export_mailer", "", ""},
        };
        // Four commands times three kinds would be twelve rows. act_save has no saved row, which
        // leaves eleven. A null saved name skips the row, while an empty name keeps it and makes
        // the row expect a folder dialog.
        for (const auto &c : commands) {
            for (const char *kind : {"saved", "new, documents", "new, home"}) {
                const bool saved = QLatin1String(kind) == QLatin1String("saved");
                if (saved && !c.saved)
                    continue; // "Speichern" of a saved project asks nothing
                QTest::addRow("%s, %s", c.command, kind) << QString::fromLatin1(c.command) << QString::fromLatin1(kind)
                                                         << QString::fromUtf8(saved ? c.saved : c.unnamed);
            }
        }
    }

    // OwnHomeFolder gives a new form a home folder with or without Documents. The check is that
    // the dialog starts in that folder, or in the saved project's folder, with the proposed name
    // appended for a save dialog.
    void fileDialogsStartAtTheProjectWithItsName()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, name);
        // The object lives until the end of the test, so the dialog opened below sees the test's
        // own HOME.
        OwnHomeFolder user(kind == QLatin1String("new, documents"));
        QString folder;
        if (kind == QLatin1String("saved")) {
            QVERIFY(QDir(home->path()).mkpath(QStringLiteral("projekte")));
            const QString project = projectWithCaptcha(QStringLiteral("projekte/kontakt.qvt"));
            start(project);
            folder = QFileInfo(project).absolutePath();
        } else {
            start();
            folder = kind == QLatin1String("new, documents") ? user.path() + QStringLiteral("/Documents") : user.path();
        }
        // The form mailer asks first whether to switch a form sent by mail.
        if (command == QLatin1String("act_export_mailer"))
            dialogs.answers = {QMessageBox::Yes};
        // The command is cancelled in its dialog.
        window->findChild<QAction *>(command)->trigger();
        if (name.isEmpty()) {
            QCOMPARE(dialogs.folderDialogsOpened.size(), 1);
            // A folder dialog gets only the folder, with no name appended.
            QCOMPARE(dialogs.folderDialogsOpened[0].start, folder);
        } else {
            QCOMPARE(dialogs.saveDialogsOpened.size(), 1);
            // For example, a saved project in "projekte" starts act_export_html at
            // ".../projekte/kontakt.html".
            QCOMPARE(dialogs.saveDialogsOpened[0].start, folder + u'/' + name);
        }
    }

    // The real save dialog opens in the project's folder with the name in
    // its name field.
    void saveDialogShowsTheProposedName()
    {
        QVERIFY(QDir(home->path()).mkpath(QStringLiteral("projekte")));
        const QString project = projectWithCaptcha(QStringLiteral("projekte/anfrage.qvt"));
        start(project);
        // Without a dialog service the window opens the real file dialog, which withModal catches
        // and reads before rejecting it.
        setDialogService(nullptr);
        QString folder, typed;
        const bool shown = test::withModal<QFileDialog>(
            [this] { action("act_save_as")->trigger(); },
            [&](QFileDialog *d) {
                folder = d->directory().absolutePath();
                // The name field is looked up by its object name. If it is not found, typed stays
                // empty and the comparison below fails.
                if (auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    typed = edit->text();
                d->reject();
            });
        // The scripted service is put back before the checks, so a failing check still leaves it
        // in place for the rest of the test and for teardown.
        setDialogService(&dialogs);
        QVERIFY(shown);
        QCOMPARE(folder, QFileInfo(project).absolutePath());
        QCOMPARE(typed, QStringLiteral("anfrage.qvt"));
    }

    void closeQuestionNamesTheFile_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("question");
        // Nothing to save: the window closes without a question.
        QTest::newRow("new form") << false << false << QString();
        QTest::newRow("new form, changed") << false << true << "Änderungen an \"unbenannt.qvt\" speichern?";
        QTest::newRow("project") << true << false << QString();
        QTest::newRow("project, changed") << true << true << "Änderungen an \"kontakt.qvt\" speichern?";
    }

    // A Cancel answer is prepared for every row. Only the rows with a question consume it: close()
    // then returns false and the window stays visible.
    void closeQuestionNamesTheFile()
    {
        QFETCH(bool, saved);
        QFETCH(bool, changed);
        QFETCH(QString, question);
        // An empty path starts the window with a new, unnamed form, which the question calls
        // "unbenannt.qvt".
        start(saved ? projectWithCaptcha(QStringLiteral("kontakt.qvt")) : QString());
        if (changed)
            changeTitle(QStringLiteral("Anders"));
        QCOMPARE(window->isWindowModified(), changed);
        dialogs.answers = {QMessageBox::Cancel};
        if (question.isEmpty()) {
            QVERIFY(window->close());
            QVERIFY(dialogs.messages.isEmpty());
            return;
        }
        QVERIFY(!window->close());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].icon, QMessageBox::Question);
        QCOMPARE(dialogs.messages[0].text, question);
        QVERIFY(window->isVisible());
    }

    void replacingAsksOnlyAfterChanges_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("changed");
        for (const char *command : {"new", "open", "recent"}) {
            QTest::addRow("%s, unchanged", command) << QString::fromLatin1(command) << false;
            QTest::addRow("%s, changed", command) << QString::fromLatin1(command) << true;
        }
    }

    // Each of new, open and recent replaces erstes.qvt. A changed document is asked about once and
    // the "No" answer discards the change. An unchanged document is replaced without any message.
    void replacingAsksOnlyAfterChanges()
    {
        QFETCH(QString, command);
        QFETCH(bool, changed);
        const QString first = projectWithCaptcha(QStringLiteral("erstes.qvt"));
        const QString second = projectWithCaptcha(QStringLiteral("zweites.qvt"));
        start(first);
        if (changed)
            changeTitle(QStringLiteral("Anders"));
        dialogs.answers = {QMessageBox::No};
        // Only the open command takes the file from the scripted open dialog; openRecent is given
        // the path directly.
        dialogs.openFiles = {second};
        if (command == QLatin1String("new"))
            window->newCommand();
        else if (command == QLatin1String("open"))
            window->openCommand();
        else
            window->openRecent(second);
        if (changed) {
            QCOMPARE(dialogs.messages.size(), 1);
            QCOMPARE(dialogs.messages[0].text, QStringLiteral("Änderungen an \"erstes.qvt\" speichern?"));
        } else {
            QCOMPARE(dialogs.messages.size(), 0);
        }
        // Answered "Nein" or not asked: the document was replaced.
        QCOMPARE(window->document().currentFileName, command == QLatin1String("new") ? QString() : second);
    }

    // The real box: the field's name as it is, never read as markup.
    void deleteQuestionNamesTheField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Vorname";
        QTest::newRow("markup") << "<b>fett</b>";
    }

    // The real message box is used, so its text format can be read. Clicking No must leave the
    // field in place under the same name.
    void deleteQuestionNamesTheField()
    {
        QFETCH(QString, name);
        start(writeProject(QStringLiteral("felder.qvt"), [&](FormDocument &doc) {
            addPreset(doc.fields, Preset::Email);
            addPreset(doc.fields, Preset::FirstName);
            // Slot 1 holds the first-name preset, whose name is replaced by the row's name. Row 1
            // of the grid is selected below for deletion.
            doc.fields[1][FieldName] = name;
        }));
        pages()->setCurrentIndex(MainWindow::Fields);
        control<QTableWidget>("StringGrid1")->setCurrentCell(1, 1);
        setDialogService(nullptr);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        const bool asked = test::withModal<QMessageBox>([this] { control<QPushButton>("btn_delete_line")->click(); },
                                                        [&](QMessageBox *box) {
                                                            text = box->text();
                                                            format = box->textFormat();
                                                            box->button(QMessageBox::No)->click();
                                                        });
        setDialogService(&dialogs);
        QVERIFY(asked);
        QCOMPARE(text, QStringLiteral("Wollen Sie das Formularfeld \"%1\" wirklich löschen?").arg(name));
        // PlainText keeps "<b>fett</b>" from being shown as bold text, so the question names the
        // field literally.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(window->document().fields[1].name(), name);
    }

    // Two rows for each of four kinds of input. The input is named by its object name and opened
    // on the page listed with it.
    void ctrlXCutsASelectionAndElseOpensTheCodeExport_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("selected");
        const struct
        {
            const char *input;
            MainWindow::Page page;
        } inputs[] = {
            {"ed_title", MainWindow::Design},         // line edit
            {"ed_annotation", MainWindow::Design},    // text edit
            {"cmb_empfaenger", MainWindow::Settings}, // editable combo box
            {"mem_head", MainWindow::Source},         // code editor
        };
        for (const auto &i : inputs) {
            QTest::addRow("%s, selected", i.input) << QString::fromLatin1(i.input) << int(i.page) << true;
            QTest::addRow("%s, nothing selected", i.input) << QString::fromLatin1(i.input) << int(i.page) << false;
        }
    }

    // Ctrl+X in an input with a selection cuts that selection into the clipboard. With nothing
    // selected it opens the code export dialog, and the text and clipboard stay unchanged.
    void ctrlXCutsASelectionAndElseOpensTheCodeExport()
    {
        QFETCH(QString, input);
        QFETCH(int, page);
        QFETCH(bool, selected);
        start();
        pages()->setCurrentIndex(page);
        // The code editor is used with chk_use_ownhtml checked, so the box is clicked only when it
        // is still unchecked.
        if (input == QLatin1String("mem_head") && !control<QCheckBox>("chk_use_ownhtml")->isChecked())
            control<QCheckBox>("chk_use_ownhtml")->click();
        QWidget *widget = window->findChild<QWidget *>(input);
        QVERIFY(widget);
        const QString text = QStringLiteral("Hallo Welt");
        // Filled, the cursor at the end; "Welt" selected where the row says.
        std::function<QString()> current;
        // In "Hallo Welt", position 6 with length 4 selects "Welt", so a cut leaves "Hallo " (with
        // its space) and puts "Welt" on the clipboard.
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setText(text);
            if (selected)
                edit->setSelection(6, 4);
            current = [edit] { return edit->text(); };
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            plain->setPlainText(text);
            QTextCursor cursor = plain->textCursor();
            // The cursor is at 10, the end of the text. Moving to 6 with KeepAnchor keeps the
            // anchor at 10, which selects "Welt" backwards and leaves the cursor at the end, as in
            // the other inputs.
            cursor.movePosition(QTextCursor::End);
            if (selected)
                cursor.setPosition(6, QTextCursor::KeepAnchor);
            plain->setTextCursor(cursor);
            current = [plain] { return plain->toPlainText(); };
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            combo->setEditText(text);
            if (selected)
                combo->lineEdit()->setSelection(6, 4);
            current = [combo] { return combo->currentText(); };
        } else if (auto *code = qobject_cast<QsciScintilla *>(widget)) {
            code->setText(text);
            code->setCursorPosition(0, 10);
            if (selected)
                code->setSelection(0, 6, 0, 10);
            current = [code] { return code->text(); };
        }
        // An empty function means the widget matched none of the four kinds, and the row fails
        // here instead of at the call below.
        QVERIFY(current);
        widget->setFocus();
        // The key goes to the focused widget only after focus has actually arrived, which can
        // happen after setFocus returns.
        QTRY_COMPARE(QApplication::focusWidget(), widget);
        // Cleared first, so the empty clipboard expected after an unselected Ctrl+X is not left
        // over from elsewhere.
        QGuiApplication::clipboard()->clear();

        // withModal reports whether an ExportDialog came up during the key click, and rejects it
        // so the test goes on.
        const bool exportShown
            = test::withModal<ExportDialog>([widget] { QTest::keyClick(widget, Qt::Key_X, Qt::ControlModifier); },
                                            [](ExportDialog *d) { d->reject(); });
        QCOMPARE(exportShown, !selected);
        QCOMPARE(current(), selected ? QStringLiteral("Hallo ") : text);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected ? QStringLiteral("Welt") : QString());
    }

    // A password shows no text to cut: Ctrl+X is the code export there.
    void ctrlXInAPasswordOpensTheCodeExport()
    {
        start();
        // Even with all of the text selected, a password field must not cut. The text must stay as
        // it is, and the export dialog must open.
        auto *edit = control<QLineEdit>("ed_title");
        edit->setEchoMode(QLineEdit::Password);
        edit->setText(QStringLiteral("geheim"));
        edit->selectAll();
        edit->setFocus();
        QVERIFY(test::withModal<ExportDialog>([edit] { QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier); },
                                              [](ExportDialog *d) { d->reject(); }));
        QCOMPARE(edit->text(), QStringLiteral("geheim"));
    }
};

QUORVANT_GUI_TEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
