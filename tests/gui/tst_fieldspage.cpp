/*
 * GUI tests for the fields page grid and the field editor dialog, driven through the running main
 * window. Each test loads a program state with start() or startWithFields(), which writes a
 * project on the fly. It then clicks buttons, triggers menu actions or types key by key into
 * editor controls. Afterwards it checks three things: the live field list of the document, the
 * grid cells, and the markup in the source editor. Message boxes and colour dialogs never block,
 * because the fixture's dialogs object records each message and plays back queued answers and
 * colours.
 */
#include "guitestsupport.h"

#include "base/messages.h"
#include "dialogs/fieldeditordialog.h"
#include "document/fieldlistedit.h"
#include "document/fieldtype.h"
#include "pages/fieldspage.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

using namespace quorvant;

// Qt Test runs each private slot as one test function, and a slot ending in _data supplies the
// rows for the slot of the same name. The members used here without qualification, such as window,
// dialogs, control, pages and start, come from ProgramFixture or the included support header.
class TestFieldsPage : public QObject, public test::ProgramFixture
{
    Q_OBJECT

private:
    // Returns a reference into the open document, so each read sees the state after the last
    // action. To compare before and after, take a copy first, as presetOnAFullListAddsNothing
    // does.
    const FieldList &fields() { return window->document().fields; }
    // The grid is looked up by object name on each call, so the helper still works after start()
    // has built a new window.
    QTableWidget *grid() { return control<QTableWidget>("StringGrid1"); }
    FieldEditorDialog *editor() { return window->findChild<FieldEditorDialog *>(QStringLiteral("Tnew_field")); }
    template <class T>
    T *editorControl(const char *name)
    {
        // Fails the whole run with qFatal when a control name is mistyped, so the test stops with
        // the name instead of dereferencing a null pointer.
        T *w = editor()->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no editor control %s", name);
        return w;
    }

    // A field whose every cell tells it apart.
    static FieldRow markedRow(const QString &name)
    {
        // Cell c gets "name-c", so markedRow("Ort") holds "Ort-1" and "Ort-2" in cells 1 and 2.
        // Any two marked rows therefore differ in every cell, and a row that moved, shrank or
        // mixed with another fails the QCOMPARE.
        FieldRow row;
        for (int c = 0; c < CellCount; ++c)
            row[c] = QStringLiteral("%1-%2").arg(name).arg(c);
        row[FieldName] = name;
        // A real type name is stored so the grid can show its label, "Eingabefeld (einzeilig)", in
        // column 4.
        row[TypeName] = fieldTypeName(FieldType::TextInput);
        return row;
    }

    void startWithFields(const QStringList &names)
    {
        // Names fill the slots from 0 upwards in the given order, leaving every later slot empty.
        // The fields page is then selected so the grid is on screen.
        start(writeProject(QStringLiteral("felder.qvt"), [&names](FormDocument &doc) {
            for (int i = 0; i < names.size(); ++i)
                doc.fields[i] = markedRow(names[i]);
        }));
        pages()->setCurrentIndex(MainWindow::Fields);
    }

    // The contrast ratio of two colours (WCAG 2).
    static double contrast(const QColor &a, const QColor &b)
    {
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const double la = luminance(a), lb = luminance(b);
        // Taking max and min makes the result independent of argument order, so the text and the
        // background can be passed either way.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // Clears the edit with select-all plus Backspace, then sends the text one key at a time. Each
    // key therefore passes the edit's validation: "2a5" typed into ed_gross ends up as "25". On a
    // read-only edit nothing changes, which lockedNameIsReadable relies on.
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

private slots:
    // Qt Test calls init before and cleanup after every test function, so no test sees another's
    // document, dialogs or recorded messages.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void gridShowsTheFieldsAndRowNumbers()
    {
        startWithFields({QStringLiteral("Vorname"), QStringLiteral("Ort")});
        // The grid always has 100 rows whatever the number of fields, and column 0 counts them
        // from 1. Columns 2 and 3 show cells 1 and 2 of the marked row, and lastUsedSlot is the
        // zero-based index of the last occupied slot.
        QCOMPARE(grid()->rowCount(), 100);
        QCOMPARE(grid()->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grid()->item(99, 0)->text(), QStringLiteral("100"));
        QCOMPARE(grid()->item(1, 1)->text(), QStringLiteral("Ort"));
        QCOMPARE(grid()->item(1, 2)->text(), QStringLiteral("Ort-1"));
        QCOMPARE(grid()->item(1, 3)->text(), QStringLiteral("Ort-2"));
        QCOMPARE(grid()->item(1, 4)->text(), QStringLiteral("Eingabefeld (einzeilig)"));
        QCOMPARE(fields().lastUsedSlot(), 1);
        grid()->setCurrentCell(1, 1);
        // Only the current row is drawn in bold; row 0 stays normal.
        QVERIFY(grid()->item(1, 1)->font().bold());
        QVERIFY(!grid()->item(0, 1)->font().bold());
    }

    // The last column marks the fields the visitor must fill in, and
    // follows every change of the flag.
    void gridMarksRequiredFields()
    {
        startWithFields({QStringLiteral("Vorname"), QStringLiteral("Ort")});
        const int column = FieldsPage::RequiredColumn;
        QCOMPARE(grid()->horizontalHeaderItem(column)->text(), QStringLiteral("Pflichtfeld"));
        QVERIFY(grid()->item(0, column)->text().isEmpty());
        // The flag is changed through the document controller, not on the grid, so the checks
        // below prove the grid redraws from the document.
        auto setRequired = [this](int slot, bool on) {
            window->documentController().editFields(QStringLiteral("Pflicht"), [slot, on](FieldList &f) {
                f[slot].setRequired(on);
                return true;
            });
        };
        setRequired(1, true);
        // The cell shows a check mark character, and AccessibleTextRole carries the word
        // "Pflichtfeld" so a screen reader does not read out the symbol.
        QCOMPARE(grid()->item(1, column)->text(), QStringLiteral("\u2714"));
        QCOMPARE(grid()->item(1, column)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Pflichtfeld"));
        QVERIFY(grid()->item(0, column)->text().isEmpty());
        QVERIFY(grid()->item(2, column)->text().isEmpty());
        setRequired(1, false);
        QVERIFY(grid()->item(1, column)->text().isEmpty());
        // Clearing the flag must empty both the visible mark and the accessible text.
        QVERIFY(grid()->item(1, column)->data(Qt::AccessibleTextRole).toString().isEmpty());
    }

    // With "Ja" the field C is removed and D and E move up to close the gap. With "Nein" all five
    // fields stay where they were.
    void deleteAsksAndClosesTheGap_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Ja") << int(QMessageBox::Yes)
                            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"),
                                           QStringLiteral("E")};
        QTest::newRow("Nein") << int(QMessageBox::No)
                              << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                             QStringLiteral("D"), QStringLiteral("E")};
    }

    void deleteAsksAndClosesTheGap()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, left);
        startWithFields(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
        // Row 2 holds C, the third name.
        grid()->setCurrentCell(2, 1);
        // Queues the reply for the confirmation box that the delete button raises.
        dialogs.answers = {QMessageBox::StandardButton(answer)};
        control<QPushButton>("btn_delete_line")->click();
        QCOMPARE(dialogs.messages.constLast().text,
                 QStringLiteral("Wollen Sie das Formularfeld \"C\" wirklich löschen?"));
        // The expected names must occupy slots 0 onwards, with the slot after them empty. For "Ja"
        // that is slot 4, freed by the shift; for "Nein" it is slot 5, which was never filled.
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(fields()[i], markedRow(left[i]));
            QCOMPARE(grid()->item(i, 1)->text(), left[i]);
        }
        QCOMPARE(fields()[left.size()], FieldRow());
        QCOMPARE(grid()->item(int(left.size()), 1)->text(), QString());
    }

    void deleteOnAFreeRowAsksForAField()
    {
        startWithFields({QStringLiteral("A")});
        // Row 1 is empty because only slot 0 was filled. Delete then shows message 702 alone, with
        // no confirmation, and leaves A untouched.
        grid()->setCurrentCell(1, 1);
        control<QPushButton>("btn_delete_line")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, message(702));
        QCOMPARE(fields()[0], markedRow(QStringLiteral("A")));
    }

    void contextMenuMovesFields()
    {
        startWithFields({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        auto *menu = grid()->findChild<QMenu *>(QStringLiteral("mnu_fields"));
        QStringList entries;
        // Separators are written as "-" so the menu layout can be compared as one list.
        for (QAction *a : menu->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(entries,
                 (QStringList{QStringLiteral("Neu"), QStringLiteral("Bearbeiten"), QStringLiteral("Löschen"),
                              QStringLiteral("-"), QStringLiteral("Nach oben"), QStringLiteral("Nach unten")}));
        QAction *up = menu->findChild<QAction *>(QStringLiteral("act_field_up"));
        QAction *down = menu->findChild<QAction *>(QStringLiteral("act_field_down"));

        // Moving D up from row 3 swaps slots 2 and 3, giving A B D C, and the selection follows D
        // to row 2.
        grid()->setCurrentCell(3, 1);
        up->trigger();
        QCOMPARE(fields()[2], markedRow(QStringLiteral("D")));
        QCOMPARE(fields()[3], markedRow(QStringLiteral("C")));
        QCOMPARE(grid()->currentRow(), 2);
        QCOMPARE(grid()->item(2, 1)->text(), QStringLiteral("D"));

        // Up on the top row changes nothing. Down on row 3, the last occupied row after the swap,
        // also keeps C in place and leaves the selection on row 3.
        grid()->setCurrentCell(0, 1);
        up->trigger();
        QCOMPARE(fields()[0], markedRow(QStringLiteral("A")));
        grid()->setCurrentCell(3, 1);
        down->trigger();
        QCOMPARE(fields()[3], markedRow(QStringLiteral("C")));
        QCOMPARE(grid()->currentRow(), 3);
        // Down on row 0 swaps A and B, giving B A D C, and the selection moves to row 1 with A.
        grid()->setCurrentCell(0, 1);
        down->trigger();
        QCOMPARE(fields()[1], markedRow(QStringLiteral("A")));
        QCOMPARE(grid()->currentRow(), 1);
    }

    void presetButtons()
    {
        // Started without a project, so the field list is empty.
        start();
        pages()->setCurrentIndex(MainWindow::Fields);
        control<QPushButton>("btn_vor_email")->click();
        // The second e-mail preset adds no second SenderMail. It shows message 902 instead, and
        // that is the only message in this test.
        control<QPushButton>("btn_vor_email")->click();
        QCOMPARE(fields()[0][FieldName], QStringLiteral("SenderMail"));
        QVERIFY(!fields()[1].isOccupied());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, message(902));

        // The free-text preset may be added repeatedly: two clicks fill slots 1 and 2 and raise no
        // further message.
        control<QPushButton>("btn_vor_ohne")->click();
        control<QPushButton>("btn_vor_ohne")->click();
        QCOMPARE(fields()[1][FieldName], QStringLiteral("FreeText"));
        QCOMPARE(fields()[2][FieldName], QStringLiteral("FreeText"));
        QCOMPARE(grid()->item(2, 4)->text(), QStringLiteral("Text ohne Formularfeld"));
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void presetOnAFullListAddsNothing()
    {
        QStringList names;
        // Names F0 up to F(SlotCount-1) fill every slot.
        for (int i = 0; i < SlotCount; ++i)
            names << QStringLiteral("F%1").arg(i);
        startWithFields(names);
        const FieldList before = fields();
        control<QPushButton>("btn_vor_upload")->click();
        // The upload preset must leave every slot as it was and report that the list is full.
        QVERIFY(fields() == before);
        QCOMPARE(dialogs.messages.constLast().text, listFullMessage());
    }

    void newFieldIsWrittenAndShownAtOnce()
    {
        start();
        // The editor is opened from the source page, not the fields page, so the grid and the
        // markup have to update without the fields page being shown.
        pages()->setCurrentIndex(MainWindow::Source);
        QCoreApplication::processEvents();
        editor()->startNew();
        editor()->show();
        // In new mode the take button reads "Hinzufügen"; for an existing field it reads
        // "Übernehmen".
        QCOMPARE(editorControl<QPushButton>("Btn_TakeForm")->text(), QStringLiteral("Hinzufügen"));
        typeInto(editorControl<QLineEdit>("ed_name"), QStringLiteral("Name9"));
        QCOMPARE(editorControl<QLineEdit>("ed_name")->text(), QStringLiteral("Name9"));
        typeInto(editorControl<QLineEdit>("ed_beschr"), QStringLiteral("Ihr Name"));
        typeInto(editorControl<QLineEdit>("ed_gross"), QStringLiteral("2a5"));
        QCOMPARE(editorControl<QLineEdit>("ed_gross")->text(), QStringLiteral("25"));
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QVERIFY(!editor()->isVisible());
        const FieldRow &row = fields()[0];
        QCOMPARE(row[FieldName], QStringLiteral("Name9"));
        QCOMPARE(row[TypeName], QStringLiteral("Eingabefeld (einzeilig)"));
        // Besides the typed values, taking the field stores type code "0", the HTML prototype and
        // the shown values for UseMouseOut and HoverEffect.
        QCOMPARE(row[TypeCode], QStringLiteral("0"));
        QCOMPARE(row[Prototype], QStringLiteral("<input type=\"text\">"));
        QCOMPARE(row[Size], QStringLiteral("25"));
        QCOMPARE(row[UseMouseOut], QStringLiteral("-1"));
        QCOMPARE(row[HoverEffect], QStringLiteral("0"));
        QCOMPARE(grid()->item(0, 1)->text(), QStringLiteral("Name9"));
        // The markup is checked straight after the click with no waiting, so the source must be
        // rewritten synchronously for this path.
        QVERIFY(control<QsciScintilla>("Memo1")->text().contains(QStringLiteral("name=\"Name9\"")));
    }

    // A new drop-down starts with the empty "Bitte wählen" entry; the user
    // can leave it out, and an edited field keeps what was chosen. Other
    // types do not offer it.
    void dropDownPromptIsOfferedAndKept()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Source);
        editor()->startNew();
        editor()->show();
        // Waits until the dialog is really exposed before asking child controls whether they are
        // visible.
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        auto *prompt = editorControl<QCheckBox>("chk_choice_prompt");
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::TextInput));
        QVERIFY(!prompt->isVisible());
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::Dropdown));
        QVERIFY(prompt->isVisible());
        QVERIFY(prompt->isChecked());
        typeInto(editorControl<QLineEdit>("ed_name"), QStringLiteral("Zeit"));
        // Options are separated by '#', so "früh#spät" gives two options. The empty-valued "Bitte
        // wählen" option must come directly before the first of them.
        editorControl<QComboBox>("cmb_auswahl")->setEditText(QStringLiteral("früh#spät"));
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QVERIFY(!editor()->isVisible());
        QVERIFY(fields()[0].hasChoicePrompt());
        // QTRY_VERIFY retries until the source editor catches up, unlike the immediate check in
        // newFieldIsWrittenAndShownAtOnce.
        QTRY_VERIFY(control<QsciScintilla>("Memo1")->text().contains(
            QStringLiteral("<option value=\"\">Bitte wählen</option><option value=\"früh\">")));

        editor()->startEdit(0);
        editor()->show();
        QVERIFY(prompt->isChecked());
        // Unchecking the prompt and taking the field removes the prompt option from the markup,
        // while the real options stay.
        prompt->click();
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QVERIFY(!fields()[0].hasChoicePrompt());
        QTRY_VERIFY(!control<QsciScintilla>("Memo1")->text().contains(QStringLiteral("Bitte wählen")));
        QVERIFY(control<QsciScintilla>("Memo1")->text().contains(QStringLiteral("<option value=\"früh\">")));

        // A list offers no prompt and writes none.
        editor()->startEdit(0);
        editor()->show();
        // Switching the type to a list hides the prompt box.
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::List));
        QVERIFY(!prompt->isVisible());
        // Only a list takes several entries: radio buttons and a drop-down
        // do not offer it.
        auto *multi = editorControl<QCheckBox>("chk_multi_select");
        QVERIFY(multi->isVisible());
        // Casting FieldType to int relies on the type combo's index order matching the enum.
        for (const FieldType type : {FieldType::Radio, FieldType::Dropdown}) {
            editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(type));
            QVERIFY(!multi->isVisible());
        }
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::List));
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QVERIFY(!fields()[0].hasChoicePrompt());
    }

    void editorRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("focus");
        // Where a refusal names two messages, they are joined with "\r\r". The type column is a
        // combo index, and the last column is the object name that must end up with keyboard
        // focus.
        QTest::newRow("reserved name") << "EMAIL" << 0 << "" << false
                                       << message(55) + QStringLiteral("\r\r") + message(56) << "ed_name";
        // "ort" clashes with the existing "Ort", so names are compared without regard to case.
        QTest::newRow("repeated name") << "ort" << 0 << "" << false << message(804) << "ed_name";
        // 201 characters in the options text are refused; the message comes from the editor's
        // named strings.
        QTest::newRow("201 option characters")
            << "Wahl" << 4 << QString(201, u'a') << false
            << namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_tomuch_signs")) << "cmb_auswahl";
        QTest::newRow("counter without length")
            << "Text" << 1 << "" << true << message(78) + QStringLiteral("\r\r") + message(79) << "ed_lang";
    }

    void editorRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, options);
        QFETCH(bool, counter);
        QFETCH(QString, said);
        QFETCH(QString, focus);
        // With "Ort" in slot 0, a field that was wrongly accepted would land in slot 1, which the
        // test checks stays empty.
        startWithFields({QStringLiteral("Ort")});
        editor()->startNew();
        editor()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(type);
        typeInto(editorControl<QLineEdit>("ed_name"), name);
        editorControl<QComboBox>("cmb_auswahl")->setEditText(options);
        editorControl<QCheckBox>("chk_count_signs")->setChecked(counter);
        // Clears earlier messages so constLast is the refusal caused by this click.
        dialogs.messages.clear();
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QCOMPARE(dialogs.messages.constLast().text, said);
        // A refusal keeps the dialog open and puts focus on the control to correct.
        QVERIFY(editor()->isVisible());
        QCOMPARE(QApplication::focusWidget(), editor()->findChild<QWidget *>(focus));
        QCOMPARE(fields()[1], FieldRow());
        // Button2 closes the dialog; the next check proves it is hidden again.
        editorControl<QPushButton>("Button2")->click();
        QVERIFY(!editor()->isVisible());
    }

    void fixedNamesOfAttachmentAndCaptcha()
    {
        start();
        editor()->startNew();
        editor()->show();
        auto *type = editorControl<QComboBox>("cmb_feldtyp");
        auto *name = editorControl<QLineEdit>("ed_name");
        // Attachment locks the name to "upload[]" and captcha locks it to "Captcha".
        type->setCurrentIndex(int(FieldType::Attachment));
        QCOMPARE(name->text(), QStringLiteral("upload[]"));
        QVERIFY(name->isReadOnly());
        type->setCurrentIndex(int(FieldType::Captcha));
        QCOMPARE(name->text(), QStringLiteral("Captcha"));
        // Switching to List unlocks the edit but keeps the last locked text, "Captcha", rather
        // than clearing it. It also shows the size and options controls and hides ed_lang.
        type->setCurrentIndex(int(FieldType::List));
        QVERIFY(!name->isReadOnly());
        QCOMPARE(name->text(), QStringLiteral("Captcha"));
        QVERIFY(editorControl<QWidget>("ed_gross")->isVisible());
        QVERIFY(editorControl<QWidget>("cmb_auswahl")->isVisible());
        QVERIFY(!editorControl<QWidget>("ed_lang")->isVisible());
        // The stored option lists are offered.
        QVERIFY(editorControl<QComboBox>("cmb_auswahl")->findText(QStringLiteral("Anrede.men")) >= 0);
    }

    // The locked names of attachment and captcha can be read: the input is
    // read-only, not disabled, its text in the normal colour on a background
    // of its own with a contrast of at least 4.5 to 1; typing changes
    // nothing. An editable type gives the ordinary input back.
    void lockedNameIsReadable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("locked");
        QTest::newRow("Dateianhang") << int(FieldType::Attachment) << "upload[]";
        QTest::newRow("Captcha") << int(FieldType::Captcha) << "Captcha";
    }

    void lockedNameIsReadable()
    {
        QFETCH(int, type);
        QFETCH(QString, locked);
        start();
        editor()->startNew();
        editor()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        auto *name = editorControl<QLineEdit>("ed_name");
        // The editable background is read before locking, so the return to it can be compared at
        // the end.
        const QColor editableBase = name->palette().color(QPalette::Active, QPalette::Base);
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(type);
        QCOMPARE(name->text(), locked);
        QVERIFY(name->isReadOnly());
        // Enabled and reachable with Tab: a read-only edit stays in the tab order, where a
        // disabled one would drop out.
        QVERIFY(name->isEnabled());
        QVERIFY(name->focusPolicy() & Qt::TabFocus);
        const QPalette shown = name->palette();
        const QColor text = shown.color(QPalette::Active, QPalette::Text);
        const QColor base = shown.color(QPalette::Active, QPalette::Base);
        // On failure the message names both colours, for example "#000000 on #f0f0f0".
        QVERIFY2(contrast(text, base) >= 4.5, qPrintable(QStringLiteral("%1 on %2").arg(text.name(), base.name())));
        QCOMPARE(text, editor()->palette().color(QPalette::Active, QPalette::Text));
        QVERIFY(base != editableBase);
        // Typing into the read-only edit leaves the locked name unchanged.
        typeInto(name, QStringLiteral("Anhang"));
        QCOMPARE(name->text(), locked);
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::TextInput));
        QVERIFY(!name->isReadOnly());
        QCOMPARE(name->palette().color(QPalette::Active, QPalette::Base), editableBase);
    }

    // The field name takes letters without umlauts, the digits 0 to 7, "_",
    // "." and "@"; the hint below it says so while the name can be typed.
    void nameHintSaysWhichCharactersANameHolds()
    {
        start();
        editor()->startNew();
        editor()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        auto *name = editorControl<QLineEdit>("ed_name");
        auto *hint = editorControl<QLabel>("lbl_name_hint");
        // Typed key by key, umlauts as the keyboard sends them.
        name->setFocus();
        // Each character goes in as its own key event with Key_unknown and the character as text,
        // the way a keyboard delivers umlauts. The input drops ü and both spaces and keeps the
        // rest, giving "Rckruferwnscht8.9@_7".
        for (const QChar c : QStringLiteral("Rückruf erwünscht 8.9@_7"))
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(name->text(), QStringLiteral("Rckruferwnscht8.9@_7"));
        QVERIFY(hint->isVisible());
        const QString said = hint->text();
        // The pieces contain en dashes and are UTF-8 in the source, hence fromUtf8.
        for (const char *piece : {"A–Z", "a–z", "0–9", "_", ".", "@", "Umlaute", "Leerzeichen"})
            QVERIFY2(said.contains(QString::fromUtf8(piece)), piece);
        // Screen readers hear it with the name.
        QCOMPARE(name->accessibleDescription(), said);
        // A locked name needs no hint.
        editorControl<QComboBox>("cmb_feldtyp")->setCurrentIndex(int(FieldType::Captcha));
        QVERIFY(!hint->isVisible());
    }

    void editingAPresetRowStoresItsTypeCode()
    {
        start();
        pages()->setCurrentIndex(MainWindow::Fields);
        // The remark preset leaves TypeCode empty in the stored row.
        control<QPushButton>("btn_vor_bemerk")->click();
        QCOMPARE(fields()[0][TypeCode], QString());
        grid()->setCurrentCell(0, 1);
        // Opening the row in the editor already writes TypeCode "1" and MultiSelect "0" into the
        // document, before anything is taken.
        editor()->startEdit(0);
        QCOMPARE(fields()[0][TypeCode], QStringLiteral("1"));
        QCOMPARE(fields()[0][MultiSelect], QStringLiteral("0"));
        editor()->show();
        QCOMPARE(editorControl<QPushButton>("Btn_TakeForm")->text(), QStringLiteral("Übernehmen"));
        QCOMPARE(editorControl<QComboBox>("cmb_feldtyp")->currentIndex(), 1);
        QVERIFY(editorControl<QCheckBox>("chk_count_signs")->isChecked());
        QVERIFY(!editorControl<QCheckBox>("chk_field_row")->isChecked());
        // The editor reflects the preset: type index 1, the character counter on, the field row
        // off and a length of 400.
        QCOMPARE(editorControl<QLineEdit>("ed_lang")->text(), QStringLiteral("400"));
        typeInto(editorControl<QLineEdit>("ed_beschr"), QStringLiteral("Nachricht"));
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QCOMPARE(fields()[0][LabelText], QStringLiteral("Nachricht"));
        // Taking the row also stores the label and the CountCharsCopy value, and grid column 2
        // shows the new label.
        QCOMPARE(fields()[0][CountCharsCopy], QStringLiteral("-1"));
        QCOMPARE(grid()->item(0, 2)->text(), QStringLiteral("Nachricht"));
    }

    void unknownTypeOpensWithoutTypeAndAsksForOne()
    {
        start(writeProject(QStringLiteral("alt.qvt"), [](FormDocument &doc) {
            doc.fields[0][FieldName] = QStringLiteral("Regler");
            doc.fields[0][TypeName] = QStringLiteral("Schieberegler");
        }));
        editor()->startEdit(0);
        editor()->show();
        // A type name the combo does not know opens with no type selected, index -1.
        QCOMPARE(editorControl<QComboBox>("cmb_feldtyp")->currentIndex(), -1);
        editorControl<QPushButton>("Btn_TakeForm")->click();
        QCOMPARE(dialogs.messages.constLast().text,
                 namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_miss_type")));
        // The take button is refused for lack of a type, and the unknown type name stays stored.
        QCOMPARE(fields()[0][TypeName], QStringLiteral("Schieberegler"));
    }

    void hoverRowWithUnreadableColoursOpensCleared()
    {
        start(writeProject(QStringLiteral("farben.qvt"), [](FormDocument &doc) {
            doc.fields[0] = markedRow(QStringLiteral("Ort"));
            doc.fields[0][TypeCode] = QStringLiteral("0");
            doc.fields[0][HoverEffect] = QStringLiteral("1");
            // A hover effect is switched on, but OverBackground holds a value that does not parse
            // as a colour.
            doc.fields[0][OverBackground] = QStringLiteral("#12zz56");
        }));
        editor()->startEdit(0);
        editor()->show();
        // The editor opens with the effect off and the default colours white and black in place of
        // the stored values.
        QVERIFY(editorControl<QRadioButton>("rad_use_effect_0")->isChecked());
        QCOMPARE(editorControl<QLineEdit>("ed_cod_Mover")->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(editorControl<QLineEdit>("ed_cod_Mout_F")->text(), QStringLiteral("#000000"));
    }

    void effectWritesTheSmallPreview()
    {
        start();
        editor()->startNew();
        editor()->show();
        // The colour dialog stub returns this colour and records the colour it was opened with.
        dialogs.colours = {QColor(0x12, 0x34, 0x56)};
        editorControl<QRadioButton>("rad_use_effect_1")->click();
        editorControl<QAbstractButton>("btn_col_Mover")->click();
        QCOMPARE(dialogs.colourDialogOpenedWith.value(0), QColor(Qt::white));
        QCOMPARE(editorControl<QLineEdit>("ed_cod_Mover")->text(), QStringLiteral("#123456"));
        QFile file(editor()->smallPreviewFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const QByteArray row = "<tr onmouseover=\"this.style.background='#123456'; this.style.color='#000000';\" "
                               "onmouseout=\"this.style.background='#FFFFFF'; this.style.color='#000000';\">\r";
        QCOMPARE(lines.value(7), row);
        QCOMPARE(lines.value(11), row);
        QCOMPARE(lines.value(2), QByteArray("<title>Kontakt</title>\r"));

        editorControl<QRadioButton>("rad_use_effect_0")->click();
        // Turning the effect off disables the hover colour group.
        QVERIFY(!editorControl<QWidget>("grp_mover")->isEnabled());
    }

    void clearButtonEmptiesTheDialog()
    {
        start();
        editor()->startNew();
        editor()->show();
        typeInto(editorControl<QLineEdit>("ed_name"), QStringLiteral("Feld"));
        // Checking chk_field shows the message group with ed_message.
        editorControl<QCheckBox>("chk_field")->click();
        QVERIFY(editorControl<QWidget>("grp_message")->isVisible());
        typeInto(editorControl<QLineEdit>("ed_message"), QStringLiteral("Fehlt"));
        // Clear all empties the texts, unchecks chk_field and hides its group, and sets
        // chk_use_mouseout back to checked.
        editorControl<QPushButton>("Btn_ClearAll")->click();
        QCOMPARE(editorControl<QLineEdit>("ed_name")->text(), QString());
        QCOMPARE(editorControl<QLineEdit>("ed_message")->text(), QString());
        QVERIFY(!editorControl<QCheckBox>("chk_field")->isChecked());
        QVERIFY(!editorControl<QWidget>("grp_message")->isVisible());
        QVERIFY(editorControl<QCheckBox>("chk_use_mouseout")->isChecked());
    }

    void doubleClickOnAFreeRowOpensNewMode()
    {
        startWithFields({QStringLiteral("A")});
        // The editor is modal: answer it once it shows.
        QTimer::singleShot(0, this, [this] {
            QCOMPARE(editorControl<QPushButton>("Btn_TakeForm")->text(), QStringLiteral("Hinzufügen"));
            editorControl<QPushButton>("Button2")->click();
        });
        // Row 3 is free, so the editor opens in new mode; closing it with Button2 adds nothing to
        // slot 1.
        grid()->setCurrentCell(3, 1);
        window->fieldsPage()->editFieldCommand();
        QVERIFY(!fields()[1].isOccupied());
        QTimer::singleShot(0, this, [this] {
            QCOMPARE(editorControl<QPushButton>("Btn_TakeForm")->text(), QStringLiteral("Übernehmen"));
            QCOMPARE(editorControl<QLineEdit>("ed_name")->text(), QStringLiteral("A"));
            editorControl<QPushButton>("Button2")->click();
        });
        // Row 0 holds A, so the editor opens in edit mode with A's name.
        grid()->setCurrentCell(0, 1);
        window->fieldsPage()->editFieldCommand();
    }
};

// Creates the test application's main for TestFieldsPage. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QUORVANT_GUI_TEST_MAIN(TestFieldsPage)
#include "tst_fieldspage.moc"
