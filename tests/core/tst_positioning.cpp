/*
 * Checks the absolute-position designer end to end: buildDesignerControls turns a FormDocument's
 * field rows and settings into DesignerItem rectangles, storePositions writes those rectangles
 * back into the rows and the button hint settings, deletePositions clears them, and the positioned
 * page builders render HTML lines from the same layout. A measurer with fixed arithmetic replaces
 * real fonts, so every expected rectangle can be traced by hand. The Doc helper keeps a document,
 * that measurer and a generation context together, with the context pointing at the other two.
 * Tests read controls back through find, keyed by tag and by whether the control is a label.
 */
#include "testsupport.h"

#include "document/fieldtype.h"
#include "generator/fieldmarkup.h"
#include "positioning/designermodel.h"
#include "positioning/positionedpage.h"

#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// Ten pixels a character; lines as high as the point size plus 4.
class FixedMeasurer : public TextMeasurer
{
public:
    // Ignores font family and size: "Vorname", seven characters, is 70 pixels wide, the label
    // width the first test expects.
    int textWidth(const QString &, int, const QString &text) const override { return int(text.size()) * 10; }
    // A 10-point label gets 14 pixels of height, as in the expected QRect(18, 10, 70, 14).
    int textHeight(const QString &, int pointSize) const override { return pointSize + 4; }
};

// Bundles what the layout and page builders need, so each test starts from a new document with no
// fields placed.
struct Doc
{
    // Every test builds on the defaults of newDoc(); tests switch single settings on or off from
    // there.
    FormDocument doc = newDoc();
    FixedMeasurer measurer;
    GenerationContext ctx;
    Doc()
    {
        // The context points at this Doc's own members, so page builders see the fields added
        // through add and measure with the fixed measurer.
        ctx.doc = &doc;
        ctx.versionText = QStringLiteral("1.0.0");
        ctx.measurer = &measurer;
    }
    // Fills the lowest free slot with a field of the given type, so the first field added lands in
    // slot 0 and is found under tag 1. The returned row lets a test set more cells, such as Size
    // or Options, before building.
    FieldRow &add(const QString &name, FieldType type, const QString &label)
    {
        FieldRow &row = doc.fields[*doc.fields.firstFreeSlot()];
        row[FieldName] = name;
        row[LabelText] = label;
        row[TypeName] = fieldTypeName(type);
        row[Prototype] = fieldTypePrototype(type);
        // Done after every fill so the table's record of its last used slot includes the new row.
        doc.fields.refreshLastUsedSlot();
        return row;
    }
    // Keeps only the controls and drops the layout's other values, such as fieldCount and the form
    // width.
    QVector<DesignerItem> items() const { return buildDesignerControls(doc, &measurer).items; }
};

// Returns the first control with the tag whose label-ness matches; every kind except Label counts
// as a field control. A null result is how tests show that a control was not made.
const DesignerItem *find(const QVector<DesignerItem> &items, int tag, bool label)
{
    for (const DesignerItem &i : items)
        if (i.tag == tag && (i.kind == DesignerKind::Label) == label)
            return &i;
    return nullptr;
}

} // namespace

// Each slot runs the builders on a small hand-made document and compares exact rectangles, stored
// cells or page lines.
class PositioningTest : public QObject
{
    Q_OBJECT

private slots:
    // Three fields of different kinds show the default placement, then the same layout is stored
    // and built again unchanged.
    void defaultLayoutAndStoring()
    {
        Doc d;
        d.add("Vorname", FieldType::TextInput, "Vorname");
        d.add("Frei", FieldType::FreeText, "Nur Text");
        d.add("Leer", FieldType::TextArea, "");
        // Switches the print button on, so the layout holds three buttons.
        d.doc.settings.setFlag(Setting::chk_drucken, true);
        const DesignerLayout layout = buildDesignerControls(d.doc, &d.measurer);
        // The free text field and the field without a label still count, so the count is 3.
        QCOMPARE(layout.fieldCount, 3);
        const QVector<DesignerItem> &items = layout.items;
        // Labels sized to their text in the row font at its size minus 2.
        QCOMPARE(find(items, 1, true)->rect, QRect(18, 10, 70, 14));
        QCOMPARE(find(items, 1, true)->fontPointSize, 10);
        // The field column starts at 120; a text input is 121 by 21.
        QCOMPARE(find(items, 1, false)->rect, QRect(120, 10, 121, 21));
        QCOMPARE(find(items, 1, false)->kind, DesignerKind::SingleLineEdit);
        QCOMPARE(find(items, 1, false)->text, QStringLiteral("Vorname"));
        QVERIFY(find(items, 2, true)); // free text: its label only
        QVERIFY(!find(items, 2, false));
        QVERIFY(!find(items, 3, true)); // no label text: no label control
        QCOMPARE(find(items, 3, false)->rect, QRect(120, 82, 185, 89));
        // The row of the text area takes its height and 12 pixels of room,
        // on the 6-pixel grid: the buttons stand below it.
        QCOMPARE(find(items, SubmitButtonTag, false)->rect, QRect(120, 184, 120, 25));
        // Each button is 120 wide with 4 pixels between them: 120 + 120 + 4 = 244 and 244 + 124 =
        // 368.
        QCOMPARE(find(items, ResetButtonTag, false)->rect, QRect(244, 184, 120, 25));
        QCOMPARE(find(items, PrintButtonTag, false)->rect, QRect(368, 184, 120, 25));
        QCOMPARE(find(items, PrintButtonTag, false)->name, QStringLiteral("btn_print_content"));

        // Writes every rectangle back into the document, fields into their rows and buttons into
        // hint settings.
        storePositions(d.doc, items);
        const FieldRow &row = d.doc.fields[0];
        // The raw column indices 19 to 23 hold the field's placed flag and left, top, width and
        // height; 24 to 28 hold the same for the label.
        QCOMPARE(QStringList({row[19], row[20], row[21], row[22], row[23]}),
                 QStringList({"1", "120", "10", "121", "21"}));
        QCOMPARE(QStringList({row[24], row[25], row[26], row[27], row[28]}),
                 QStringList({"1", "18", "10", "70", "14"}));
        // The free text field has no field control, so its placed flag stays empty.
        QCOMPARE(d.doc.fields[1][FieldPlaced], QString());
        // A button hint is left, top, width and height, each followed by §§.
        QCOMPARE(d.doc.settings.text(Setting::ed_inh_senden_hint), QStringLiteral("120§§184§§120§§25§§"));
        QCOMPARE(d.doc.settings.text(Setting::ed_inh_drucken_hint), QStringLiteral("368§§184§§120§§25§§"));
        // Built again from what was stored: the same controls.
        QCOMPARE(buildDesignerControls(d.doc, &d.measurer).items.size(), items.size());
        // Once the positions are stored, a second build reads them and must give back the same
        // rectangle for every control.
        for (const DesignerItem &i : buildDesignerControls(d.doc, &d.measurer).items)
            QCOMPARE(i.rect, find(items, i.tag, i.kind == DesignerKind::Label)->rect);
    }

    // Each row gives a field type, its Size cell, and the kind, size and choices expected for its
    // control.
    void kindsAndSizes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("sizeCell");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("password") << int(FieldType::Password) << "" << int(DesignerKind::SingleLineEdit)
                                  << QSize(121, 21) << QStringList();
        // Room for the captcha picture and the code input below it.
        QTest::newRow("captcha") << int(FieldType::Captcha) << "" << int(DesignerKind::SingleLineEdit) << QSize(185, 72)
                                 << QStringList();
        // A list is 60 high with Size 4 here and 30 with Size 2 in storedPositionsWithFallbacks,
        // while an empty or non-numeric Size gives 48.
        QTest::newRow("checkbox") << int(FieldType::Checkbox) << "" << int(DesignerKind::CheckBox) << QSize(97, 17)
                                  << QStringList();
        QTest::newRow("radio") << int(FieldType::Radio) << "" << int(DesignerKind::RadioGroup) << QSize(185, 105)
                               << QStringList{"a", "", "b"};
        // The doubled # in the options a##b keeps an empty entry between a and b, so the choices
        // are a, an empty string and b.
        QTest::newRow("list with size") << int(FieldType::List) << "4" << int(DesignerKind::ListBox) << QSize(121, 60)
                                        << QStringList{"a", "", "b"};
        QTest::newRow("list without size")
            << int(FieldType::List) << "" << int(DesignerKind::ListBox) << QSize(121, 48) << QStringList{"a", "", "b"};
        QTest::newRow("list, size not a number")
            << int(FieldType::List) << "x" << int(DesignerKind::ListBox) << QSize(121, 48) << QStringList{"a", "", "b"};
        QTest::newRow("dropdown") << int(FieldType::Dropdown) << "" << int(DesignerKind::ComboBox) << QSize(145, 21)
                                  << QStringList{"a", "", "b"};
    }
    // Each field has an empty label, so tag 1 yields only the field control.
    void kindsAndSizes()
    {
        QFETCH(int, type);
        QFETCH(QString, sizeCell);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QStringList, choices);
        Doc d;
        FieldRow &row = d.add("F", FieldType(type), "");
        row[Size] = sizeCell;
        row[Options] = "a##b";
        const QVector<DesignerItem> items = d.items();
        const DesignerItem *field = find(items, 1, false);
        QVERIFY(field);
        QCOMPARE(int(field->kind), kind);
        QCOMPARE(field->rect.size(), size);
        QCOMPARE(field->items, choices);
    }

    // Stored cells that are invalid or empty fall back to defaults, and controls that are not
    // placed are laid out below the placed ones.
    void storedPositionsWithFallbacks()
    {
        Doc d;
        FieldRow &a = d.add("A", FieldType::TextInput, "Label A");
        a[FieldPlaced] = "1";
        a[FieldLeft] = "abc"; // invalid: 0
        a[FieldTop] = "40";
        a[FieldWidth] = "breit"; // invalid: 50
        a[FieldHeight] = "";     // empty: the type's height
        a[LabelPlaced] = "x";    // any text places the label
        a[LabelLeft] = "";
        a[LabelTop] = "7";
        a[LabelHeight] = "hoch"; // invalid: 20
        FieldRow &b = d.add("B", FieldType::List, "");
        b[Size] = "2";
        b[FieldPlaced] = "ja"; // only "1" places a field
        b[FieldLeft] = "300";
        FieldRow &c = d.add("C", FieldType::List, "");
        c[Size] = "2";
        c[FieldPlaced] = "1";
        c[FieldHeight] = "99"; // replaces the height from the size
        // The submit hint has a non-numeric top and an empty width and height; the reset hint is
        // fully given.
        d.doc.settings.setText(Setting::ed_inh_senden_hint, "5§§x§§§§");
        d.doc.settings.setText(Setting::ed_inh_loeschen_hint, "1§§2§§3§§4§§");
        const QVector<DesignerItem> items = d.items();
        // Left abc counts as 0, width breit as 50, and the empty height takes the text input's 21.
        QCOMPARE(find(items, 1, false)->rect, QRect(0, 40, 50, 21));
        // The label's left is empty (0), its top is 7, its width comes from "Label A" (7 × 10 =
        // 70) and the invalid height gives 20.
        QCOMPARE(find(items, 1, true)->rect, QRect(0, 7, 70, 20));
        // B is not placed: it goes below what is (C's bottom at 99), and
        // the stored buttons move down below it.
        QCOMPARE(find(items, 2, false)->rect, QRect(120, 114, 121, 30));
        // C has no left or top cells, so it stands at 0,0; its stored 99 replaces the 30 that Size
        // 2 would give.
        QCOMPARE(find(items, 3, false)->rect, QRect(0, 0, 121, 99));
        // The submit button's invalid top counts as 0 and both buttons move down by the same 156,
        // so the reset's stored top 2 becomes 158 while its other values stay as stored.
        QCOMPARE(find(items, SubmitButtonTag, false)->rect, QRect(5, 156, 100, 20));
        QCOMPARE(find(items, ResetButtonTag, false)->rect, QRect(1, 158, 3, 4));

        // A second Doc takes a copy of the document; its own context points at that copy.
        Doc page;
        page.doc = d.doc;
        const QStringList lines = positionedPageOfDocument(page.ctx).lines;
        // The page adds 60 to every left: the label's 0 and the field's 0 become 60px, the button
        // lefts 5 and 1 become 65 and 61. Tops stay as they are.
        QVERIFY(lines.contains("  <label class=\"td\" style=\"position:absolute;left:60px;top:7px;\">Label A</label>"
                               "<input type=\"text\" name=\"A\" value=\"\" size=\"\" MaxLength=\"\""
                               "style=\"position:absolute;left:60px;top:40px;width:50;height:21;\">"));
        QVERIFY(lines.contains(" <input type=\"submit\" name=\"send\" value=\"Abschicken\" "
                               "style=\"position:absolute;top:156;left:65;width:100;height:20;\">"));
        QVERIFY(lines.contains(" <input type=\"reset\" name=\"delete\" value=\"Zurücksetzen\" "
                               "style=\"position:absolute;top:158;left:61;width:3;height:4;\">"));
    }

    // Clearing positions empties the position cells of every slot, occupied or not, and the button
    // hints, but keeps the field definitions.
    void deletingPositions()
    {
        Doc d;
        d.add("A", FieldType::TextInput, "A");
        storePositions(d.doc, d.items());
        // Slot 5 holds no field, yet deletePositions must clear its cell too.
        d.doc.fields[5][FieldLeft] = "17"; // a slot no longer occupied
        deletePositions(d.doc);
        for (int slot = 0; slot < SlotCount; ++slot)
            for (int c = FieldPlaced; c <= LabelHeight; ++c)
                QVERIFY(d.doc.fields[slot][c].isEmpty());
        QVERIFY(d.doc.settings.text(Setting::ed_inh_senden_hint).isEmpty());
        // With nothing stored, the field falls back to its default place.
        QCOMPARE(find(d.items(), 1, false)->rect, QRect(120, 10, 121, 21));
        QCOMPARE(d.doc.fields[0][FieldName], QStringLiteral("A"));
    }

    // A button that is switched off makes no control, and its stored hint is kept rather than
    // cleared by storing.
    void buttonsOffKeepTheirSettings()
    {
        Doc d;
        d.doc.settings.setFlag(Setting::chk_loeschen, false);
        d.doc.settings.setText(Setting::ed_inh_loeschen_hint, "1§§2§§3§§4§§");
        const QVector<DesignerItem> items = d.items();
        QVERIFY(!find(items, ResetButtonTag, false));
        storePositions(d.doc, items);
        QCOMPARE(d.doc.settings.text(Setting::ed_inh_loeschen_hint), QStringLiteral("1§§2§§3§§4§§"));
        // With the reset button missing from the items, no style is written for btn_del_content.
        QCOMPARE(positionedButtonStyle(items, "btn_del_content"), QString());
    }

    // A field added after an arrangement was stored goes below the placed
    // fields and above the buttons, which move down; nothing overlaps.
    void fieldAddedAfterArrangementGoesAboveTheButtons()
    {
        // A and B are stored as placed; C is added later and stays unplaced.
        Doc d;
        d.add("A", FieldType::TextInput, "Name");
        d.add("B", FieldType::TextArea, "Text");
        d.doc.settings.setFlag(Setting::chk_senden, true);
        d.doc.settings.setFlag(Setting::chk_loeschen, true);
        storePositions(d.doc, d.items());
        const QRect sendBefore = find(d.items(), SubmitButtonTag, false)->rect;
        const QRect resetBefore = find(d.items(), ResetButtonTag, false)->rect;
        d.add("C", FieldType::TextInput, "Neu");
        const QVector<DesignerItem> items = d.items();
        const QRect b = find(items, 2, false)->rect;
        const QRect c = find(items, 3, false)->rect;
        const QRect cLabel = find(items, 3, true)->rect;
        const QRect send = find(items, SubmitButtonTag, false)->rect;
        const QRect reset = find(items, ResetButtonTag, false)->rect;
        QVERIFY(c.top() > b.bottom());
        QCOMPARE(cLabel.top(), c.top());
        QVERIFY(send.top() > c.bottom());
        // The buttons keep their places beside each other.
        QCOMPARE(send.left(), sendBefore.left());
        // Both buttons move by the same offset, so the reset button keeps its distance from the
        // submit button.
        QCOMPARE(reset.topLeft() - send.topLeft(), resetBefore.topLeft() - sendBefore.topLeft());
        // Compares every pair of controls, naming their texts when two rectangles meet.
        for (const DesignerItem &x : items)
            for (const DesignerItem &y : items)
                QVERIFY2(&x == &y || !x.rect.intersects(y.rect), qPrintable(x.text + u'/' + y.text));
    }

    // The window width is the form width in pixels plus 160, using 96 pixels an inch: 400pt ×
    // 96/72 = 533, 100mm × 96/25.4 = 378, 25em × 16 = 400, and 300.5px rounds to 301.
    void formWidth_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("points at 96 dpi") << "400"
                                          << "pt" << false << 533 + 160;
        QTest::newRow("pixels") << "400"
                                << "px" << false << 400 + 160;
        QTest::newRow("millimetres") << "100"
                                     << "mm" << false << 378 + 160;
        QTest::newRow("centimetres") << "10"
                                     << "cm" << false << 378 + 160;
        QTest::newRow("ems at 16 pixels") << "25"
                                          << "em" << false << 400 + 160;
        QTest::newRow("decimal") << "300.5"
                                 << "px" << false << 301 + 160;
        // Without a unit, with a percent, or with a width that is no number, the layout fills the
        // area and the window width is 0.
        QTest::newRow("no unit: the page writes no width") << "400"
                                                           << "" << true << 0;
        QTest::newRow("percent fills") << "100"
                                       << "%" << true << 0;
        QTest::newRow("not a number fills") << "breit"
                                            << "px" << true << 0;
    }
    // Whatever the case, widthText is the setting's number and unit written together as given.
    void formWidth()
    {
        QFETCH(QString, width);
        QFETCH(QString, unit);
        QFETCH(bool, fill);
        QFETCH(int, windowWidth);
        Doc d;
        d.doc.settings.setText(Setting::ed_frm_width, width);
        d.doc.settings.setText(Setting::cmb_ein_frm_width, unit);
        const DesignerLayout l = buildDesignerControls(d.doc, &d.measurer);
        QCOMPARE(l.fillArea, fill);
        QCOMPARE(l.windowWidth, windowWidth);
        QCOMPARE(l.widthText, width + unit);
    }

    // The layout stops counting at the first empty slot, while the page still writes every
    // occupied one.
    void fieldCountStopsAtFirstFreeSlot()
    {
        Doc d;
        d.add("A", FieldType::TextInput, "A");
        // Slot 2 is filled by hand behind the empty slot 1, without refreshing the last used slot.
        d.doc.fields[2][FieldName] = "C";
        d.doc.fields[2][TypeName] = fieldTypeName(FieldType::TextInput);
        d.doc.fields[2][Prototype] = fieldTypePrototype(FieldType::TextInput);
        const DesignerLayout l = buildDesignerControls(d.doc, &d.measurer);
        QCOMPARE(l.fieldCount, 1);
        // Only A is laid out, so the submit button stands at 46, right below it.
        QCOMPARE(find(l.items, SubmitButtonTag, false)->rect.top(), 46);
        // The page still writes every occupied slot, behind the gap too.
        const QStringList page = buildPositionedPage(d.ctx, l.items).lines;
        // Lines for field controls begin with two spaces; A and C give two of them.
        QCOMPARE(page.filter(QRegularExpression("^  <")).size(), 2);
        QVERIFY(page.filter("name=\"C\"").first().startsWith("  <input type=\"text\" name=\"C\""));
    }

    // With no required field the head holds the style block and no check script, and the mail
    // action takes the recipient.
    void pageWithoutRequiredFields()
    {
        Doc d;
        d.doc.settings.setNumber(Setting::rad_action, 0);
        d.doc.settings.setText(Setting::ed_empfaenger, "R");
        d.add("A", FieldType::TextInput, "A");
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        // The head ends after its first 6 lines and the 19 lines of the style block.
        QCOMPARE(p.indexOf("</head>"), 6 + 19); // the style block and no script
        QVERIFY(p.contains(
            "<form name=\"Kontakt\" action=\"Mailto:R?subject=Formular\" method=POST enctype=\"text/plain\" >"));
        QCOMPARE(p.mid(p.indexOf("</head>"), 5), QStringList({"</head>", "", "<body >", "", "<div align=\"center\">"}));
        QVERIFY(p.contains(" <div style=\"position:relative;width:400pt;height:30px;\"><h1 class=\"farbig\">"
                           "Kontaktformular</h1></div>"));
        // The box height 81 is the submit button's top 46 plus its 25 plus 10, as containerHeight
        // computes it.
        QVERIFY(p.contains(" <div class=\"kasten\" style=\"position:relative;width:400pt;height:81;\">"));
        QCOMPARE(p.mid(p.size() - 5), QStringList({"</form>", " </div>", "</div>", "</body>", "</html>"}));
    }

    // An empty form width leaves the width out of the title and annotation blocks.
    void titleWithoutFormWidth()
    {
        Doc d;
        d.doc.settings.setText(Setting::ed_frm_width, "");
        d.doc.settings.setText(Setting::ed_annotation, "Zeile 1\nZeile 2");
        d.doc.settings.setFlag(Setting::chk_senden, false);
        d.doc.settings.setFlag(Setting::chk_loeschen, false);
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(p.contains(
            " <div style=\"position:relative;height:30px;\"><h1 class=\"farbig\">Kontaktformular</h1></div>"));
        QVERIFY(
            p.contains(" <div style=\"position:relative;height:15px;\"><p class=\"anno\">Zeile 1\nZeile 2</p></div>"));
        // No control below the top: no height part.
        QVERIFY(p.contains(" <div class=\"kasten\" style=\"position:relative;\">"));
    }

    // Stored lefts for fields and buttons get the page's 60-pixel shift: 100 becomes 160, while
    // tops stay.
    void storedFieldAndButtonOffsets()
    {
        Doc d;
        FieldRow &a = d.add("A", FieldType::TextInput, "");
        a[FieldPlaced] = "1";
        a[FieldLeft] = "100";
        a[FieldTop] = "40";
        d.doc.settings.setText(Setting::ed_inh_senden_hint, "100§§226§§120§§25§§");
        // This setting writes the submit button under the name next with the class feld.
        d.doc.settings.setNumber(Setting::rad_edit_btn, 1);
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(p.contains("  <input type=\"text\" name=\"A\" value=\"\" size=\"\" MaxLength=\"\""
                           "style=\"position:absolute;left:160px;top:40px;width:121;height:21;\">"));
        QVERIFY(p.contains(" <input type=\"submit\" name=\"next\" value=\"Abschicken\" class=\"feld\" "
                           "style=\"position:absolute;top:226;left:160;width:120;height:25;\">"));
    }

    // Two fields of the same name both take the positions stored in the first row: left 10 becomes
    // 70px for each.
    void sameNameTakesFirstPositions()
    {
        Doc d;
        FieldRow &a = d.add("X", FieldType::TextInput, "");
        FieldRow &b = d.add("X", FieldType::TextInput, "");
        a[FieldPlaced] = b[FieldPlaced] = "1";
        a[FieldLeft] = "10";
        b[FieldLeft] = "500";
        a[FieldTop] = b[FieldTop] = "0";
        const QStringList p = buildPositionedPage(d.ctx, d.items()).lines.filter("name=\"X\"");
        QCOMPARE(p.size(), 2);
        QVERIFY(p[0].contains("left:70px") && p[1].contains("left:70px"));
    }

    // A field name with brackets is read through elements[...] in the check script, and the form
    // name is used without its surrounding spaces.
    void uploadCondition()
    {
        Doc d;
        d.add("upload[]", FieldType::Attachment, "Datei");
        FieldRow &r = d.add("Name", FieldType::TextInput, "Name");
        // -1 is the value that marks the field required, so a check script is written.
        r[Required] = "-1";
        d.doc.settings.setText(Setting::ed_formname, " Anfrage ");
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(p.contains("    if (document.Anfrage.elements[\"upload[]\"].value>\"\") {"));
        QVERIFY(p.contains("   ShowDiv();"));
        QVERIFY(p.contains("<div id=\"div_form\">"));
        // The extra div around the form adds one more closing div before the body ends.
        QCOMPARE(p.mid(p.size() - 6), QStringList({"</form>", " </div>", "</div>", "</div>", "</body>", "</html>"}));

        // With the upload div off, the page has neither ShowDiv nor the wrapping div.
        d.doc.settings.setFlag(Setting::chk_upload_div, false);
        const QStringList without = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(!without.join(u'\n').contains("ShowDiv"));
        QVERIFY(!without.contains("<div id=\"div_form\">"));
    }

    void uploadNoticeWithoutRequiredFields()
    {
        // The check script is what shows the notice: it is written for it
        // alone, and the form calls it.
        Doc d;
        // A plain name is read as a property of the form, document.Kontakt.upload.
        d.add("upload", FieldType::Attachment, "Datei");
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(p.contains("    if (document.Kontakt.upload.value>\"\") {"));
        const qsizetype check = p.indexOf("  function chkFormular()");
        QVERIFY(check > 0);
        // The function body holds only the ShowDiv call before the script ends.
        QCOMPARE(p.mid(check + 1, 4), QStringList({"   {", "   ShowDiv();", "   }", "//--></script>"}));
        QVERIFY(p.filter("<form ").first().contains("onSubmit=\"return chkFormular()\""));
    }

    // A mix of tall and wide controls must be laid out by default so that no two rectangles
    // overlap.
    void defaultLayoutLeavesNoOverlap()
    {
        Doc d;
        d.add("Mail", FieldType::TextInput, "Ihre E-Mail-Adresse");
        FieldRow &text = d.add("Text", FieldType::TextArea, "Text");
        text[MaxLength] = "100";
        text[CountChars] = "-1";
        d.add("Wahl", FieldType::Radio, "Anrede")[Options] = "a#b#c#d#e#f#g";
        d.add("Agb", FieldType::Checkbox, "")[DefaultValue] = "Ich habe die Hinweise zum Datenschutz gelesen";
        d.add("Liste", FieldType::List, "Liste")[Size] = "5";
        d.add("Frei", FieldType::FreeText, "Ein sehr langer Hinweis ohne Feld daneben, der breit ist");
        d.add("Captcha", FieldType::Captcha, "Code");
        d.doc.settings.setFlag(Setting::chk_drucken, true);
        const QVector<DesignerItem> items = d.items();
        QVector<QRect> boxes;
        for (const DesignerItem &i : items) {
            QRect r = i.rect;
            // The character counter below the text area is added to its box, so a control placed
            // over the counter counts as an overlap.
            if (i.tag == 2 && i.kind == DesignerKind::MultiLineEdit)
                r.setHeight(r.height() + CounterGap + 20); // the counter below it
            boxes << r;
        }
        for (qsizetype a = 0; a < boxes.size(); ++a)
            for (qsizetype b = a + 1; b < boxes.size(); ++b)
                QVERIFY2(!boxes[a].intersects(boxes[b]),
                         qPrintable(QStringLiteral("%1 and %2").arg(items[a].text, items[b].text)));
        // The fields stand right of the widest label beside a field (190
        // pixels here), not of the free text's.
        QCOMPARE(find(items, 1, false)->rect.left(), 222);
        QCOMPARE(find(items, SubmitButtonTag, false)->rect.left(), 222);
        // Seven options need at least seven lines of 20 pixels.
        QVERIFY(find(items, 3, false)->rect.height() >= 7 * 20); // every choice has its line
        // The checkbox caption is 45 characters, 450 pixels with the fixed measurer.
        QVERIFY(find(items, 4, false)->rect.width() >= 450);     // the caption fits
    }

    // The counter label is placed with the text area's left, shifted like every left on the page.
    void counterStandsBelowItsTextArea()
    {
        Doc d;
        FieldRow &text = d.add("T", FieldType::TextArea, "Text");
        text[MaxLength] = "100";
        text[CountChars] = "-1";
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QVERIFY(p.filter("<textarea")
                    .first()
                    .endsWith("</textarea><br><label id=\"lab_T\" "
                              "style=\"position:absolute;left:180px;top:107px;\"></label>"));
    }

    // The accessible page adds a doctype, a language, a main element, a second style block with a
    // narrow-screen rule, and ids that tie labels to inputs.
    void accessiblePositionedPage()
    {
        Doc d;
        d.doc.settings.setFlag(Setting::chk_accessible, true);
        d.add("Name", FieldType::TextInput, "Name")[Size] = "20";
        d.add("Anrede", FieldType::Radio, "Anrede")[Options] = "Herr#Frau";
        const QStringList p = positionedPageOfDocument(d.ctx).lines;
        QCOMPARE(p.mid(0, 2), QStringList({"<!DOCTYPE html>", "<html lang=\"de\">"}));
        QVERIFY(p.contains("<main>") && p.contains("</main>"));
        QCOMPARE(p.mid(p.indexOf("</style>") + 1, 2),
                 QStringList({"<style type=\"text/css\">", "  @media (max-width: 480px) {"}));
        // Every size carries its unit, so that a page with a doctype keeps
        // the places.
        QVERIFY(
            p.contains("  <label class=\"td\" for=\"Name\" style=\"position:absolute;left:78px;top:10px;\">Name</label>"
                       "<input type=\"text\" id=\"Name\" name=\"Name\" value=\"\" size=\"20\" MaxLength=\"\" "
                       "style=\"position:absolute;left:180px;top:10px;width:121px;height:21px;\">"));
        // The radio group gets role and aria-labelledby, and each option an id of the field name
        // and its number from 1.
        QVERIFY(
            p.contains("  <label class=\"td\" id=\"Anrede-label\" style=\"position:absolute;left:78px;top:46px;\">"
                       "Anrede</label><span role=\"radiogroup\" aria-labelledby=\"Anrede-label\" "
                       "style=\"position:absolute;left:180px;top:46px;width:185px;height:105px;\">"
                       "<input type=\"radio\" id=\"Anrede-1\" name=\"Anrede\" value=\"Herr\"><label for=\"Anrede-1\">"
                       "Herr</label><br><input type=\"radio\" id=\"Anrede-2\" name=\"Anrede\" value=\"Frau\">"
                       "<label for=\"Anrede-2\">Frau</label><br></span>"));
        QVERIFY(p.contains(" <input type=\"submit\" name=\"send\" value=\"Abschicken\" "
                           "style=\"position:absolute;top:166px;left:180px;width:120px;height:25px;\">"));
        // The box height is the submit button's top 166 plus 25 plus 10, here in px.
        QVERIFY(p.contains(" <div class=\"kasten\" style=\"position:relative;width:400pt;height:201px;\">"));
    }

    // The height is taken from the control with the greatest top, the first of equal tops:
    // items[1] at 80 with height 5 ends at 85, and the result is 10 more, 95. An empty list gives
    // no height part.
    void containerHeightFromLowestControl()
    {
        QVector<DesignerItem> items(3);
        items[0].rect = QRect(0, 50, 10, 30);
        items[1].rect = QRect(0, 80, 10, 5);
        items[2].rect = QRect(0, 80, 10, 50); // same top, later: the first one counts
        QCOMPARE(containerHeight(items), QStringLiteral("height:95;"));
        QCOMPARE(containerHeight({}), QString());
    }
};

// Runs the tests without a GUI application, since only layout values and text lines are checked.
QTEST_GUILESS_MAIN(PositioningTest)
#include "tst_positioning.moc"
