/*
 * Tests how the main window behaves while a document is edited and replaced. They cover undo and
 * redo names and steps, the unsaved mark in the title, the save questions before a document is
 * replaced or a file is overwritten, the recovery copy across a restart, and where the permanent
 * preview is placed. Each test starts a fresh window through the fixture. Changes are made the way
 * a user makes them: key clicks into the inputs, grid commands and drops. The document is compared
 * through the bytes of its project file, so an undone change must restore every field and setting.
 * Restarts are made by resetting the window and calling start again, which puts the recovery and
 * placement code between two windows.
 */
#include "guitestsupport.h"

#include "base/messages.h"
#include "dialogs/aboutbox.h"
#include "dialogs/fieldeditordialog.h"
#include "document/fieldlistedit.h"
#include "document/settingstable.h"
#include "pages/fieldgrid.h"
#include "pages/fieldspage.h"
#include "preview/previewwindows.h"
#include "preview/regeneration.h"
#include "program/appsettings.h"
#include "session/documenthistory.h"
#include "session/recoverykeeper.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QUndoStack>

using namespace quorvant;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills five one-line input fields A to E, each in the first free slot at that moment, so they
// take consecutive slots in order. Each lookup is dereferenced directly, so the document must have
// five free slots.
void fillFields(FormDocument &doc)
{
    for (const char *name : {"A", "B", "C", "D", "E"}) {
        const int slot = *doc.fields.firstFreeSlot();
        doc.fields[slot].setCell(FieldName, QLatin1String(name));
        doc.fields[slot].setCell(LabelText, QLatin1String(name) + QStringLiteral(" Beschriftung"));
        doc.fields[slot].setCell(TypeName, QStringLiteral("Eingabefeld (einzeilig)"));
        doc.fields[slot].setCell(TypeCode, QStringLiteral("0"));
    }
}

} // namespace

class TestEditorHabits : public QObject, public test::ProgramFixture
{
    Q_OBJECT

    void typeInto(const char *name, const QString &text)
    {
        // Focus first, then the cursor to the end without a selection, so the key clicks append to
        // the present text and pass through the same editing path as a user's typing.
        auto *edit = control<QLineEdit>(name);
        edit->setFocus();
        edit->end(false);
        QTest::keyClicks(edit, text);
    }

    // Names of the leading run of occupied slots. It stops at the first free slot, so it gives the
    // order of the fields as the grid shows them.
    QStringList fieldNames()
    {
        QStringList names;
        for (int slot = 0; slot < SlotCount && window->document().fields[slot].isOccupied(); ++slot)
            names << window->document().fields[slot].cell(FieldName);
        return names;
    }

    // The document as the project file holds it.
    QByteArray savedBytes()
    {
        // Written with version "1.0.0" each time, so two calls on an equal document give equal
        // bytes. A write failure stops the whole test run, not just this test.
        const QString path = home->filePath(QStringLiteral("stand.qvt"));
        Failure error;
        if (!writeProjectFile(path, window->document(), QStringLiteral("1.0.0"), &error))
            qFatal("cannot write %s", qPrintable(path));
        return fileBytes(path);
    }

private slots:
    // Undo and redo name their step in the menu and say in the status bar
    // what they did: the step may be on a page the user does not see.
    void undoNamesTheStepItTakesBack()
    {
        start();
        auto *undo = window->findChild<QAction *>(QStringLiteral("act_undo"));
        auto *redo = window->findChild<QAction *>(QStringLiteral("act_redo"));
        auto *status = window->findChild<QStatusBar *>(QStringLiteral("statusb"));
        QCOMPARE(undo->text(), QStringLiteral("&Rückgängig"));
        // The label "Feld löschen" is only the text of the step, even though the change empties
        // the title. The Design page is shown before the undo, so the status message is checked on
        // a different page from the one in use.
        window->documentController().changeSettings(QStringLiteral("Feld löschen"), {Setting::ed_title},
                                                    [](FormSettings &s) { s.setText(Setting::ed_title, QString()); });
        QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Feld löschen"));
        pages()->setCurrentIndex(MainWindow::Design);
        undo->trigger();
        QCOMPARE(status->currentMessage(), QStringLiteral("Rückgängig gemacht: Feld löschen"));
        QCOMPARE(undo->text(), QStringLiteral("&Rückgängig"));
        QCOMPARE(redo->text(), QStringLiteral("&Wiederholen: Feld löschen"));
        redo->trigger();
        QCOMPARE(status->currentMessage(), QStringLiteral("Wiederholt: Feld löschen"));
    }

    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void aChangeMarksTheTitleAndSavingClearsIt()
    {
        start();
        // "[*]" is Qt's placeholder for the unsaved mark in the window title. It is shown only
        // while the window is modified.
        QCOMPARE(window->windowTitle(), QStringLiteral("unbenannt.qvt[*]"));
        QVERIFY(!window->isWindowModified());
        pages()->setCurrentIndex(MainWindow::Design);
        typeInto("ed_title", QStringLiteral("!"));
        QVERIFY(window->isWindowModified());

        const QString path = home->filePath(QStringLiteral("kontakt.qvt"));
        // The form has no file yet, so saving asks for a name, and the scripted dialog answers
        // with this path.
        dialogs.saveFiles = {path};
        QVERIFY(window->saveCommand());
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->windowTitle(), QStringLiteral("kontakt.qvt[*]"));
        // Page changes and rebuilds are no changes of the document.
        pages()->setCurrentIndex(MainWindow::Preview);
        QTRY_VERIFY(generations() > 0);
        QVERIFY(!window->isWindowModified());
    }

    void replacingAChangedDocumentAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("titleAfter");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Abbrechen keeps everything") << int(QMessageBox::Cancel) << "Kontaktformular anders" << false;
        QTest::newRow("Nein discards") << int(QMessageBox::No) << "Kontaktformular" << false;
        QTest::newRow("Ja saves") << int(QMessageBox::Yes) << "Kontaktformular" << true;
    }

    // Each row answers the question asked by the new command: Cancel keeps the typed title and the
    // unsaved mark, No gives a new form with the default title, and Yes first saves to the
    // scripted path and then starts a new form.
    void replacingAChangedDocumentAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, titleAfter);
        QFETCH(bool, saved);
        start();
        typeInto("ed_title", QStringLiteral(" anders"));
        const QString path = home->filePath(QStringLiteral("gefragt.qvt"));
        dialogs.answers = {QMessageBox::StandardButton(answer)};
        dialogs.saveFiles = {path};
        window->newCommand();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Änderungen an \"unbenannt.qvt\" speichern?"));
        QCOMPARE(control<QLineEdit>("ed_title")->text(), titleAfter);
        QCOMPARE(window->isWindowModified(), answer == QMessageBox::Cancel);
        QCOMPARE(QFile::exists(path), saved);
        if (saved) {
            FormDocument read;
            // The file is read back to check that the saved version holds the changed title, not
            // only that a file exists.
            readProjectFile(path, read);
            QCOMPARE(read.settings.text(Setting::ed_title), QStringLiteral("Kontaktformular anders"));
        }
    }

    void openingAskesOnlyAboutChanges()
    {
        const QString other = writeProject(QStringLiteral("anderes.qvt"), [](FormDocument &doc) {
            doc.settings.setText(Setting::ed_title, QStringLiteral("Anderes"));
        });
        start();
        dialogs.openFiles = {other};
        window->openCommand();
        QVERIFY(dialogs.messages.isEmpty()); // nothing changed: nothing to ask
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Anderes"));
        QCOMPARE(window->windowTitle(), QStringLiteral("anderes.qvt[*]"));

        typeInto("ed_title", QStringLiteral("!"));
        dialogs.answers = {QMessageBox::Cancel};
        // A changed document is asked about before a recent file replaces it. Cancel leaves the
        // typed "!" in place.
        window->openRecent(other);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Anderes!"));
    }

    void saveAsOverAnExistingFileAsks()
    {
        const QString path = home->filePath(QStringLiteral("vorhanden.qvt"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file exists beforehand with this known content, so "No" can be checked byte for
            // byte and "Yes" by the default title appearing in it.
            f.write("[Version]\r\nVersion=1.0.0\r\n");
        }
        start();
        dialogs.saveFiles = {path};
        dialogs.answers = {QMessageBox::No};
        QVERIFY(!window->saveAsCommand());
        // The question names the chosen path, and saveAsCommand returns false because nothing was
        // written.
        QCOMPARE(dialogs.overwriteQuestions, QStringList{path});
        QCOMPARE(fileBytes(path), QByteArray("[Version]\r\nVersion=1.0.0\r\n"));

        dialogs.saveFiles = {path};
        dialogs.answers = {QMessageBox::Yes};
        QVERIFY(window->saveAsCommand());
        QVERIFY(fileBytes(path).contains("Kontaktformular"));
    }

    void undoAndRedoRestoreTheDocument_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("delete") << "delete";
        QTest::newRow("move") << "move";
        QTest::newRow("preset") << "preset";
        QTest::newRow("edited field") << "edit";
        QTest::newRow("typed setting") << "type";
        QTest::newRow("drag") << "drag";
    }

    // Each row makes one kind of change on a project of fields A to E. It must make exactly one
    // undo step, which undo reverts to the saved bytes, and it must clear the unsaved mark when
    // undone. Redo must bring the same bytes back.
    void undoAndRedoRestoreTheDocument()
    {
        QFETCH(QString, change);
        const QString project = writeProject(QStringLiteral("felder.qvt"), fillFields);
        start(project);
        pages()->setCurrentIndex(MainWindow::Fields);
        FieldsPage *fields = window->fieldsPage();
        const QByteArray before = savedBytes();
        QVERIFY(!window->isWindowModified());

        if (change == QLatin1String("delete")) {
            fields->selectSlot(1);
            // The delete asks before it removes the field. "Yes" lets it go ahead.
            dialogs.answers = {QMessageBox::Yes};
            fields->deleteFieldCommand();
        } else if (change == QLatin1String("move")) {
            fields->selectSlot(2);
            fields->moveFieldUpCommand();
        } else if (change == QLatin1String("preset")) {
            fields->presetCommand(Preset::Captcha);
        } else if (change == QLatin1String("edit")) {
            FieldEditorDialog *editor = window->windows().fieldEditor;
            editor->startEdit(3);
            auto *label = editor->findChild<QLineEdit *>(QStringLiteral("ed_beschr"));
            QVERIFY(label);
            label->setText(QStringLiteral("Neu beschriftet"));
            QVERIFY(editor->acceptField());
        } else if (change == QLatin1String("type")) {
            pages()->setCurrentIndex(MainWindow::Design);
            typeInto("ed_title", QStringLiteral("xyz"));
        } else {
            auto *grid = control<FieldGrid>("StringGrid1");
            grid->setCurrentCell(4, 1);
            // Row 4 is E. Dropping 2 pixels below the top of row 1 puts E at slot 1, giving A, E,
            // B, C, D.
            grid->takeDrop(QPoint(5, grid->rowViewportPosition(1) + 2));
            QCOMPARE(fieldNames(), (QStringList{"A", "E", "B", "C", "D"}));
        }
        const QByteArray after = savedBytes();
        QVERIFY(after != before);
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->history().stack()->count(), 1);

        // The grid has the focus, so no text input has it when the undo action is triggered.
        control<QWidget>("StringGrid1")->setFocus();
        window->findChild<QAction *>(QStringLiteral("act_undo"))->trigger();
        QCOMPARE(savedBytes(), before);
        QVERIFY(!window->isWindowModified());
        window->findChild<QAction *>(QStringLiteral("act_redo"))->trigger();
        QCOMPARE(savedBytes(), after);
        QVERIFY(window->isWindowModified());

        // Undone again, then another change: undoing that one leaves the
        // first change undone.
        window->findChild<QAction *>(QStringLiteral("act_undo"))->trigger();
        QCOMPARE(savedBytes(), before);
        pages()->setCurrentIndex(MainWindow::Settings);
        typeInto("ed_formname", QStringLiteral("Neu"));
        QVERIFY(savedBytes() != before);
        control<QWidget>("StringGrid1")->setFocus();
        window->findChild<QAction *>(QStringLiteral("act_undo"))->trigger();
        QCOMPARE(savedBytes(), before);
        QVERIFY(!window->isWindowModified());
    }

    // With a preview on, the page generation fills the empty hover cells of
    // the rows it lays out: that is no change of the user's. A character
    // typed and deleted again leaves no step and no unsaved mark.
    void typedAndDeletedAgainLeavesNothingWithThePreviewOn()
    {
        const QString project = writeProject(QStringLiteral("schwebe.qvt"), [](FormDocument &doc) {
            addPreset(doc.fields, Preset::FirstName);
            addPreset(doc.fields, Preset::Email);
            for (int slot = 0; slot < 2; ++slot)
                doc.fields[slot][HoverEffect] = QString();
        });
        start(project);
        // The hover cells were emptied in the project, and loading it leaves them empty.
        QCOMPARE(window->document().fields[0][HoverEffect], QString());
        pages()->setCurrentIndex(MainWindow::Settings);
        window->setPermanentPreview(true);
        // The preview window is there and has had its first page.
        QTRY_VERIFY(window->regeneration().generationCount() > 0);
        // A short wait lets the start-up generations settle, so the count taken next is not raised
        // by one still pending.
        QTest::qWait(100);
        const int before = window->regeneration().generationCount();
        typeInto("ed_formname", QStringLiteral("x"));
        QTRY_VERIFY(window->regeneration().generationCount() > before);
        // The generation after the typing has filled the empty hover cell with "0". Even so,
        // removing the typed character must return to an unmodified document with no undo step.
        QCOMPARE(window->document().fields[0][HoverEffect], QStringLiteral("0"));
        QVERIFY(window->isWindowModified());
        QTest::keyClick(control<QLineEdit>("ed_formname"), Qt::Key_Backspace);
        QTRY_VERIFY(!window->isWindowModified());
        QCOMPARE(window->history().stack()->count(), 0);
        window->setPermanentPreview(false);
    }

    // Typing into one input counts as one step until another input gets the focus. So "abc" is one
    // step, "X" a second step, and "d", typed on returning to the title, a third. Undoing them one
    // at a time walks the three states back.
    void typingIsOneStepPerVisit()
    {
        start();
        typeInto("ed_title", QStringLiteral("abc"));
        typeInto("ed_formname", QStringLiteral("X"));
        typeInto("ed_title", QStringLiteral("d"));
        QUndoStack *stack = window->history().stack();
        QCOMPARE(stack->count(), 3);
        stack->undo();
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformularabc"));
        stack->undo();
        QCOMPARE(control<QLineEdit>("ed_formname")->text(), QStringLiteral("Kontakt"));
        stack->undo();
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformular"));
        QCOMPARE(window->document().settings.text(Setting::ed_title), QStringLiteral("Kontaktformular"));
    }

    void ctrlZUndoesTheInputsOwnTypingFirst()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Fields);
        window->fieldsPage()->presetCommand(Preset::Name);
        pages()->setCurrentIndex(MainWindow::Design);
        auto *title = control<QLineEdit>("ed_title");
        typeInto("ed_title", QStringLiteral("x"));
        // The input's own undo takes back the typed "x" first. The document's setting follows the
        // input.
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(title->text(), QStringLiteral("Kontaktformular"));
        QCOMPARE(window->document().settings.text(Setting::ed_title), QStringLiteral("Kontaktformular"));
        QVERIFY(window->document().fields[0].isOccupied());
        // Nothing left to undo in the input: the document's last change.
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window->document().fields[0].isOccupied());
        QVERIFY(!window->isWindowModified());
        QTest::keyClick(title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(window->document().fields[0].isOccupied());
    }

    void aDragEqualsMovingUpStepByStep()
    {
        const QString project = writeProject(QStringLiteral("ziehen.qvt"), fillFields);
        start(project);
        pages()->setCurrentIndex(MainWindow::Fields);
        FieldsPage *fields = window->fieldsPage();
        // Slot 3 holds D. Three moves up bring it to slot 0, giving D, A, B, C, E, with the
        // selection following it.
        fields->selectSlot(3);
        for (int i = 0; i < 3; ++i)
            fields->moveFieldUpCommand();
        const FieldList stepped = window->document().fields;
        QCOMPARE(fields->selectedSlot(), 0);

        dialogs.answers = {QMessageBox::No};
        // "No" discards the three moves and loads the project as saved, so the drag starts from A
        // to E again.
        window->openRecent(project);
        auto *grid = control<FieldGrid>("StringGrid1");
        grid->setCurrentCell(3, 1);
        // Row 3 (D) dropped onto row 0 must give the same field list as the three steps, but as a
        // single undo step.
        grid->takeDrop(QPoint(5, grid->rowViewportPosition(0) + 2));
        QVERIFY(window->document().fields == stepped);
        QCOMPARE(fieldNames(), (QStringList{"D", "A", "B", "C", "E"}));
        QCOMPARE(fields->selectedSlot(), 0);
        QCOMPARE(window->history().stack()->count(), 1);
    }

    void moveButtonsAndKeys()
    {
        const QString project = writeProject(QStringLiteral("tasten.qvt"), fillFields);
        start(project);
        pages()->setCurrentIndex(MainWindow::Fields);
        auto *grid = control<FieldGrid>("StringGrid1");
        grid->setCurrentCell(1, 1);
        // Row 1 (B) moved down gives A, C, B, D, E, and the current row follows it to 2. The up
        // button then restores the order.
        control<QPushButton>("btn_down_line")->click();
        QCOMPARE(fieldNames(), (QStringList{"A", "C", "B", "D", "E"}));
        QCOMPARE(grid->currentRow(), 2);
        control<QPushButton>("btn_up_line")->click();
        QCOMPARE(fieldNames(), (QStringList{"A", "B", "C", "D", "E"}));
        grid->setFocus();
        // Ctrl+Up from row 1 moves B to the top. Two Ctrl+Down moves then bring B to row 2, giving
        // A, C, B, D, E again.
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(fieldNames(), (QStringList{"B", "A", "C", "D", "E"}));
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(fieldNames(), (QStringList{"A", "C", "B", "D", "E"}));
        QCOMPARE(grid->currentRow(), 2);
    }

    void recoveryCopyIsOfferedAtTheNextStart()
    {
        const QString project = writeProject(QStringLiteral("absturz.qvt"), fillFields);
        start(project);
        RecoveryKeeper &keeper = window->recovery();
        QVERIFY(!keeper.hasRecovery());
        // An interval of 0 writes the copy at the first change, so it exists right after the
        // typing.
        keeper.setInterval(0); // every change written at once
        typeInto("ed_title", QStringLiteral(" ungesichert"));
        QVERIFY(keeper.hasRecovery());
        // The program ends without closing its window, as in a crash.
        window.reset();

        // Yes to the one question at the next start restores the copy. The question names the
        // project, and the restored document keeps its file name and its unsaved mark.
        dialogs.answers = {QMessageBox::Yes};
        start();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.contains(project));
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformular ungesichert"));
        QCOMPARE(window->document().currentFileName, project);
        QCOMPARE(window->document().fields[4].cell(FieldName), QStringLiteral("E"));
        QVERIFY(window->isWindowModified());

        // Saving makes the copy unnecessary.
        QVERIFY(window->saveCommand());
        QVERIFY(!window->recovery().hasRecovery());
    }

    // The first change is written at once. A change within the interval waits for it, so the copy
    // still holds "Kontaktformular1" after the "2". With the interval set to 50 ms, the next
    // written copy holds both waiting changes.
    void recoveryCopyIsWrittenAtMostEveryInterval()
    {
        start();
        typeInto("ed_title", QStringLiteral("1"));
        const QString copy = window->recovery().recoveryFile();
        FormDocument read;
        readProjectFile(copy, read);
        QCOMPARE(read.settings.text(Setting::ed_title), QStringLiteral("Kontaktformular1"));
        // Within the interval the next change waits for its turn.
        typeInto("ed_title", QStringLiteral("2"));
        readProjectFile(copy, read);
        QCOMPARE(read.settings.text(Setting::ed_title), QStringLiteral("Kontaktformular1"));
        window->recovery().setInterval(50);
        typeInto("ed_formname", QStringLiteral("X"));
        // The comma operator reads the file again on each retry before it compares, so the loop
        // waits until the copy holds "KontaktX".
        QTRY_VERIFY(
            (readProjectFile(copy, read), read.settings.text(Setting::ed_formname) == QStringLiteral("KontaktX")));
        QCOMPARE(read.settings.text(Setting::ed_title), QStringLiteral("Kontaktformular12"));
    }

    void declinedRecoveryIsRemoved()
    {
        start();
        typeInto("ed_title", QStringLiteral("!"));
        QVERIFY(window->recovery().hasRecovery());
        window.reset();
        // "No" at the next start removes the copy and opens the default new form without the typed
        // "!" and without the unsaved mark.
        dialogs.answers = {QMessageBox::No};
        start();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(control<QLineEdit>("ed_title")->text(), QStringLiteral("Kontaktformular"));
        QVERIFY(!window->recovery().hasRecovery());
        QVERIFY(!window->isWindowModified());
    }

    void cleanExitLeavesNoRecovery()
    {
        start();
        typeInto("ed_title", QStringLiteral("!"));
        QVERIFY(window->recovery().hasRecovery());
        // "No" to the save question lets the window close, and a closed window leaves no
        // recovery.qvt in the program folder.
        dialogs.answers = {QMessageBox::No};
        QVERIFY(window->close());
        QVERIFY(!QFile::exists(folders.file(QStringLiteral("recovery.qvt"))));
    }

    // Each row gives the screen, the main window, the top of its pages and the expected place of
    // the preview. The expected rects are only compared, and each must also lie within the screen.
    void permanentPreviewFirstPlace_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("main");
        QTest::addColumn<int>("pagesTop");
        QTest::addColumn<QRect>("place");
        const QRect large(0, 0, 1280, 900);
        const QRect small(0, 0, 1024, 720);
        QTest::newRow("room on the right") << large << QRect(0, 0, 700, 600) << 80 << QRect(704, 80, 473, 457);
        QTest::newRow("narrower room on the right") << large << QRect(0, 0, 900, 600) << 80 << QRect(904, 80, 376, 457);
        QTest::newRow("room on the left only")
            << large << QRect(600, 100, 680, 600) << 180 << QRect(123, 180, 473, 457);
        QTest::newRow("pages low on the screen")
            << large << QRect(0, 200, 700, 700) << 800 << QRect(704, 680, 473, 220);
        // No room beside it: small, in the screen's lower right corner.
        QTest::newRow("centred") << large << QRect(125, 89, 1029, 722) << 170 << QRect(980, 680, 300, 220);
        QTest::newRow("maximised at 1024x720") << small << small << 90 << QRect(724, 500, 300, 220);
        QTest::newRow("screen smaller than the small size")
            << QRect(0, 0, 250, 200) << QRect(0, 0, 250, 200) << 50 << QRect(0, 0, 250, 200);
    }

    void permanentPreviewFirstPlace()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, main);
        QFETCH(int, pagesTop);
        QFETCH(QRect, place);
        QCOMPARE(PermanentPreview::firstPlace(main, pagesTop, screen), place);
        QVERIFY(screen.contains(place));
    }

    // On a 1024 x 720 screen, a rect over the lower right edge is shifted to 1024 - 400 = 624 and
    // 720 - 300 = 420, keeping its size. A rect off to the right at x 3000 gets x 624 and keeps
    // its y of 100. A rect larger than the screen becomes the screen.
    void keptPlaceIsPutOntoTheScreen_data()
    {
        QTest::addColumn<QRect>("kept");
        QTest::addColumn<QRect>("place");
        QTest::newRow("on the screen") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("over the lower right edge") << QRect(900, 600, 400, 300) << QRect(624, 420, 400, 300);
        QTest::newRow("over the upper left edge") << QRect(-50, -20, 400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("larger than the screen") << QRect(10, 10, 2000, 1000) << QRect(0, 0, 1024, 720);
        QTest::newRow("on a screen that is gone") << QRect(3000, 100, 400, 300) << QRect(624, 100, 400, 300);
    }

    void keptPlaceIsPutOntoTheScreen()
    {
        QFETCH(QRect, kept);
        QFETCH(QRect, place);
        QCOMPARE(PermanentPreview::onScreen(kept, QRect(0, 0, 1024, 720)), place);
    }

    // The place and size the user gives the permanent preview hold when it
    // is shown again and in the next main window.
    void permanentPreviewKeepsItsPlace()
    {
        // The preview's place is set as if the user had dragged and sized it. Hiding the preview
        // stores it as "x,y,w,h" in the settings file, and showing it again, also in a new window,
        // restores it.
        start();
        window->setPermanentPreview(true);
        auto *preview = control<QWidget>("Tperm_preview");
        const QRect screen = preview->screen()->availableGeometry();
        const QRect given(screen.x() + 40, screen.y() + 60, 330, 280);
        preview->setGeometry(given); // as the user drags and sizes it
        QTRY_COMPARE(preview->geometry(), given);
        window->setPermanentPreview(false);
        QCOMPARE(AppSettings(settingsFile()).readString(appkeys::PermanentPreview, appkeys::Geometry, QString()),
                 QStringLiteral("%1,%2,330,280").arg(given.x()).arg(given.y()));
        window->setPermanentPreview(true);
        QCOMPARE(preview->geometry(), given);

        dialogs.answers = {QMessageBox::No};
        // "No" to the save question lets the window close, so the new window started next reads
        // the stored place.
        QVERIFY(window->close());
        window.reset();
        start();
        window->setPermanentPreview(true);
        preview = control<QWidget>("Tperm_preview");
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->geometry(), given);

        // A place off the screen (another screen, another resolution) is
        // put back onto it, at its size.
        window->setPermanentPreview(false);
        // A stored place far off the screen must come back onto the screen at its stored size of
        // 330 x 280.
        QVERIFY(AppSettings(settingsFile())
                    .writeString(appkeys::PermanentPreview, appkeys::Geometry, QStringLiteral("5000,-300,330,280")));
        window->setPermanentPreview(true);
        QVERIFY(screen.contains(preview->geometry()));
        QCOMPARE(preview->size(), QSize(330, 280));
        window->setPermanentPreview(false);
    }

    void permanentPreviewStaysBelowTheDialogs()
    {
        start();
        window->setPermanentPreview(true);
        auto *preview = control<QWidget>("Tperm_preview");
        QVERIFY(preview->isVisible());
        // On top of the main window only: the modal dialogs come above it.
        QVERIFY(!preview->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(preview->parentWidget(), window.get());
        QVERIFY(preview->frameGeometry().top() >= control<QWidget>("pg_main")->mapToGlobal(QPoint(0, 0)).y());
        window->setPermanentPreview(false);
    }
};

QUORVANT_GUI_TEST_MAIN(TestEditorHabits)
#include "tst_editorhabits.moc"
