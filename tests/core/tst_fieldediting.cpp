/*
 * Checks the editing rules for a form's field list: deleting and moving rows, adding presets,
 * filtering typed field names, checking an editor's input before it is accepted, preparing a slot
 * for editing, copying editor cells, the per-type rules and the small HTML preview. Each test
 * builds its list with the helpers in the anonymous namespace. markedRow gives every cell of a row
 * its own value, so a row that is moved or half copied never compares equal to the row it should
 * be. Lists are filled from slot 0 upward, and the slots after the last field keep a default
 * FieldRow.
 */
#include "base/messages.h"
#include "document/fieldlistedit.h"
#include "document/fieldtype.h"
#include "editing/fieldeditorrules.h"

#include <QTest>

using namespace quorvant;

namespace {

// A field whose every cell tells its slot and cell apart.
FieldRow markedRow(const QString &name)
{
    // Every cell first gets "name-cN", for example "B-c3". FieldName is then set to the plain
    // name, so two rows are equal only when they were built from the same name.
    FieldRow row;
    for (int c = 0; c < CellCount; ++c)
        row[c] = QStringLiteral("%1-c%2").arg(name).arg(c);
    row[FieldName] = name;
    return row;
}

// Puts names[i] into slot i. All later slots stay default and unoccupied, which the move tests
// check at slot 5.
FieldList listOf(const QStringList &names)
{
    FieldList list;
    for (int i = 0; i < names.size(); ++i)
        list[i] = markedRow(names[i]);
    return list;
}

// Fills every one of the SlotCount slots with F0, F1 and so on. The full-list delete test reads
// slots 98 and 99, so it expects 100 slots.
FieldList fullList()
{
    FieldList list;
    for (int i = 0; i < SlotCount; ++i)
        list[i] = markedRow(QStringLiteral("F%1").arg(i));
    return list;
}

// A minimal accepted editor state: type code 0, the TextInput type name and the character counter
// off ("0"). The acceptance test overrides single cells of it.
FieldEditorValues textField(const QString &name)
{
    FieldEditorValues v;
    v.typeCode = 0;
    v.row[FieldName] = name;
    v.row[TypeName] = fieldTypeName(FieldType::TextInput);
    v.row[CountChars] = QStringLiteral("0");
    return v;
}

} // namespace

class TestFieldEditing : public QObject
{
    Q_OBJECT

private slots:
    // Deleting slot 2 of A to E moves D and E up one slot and clears slot 4. A second delete on
    // the now empty slot 4 returns false and leaves E in slot 3.
    void deleteClosesTheGap()
    {
        FieldList list = listOf(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
        QVERIFY(deleteField(list, 2));
        const QStringList expected{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("E")};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list[i], markedRow(expected[i]));
        QCOMPARE(list[4], FieldRow());
        QVERIFY(!deleteField(list, 4));
        QCOMPARE(list[3], markedRow(QStringLiteral("E")));
    }

    // Deleting slot 0 of a full list shifts all 99 remaining rows up, so F99 lands in slot 98 and
    // the last slot is emptied.
    void deleteTheLastOfAFullList()
    {
        FieldList list = fullList();
        QVERIFY(deleteField(list, 0));
        QCOMPARE(list[0], markedRow(QStringLiteral("F1")));
        QCOMPARE(list[98], markedRow(QStringLiteral("F99")));
        QCOMPARE(list[99], FieldRow());
    }

    // Up swaps a field with the slot above it and down swaps it with the slot below. For example,
    // up on slot 3 swaps C and D and gives ABDCE. Moving slot 0 up, moving the last field (slot 4)
    // down or moving an empty slot returns false and keeps the order.
    void moves_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("order");
        QTest::newRow("up on slot 3") << true << 3 << true << "ABDCE";
        QTest::newRow("up on slot 0") << true << 0 << false << "ABCDE";
        QTest::newRow("up on a free slot") << true << 5 << false << "ABCDE";
        QTest::newRow("down on slot 0") << false << 0 << true << "BACDE";
        QTest::newRow("down on the last field") << false << 4 << false << "ABCDE";
        QTest::newRow("down on a free slot") << false << 7 << false << "ABCDE";
    }

    void moves()
    {
        QFETCH(bool, up);
        QFETCH(int, slot);
        QFETCH(bool, moved);
        QFETCH(QString, order);
        FieldList list = listOf(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
        // Picks the function from the up column and compares its return value with moved.
        QCOMPARE(up ? moveFieldUp(list, slot) : moveFieldDown(list, slot), moved);
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(list[i], markedRow(order.mid(i, 1)));
        // Slot 5 stays free, so no move pushes a field into the empty tail.
        QVERIFY(!list[5].isOccupied());
    }

    // moveField takes the row out of from, puts it in at to and returns the slot where it ended
    // up. A target past the last field lands right after it: from 1 to 60 puts B in slot 4 and
    // gives ACDEB. From 0 to 2 lets B and C move up, giving BCADE.
    void moveToAPlace_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("endsIn"); // -1: nothing moved
        QTest::addColumn<QString>("order");
        QTest::newRow("slot 3 to the top") << 3 << 0 << 0 << "DABCE";
        QTest::newRow("slot 0 to slot 2") << 0 << 2 << 2 << "BCADE";
        QTest::newRow("behind the last field") << 1 << 60 << 4 << "ACDEB";
        QTest::newRow("onto itself") << 2 << 2 << -1 << "ABCDE";
        QTest::newRow("a free slot") << 7 << 0 << -1 << "ABCDE";
        QTest::newRow("the last field further down") << 4 << 9 << -1 << "ABCDE";
    }

    void moveToAPlace()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, endsIn);
        QFETCH(QString, order);
        FieldList list = listOf(
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
        // value_or(-1) turns an empty result into -1, matching the table's marker for nothing
        // moved.
        QCOMPARE(moveField(list, from, to).value_or(-1), endsIn);
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(list[i], markedRow(order.mid(i, 1)));
        QVERIFY(!list[5].isOccupied());
    }

    // Each preset goes into the next free slot: 0, 1, 2 and then 3. The first comparison covers
    // the whole Remarks row, so every cell not listed must stay empty. The Email preset stores
    // "-1" in Required and IsEmail, the value the acceptance test also uses for a switched-on
    // counter, and leaves TypeCode empty.
    void presetCells()
    {
        FieldList list;
        QCOMPARE(addPreset(list, Preset::Remarks), AddResult::Added);
        FieldRow expected;
        expected[FieldName] = QStringLiteral("Text");
        expected[LabelText] = QStringLiteral("Ihr Text");
        expected[Size] = QStringLiteral("20");
        expected[MaxLength] = QStringLiteral("400");
        expected[Rows] = QStringLiteral("5");
        expected[Cols] = QStringLiteral("15");
        expected[TypeName] = QStringLiteral("Eingabefeld (mehrzeilig)");
        expected[Prototype] = QStringLiteral("<textarea>");
        expected[CountChars] = QStringLiteral("-1");
        QCOMPARE(list[0], expected);

        QCOMPARE(addPreset(list, Preset::Email), AddResult::Added);
        QCOMPARE(list[1][Required], QStringLiteral("-1"));
        QCOMPARE(list[1][IsEmail], QStringLiteral("-1"));
        QCOMPARE(list[1][ErrorMessage], QStringLiteral("Bitte eine gültige E-Mail-Adresse eingeben"));
        QCOMPARE(list[1][TypeCode], QString());
        QCOMPARE(addPreset(list, Preset::Homepage), AddResult::Added);
        QCOMPARE(list[2][DefaultValue], QStringLiteral("http://www."));
        QCOMPARE(addPreset(list, Preset::Captcha), AddResult::Added);
        QCOMPARE(list[3][Prototype], fieldTypePrototype(FieldType::Captcha));
        QCOMPARE(list[3][HoverEffect], QStringLiteral("0"));
    }

    // Email and Captcha may appear only once: a second add returns AlreadyThere and slot 1 stays
    // empty. FreeText and Attachment are added again as an identical copy.
    void uniquePresets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("unique");
        QTest::newRow("e-mail") << int(Preset::Email) << true;
        QTest::newRow("captcha") << int(Preset::Captcha) << true;
        QTest::newRow("free text") << int(Preset::FreeText) << false;
        QTest::newRow("attachment") << int(Preset::Attachment) << false;
    }

    void uniquePresets()
    {
        QFETCH(int, preset);
        QFETCH(bool, unique);
        FieldList list;
        QCOMPARE(addPreset(list, Preset(preset)), AddResult::Added);
        QCOMPARE(addPreset(list, Preset(preset)), unique ? AddResult::AlreadyThere : AddResult::Added);
        QCOMPARE(list[1].isOccupied(), !unique);
        if (!unique)
            QCOMPARE(list[1], list[0]);
    }

    // With no free slot, addPreset returns ListFull and every slot keeps its content.
    void presetOnAFullListAddsNothing()
    {
        FieldList list = fullList();
        const FieldList before = list;
        QCOMPARE(addPreset(list, Preset::FreeText), AddResult::ListFull);
        QVERIFY(list == before);
    }

    // acceptsFieldNameCharacter keeps the letters and digits shown plus @ . and _. It drops
    // spaces, hyphens, umlauts and ß, so "Straße Nr" becomes "StraeNr" and "Größe" becomes "Gre".
    void nameFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("every digit kept") << "Telefon89x"
                                          << "Telefon89x";
        QTest::newRow("umlaut, ß and space dropped") << "Straße Nr"
                                                     << "StraeNr";
        QTest::newRow("0 to 7 kept") << "Name7_01"
                                     << "Name7_01";
        QTest::newRow("@ . _ kept") << "a@b.c_d"
                                    << "a@b.c_d";
        QTest::newRow("space and hyphen dropped") << "a b-c"
                                                  << "abc";
        QTest::newRow("umlaut dropped") << "Größe"
                                        << "Gre";
    }

    // Passes the text one QChar at a time, as typing would, and keeps only the characters the
    // filter accepts.
    void nameFilter()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QString out;
        for (const QChar c : typed)
            if (acceptsFieldNameCharacter(c))
                out += c;
        QCOMPARE(out, kept);
    }

    // Each row gives the message acceptanceProblem should return and the name of the editor
    // control that should get the focus. Both are empty when the input is accepted. The
    // reserved-name and counter messages are two texts joined by two carriage returns.
    void acceptance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("counter");
        QTest::addColumn<QString>("maxLength");
        QTest::addColumn<bool>("newMode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString reserved = message(55) + QStringLiteral("\r\r") + message(56);
        const QString counter = message(78) + QStringLiteral("\r\r") + message(79);
        const QString tooLong = namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_tomuch_signs"));
        QTest::newRow("accepted") << "Vorname" << 0 << "" << false << "" << true << ""
                                  << "";
        QTest::newRow("no type") << "Vorname" << -1 << "" << false << "" << true
                                 << namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_miss_type"))
                                 << "cmb_feldtyp";
        QTest::newRow("no name") << "" << 0 << "" << false << "" << true
                                 << namedString(QStringLiteral("Tnew_field"), QStringLiteral("str_err_miss_name"))
                                 << "ed_name";
        // EMAIL is refused in new mode and Typ_Sender in edit mode, while Email2 passes, so only
        // the whole name counts as reserved.
        QTest::newRow("EMAIL reserved") << "EMAIL" << 0 << "" << false << "" << true << reserved << "ed_name";
        QTest::newRow("Typ_Sender reserved")
            << "Typ_Sender" << 0 << "" << false << "" << false << reserved << "ed_name";
        QTest::newRow("Email2 accepted") << "Email2" << 0 << "" << false << "" << true << ""
                                         << "";
        // The options text may hold 200 characters. At 201 characters the too-long message is
        // returned, with the focus on the options list.
        QTest::newRow("200 option characters") << "Wahl" << 4 << QString(200, u'x') << false << "" << true << ""
                                               << "";
        QTest::newRow("201 option characters")
            << "Wahl" << 4 << QString(201, u'x') << false << "" << true << tooLong << "cmb_auswahl";
        // A switched-on character counter needs a maximum length. With "400" the same input is
        // accepted.
        QTest::newRow("counter without length") << "Text" << 1 << "" << true << "" << true << counter << "ed_lang";
        QTest::newRow("counter with length") << "Text" << 1 << "" << true << "400" << true << ""
                                             << "";
        // The list already holds "ort", so "Ort" counts as a repeated name regardless of case, but
        // only in new mode. In edit mode the same name passes.
        QTest::newRow("repeated name, new mode")
            << "Ort" << 0 << "" << false << "" << true << message(804) << "ed_name";
        QTest::newRow("repeated name, edit mode") << "Ort" << 0 << "" << false << "" << false << ""
                                                  << "";
        QTest::newRow("$$ in the options")
            << "Wahl" << 4 << "a$$b" << false << "" << true
            << "Die Eingabe \"Auswahlliste\" darf weder \"$$\" enthalten noch mit \"$\" enden."
            << "cmb_auswahl";
    }

    void acceptance()
    {
        QFETCH(QString, name);
        QFETCH(int, typeCode);
        QFETCH(QString, options);
        QFETCH(bool, counter);
        QFETCH(QString, maxLength);
        QFETCH(bool, newMode);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        // The one existing field, "ort" in slot 0, is what the repeated-name rows collide with.
        FieldList list = listOf({QStringLiteral("ort")});
        FieldEditorValues v = textField(name);
        v.typeCode = typeCode;
        v.row[Options] = options;
        // The counter flag is stored the way the cell holds it: "-1" for on and "0" for off.
        v.row[CountChars] = counter ? QStringLiteral("-1") : QStringLiteral("0");
        v.row[MaxLength] = maxLength;
        const auto problem = acceptanceProblem(v, newMode, list);
        QCOMPARE(problem ? problem->message : QString(), message);
        QCOMPARE(problem ? problem->focus : QString(), focus);
    }

    // A full list refuses a new field with listFullMessage. In edit mode the same input has no
    // problem, since it needs no free slot.
    void fullListAcceptsNoNewField()
    {
        const FieldList list = fullList();
        const auto problem = acceptanceProblem(textField(QStringLiteral("Neu")), true, list);
        QVERIFY(problem);
        QCOMPARE(problem->message, listFullMessage());
        QVERIFY(!acceptanceProblem(textField(QStringLiteral("Neu")), false, list));
    }

    // With TypeCode empty, the code comes from the exact type name: "Checkbox" gives 3, and 3 is
    // written into the cell. A stored "5" is kept even though the name would give 3. An unknown
    // name, or one that differs in case, gives -1 and the cell stays empty.
    void slotPreparedForEditing_data()
    {
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("typeCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("storedCode");
        QTest::newRow("derived from the name") << "Checkbox"
                                               << "" << 3 << "3";
        QTest::newRow("stored code kept") << "Checkbox"
                                          << "5" << 5 << "5";
        QTest::newRow("unknown name") << "Schieberegler"
                                      << "" << -1 << "";
        QTest::newRow("name compared exactly") << "checkbox"
                                               << "" << -1 << "";
    }

    void slotPreparedForEditing()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, typeCode);
        QFETCH(int, code);
        QFETCH(QString, storedCode);
        FieldRow row;
        row[FieldName] = QStringLiteral("Feld");
        row[TypeName] = typeName;
        row[TypeCode] = typeCode;
        // In every case the slot also has its CountChars and MultiSelect cells reset to "0".
        QCOMPARE(prepareSlotForEditing(row), code);
        QCOMPARE(row[TypeCode], storedCode);
        QCOMPARE(row[CountChars], QStringLiteral("0"));
        QCOMPARE(row[MultiSelect], QStringLiteral("0"));
    }

    // writeEditorCells overwrites the cells the editor has inputs for, even with empty values:
    // LabelText loses "alt-c..." because textField leaves it empty.
    void editorCellsLeaveTheOthers()
    {
        FieldRow target = markedRow(QStringLiteral("alt"));
        FieldEditorValues v = textField(QStringLiteral("neu"));
        writeEditorCells(target, v);
        QCOMPARE(target[FieldName], QStringLiteral("neu"));
        QCOMPARE(target[LabelText], QString());
        // Cells the editor has no input for keep what they held.
        QCOMPARE(target[19], QStringLiteral("alt-c19"));
        QCOMPARE(target[40], QStringLiteral("alt-c40"));
    }

    // Attachment and Captcha force fixed field names, while List has none. List offers size and
    // options inputs, TextArea has a counter but no size, and FreeText cannot be made required.
    void typeRulesLockTheFixedNames()
    {
        QCOMPARE(typeRules(int(FieldType::Attachment)).fixedName, QStringLiteral("upload[]"));
        QCOMPARE(typeRules(int(FieldType::Captcha)).fixedName, QStringLiteral("Captcha"));
        QVERIFY(typeRules(int(FieldType::List)).fixedName.isEmpty());
        QVERIFY(typeRules(int(FieldType::List)).size && typeRules(int(FieldType::List)).options);
        QVERIFY(typeRules(int(FieldType::TextArea)).countChars && !typeRules(int(FieldType::TextArea)).size);
        QVERIFY(!typeRules(int(FieldType::FreeText)).required);
    }

    void smallPreviewCarriesTheColours()
    {
        const QStringList lines
            = smallPreviewLines(QStringLiteral("#111111"), QStringLiteral("#222222"), QStringLiteral("#333333"),
                                QStringLiteral("#444444"), QStringLiteral("Kontakt"));
        QCOMPARE(lines.size(), 20);
        QCOMPARE(lines[2], QStringLiteral("<title>Kontakt</title>"));
        const QString row
            = QStringLiteral("<tr onmouseover=\"this.style.background='#111111'; this.style.color='#222222';\" "
                             "onmouseout=\"this.style.background='#333333'; this.style.color='#444444';\">");
        QCOMPARE(lines[7], row);
        QCOMPARE(lines[11], row);
        QCOMPARE(lines[16], QStringLiteral("</form>"));
    }
};

// Runs the tests without a GUI. The moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_GUILESS_MAIN(TestFieldEditing)
#include "tst_fieldediting.moc"
