/*
 * Tests, with Qt Test, the form document core: field type names, codes and HTML prototypes, the
 * fixed table of field slots, reading and writing the text cells of a field row, the settings a
 * new or read document gets, colour texts, typing filters, dependent controls and the German and
 * English message tables. Each function ending in _data fills a table of named rows, and Qt Test
 * runs the function of the same name once per row, reading the columns with QFETCH. The interface
 * language is process-wide state: cases that switch it to English switch it back to German before
 * comparing, and later cases expect German.
 */
#include "testsupport.h"

#include "base/messages.h"
#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldtype.h"
#include "editing/settingcontrols.h"
#include "editing/settingrules.h"

#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

// Each private slot is one test case, and Qt Test runs them in declaration order, so a case that
// left the interface language changed would affect every case after it.
class DocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void prototypes_data()
    {
        // Most type names are matched regardless of letter case, so "EINGABEFELD (MEHRZEILIG)" and
        // "cAPTCHA" still find their markup. The list and dropdown names have no HTML counterpart
        // and map to themselves. Unknown, lower-case "liste" and empty names come back unchanged,
        // and the free text type yields the word "nothing" rather than markup.
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QString>("prototype");
        QTest::newRow("text") << "Eingabefeld (einzeilig)"
                              << "<input type=\"text\">";
        QTest::newRow("textarea any case") << "EINGABEFELD (MEHRZEILIG)"
                                           << "<textarea>";
        QTest::newRow("password") << "Eingabefeld (Password)"
                                  << "<input type=\"password\">";
        QTest::newRow("checkbox") << "checkbox"
                                  << "<input type=\"checkbox\">";
        QTest::newRow("radio") << "Radiobutton"
                               << "<input type=\"radio\">";
        QTest::newRow("list is its own") << "Liste"
                                         << "Liste";
        QTest::newRow("dropdown is its own") << "DropdownMenue"
                                             << "DropdownMenue";
        QTest::newRow("free text") << "Text ohne Formularfeld"
                                   << "nothing";
        QTest::newRow("attachment") << "Dateianhang"
                                    << "<input type=\"file\">";
        QTest::newRow("captcha any case") << "cAPTCHA"
                                          << "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">";
        QTest::newRow("unknown unchanged") << "Irgendwas"
                                           << "Irgendwas";
        QTest::newRow("liste lower unchanged") << "liste"
                                               << "liste";
        QTest::newRow("empty") << ""
                               << "";
    }
    void prototypes()
    {
        QFETCH(QString, typeName);
        QFETCH(QString, prototype);
        QCOMPARE(prototypeOfTypeName(typeName), prototype);
    }

    void typeCodes()
    {
        // Round trip: every code below FieldTypeCount must come back from its own name, so the
        // names are unique and the lookup agrees with fieldTypeName. Names that match none,
        // including a wrongly cased one, give -1.
        for (int code = 0; code < FieldTypeCount; ++code)
            QCOMPARE(typeCodeOfName(fieldTypeName(FieldType(code))), code);
        QCOMPARE(typeCodeOfName("liste"), -1); // compared exactly
        QCOMPARE(typeCodeOfName(""), -1);
    }

    void reservedNames_data()
    {
        // Only whole names are reserved: "SenderMail" begins with the reserved "Sender" and is
        // still allowed, and "emails" is allowed too.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("EMAIL") << "EMAIL" << true;
        QTest::newRow("typ_sender") << "typ_sender" << true;
        QTest::newRow("Sender") << "Sender" << true;
        QTest::newRow("copy") << "copy" << true;
        QTest::newRow("URL") << "URL" << true;
        QTest::newRow("SenderMail") << "SenderMail" << false;
        QTest::newRow("emails") << "emails" << false;
    }
    void reservedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(isReservedFieldName(name), reserved);
    }

    void fieldSlots()
    {
        // A slot counts as used only when its FieldName cell is set. The label text put into slot
        // 2 leaves it free, so firstFreeSlot skips the named slots 0 and 1 and returns 2.
        FieldList list;
        QCOMPARE(list.firstFreeSlot(), std::optional<int>(0));
        list[0][FieldName] = "Name";
        list[1][FieldName] = "name";
        list[3][FieldName] = "Name";
        list[2][LabelText] = "only a label: the slot is free";
        QCOMPARE(list.firstFreeSlot(), std::optional<int>(2));
        // slotOfName compares case-sensitively and returns the lowest matching slot: "Name" sits
        // in slots 0 and 3 and gives 0, and "NAME" matches nothing.
        QCOMPARE(list.slotOfName("name"), std::optional<int>(1));
        QCOMPARE(list.slotOfName("Name"), std::optional<int>(0));
        QVERIFY(!list.slotOfName("NAME"));
        // lastUsedSlot reflects the list only after refreshLastUsedSlot has run. With names in
        // slots 0, 1 and 3 the highest used slot is 3.
        list.refreshLastUsedSlot();
        QCOMPARE(list.lastUsedSlot(), 3);
        list.clear();
        list.refreshLastUsedSlot();
        QCOMPARE(list.lastUsedSlot(), 3); // an empty list keeps it
        QVERIFY(!list.isFull());
        // isFull needs every one of the SlotCount slots named. Once that holds, firstFreeSlot has
        // nothing to return.
        for (int i = 0; i < SlotCount; ++i)
            list[i][FieldName] = QString::number(i);
        QVERIFY(list.isFull());
        QVERIFY(!list.firstFreeSlot());
    }

    // The number rules of the row: the same text in every number cell.
    void numberCells_data()
    {
        // Plain and 0x-prefixed integers parse, with blanks around them allowed, while a unit
        // suffix or a value beyond int makes the text unreadable. Worked row "large": 250000 is
        // clamped to 100000 for positions and extents and to 10000 list rows, while the max length
        // keeps 250000. Negatives clamp extents and rows to 0 but keep -5 as position and length.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");    // left and top: bounds::Position, else 0
        QTest::addColumn<int>("extent");      // width and height: bounds::Extent, else the fallback 7
        QTest::addColumn<QVariant>("rows");   // list rows: bounds::ListRows, else none
        QTest::addColumn<QVariant>("length"); // max length: unbounded, else none
        QTest::newRow("empty") << "" << 0 << 7 << QVariant() << QVariant();
        QTest::newRow("not a number") << "abc" << 0 << 7 << QVariant() << QVariant();
        QTest::newRow("number with unit") << "12px" << 0 << 7 << QVariant() << QVariant();
        QTest::newRow("decimal") << "12" << 12 << 12 << QVariant(12) << QVariant(12);
        QTest::newRow("blanks around") << " 12\t" << 12 << 12 << QVariant(12) << QVariant(12);
        QTest::newRow("hexadecimal") << "0x10" << 16 << 16 << QVariant(16) << QVariant(16);
        QTest::newRow("zero") << "0" << 0 << 0 << QVariant(0) << QVariant(0);
        QTest::newRow("negative") << "-5" << -5 << 0 << QVariant(0) << QVariant(-5);
        QTest::newRow("large") << "250000" << 100000 << 100000 << QVariant(10000) << QVariant(250000);
        QTest::newRow("large negative") << "-250000" << -100000 << 0 << QVariant(0) << QVariant(-250000);
        // "99999999999" does not fit an int, so it is treated as unreadable and gives the
        // fallbacks rather than being clamped like 250000.
        QTest::newRow("beyond int") << "99999999999" << 0 << 7 << QVariant() << QVariant();
    }
    void numberCells()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, extent);
        QFETCH(QVariant, rows);
        QFETCH(QVariant, length);
        FieldRow row;
        // Writing the same text into the field cells and the label cells lets the loop below check
        // that both places follow the same rules.
        for (int c : {Size, MaxLength, FieldLeft, FieldTop, FieldWidth, FieldHeight, LabelLeft, LabelTop, LabelWidth,
                      LabelHeight})
            row[c] = text;
        // The fallback 7 passed to width and height comes back only when the text does not parse.
        for (Place p : {Place::Field, Place::Label}) {
            QCOMPARE(row.left(p), position);
            QCOMPARE(row.top(p), position);
            QCOMPARE(row.width(p, 7), extent);
            QCOMPARE(row.height(p, 7), extent);
        }
        // An absent optional and an invalid QVariant are both mapped to -1. No row expects -1 as a
        // real value, so the two cases cannot be confused.
        const std::optional<int> listRows = row.listRows(), maxLength = row.maxLength();
        QCOMPARE(listRows.has_value(), rows.isValid());
        QCOMPARE(listRows.value_or(-1), rows.isValid() ? rows.toInt() : -1);
        QCOMPARE(maxLength.has_value(), length.isValid());
        QCOMPARE(maxLength.value_or(-1), length.isValid() ? length.toInt() : -1);
    }

    // Each place reads its own cells.
    void placesKeepApart()
    {
        FieldRow row;
        // Distinct numbers 1 to 8 in the eight cells make any cell read from the wrong place show
        // up as a wrong rectangle.
        row[FieldLeft] = "1";
        row[FieldTop] = "2";
        row[FieldWidth] = "3";
        row[FieldHeight] = "4";
        row[LabelLeft] = "5";
        row[LabelTop] = "6";
        row[LabelWidth] = "7";
        row[LabelHeight] = "8";
        // Width and height get fallback 0 here, which would only appear if a cell failed to parse.
        QCOMPARE(QRect(row.left(Place::Field), row.top(Place::Field), row.width(Place::Field, 0),
                       row.height(Place::Field, 0)),
                 QRect(1, 2, 3, 4));
        QCOMPARE(QRect(row.left(Place::Label), row.top(Place::Label), row.width(Place::Label, 0),
                       row.height(Place::Label, 0)),
                 QRect(5, 6, 7, 8));
    }

    // The flag rules: strict flags take only "-1", the preselection any
    // set text, the hover effect only "1", the hover colours any whole
    // number but 0.
    void flagCells_data()
    {
        // Worked rows: " -1" fails the strict flags, which compare the exact text, yet hover
        // colours parses it as -1 and accepts it. "0x0" parses as 0 and is refused by hover
        // colours, but as set text it still counts as preselected.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<bool>("preselected");
        QTest::addColumn<bool>("hoverEffect");
        QTest::addColumn<bool>("hoverColours");
        QTest::newRow("-1") << "-1" << true << true << false << true;
        QTest::newRow("0") << "0" << false << false << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
        QTest::newRow("1") << "1" << false << true << true << true;
        QTest::newRow("word") << "ja" << false << true << false << false;
        QTest::newRow("-1 with a blank") << " -1" << false << true << false << true;
        QTest::newRow("hexadecimal 0") << "0x0" << false << true << false << false;
        QTest::newRow("hexadecimal 1") << "0x1" << false << true << false << true;
        QTest::newRow("2") << "2" << false << true << false << true;
    }
    void flagCells()
    {
        QFETCH(QString, text);
        QFETCH(bool, strict);
        QFETCH(bool, preselected);
        QFETCH(bool, hoverEffect);
        QFETCH(bool, hoverColours);
        FieldRow row;
        // Every flag cell gets the same text so each getter is checked against it in one row.
        for (int c : {Required, IsEmail, WholeRow, CountChars, MultiSelect, UseMouseOut, Preselected, HoverEffect})
            row[c] = text;
        QCOMPARE(row.isRequired(), strict);
        QCOMPARE(row.isEmail(), strict);
        QCOMPARE(row.isWholeRow(), strict);
        QCOMPARE(row.countsChars(), strict);
        QCOMPARE(row.isMultiSelect(), strict);
        QCOMPARE(row.usesMouseOut(), strict);
        QCOMPARE(row.isPreselected(), preselected);
        QCOMPARE(row.hasHoverEffect(), hoverEffect);
        QCOMPARE(row.hasHoverColours(), hoverColours);
    }

    void placedMarks_data()
    {
        // Any non-empty text, even "0", marks a place as placed. Only the exact text "1" is the
        // designer's mark, so " 1" and "-1" are placed without it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<bool>("designerMark");
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("1") << "1" << true << true;
        QTest::newRow("-1") << "-1" << true << false;
        QTest::newRow("0 is a mark too") << "0" << true << false;
        QTest::newRow("1 with a blank") << " 1" << true << false;
    }
    void placedMarks()
    {
        QFETCH(QString, text);
        QFETCH(bool, placed);
        QFETCH(bool, designerMark);
        // Each place is tried in a fresh row, and the other place must stay unplaced, so a getter
        // reading the wrong cell fails.
        for (const auto &[cell, place] : {std::pair{FieldPlaced, Place::Field}, std::pair{LabelPlaced, Place::Label}}) {
            FieldRow row;
            row[cell] = text;
            QCOMPARE(row.isPlaced(place), placed);
            QCOMPARE(row.hasDesignerMark(place), designerMark);
            const Place other = place == Place::Field ? Place::Label : Place::Field;
            QVERIFY(!row.isPlaced(other));
        }
    }

    void typeCodeOfRow_data()
    {
        // A stored code is used when it is plain decimal text in range: 0, 5 and 9 are kept, while
        // "10", "-1", "abc" and the hexadecimal "0x3" fall back to the type name. Through the
        // name, "Liste" gives 5 and lower-case "liste" matches nothing. With neither a usable code
        // nor a known name the result is -1.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<int>("typeCode");
        QTest::newRow("empty: from the name") << ""
                                              << "Checkbox" << 3;
        QTest::newRow("stored code") << "5"
                                     << "Checkbox" << 5;
        QTest::newRow("stored 0") << "0"
                                  << "Liste" << 0;
        QTest::newRow("stored 9, no name") << "9"
                                           << "" << 9;
        QTest::newRow("too large: from the name") << "10"
                                                  << "Liste" << 5;
        QTest::newRow("negative: from the name") << "-1"
                                                 << "Liste" << 5;
        QTest::newRow("not a number: from the name") << "abc"
                                                     << "Liste" << 5;
        QTest::newRow("hexadecimal: from the name") << "0x3"
                                                    << "Liste" << 5;
        QTest::newRow("name compared exactly") << ""
                                               << "liste" << -1;
        QTest::newRow("neither") << "x"
                                 << "" << -1;
    }
    void typeCodeOfRow()
    {
        QFETCH(QString, code);
        QFETCH(QString, typeName);
        QFETCH(int, typeCode);
        FieldRow row;
        row[TypeCode] = code;
        row[TypeName] = typeName;
        QCOMPARE(row.typeCode(), typeCode);
    }

    void flagSetters()
    {
        // Pairs each flag cell with its setter and getter through member-function pointers, so one
        // loop covers all seven flags.
        struct Flag
        {
            int cell;
            void (FieldRow::*set)(bool);
            bool (FieldRow::*get)() const;
        };
        const Flag flags[] = {
            {Required, &FieldRow::setRequired, &FieldRow::isRequired},
            {IsEmail, &FieldRow::setEmail, &FieldRow::isEmail},
            {WholeRow, &FieldRow::setWholeRow, &FieldRow::isWholeRow},
            {CountChars, &FieldRow::setCountsChars, &FieldRow::countsChars},
            {MultiSelect, &FieldRow::setMultiSelect, &FieldRow::isMultiSelect},
            {UseMouseOut, &FieldRow::setUsesMouseOut, &FieldRow::usesMouseOut},
            {Preselected, &FieldRow::setPreselected, &FieldRow::isPreselected},
        };
        for (const Flag &f : flags) {
            FieldRow row;
            (row.*f.set)(true);
            // A true setter writes "-1", the text the strict getters accept.
            QCOMPARE(row[f.cell], QStringLiteral("-1"));
            QVERIFY((row.*f.get)());
            // The set row must equal a row holding only that cell, which proves the setter writes
            // no other cell.
            FieldRow only;
            only[f.cell] = QStringLiteral("-1");
            QVERIFY(row == only); // no other cell written
            (row.*f.set)(false);
            // Setting false writes "0" rather than clearing the cell.
            QCOMPARE(row[f.cell], QStringLiteral("0"));
            QVERIFY(!(row.*f.get)());
        }
        FieldRow row;
        // The hover effect is written as "1", the only text hasHoverEffect accepts, unlike the
        // "-1" of the other flags.
        row.setHoverEffect(true);
        QCOMPARE(row[HoverEffect], QStringLiteral("1"));
        row.setHoverEffect(false);
        QCOMPARE(row[HoverEffect], QStringLiteral("0"));
        // setTypeCode stores plain decimal text, which typeCode then reads back as a stored code.
        row.setTypeCode(7);
        QCOMPARE(row[TypeCode], QStringLiteral("7"));
    }

    void placeSetters()
    {
        // These flags lie before and after the place cells, and they must survive both setPlace
        // and clearPlaces.
        FieldRow row;
        row[IsEmail] = "-1";  // cell 17, before the places
        row[WholeRow] = "-1"; // cell 29, after them
        // setPlace writes the placed mark "1" and the rectangle as decimal texts, keeping a
        // negative left and a zero height as given.
        row.setPlace(Place::Label, QRect(-4, 5, 60, 0));
        QCOMPARE(row[LabelPlaced], QStringLiteral("1"));
        QCOMPARE(row[LabelLeft], QStringLiteral("-4"));
        QCOMPARE(row[LabelTop], QStringLiteral("5"));
        QCOMPARE(row[LabelWidth], QStringLiteral("60"));
        QCOMPARE(row[LabelHeight], QStringLiteral("0"));
        QVERIFY(!row.isPlaced(Place::Field));
        row.setPlace(Place::Field, QRect(120, 10, 121, 21));
        // The ten cells from FieldPlaced through LabelHeight run: field mark, left, top, width,
        // height, then the same five for the label. The joined text shows that placing the field
        // left the label's values intact.
        QStringList cells;
        for (int c = FieldPlaced; c <= LabelHeight; ++c)
            cells << row[c];
        QCOMPARE(cells.join(u','), QStringLiteral("1,120,10,121,21,1,-4,5,60,0"));
        // clearPlaces empties exactly that range of cells.
        row.clearPlaces();
        for (int c = FieldPlaced; c <= LabelHeight; ++c)
            QVERIFY(row[c].isEmpty());
        QCOMPARE(row[IsEmail], QStringLiteral("-1"));
        QCOMPARE(row[WholeRow], QStringLiteral("-1"));
    }

    void newDocumentValues()
    {
        // The recipient, captcha and mailer lists are filled so the test can see which of them
        // newDocument uses. Only the first recipient is taken.
        NewDocumentSources src = plainSources();
        src.recipients = QStringList{"info@example.org", "b@example.org"};
        src.captchaUrls = QStringList{"http://captcha.example.org/c.php"};
        src.mailerUrls = QStringList{"http://mailer.example.org/m.php"};
        // Starting from a document with every setting changed shows which settings newDocument
        // resets and which it keeps.
        FormDocument doc = fullyChangedDocument();
        doc.currentFileName = "/x/y.qvt";
        // The copy taken here is compared with the result in the kept-settings loop below.
        const FormDocument before = doc;
        doc.newDocument(src);
        const FormSettings &s = doc.settings;
        QCOMPARE(doc.currentFileName, QString());
        // These reset values hold whatever the document held before.
        QCOMPARE(s.number(Setting::rad_valign), 2);
        QCOMPARE(s.text(Setting::cmb_ein_tr), QStringLiteral("pc"));
        QCOMPARE(s.text(Setting::ed_frm_width), QStringLiteral("400"));
        QCOMPARE(s.text(Setting::cmb_ein_frm_width), QStringLiteral("pt"));
        QCOMPARE(s.text(Setting::ed_formname), QStringLiteral("Kontakt"));
        QCOMPARE(s.text(Setting::ed_betreff), QStringLiteral("Formular"));
        // A new form is sent to the form mailer exported beside its page,
        // whatever the stored script lists offer first, and the mailer
        // thanks the visitor itself.
        QCOMPARE(s.number(Setting::rad_action), int(ProcessingMethod::OwnPhp));
        QCOMPARE(s.text(Setting::ed_empfaenger), QStringLiteral("info@example.org"));
        QCOMPARE(s.text(Setting::ed_action), QStringLiteral("formmailer.php"));
        QCOMPARE(s.text(Setting::cmb_url_captcha), QStringLiteral("captcha.php"));
        QCOMPARE(s.text(Setting::ed_dankepage), QString());
        QCOMPARE(s.number(Setting::cmb_layout), 0);
        // The button background becomes the menu swatch, while its text is "#CCCCCC".
        QCOMPARE(s.swatch(Setting::ed_codhg_button), Swatch::menu());
        QCOMPARE(s.text(Setting::ed_codhg_button), QStringLiteral("#CCCCCC"));
        QCOMPARE(s.swatch(Setting::ed_cod_body), Swatch::of(Qt::white));
        QCOMPARE(s.lines(Setting::mem_head), QStringList());
        QCOMPARE(s.text(Setting::ed_inh_senden_hint), QString());
        QVERIFY(!s.flag(Setting::chk_btn_images));
        // A new document writes the accessible, mobile UTF-8 page.
        QVERIFY(s.flag(Setting::chk_accessible));
        QCOMPARE(s.number(Setting::cmb_charset), 1);
        // The style sheet is taken from the template in the sources, and every slot is reset to an
        // empty row.
        QCOMPARE(doc.styleSheet, src.styleSheetTemplate);
        for (int slot = 0; slot < SlotCount; ++slot)
            QVERIFY(doc.fields[slot] == FieldRow());
        // The row level is reset to 30 as well.
        QCOMPARE(doc.fields.rowLevel(), 30);

        // The kept settings still hold what the user set before.
        for (const SettingDef &d : settingDefs())
            if (d.kept)
                QVERIFY2(s.text(d.id) == before.settings.text(d.id), qPrintable(d.key));

        // "Neu" again changes nothing more.
        FormDocument again = doc;
        again.newDocument(src);
        QVERIFY(again == doc);
    }

    void emptyListsGiveDefaultAddresses()
    {
        // With plainSources the recipient stays empty, and the captcha address is still the
        // relative "captcha.php".
        FormDocument doc;
        doc.newDocument(plainSources());
        QCOMPARE(doc.settings.text(Setting::ed_empfaenger), QString());
        QCOMPARE(doc.settings.text(Setting::cmb_url_captcha), QStringLiteral("captcha.php"));
        // A project file without the keys still reads the maker's addresses.
        const FormDocument read = readFromBytes(QByteArray("[Design]\r\ned_formname=X\r\n"));
        // A file whose Design section sets only the form name gets the default mailer and captcha
        // URLs, makerHomeUrl as its thanks page and the HostedPhp method. This differs from
        // newDocument, which chooses OwnPhp.
        QCOMPARE(read.settings.text(Setting::ed_action), defaultMailerUrl());
        QCOMPARE(read.settings.text(Setting::cmb_url_captcha), defaultCaptchaUrl());
        QCOMPARE(read.settings.number(Setting::rad_action), int(ProcessingMethod::HostedPhp));
        QCOMPARE(read.settings.text(Setting::ed_dankepage), makerHomeUrl());
        QCOMPARE(read.settings.number(Setting::cmb_layout), 0);
    }

    void programStartValuesOfKeptSettings()
    {
        // A default-constructed FormSettings already holds these values. The -1 for cmb_halign and
        // the empty unit text are real starting values, not missing ones.
        const FormSettings s;
        QCOMPARE(s.number(Setting::rad_align_buttons), 1);
        QCOMPARE(s.number(Setting::cmb_halign), -1);
        QCOMPARE(s.text(Setting::ed_inh_drucken), QStringLiteral("Drucken"));
        QCOMPARE(s.number(Setting::spn_col_count), 2);
        QCOMPARE(s.text(Setting::ed_td_width), QStringLiteral("50"));
        QCOMPARE(s.text(Setting::cmb_ein_td_width), QString());
        QCOMPARE(s.text(Setting::ed_btn_width), QStringLiteral("100"));
        QCOMPARE(s.text(Setting::cmb_btn_width), QStringLiteral("%"));
    }

    void colourTexts_data()
    {
        // colourFromText drops every '#' and then reads the first six hex digits as RRGGBB, so
        // "#1234567" yields 123456 and ignores the seventh digit. Fewer than six digits, a non-hex
        // digit or a colour name give no value.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<uint>("rgb");
        QTest::newRow("upper") << "#FF0000" << true << 0xFF0000u;
        QTest::newRow("lower") << "#00ff00" << true << 0x00FF00u;
        QTest::newRow("hashes removed") << "#12#34#56" << true << 0x123456u;
        QTest::newRow("no hash") << "ABCDEF" << true << 0xABCDEFu;
        QTest::newRow("extra digits ignored") << "#1234567" << true << 0x123456u;
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("too short") << "#FFF" << false << 0u;
        QTest::newRow("not hex") << "#GG0000" << false << 0u;
        QTest::newRow("name") << "red" << false << 0u;
    }
    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(uint, rgb);
        const std::optional<QColor> c = colourFromText(text);
        QCOMPARE(c.has_value(), valid);
        // QColor::rgb includes the alpha byte, so the mask keeps only red, green and blue for the
        // comparison.
        if (valid)
            QCOMPARE(c->rgb() & 0xFFFFFF, rgb);
    }

    void pickedColourText()
    {
        // colourText writes upper-case hex after a '#', with two digits per channel, so green 0x0c
        // becomes "0C".
        QCOMPARE(colourText(QColor(0, 255, 0)), QStringLiteral("#00FF00"));
        QCOMPARE(colourText(QColor(0xab, 0x0c, 0xde)), QStringLiteral("#AB0CDE"));
        FormSettings s;
        // setColour stores both forms of the colour: the text and a swatch of the same colour.
        s.setColour(Setting::ed_cod_form, QColor(255, 0, 0));
        QCOMPARE(s.text(Setting::ed_cod_form), QStringLiteral("#FF0000"));
        QCOMPARE(s.swatch(Setting::ed_cod_form), Swatch::of(QColor(255, 0, 0)));
    }

    void toolkitNotation_data()
    {
        // Colours that have a named toolkit constant are written by that name. Any other colour is
        // "$00" followed by blue, green and red in hex, so 0x123456 (red 12, green 34, blue 56)
        // becomes "$00563412". Grey CC reads the same in either order.
        QTest::addColumn<uint>("rgb");
        QTest::addColumn<QString>("text");
        QTest::newRow("black") << 0x000000u << "clBlack";
        QTest::newRow("maroon") << 0x800000u << "clMaroon";
        QTest::newRow("money green") << 0xC0DCC0u << "clMoneyGreen";
        QTest::newRow("sky blue") << 0xA6CAF0u << "clSkyBlue";
        QTest::newRow("cream") << 0xFFFBF0u << "clCream";
        QTest::newRow("medium grey") << 0xA0A0A4u << "clMedGray";
        QTest::newRow("white") << 0xFFFFFFu << "clWhite";
        QTest::newRow("other: blue green red") << 0x123456u << "$00563412";
        QTest::newRow("grey CC") << 0xCCCCCCu << "$00CCCCCC";
    }
    void toolkitNotation()
    {
        QFETCH(uint, rgb);
        QFETCH(QString, text);
        QCOMPARE(toolkitColourNotation(Swatch::of(QColor::fromRgb(rgb))), text);
        // The menu swatch is not a plain RGB value and has its own name.
        QCOMPARE(toolkitColourNotation(Swatch::menu()), QStringLiteral("clMenu"));
    }

    void typingFilters_data()
    {
        // The filter runs one character at a time, as if typed. The form name keeps ASCII letters
        // and the underscore, and drops digits, hyphen, blank and "ä". The second recipient keeps
        // letters, digits, '.', '-', '_' and '@', but drops the blank and '+'. A setting without a
        // filter keeps everything.
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("form name drops digits") << int(Setting::ed_formname) << "Kontakt2"
                                                << "Kontakt";
        QTest::newRow("form name keeps underscore") << int(Setting::ed_formname) << "a_b-c ä"
                                                    << "a_bc";
        QTest::newRow("recipient 2") << int(Setting::ed_empfaenger2) << "a.b-c_d@x1.de +x"
                                     << "a.b-c_d@x1.dex";
        QTest::newRow("no filter") << int(Setting::ed_betreff) << "Frage 1?"
                                   << "Frage 1?";
    }
    void typingFilters()
    {
        QFETCH(int, setting);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QString result;
        for (QChar c : typed)
            if (acceptsTypedCharacter(Setting(setting), c))
                result += c;
        QCOMPARE(result, kept);
        // Backspace must pass each tested filter, so typed text can still be deleted.
        QVERIFY(acceptsTypedCharacter(Setting(setting), u'\b'));
    }

    void methodShowsItsSettings_data()
    {
        // The rows give rad_action values 0 to 3. Only the own-CGI method shows ed_hd_subject,
        // while every method except mail shows the mailer settings.
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("cgi");
        QTest::addColumn<bool>("mailer");
        QTest::newRow("mail") << 0 << false << false;
        QTest::newRow("own cgi") << 1 << true << true;
        QTest::newRow("hosted php") << 2 << false << true;
        QTest::newRow("own php") << 3 << false << true;
    }
    void methodShowsItsSettings()
    {
        QFETCH(int, method);
        QFETCH(bool, cgi);
        QFETCH(bool, mailer);
        FormSettings s;
        s.setNumber(Setting::rad_action, method);
        // States are keyed by objectName. QHash's non-const operator[] returns a default
        // ControlState for a name that is not in the list.
        QHash<QString, ControlState> states;
        for (const ControlState &c : dependentControlStates(s))
            states.insert(c.objectName, c);
        QCOMPARE(states["ed_hd_subject"].visible, cgi);
        QCOMPARE(states["ed_dankepage"].visible, mailer);
        QCOMPARE(states["ed_empfaenger2"].visible, mailer);
        QCOMPARE(states["grp_sender"].visible, mailer);
        QCOMPARE(states["cmb_url_captcha"].visible, mailer);
    }

    void otherDependentSettings()
    {
        FormSettings s;
        // Each setter drives one dependency checked below. rad_tr_height 1 hides ed_ein_tr and
        // cmb_ein_tr, and rad_fix_sender false swaps ed_sender for its generated label.
        // chk_drucken false hides only the print button text. rad_edit_btn 1 enables the button
        // controls, while rad_edit_inp 0 disables the input controls.
        s.setNumber(Setting::rad_tr_height, 1);
        s.setFlag(Setting::rad_fix_sender, false);
        s.setFlag(Setting::chk_drucken, false);
        s.setNumber(Setting::rad_edit_btn, 1);
        s.setNumber(Setting::rad_edit_inp, 0);
        QHash<QString, ControlState> states;
        for (const ControlState &c : dependentControlStates(s))
            states.insert(c.objectName, c);
        QVERIFY(!states["ed_ein_tr"].visible && !states["cmb_ein_tr"].visible);
        QVERIFY(!states["ed_sender"].visible && states["lbl_sender_generated"].visible);
        QVERIFY(!states["ed_inh_drucken"].visible && states["ed_inh_senden"].visible);
        QVERIFY(states["ed_btn_width"].enabled && states["btn_colhg_button"].enabled);
        QVERIFY(!states["ed_width_inp"].enabled && !states["cmb_fonts_inp"].enabled);
        // The label above the field is a choice of the layout that is not
        // the classic one.
        for (const bool classic : {true, false}) {
            s.setFlag(Setting::chk_td_classic, classic);
            // Counting the matches makes sure chk_label_ontop appears exactly once for each
            // layout, so its enabled state is neither missing nor listed twice.
            int seen = 0;
            for (const ControlState &c : dependentControlStates(s))
                if (c.objectName == QLatin1String("chk_label_ontop")) {
                    QCOMPARE(c.enabled, !classic);
                    ++seen;
                }
            QCOMPARE(seen, 1);
        }
    }

    void messages()
    {
        // message returns the German text for an id, and an unknown id gives an empty string.
        // englishMessage reads the English text directly.
        QCOMPARE(message(200), QStringLiteral("Formular speichern?"));
        QCOMPARE(message(1), QString());
        QCOMPARE(englishMessage(703), QStringLiteral("Do you really want to delete this form field?"));
        QVERIFY(message(67).size() <= 254);
        // Without a translation installed the named strings are German.
        QCOMPARE(namedString("Tnew_field", "str_accept"), QStringLiteral("Übernehmen"));
        // namedString is looked up by form and string name, so the same string name under another
        // form gives nothing.
        QCOMPARE(namedString("TForm1", "str_accept"), QString());
        // fileOpenError puts the path, blanks included, between fixed German words.
        QCOMPARE(fileOpenError("/a b/c.dat"), QStringLiteral("Datei /a b/c.dat kann nicht geöffnet werden"));
    }

    // A path goes into a file message as it is: placeholders and
    // ampersands in it are not filled in or changed.
    void pathsStayAsTheyAreInFileMessages_data()
    {
        // The expected texts are built by plain concatenation. Any part of the path taken as a
        // placeholder, such as QString::arg's %1 or %L1, or as an escape, would make the
        // comparison fail. "%%2" and "&amp;" check that doubled signs and entities are not
        // collapsed either.
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/home/u/kontakt.qvt";
        QTest::newRow("%1 in the path") << "/home/u/100%1 sicher.qvt";
        QTest::newRow("%2 after %1") << "/tmp/%1%2/x.dat";
        QTest::newRow("%s in the path") << "/home/u/%s.men";
        QTest::newRow("ampersand") << "/home/u/Kunde & Co/&amp;.qvt";
        QTest::newRow("every kind") << "C:\\%s %1 & %L1 %%2.css";
    }
    void pathsStayAsTheyAreInFileMessages()
    {
        QFETCH(QString, path);
        QCOMPARE(fileOpenError(path), "Datei " + path + " kann nicht geöffnet werden");
        QCOMPARE(fileCreateError(path), "Datei " + path + " kann nicht erstellt werden");
        QCOMPARE(fileWriteError(path), "In " + path + " kann nicht geschrieben werden");
        QCOMPARE(notTextError(path), "Datei " + path + " ist keine Textdatei und wird nicht gelesen");
        QCOMPARE(notAProjectError(path), "Datei " + path + " ist keine Formulardatei");
        QCOMPARE(styleSheetRefusedError(path),
                 "Datei " + path
                     + " wird nicht neben die Seite kopiert: als Stylesheet dient nur "
                       "eine lesbare Datei mit der Endung \".css\"");
        QCOMPARE(folderCreateError(path), "Ordner " + path + " kann nicht angelegt werden");
        QCOMPARE(missingDataFilesError(path),
                 "Im Programmordner " + path
                     + " fehlen die Datendateien: es gelten die eingebauten Vorlagen, "
                       "die gespeicherten Listen sind leer");
    }

    // The interface language picks the block of the message table; the
    // German block stays what the pages use.
    void messagesInTheInterfaceLanguage_data()
    {
        // Ids 200 and 703 come from the same table as message and englishMessage, and 78 has its
        // own English text. The unknown id 1 is empty in both languages.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("close prompt") << 200 << "Formular speichern?"
                                      << "Save form?";
        QTest::newRow("delete question") << 703 << "Wollen Sie dieses Formularfeld wirklich löschen?"
                                         << "Do you really want to delete this form field?";
        QTest::newRow("own English text") << 78 << "Sie wollen die Textlänge zählen lassen?"
                                          << "Do you want the text length to be counted?";
        QTest::newRow("unknown id") << 1 << ""
                                    << "";
    }

    void messagesInTheInterfaceLanguage()
    {
        QFETCH(int, id);
        QFETCH(QString, german);
        QFETCH(QString, english);
        // The case begins by asserting German, which holds only if every earlier case restored it.
        QCOMPARE(interfaceLanguage(), Language::German);
        QCOMPARE(interfaceMessage(id), german);
        setInterfaceLanguage(Language::English);
        // Both texts are read while English is set and compared only after German is restored. A
        // failing QCOMPARE returns from the case at once and would otherwise leave English set for
        // the cases that follow.
        const QString shown = interfaceMessage(id);
        // message ignores the interface language and keeps the German page text.
        const QString page = message(id);
        setInterfaceLanguage(Language::German);
        QCOMPARE(shown, english);
        QCOMPARE(page, german);
    }

    void statusLinesInTheInterfaceLanguage()
    {
        FormDocument doc;
        // Empty sources are enough here. Clearing the form name makes the first status line the
        // missing-name warning.
        doc.newDocument(NewDocumentSources{});
        doc.settings.setText(Setting::ed_formname, QString());
        const QVector<StatusLine> lines = statusLines(doc);
        QCOMPARE(lines[0].text, QStringLiteral("Formname fehlt!"));
        // text holds the German wording, and shownText renders it in the current interface
        // language.
        QCOMPARE(lines[0].shownText(), lines[0].text);
        setInterfaceLanguage(Language::English);
        const QString english = lines[0].shownText();
        // Entries 1 and 4 of the initial lines are read under English too. Entry 4 shows its text
        // unchanged in either language.
        const QString initial = initialStatusLines()[1].shownText();
        const QString separator = initialStatusLines()[4].shownText();
        // German is restored before any comparison, for the same reason as in the previous case.
        setInterfaceLanguage(Language::German);
        QCOMPARE(english, QStringLiteral("Form name missing!"));
        QCOMPARE(initial, QStringLiteral("Own addressee"));
        QCOMPARE(separator, initialStatusLines()[4].text);
        // The command-line tool's text stays German.
        QCOMPARE(lines[0].text, QStringLiteral("Formname fehlt!"));
    }
};

// Builds a main that runs DocumentTest under a QCoreApplication with no GUI. The moc include
// supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(DocumentTest)
#include "tst_document.moc"
