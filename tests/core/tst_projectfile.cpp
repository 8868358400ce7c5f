/*
 * Tests the project file format, an INI-style Windows-1252 file with CR LF line ends and the
 * sections Version, Design, Farben, CSS-Code and MyGrid, by writing FormDocument values to bytes
 * or files and reading them back into a target document. Stored settings, the style sheet rows and
 * the field rows (one row per slot, cells closed by "$$") are compared after each trip. Further
 * cases cover comma-text lists, how numbers are parsed and bounded, colour swatches, older row
 * layouts, and character references with Base64 "_utf8" copies for text the code page lacks. The
 * last group covers writes that fail and files that are not projects, both of which must leave the
 * existing file or the document unchanged.
 */
#include "filepermissions.h"
#include "testsupport.h"

#include "base/bounds.h"
#include "document/addresses.h"
#include "generator/fieldmarkup.h"
#include "project/commatext.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// Returns the literal "<missing>" when the section or key is absent, so a test can tell an absent
// key from a key whose value is empty.
QString valueIn(const QByteArray &bytes, const QString &section, const QString &key)
{
    return IniFile::parse(bytes).value(section, key, QStringLiteral("<missing>"));
}

// Lets test texts be written with plain "\n" and still match the file's CR LF line ends; the input
// must hold no CR already, or "\r\n" would become "\r\r\n".
QByteArray crlf(const char *text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

// A file with a "Version" section whose rows carry `cells` cells of "x".
QByteArray olderFile(int cells, bool withVersion)
{
    // Each cell is "x<index>" followed by "$$", so two cells give "x0$$x1$$", and a reader that
    // shifts or drops a cell shows it by the index.
    QByteArray row;
    for (int i = 0; i < cells; ++i)
        row += "x" + QByteArray::number(i) + "$$";
    QByteArray f;
    // olderRowLevels shows that rows are read differently when this section is absent, so a test
    // can leave it out.
    if (withVersion)
        f += "[Version]\r\nAppVersionInfo=1.0.0\r\n";
    // Rows row0 and row1 fill slots 0 and 1, and the tests check slot 1.
    f += "[MyGrid]\r\nrow0=" + row + "\r\nrow1=" + row + "\r\n";
    return f;
}

} // namespace

// Qt Test case: each private slot is one test, and a slot ending in "_data" supplies the rows that
// QTest runs its partner slot with, one row at a time.
class ProjectFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins down the exact bytes of a new document: section order, the order of the Design keys,
    // the colour names, the style sheet rows and the empty field grid.
    void newDocumentLayout()
    {
        const QByteArray bytes = writeToBytes(newDoc());
        const QStringList lines = fileLines(bytes);
        QVERIFY(bytes.endsWith("\r\n"));
        // No LF may follow an LF and no CR may follow a CR, so the line ends are neither mixed nor
        // doubled.
        QVERIFY(!bytes.contains("\n\n") && !bytes.contains("\r\r"));

        QStringList sections;
        QStringList designKeys;
        QString current;
        // Collects the section headers in file order, and the key names under [Design], taking the
        // text before the first '='.
        for (const QString &l : lines) {
            if (l.startsWith(u'[')) {
                current = l;
                sections << l;
            } else if (current == QLatin1String("[Design]")) {
                designKeys << l.section(u'=', 0, 0);
            }
        }
        QCOMPARE(sections, QStringList({"[Version]", "[Design]", "[Farben]", "[CSS-Code]", "[MyGrid]"}));
        // The version key must be the first line after the [Version] header.
        QCOMPARE(lines.at(1), QStringLiteral("AppVersionInfo=1.0.0"));

        // The stored settings in file order, then the keys that keep the
        // multi-line texts whole.
        QStringList expected;
        // The expected Design keys are the stored setting definitions, in the order in which they
        // are defined.
        for (const SettingDef &d : settingDefs())
            if (d.stored)
                expected << d.key;
        // The 99 keys every reader knows come first; the page options and
        // the layout follow as extra keys.
        QCOMPARE(expected.size(), 102);
        // The first and the 99th key (index 98) mark the ends of the block every reader knows;
        // indices 99 to 101 are the three extra keys.
        QCOMPARE(expected.first(), QStringLiteral("rad_fix_sender"));
        QCOMPARE(expected.at(98), QStringLiteral("cmb_btn_width"));
        QCOMPARE(expected.mid(99), QStringList({"chk_accessible", "cmb_charset", "cmb_layout"}));
        // The two keys that hold multi-line texts whole come last, after every stored setting.
        expected << QStringLiteral("ed_annotation_lines") << QStringLiteral("mem_head_lines");
        QCOMPARE(designKeys, expected);

        // The nine colour names follow [Farben] directly, in this order.
        const int farben = int(lines.indexOf(QStringLiteral("[Farben]")));
        QCOMPARE(lines.mid(farben + 1, 9),
                 QStringList({"ed_col_button=clBlack", "ed_colhg_button=clMenu", "ed_col_inp=clBlack",
                              "ed_colhg_inp=clMenu", "ed_col_hg_form=clWhite", "ed_col_form=clBlack",
                              "ed_col_body=clWhite", "ed_col_anno=clBlack", "ed_col_title=clBlack"}));

        // row_count is the index of the last row, not the number of rows: three rows give 2.
        const int css = int(lines.indexOf(QStringLiteral("[CSS-Code]")));
        QCOMPARE(lines.mid(css + 1, 4),
                 QStringList({"row_count=2", "row0=<style>", "row1=  body { color: black; }", "row2=</style>"}));
        // The header plus 100 rows fill the rest of the file, so MyGrid is the last section; each
        // empty row is 41 cells of "$$", which makes 82 '$'.
        const int grid = int(lines.indexOf(QStringLiteral("[MyGrid]")));
        QCOMPARE(lines.size(), grid + 101);
        QCOMPARE(lines.at(grid + 1), QStringLiteral("row0=") + QString(82, u'$'));
        QCOMPARE(lines.last(), QStringLiteral("row99=") + QString(82, u'$'));
    }

    // Shows how each kind of setting is written: flags as 1 or 0, indices and counts as decimal
    // digits, texts as plain text, and the upload notice as Base64 of its lines joined with CR LF.
    void settingEncodings_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("flag true") << "rad_fix_sender"
                                   << "1";
        QTest::newRow("flag false") << "chk_btn_images"
                                    << "0";
        QTest::newRow("index") << "rad_valign"
                               << "2";
        QTest::newRow("count") << "spn_spacing"
                               << "3";
        // The value is compared as Unicode, so parsing must turn the code-page byte back into 'ü'.
        QTest::newRow("text with umlaut") << "ed_inh_loeschen"
                                          << "Zurücksetzen";
        QTest::newRow("number") << "ed_frm_width"
                                << "400";
        QTest::newRow("unit") << "cmb_ein_frm_width"
                              << "pt";
        QTest::newRow("annotation first line") << "ed_annotation"
                                               << "Mit diesem Formular können Sie uns erreichen.";
        // An empty code block is written as a key with an empty value, not left out; valueIn would
        // otherwise return "<missing>".
        QTest::newRow("empty code block") << "mem_bef_form"
                                          << "";
        QTest::newRow("upload notice base64")
            << "mem_upload"
            << QString::fromLatin1(
                   QByteArray("Ihr Formular wird nun versendet!\r\nWenn Sie eine Datei mitsenden, wird sie "
                              "jetzt hochgeladen.\r\nBitte haben Sie etwas Geduld, bis Sie weitergeleitet "
                              "werden.")
                       .toBase64());
    }
    void settingEncodings()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(valueIn(writeToBytes(newDoc()), QStringLiteral("Design"), key), value);
    }

    // Changes three settings that are not stored and checks that the read keeps the target's
    // values for them while replacing everything that is stored.
    void newDocumentRoundTrip()
    {
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::cmb_halign, 3);
        doc.settings.setText(Setting::ed_td_width, QStringLiteral("77"));
        doc.settings.setText(Setting::cmb_ein_td_width, QStringLiteral("px"));
        const QByteArray bytes = writeToBytes(doc);

        // The target differs from doc in a stored text and in one cell of slot 5, so the
        // comparison shows the read overwrites both.
        FormDocument target = doc; // the settings that are not stored keep these values
        target.settings.setText(Setting::ed_title, QStringLiteral("something else"));
        // Slot 5 is not used in doc, so this cell must be cleared by the read rather than kept.
        target.fields[5][FieldName] = QStringLiteral("leftover");
        const FormDocument back = readFromBytes(bytes, target);
        // Reading derives the swatches anew from the colour texts: the menu
        // colour of a new document becomes the colour its text names.
        FormDocument expected = doc;
        // expected differs from doc only in these two swatches: the menu colour text reads back as
        // the grey 0xCCCCCC.
        expected.settings.setSwatch(Setting::ed_codhg_button, Swatch::of(QColor(0xCC, 0xCC, 0xCC)));
        expected.settings.setSwatch(Setting::ed_codhg_inp, Swatch::of(QColor(0xCC, 0xCC, 0xCC)));
        QVERIFY(back == expected);
        // A new document's rows carry 41 cells, and these read as row level 40.
        QCOMPARE(back.fields.rowLevel(), 40);
        QCOMPARE(back.settings.number(Setting::cmb_halign), 3);
        QCOMPARE(back.settings.text(Setting::ed_td_width), QStringLiteral("77"));
        // A second write gives the same bytes but for those two swatches.
        QCOMPARE(writeToBytes(back), QByteArray(bytes).replace("=clMenu", "=$00CCCCCC"));
    }

    // Every stored setting must survive the trip and must also differ from a new document, so a
    // key that is written but never read, or read into another setting, is caught.
    void fullyChangedRoundTrip()
    {
        const FormDocument doc = fullyChangedDocument();
        const FormDocument back = readFromBytes(writeToBytes(doc), newDoc());
        for (const SettingDef &d : settingDefs()) {
            if (!d.stored)
                continue;
            QVERIFY2(back.settings.text(d.id) == doc.settings.text(d.id), qPrintable(d.key));
            // Without this check a setting that fullyChangedDocument left at its new-document
            // value would pass even if the read ignored it.
            QVERIFY2(back.settings.text(d.id) != newDoc().settings.text(d.id), qPrintable(d.key));
        }
        QCOMPARE(back.styleSheet, doc.styleSheet);
        // Every slot is compared, not only the used ones, so a row read into the wrong slot shows.
        for (int slot = 0; slot < SlotCount; ++slot)
            QVERIFY(back.fields[slot] == doc.fields[slot]);
        // The settings that are not stored were not touched by the read.
        for (Setting s : {Setting::cmb_halign, Setting::ed_td_width, Setting::cmb_ein_td_width})
            QCOMPARE(back.settings.text(s), newDoc().settings.text(s));
    }

    // Pairs that must convert in both directions. A line is quoted when it holds a blank, comma,
    // quote or tab, or when it is a single empty line, and quotes inside are doubled.
    void commaText_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("no lines") << QStringList() << "";
        // A single empty line is written as "\"\"" so that it differs from no lines at all, which
        // give an empty text.
        QTest::newRow("one empty line") << QStringList{""} << "\"\"";
        // A trailing empty line is nothing after the last comma; the quotes around "a b" keep the
        // blank from splitting the line.
        QTest::newRow("blank and empty") << QStringList{"a b", ""} << "\"a b\",";
        QTest::newRow("plain lines") << QStringList{"<p>", "</p>"} << "<p>,</p>";
        QTest::newRow("quotes doubled") << QStringList{"<a href=\"x\">"} << "\"<a href=\"\"x\"\">\"";
        QTest::newRow("comma quoted") << QStringList{"a,b", "c"} << "\"a,b\",c";
        QTest::newRow("tab quoted") << QStringList{"\tx"} << "\"\tx\"";
        QTest::newRow("empty first") << QStringList{"", "x"} << ",x";
        // Two empty lines are one comma with nothing on either side.
        QTest::newRow("two empty") << QStringList{"", ""} << ",";
        QTest::newRow("empty middle") << QStringList{"a", "", "b"} << "a,,b";
    }
    // Writing gives the text and reading that text gives the lines back, so each row checks both
    // directions.
    void commaText()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(toCommaText(lines), text);
        QCOMPARE(fromCommaText(text), lines);
    }

    // Readings that the writer never produces: an unquoted blank splits like a comma, and blanks
    // before a value or around a comma are skipped.
    void commaTextReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("unquoted blank splits") << "a b" << QStringList{"a", "b"};
        QTest::newRow("leading blanks skipped") << "  x,y" << QStringList{"x", "y"};
        // A quote that is never closed takes the rest of the text, comma and blank included, as
        // one line.
        QTest::newRow("unclosed quote") << "\"abc, def" << QStringList{"abc, def"};
        QTest::newRow("blanks around comma") << "a ,  b" << QStringList{"a", "b"};
        // A NUL character ends the whole value, so ",c" after it is dropped and two lines remain.
        QTest::newRow("nul ends the value")
            << QStringLiteral("a,b") + QChar(0) + QStringLiteral(",c") << QStringList{"a", "b"};
    }
    void commaTextReading()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(fromCommaText(text), lines);
    }

    // rowCount is the index of the last row: no lines give -1 and three lines give 2.
    void styleSheetRows_data()
    {
        QTest::addColumn<QStringList>("css");
        QTest::addColumn<QString>("rowCount");
        QTest::newRow("empty") << QStringList() << "-1";
        // Blanks around a line and a trailing empty line must both survive.
        QTest::newRow("three lines") << QStringList{"a", " b ", ""} << "2";
    }
    void styleSheetRows()
    {
        QFETCH(QStringList, css);
        QFETCH(QString, rowCount);
        FormDocument doc = newDoc();
        doc.styleSheet = css;
        const QByteArray bytes = writeToBytes(doc);
        QCOMPARE(valueIn(bytes, "CSS-Code", "row_count"), rowCount);
        // No row is written beyond the last index: row0 is absent for the empty list and row3 for
        // three lines.
        QCOMPARE(valueIn(bytes, "CSS-Code", QStringLiteral("row%1").arg(css.size())), QStringLiteral("<missing>"));
        // row_count -1 reads back as an empty list, unlike a file without the section (see
        // styleSheetMissingRows).
        QCOMPARE(readFromBytes(bytes).styleSheet, css);
    }

    void styleSheetMissingRows()
    {
        // row_count 3 asks for rows 0 to 3; the absent row1 and row3 read as empty lines, which
        // gives four lines.
        const FormDocument doc = readFromBytes(crlf("[CSS-Code]\nrow_count=3\nrow0=a\nrow2=c\n"));
        QCOMPARE(doc.styleSheet, QStringList({"a", "", "c", ""}));
        // A file without the section gives one empty line, not an empty list.
        QCOMPARE(readFromBytes(QByteArray()).styleSheet, QStringList({""}));
        // A row_count that is not a number reads only row0, so row1 is ignored.
        QCOMPARE(readFromBytes(crlf("[CSS-Code]\nrow_count=zwei\nrow0=a\nrow1=b\n")).styleSheet, QStringList({"a"}));
        // A row count beyond the bound reads up to the bound and no further.
        const QByteArray beyond = "[CSS-Code]\r\nrow_count=" + QByteArray::number(bounds::StyleSheetLines + 5)
            + "\r\nrow0=a\r\nrow" + QByteArray::number(bounds::StyleSheetLines - 1) + "=z\r\n";
        // bounds::StyleSheetLines + 5 is asked for, yet reading stops at the bound; row bound-1 is
        // the last row read and all rows between are empty.
        const QStringList read = readFromBytes(beyond).styleSheet;
        QCOMPARE(read.size(), bounds::StyleSheetLines);
        QCOMPARE(read.first(), QStringLiteral("a"));
        QCOMPARE(read.last(), QStringLiteral("z"));
    }

    // Base64 keeps the upload notice's blanks, doubled blanks and empty lines byte for byte.
    void uploadNoticeKeepsTrailingBlanks()
    {
        FormDocument doc = newDoc();
        // A new document's notice is plain sentences, no markup to read.
        const QString fresh = doc.settings.lines(Setting::mem_upload).join(u'\n');
        QVERIFY(fresh.startsWith(QStringLiteral("Ihr Formular wird nun versendet!")) && !fresh.contains(u'<'));
        const QStringList lines{"Ihr Formular wird nun versendet! ", "Bitte  warten ", "", "Danke"};
        doc.settings.setLines(Setting::mem_upload, lines);
        QCOMPARE(readFromBytes(writeToBytes(doc)).settings.lines(Setting::mem_upload), lines);

        FormDocument trailing = doc;
        // A trailing empty line is kept, so {"a", ""} must not read back as {"a"}.
        trailing.settings.setLines(Setting::mem_upload, {"a", ""});
        QCOMPARE(readFromBytes(writeToBytes(trailing)).settings.lines(Setting::mem_upload), QStringList({"a", ""}));
    }

    void multiLineTextsKeptWhole_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QStringList>("lines");
        // A trailing empty line must survive in the annotation as well.
        QTest::newRow("annotation") << int(Setting::ed_annotation) << QStringList{"Erste", "Zweite", ""};
        QTest::newRow("head") << int(Setting::mem_head) << QStringList{"<meta a>", "", "<script>x = \"1\";</script>"};
        // A single empty line and no lines must stay distinct after the trip.
        QTest::newRow("head one empty line") << int(Setting::mem_head) << QStringList{""};
        QTest::newRow("head no lines") << int(Setting::mem_head) << QStringList();
    }
    void multiLineTextsKeptWhole()
    {
        QFETCH(int, setting);
        QFETCH(QStringList, lines);
        const Setting s = Setting(setting);
        FormDocument doc = newDoc();
        doc.settings.setLines(s, lines);
        const QByteArray bytes = writeToBytes(doc);
        // Older readers find the first line under the old key.
        QCOMPARE(valueIn(bytes, "Design", settingDef(s).key), lines.value(0));
        QCOMPARE(readFromBytes(bytes).settings.lines(s), lines);
    }

    // Files that hold only the old single-line keys give each text as exactly one line.
    void oldSingleLineTexts()
    {
        const FormDocument doc = readFromBytes(crlf("[Design]\ned_annotation=Nur eine Zeile\nmem_head=<meta x>\n"));
        QCOMPARE(doc.settings.lines(Setting::ed_annotation), QStringList({"Nur eine Zeile"}));
        QCOMPARE(doc.settings.lines(Setting::mem_head), QStringList({"<meta x>"}));
        // Damaged whole-text keys fall back to the first line.
        const FormDocument damaged = readFromBytes(crlf("[Design]\ned_annotation=Alt\ned_annotation_lines=@@@\n"));
        // The unreadable whole-text value is ignored and the line under the old key is used
        // instead.
        QCOMPARE(damaged.settings.lines(Setting::ed_annotation), QStringList({"Alt"}));
    }

    // The value each key takes when the file lacks it; some differ from a new document, for
    // example ed_frm_width 100 here against 400 in a new document's file.
    void missingKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("chk_btn_images") << "chk_btn_images"
                                        << "1";
        QTest::newRow("ed_frm_width") << "ed_frm_width"
                                      << "100";
        QTest::newRow("cmb_ein_frm_width") << "cmb_ein_frm_width"
                                           << "%";
        QTest::newRow("rad_valign") << "rad_valign"
                                    << "1";
        QTest::newRow("ed_betreff") << "ed_betreff"
                                    << "";
        QTest::newRow("ed_formname") << "ed_formname"
                                     << "Kontakt";
        QTest::newRow("ed_action") << "ed_action" << defaultMailerUrl();
        QTest::newRow("cmb_url_captcha") << "cmb_url_captcha" << defaultCaptchaUrl();
        QTest::newRow("ed_dankepage") << "ed_dankepage" << makerHomeUrl();
        QTest::newRow("ed_btn_width") << "ed_btn_width"
                                      << "49";
        QTest::newRow("spn_col_count") << "spn_col_count"
                                       << "2";
        QTest::newRow("spn_spacing") << "spn_spacing"
                                     << "3";
        QTest::newRow("mem_upload") << "mem_upload"
                                    << "";
        // Projects without the page options keep the plain Windows-1252 page.
        QTest::newRow("chk_accessible") << "chk_accessible"
                                        << "0";
        QTest::newRow("cmb_charset") << "cmb_charset"
                                     << "0";
    }
    void missingKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        // A document full of other values, read from a file without keys.
        const FormDocument doc = readFromBytes(QByteArray(), fullyChangedDocument());
        // The key must name a known setting, since the result of settingByKey is dereferenced
        // without a check.
        QCOMPARE(doc.settings.text(*settingByKey(key)), value);
    }

    // Parse rules for numeric keys. A value that is not a number reads as it would if the key were
    // absent (compare rad_valign, spn_col_count and chk_btn_images in missingKeys), and hex with
    // 0x or 0X is accepted.
    void numericValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("index not a number") << "rad_action"
                                            << "abc"
                                            << "2";
        QTest::newRow("index empty") << "rad_valign"
                                     << ""
                                     << "1";
        QTest::newRow("index hex") << "rad_action"
                                   << "0x3"
                                   << "3";
        QTest::newRow("index hex upper") << "rad_align_form"
                                         << "0X2"
                                         << "2";
        // The test body reads this row under rad_align_buttons, so -1 is checked on that key.
        QTest::newRow("index minus one") << "cmb_action_none"
                                         << "-1"
                                         << "-1";
        // Any flag other than 0 reads as 1, so "5" gives "1".
        QTest::newRow("flag other than 0") << "chk_drucken"
                                           << "5"
                                           << "1";
        QTest::newRow("flag zero") << "chk_senden"
                                   << "0"
                                   << "0";
        QTest::newRow("flag not a number") << "chk_btn_images"
                                           << "ja"
                                           << "1";
        QTest::newRow("character set UTF-8") << "cmb_charset"
                                             << "1"
                                             << "1";
        QTest::newRow("count not a number") << "spn_col_count"
                                            << "zwei"
                                            << "2";
        // The leading blank stops this from parsing as 4; it reads as 0.
        QTest::newRow("count with blank") << "spn_border"
                                          << " 4"
                                          << "0";
    }
    void numericValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        // Swaps the row's key for rad_align_buttons before the file is built, so both the file and
        // the check use that key.
        if (key == QLatin1String("cmb_action_none"))
            key = QStringLiteral("rad_align_buttons");
        const QByteArray file = "[Design]\r\n" + key.toLatin1() + "=" + stored.toLatin1() + "\r\n";
        // The target is fully changed, so a read that left the old value in place would not match
        // the expected one.
        QCOMPARE(readFromBytes(file, fullyChangedDocument()).settings.text(*settingByKey(key)), read);
    }

    // Values that are not valid Base64 give a notice with no lines, never half-decoded text.
    void invalidBase64GivesEmptyNotice_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("bad characters") << "!!!!";
        QTest::newRow("bad length") << "SGFsbG8";
        // 'ä' is outside the Base64 alphabet; it is written as its Windows-1252 byte in the file.
        QTest::newRow("umlaut") << "SGFsbG8ä";
    }
    void invalidBase64GivesEmptyNotice()
    {
        QFETCH(QString, value);
        const QByteArray file = "[Design]\r\nmem_upload=" + encodeWindows1252(value) + "\r\n";
        QCOMPARE(readFromBytes(file, newDoc()).settings.lines(Setting::mem_upload), QStringList());
    }

    void swatchesFollowColourTexts()
    {
        // Colour texts under Design set the swatches. A doubled '#' still reads, and the clRed
        // under Farben does not override the Design text for the body.
        const FormDocument doc = readFromBytes(
            crlf("[Design]\ned_cod_body=#123456\ned_cod_anno=##00ff00\ned_cod_title=rot\ned_codhg_button=\n"
                 "[Farben]\ned_col_body=clRed\n"),
            fullyChangedDocument());
        const FormSettings &s = doc.settings;
        QCOMPARE(s.swatch(Setting::ed_cod_body), Swatch::of(QColor(0x12, 0x34, 0x56)));
        // "##00ff00" reads as pure green despite the second '#'.
        QCOMPARE(s.swatch(Setting::ed_cod_anno), Swatch::of(QColor(0, 255, 0)));
        // Not a colour: the swatch of a new document, and the text as read.
        QCOMPARE(s.swatch(Setting::ed_cod_title), Swatch::of(Qt::black));
        QCOMPARE(s.text(Setting::ed_cod_title), QStringLiteral("rot"));
        // An empty colour text is no colour either, and gives the menu swatch.
        QCOMPARE(s.swatch(Setting::ed_codhg_button), Swatch::menu());
        // Reading went on past the colours.
        QCOMPARE(s.text(Setting::ed_formname), QStringLiteral("Kontakt"));
    }

    // The number of cells in a row sets the row level: 41 cells give 40, 31 give 30, 16 give 15
    // and 11 give 10. The two smallest layouts also set "0" into the hover cell. Nine cells match
    // none of these counts: the level reads 30 and all nine cells are read. With no Version
    // section, 41 cells still read as level 30 with only cells 0 to 10.
    void olderRowLevels_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<bool>("version");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lastCellRead");
        QTest::addColumn<bool>("hoverZero");
        QTest::newRow("41 cells") << 41 << true << 40 << 40 << false;
        QTest::newRow("31 cells, 62 $") << 31 << true << 30 << 30 << false;
        QTest::newRow("16 cells, 32 $") << 16 << true << 15 << 15 << true;
        QTest::newRow("11 cells, 22 $") << 11 << true << 10 << 10 << true;
        QTest::newRow("9 cells, 18 $: level kept") << 9 << true << 30 << 8 << false;
        QTest::newRow("no version section") << 41 << false << 30 << 10 << false;
    }
    void olderRowLevels()
    {
        QFETCH(int, cells);
        QFETCH(bool, version);
        QFETCH(int, level);
        QFETCH(int, lastCellRead);
        QFETCH(bool, hoverZero);
        // The fully changed target shows that each cell the file leaves out comes back empty, not
        // kept from before.
        const FormDocument doc = readFromBytes(olderFile(cells, version), fullyChangedDocument());
        QCOMPARE(doc.fields.rowLevel(), level);
        const FieldRow &row = doc.fields[1];
        for (int c = 0; c < CellCount; ++c) {
            // Cells up to lastCellRead carry "x<index>" from the file; later cells must be empty.
            QString expected = c <= lastCellRead ? QStringLiteral("x%1").arg(c) : QString();
            if (c == HoverEffect && hoverZero)
                expected = QStringLiteral("0");
            QVERIFY2(row[c] == expected, qPrintable(QStringLiteral("cell %1: %2").arg(c).arg(row[c])));
        }
        // Slots the file does not fill are empty (the list is emptied first);
        // an old file sets "0" into the hover cell of every slot.
        QCOMPARE(doc.fields[2][FieldName], QString());
        // The hover cell of an unused slot holds "0" for the small layouts and stays empty
        // otherwise.
        QCOMPARE(doc.fields[2][HoverEffect], hoverZero ? QStringLiteral("0") : QString());
        // Only slots 0 and 1 are in the file, so slot 1 is the last one used.
        QCOMPARE(doc.fields.lastUsedSlot(), 1);
    }

    // A cell ends at each "$$", and text after the last "$$" is dropped. "a$$$b$$" splits at the
    // first "$$", so the third '$' opens the next cell as "$b".
    void rowSplitting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("pieces");
        // Without any "$$" there is no cell at all, not one empty cell.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("no separator") << "abc" << QStringList();
        QTest::newRow("text after last separator dropped") << "a$$b$$c" << QStringList{"a", "b"};
        QTest::newRow("cell ending in $ shifts") << "a$$$b$$" << QStringList{"a", "$b"};
        // "$$$$" is two empty cells.
        QTest::newRow("empty cells") << "$$$$" << QStringList{"", ""};
    }
    void rowSplitting()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, pieces);
        QCOMPARE(splitFieldRow(value), pieces);
    }

    void shortRowReadsEmptyCells()
    {
        // row0 is 41 empty cells, which sets level 40; row1 gives only two cells.
        QByteArray row = "[Version]\r\n[MyGrid]\r\nrow0=" + QByteArray(82, '$') + "\r\nrow1=Name$$Label$$\r\n";
        const FormDocument doc = readFromBytes(row, fullyChangedDocument());
        QCOMPARE(doc.fields[1][FieldName], QStringLiteral("Name"));
        QCOMPARE(doc.fields[1][LabelText], QStringLiteral("Label"));
        // Cells beyond the short row read as empty even though the target had values there.
        QCOMPARE(doc.fields[1][TypeName], QString());
    }

    // Writing onto an existing file updates known keys where they stand and keeps comments,
    // unknown sections, unknown keys and rows beyond row_count.
    void writeKeepsOtherContent()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.qvt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // row5 lies beyond the five rows (0 to 4) that row_count 5 describes, and beyond anything
        // the new document writes.
        f.write(crlf("; Kommentar\n[Eigenes]\nfoo=bar\n[Design]\ned_title=alt\nunbekannt=bleibt\n"
                     "[CSS-Code]\nrow_count=5\nrow5=alte Zeile\n"));
        f.close();
        Failure error;
        QVERIFY(writeProjectFile(path, newDoc(), QStringLiteral("1.0.0"), &error));
        QFile r(path);
        QVERIFY(r.open(QIODevice::ReadOnly));
        const QByteArray bytes = r.readAll();
        const IniFile ini = IniFile::parse(bytes);
        QCOMPARE(ini.value("Eigenes", "foo", {}), QStringLiteral("bar"));
        QCOMPARE(ini.value("Design", "unbekannt", {}), QStringLiteral("bleibt"));
        // ed_title is replaced by the new document's title.
        QCOMPARE(ini.value("Design", "ed_title", {}), QStringLiteral("Kontaktformular"));
        // The writer does not remove the stale row5; it stays in the file.
        QCOMPARE(ini.value("CSS-Code", "row5", {}), QStringLiteral("alte Zeile"));
        // The comment and the unknown section keep their place at the start, and ed_title is
        // replaced on its own line.
        QVERIFY(bytes.startsWith("; Kommentar\r\n[Eigenes]\r\nfoo=bar\r\n[Design]\r\ned_title=Kontaktformular\r\n"));
        // The stale row5 is not read back, since the new row_count bounds the rows that are read.
        QCOMPARE(readFromBytes(bytes).styleSheet, newDoc().styleSheet);
    }

    // With the folder made read-only, the write must fail with a message and leave the old bytes
    // unchanged.
    void failedWriteLeavesOldFile()
    {
        FilePermissionsHold hold; // the superuser writes anywhere otherwise
        QTemporaryDir dir;
        const QString sub = dir.filePath("ro");
        QVERIFY(QDir().mkpath(sub));
        const QString path = sub + "/p.qvt";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Design]\r\ned_title=alt\r\n");
        f.close();
        // The folder keeps read and search rights but loses write; the file itself stays writable.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // If a new file can still be created in the folder, the process ignores folder permissions
        // and the case cannot be shown, so the test is skipped.
        if (QFile probe(sub + "/probe"); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("running with rights that ignore folder permissions");
        }
        Failure error;
        QVERIFY(!writeProjectFile(path, newDoc(), QStringLiteral("1.0.0"), &error));
        // The message names the full path of the file.
        QCOMPARE(error.message, QStringLiteral("In %1 kann nicht geschrieben werden").arg(path));
        QFile r(path);
        QVERIFY(r.open(QIODevice::ReadOnly));
        QCOMPARE(r.readAll(), QByteArray("[Design]\r\ned_title=alt\r\n"));
        // Restores write permission on the folder so that QTemporaryDir can remove it and the file
        // inside.
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void writeIntoMissingFolderReportsError()
    {
        QTemporaryDir dir;
        // The folder "fehlt" is never created.
        const QString path = dir.filePath("fehlt/p.qvt");
        Failure error;
        QVERIFY(!writeProjectFile(path, newDoc(), QStringLiteral("1.0.0"), &error));
        QCOMPARE(error.message, QStringLiteral("In %1 kann nicht geschrieben werden").arg(path));
        // The failed write creates neither the folder nor the file.
        QVERIFY(!QFileInfo::exists(path));
    }

    // The existing file holds content the writer must keep but cannot read, so the write has to
    // fail rather than replace the file and lose that content.
    void unreadableExistingFileIsNotReplaced()
    {
        FilePermissionsHold hold; // the superuser reads anything otherwise
        QTemporaryDir dir;
        const QString path = dir.filePath("p.qvt");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Eigenes]\r\nwichtig=1\r\n");
        f.close();
        // Leaves only write permission, so the file can no longer be read.
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        // When the file still opens for reading, permissions are not enforced for this process and
        // the case cannot be shown.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running with rights that ignore file permissions");
        Failure error;
        QVERIFY(!writeProjectFile(path, newDoc(), QStringLiteral("1.0.0"), &error));
        // Only the presence of a message is checked, not its words.
        QVERIFY(!error.message.isEmpty());
    }

    // A path that does not exist is read as a file without keys: keys take their absent-key values
    // and the fields are emptied. The return value is not checked here.
    void nonexistentFileReadsAsNoKeys()
    {
        FormDocument doc = fullyChangedDocument();
        readProjectFile(QStringLiteral("/nonexistent/x.qvt"), doc);
        // "100" is ed_frm_width's value when its key is absent (see missingKeys), not the fully
        // changed value.
        QCOMPARE(doc.settings.text(Setting::ed_frm_width), QStringLiteral("100"));
        QCOMPARE(doc.fields[0][FieldName], QString());
        // Reading must not create the file.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent/x.qvt")));
    }

    void byteOrderMarkDoesNotHideTheVersion_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("encoding");
        // Each row pairs a byte-order mark with the encoding the document text is re-encoded in.
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") << "UTF-8";
        QTest::newRow("UTF-16 little endian") << QByteArray("\xFF\xFE") << "UTF-16LE";
        QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF") << "UTF-16BE";
    }
    void byteOrderMarkDoesNotHideTheVersion()
    {
        // A project saved again by an editor that adds a byte-order mark:
        // every cell of every field survives, umlauts included.
        QFETCH(QByteArray, mark);
        QFETCH(QString, encoding);
        const FormDocument doc = fullyChangedDocument();
        // Decodes the written Windows-1252 bytes into text so that the whole file can be
        // re-encoded as the editor would save it.
        const QString text = decodeWindows1252(writeToBytes(doc));
        QStringEncoder encoder(encoding.toLatin1().constData());
        // The mark goes first and is followed by the text in that encoding.
        const QByteArray bytes = mark + QByteArray(encoder(text));
        FormDocument back = readFromBytes(bytes);
        QCOMPARE(back.fields[7][CountChars], doc.fields[7][CountChars]);
        // Slot 99, cell 40 is the last cell of the last slot, so the whole grid was read.
        QCOMPARE(back.fields[99][40], doc.fields[99][40]);
        QCOMPARE(back.fields, doc.fields);
        QCOMPARE(back.settings.text(Setting::ed_title), doc.settings.text(Setting::ed_title));
        // A UTF-8 mark before Windows-1252 bytes is only skipped.
        if (encoding == "UTF-8")
            QCOMPARE(readFromBytes(mark + writeToBytes(doc)).fields, doc.fields);
    }

    void fileThatIsNoProjectKeepsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // 24 bytes with embedded NULs, hence the explicit length; without it the bytes would end
        // at the first NUL.
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
                                              24);
        QTest::newRow("text without sections") << QByteArray("Liebe Grüße\r\nund noch eine Zeile\r\n");
        // Sections that are not one of the project's sections do not make a project file.
        QTest::newRow("other sections only") << QByteArray("[Einstellungen]\r\nx=1\r\n");
    }
    void fileThatIsNoProjectKeepsTheDocument()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("kein.qvt");
        writeFileAsIs(path, bytes);
        FormDocument doc = fullyChangedDocument();
        Failure error;
        // The read must return false and fill in the message.
        QVERIFY(!readProjectFile(path, doc, &error));
        QCOMPARE(error.message, QStringLiteral("Datei %1 ist keine Formulardatei").arg(path));
        // The document must be untouched, unlike a path that does not exist, which is read as a
        // file without keys.
        QCOMPARE(doc, fullyChangedDocument());
    }

    // Any one of the project's sections makes a file readable, even an empty [Version].
    void aProjectWithOneSectionIsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Design") << QByteArray("[Design]\r\ned_title=Hallo\r\n");
        QTest::newRow("MyGrid of the first versions") << QByteArray("[MyGrid]\r\nrow0=Name$$\r\n");
        QTest::newRow("Version alone") << QByteArray("[Version]\r\n");
    }
    void aProjectWithOneSectionIsRead()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.qvt");
        writeFileAsIs(path, bytes);
        FormDocument doc = newDoc();
        // Called without the error argument; only the return value is checked.
        QVERIFY(readProjectFile(path, doc));
    }

    // Counts are clamped to the range -100000 to 100000 and indices to -1 to 1000, so 2147483647
    // reads as 100000 and -2147483648 as -1.
    void numbersAreBounded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("largest count") << "spn_col_count"
                                       << "2147483647" << 100000;
        // Hex with a leading minus is accepted and then clamped: -0x80000000 gives -100000.
        QTest::newRow("lowest count in hex") << "spn_border"
                                             << "-0x80000000" << -100000;
        // A value inside the bounds is kept as it is.
        QTest::newRow("count inside") << "spn_padding"
                                      << "-7" << -7;
        QTest::newRow("largest index") << "rad_action"
                                       << "0x7FFFFFFF" << 1000;
        QTest::newRow("lowest index") << "rad_valign"
                                      << "-2147483648" << -1;
    }
    void numbersAreBounded()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, read);
        const QByteArray file = "[Design]\r\n" + key.toLatin1() + "=" + stored.toLatin1() + "\r\n";
        // number() is compared here rather than text(), so the clamped integer is what is checked.
        QCOMPARE(readFromBytes(file).settings.number(*settingByKey(key)), read);
    }

    void largeDocumentOntoAFileEndingInABlankLine()
    {
        // 100 000 style sheet lines saved onto a project whose style sheet
        // section ends in a blank line: every key in order, the blank line
        // still separating the sections.
        FormDocument doc = newDoc();
        doc.styleSheet.clear();
        // Each line is unique: it carries its index and i % 999 padded to three digits, so a row
        // written out of order shows.
        for (int i = 0; i < 100000; ++i)
            doc.styleSheet.append(
                QStringLiteral("  .z%1 { color: #%2; }").arg(i).arg(i % 999, 3, 10, QLatin1Char('0')));
        // The old file has a blank line between the style sheet section and [MyGrid].
        QByteArray old = "[CSS-Code]\r\nrow_count=0\r\nrow0=alt\r\n\r\n[MyGrid]\r\nrow0=\r\n";
        IniFile ini = IniFile::parse(old);
        // Writes onto the parsed old file rather than a fresh one, so keys are replaced in place.
        writeProject(ini, doc, QStringLiteral("1.0.0"));
        const QByteArray bytes = ini.toBytes();
        const QStringList lines = fileLines(bytes);
        const qsizetype start = lines.indexOf("[CSS-Code]");
        // 100000 lines give row_count 99999, the last index.
        QCOMPARE(lines[start + 1], QStringLiteral("row_count=99999"));
        // Checks every 9973rd line, so rows across the whole range are sampled.
        for (int i = 0; i < 100000; i += 9973)
            QCOMPARE(lines[start + 2 + i], QStringLiteral("row%1=").arg(i) + doc.styleSheet[i]);
        // The blank line comes after the last new row, right before [MyGrid], so the new rows go
        // in before it.
        QCOMPARE(lines[start + 2 + 100000], QString());
        QCOMPARE(lines[start + 3 + 100000], QStringLiteral("[MyGrid]"));
        QCOMPARE(readFromBytes(bytes).styleSheet, doc.styleSheet);
    }

    void textsOutsideTheCodePage()
    {
        FormDocument doc = newDoc();
        // The title mixes characters the code page lacks with an en dash and a euro sign, which
        // Windows-1252 holds.
        doc.settings.setText(Setting::ed_title, QStringLiteral("Kontakt 中文 – €"));
        doc.fields[0][LabelText] = QStringLiteral("😀 Name");
        doc.fields[0][Options] = QStringLiteral("Łódź#Kraków#Gdańsk");
        doc.fields[1][ErrorMessage] = QStringLiteral("Zeile1\r\nZeile2");
        const QByteArray bytes = writeToBytes(doc);
        // The values are written as ever: references for what the code page
        // lacks, which reading turns back into the characters.
        QVERIFY(bytes.contains("\r\ned_title=Kontakt &#20013;&#25991; \x96 \x80\r\n"));
        // The emoji is one reference for the whole code point, not two for its surrogates.
        QVERIFY(bytes.contains("\r\nrow0=$$&#128512; Name$$"));
        // 'ó' is its code-page byte 0xF3; only 'Ł', 'ź' and 'ń' become references.
        QVERIFY(bytes.contains("$$&#321;\xF3"
                               "d&#378;#Krak\xF3w#Gda&#324;sk$$"));
        // These values read back exactly from their references, so no exact copies are written for
        // them.
        QVERIFY(!bytes.contains("ed_title_utf8") && !bytes.contains("row0_utf8"));
        // A line break cannot stand in a value: the row is kept exactly
        // beside it.
        QVERIFY(bytes.contains("\r\nrow1=$$$$$$$$$$$$$$$$$$$$$$Zeile1&#13;&#10;Zeile2$$"));
        // A copy is written for row1, since references of Latin-1 characters stay as text when
        // read (see referencesOfEarlierFilesAreCharacters), so "&#13;&#10;" alone would not give
        // the line break back.
        QVERIFY(bytes.contains("\r\nrow1_utf8="));
        const FormDocument back = readFromBytes(bytes);
        QCOMPARE(back.settings.text(Setting::ed_title), QStringLiteral("Kontakt 中文 – €"));
        QCOMPARE(back.fields[0][LabelText], QStringLiteral("😀 Name"));
        QCOMPARE(back.fields[0][Options], QStringLiteral("Łódź#Kraków#Gdańsk"));
        // References are turned into characters before the choices are split, so the '#' inside
        // "&#321;" does not split a choice.
        QCOMPARE(splitChoices(back.fields[0][Options]), QStringList({"Łódź", "Kraków", "Gdańsk"}));
        QCOMPARE(back.fields[1][ErrorMessage], QStringLiteral("Zeile1\r\nZeile2"));
        // Slot 2 stays empty.
        QCOMPARE(back.fields[2][FieldName], QString());
    }

    // Every text of a document, in every cell and every text setting,
    // comes back exactly from the file, in whatever script, and the second
    // save writes the same bytes.
    void everyTextKeepsItsValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Polish") << QStringLiteral("Łódź, Kraków, Gdańsk, Żółć");
        QTest::newRow("Greek") << QStringLiteral("Καλημέρα κόσμε");
        QTest::newRow("Cyrillic") << QStringLiteral("Здравствуйте, Ёж");
        QTest::newRow("Chinese") << QStringLiteral("北京市朝阳区");
        QTest::newRow("Arabic and Hebrew") << QStringLiteral("مرحبا שלום");
        QTest::newRow("Devanagari and Thai") << QStringLiteral("नमस्ते สวัสดี");
        QTest::newRow("emoji") << QStringLiteral("😀 👩‍👩‍👧 🇩🇪 ✔️");
        QTest::newRow("combining") << QStringLiteral("e\u0301 a\u0308");
        // Text that looks like references the writer produces must still come back literally.
        QTest::newRow("typed reference") << QStringLiteral("&#321; and &#x141; and &amp;");
        // "$$" inside a text would otherwise end a cell in a row.
        QTest::newRow("dollars") << QStringLiteral("5$ a$$b $");
        QTest::newRow("separators") << QStringLiteral("a#b##c#");
        // CR LF, a lone LF and a lone CR are all kept.
        QTest::newRow("line breaks") << QStringLiteral("eins\r\nzwei\ndrei\r");
        QTest::newRow("Latin-1 only") << QStringLiteral("Grüße, Straße – 5 € \"quoted\" 'x' <b>");
        QTest::newRow("mixed") << QStringLiteral("Łódź#Αθήνα#北京#😀$$&#128512;");
    }
    void everyTextKeepsItsValue()
    {
        QFETCH(QString, text);
        FormDocument doc = newDoc();
        for (const SettingDef &d : settingDefs()) {
            // Numeric kinds are skipped because they cannot hold free text.
            if (!d.stored || isNumericKind(d.kind))
                continue;
            if (d.kind == SettingKind::Lines)
                doc.settings.setLines(d.id, splitText(text + QStringLiteral("\r\n") + text));
            else
                doc.settings.setText(d.id, text);
        }
        // The empty middle line checks that an empty style sheet row survives among rows full of
        // script.
        doc.styleSheet = QStringList{text, QString(), text};
        // Slots 0, 1 and 99 are the first, second and last slots.
        for (int slot : {0, 1, 99})
            for (int c = 0; c < CellCount; ++c)
                doc.fields[slot][c] = c % 2 ? text : text + QString::number(c);
        const QByteArray bytes = writeToBytes(doc);
        const FormDocument back = readFromBytes(bytes, newDoc());
        for (const SettingDef &d : settingDefs()) {
            if (!d.stored || isNumericKind(d.kind))
                continue;
            QVERIFY2(back.settings.lines(d.id) == doc.settings.lines(d.id)
                         && back.settings.text(d.id) == doc.settings.text(d.id),
                     qPrintable(d.key + QStringLiteral(": ") + back.settings.text(d.id)));
        }
        QCOMPARE(back.styleSheet, doc.styleSheet);
        for (int slot : {0, 1, 99})
            for (int c = 0; c < CellCount; ++c)
                QVERIFY2(back.fields[slot][c] == doc.fields[slot][c],
                         qPrintable(QStringLiteral("slot %1 cell %2: %3").arg(slot).arg(c).arg(back.fields[slot][c])));
        // Slot 2 lies between the filled slots and must stay an empty row.
        QCOMPARE(back.fields[2], FieldRow());
        // A second write of what was read gives the same bytes.
        QCOMPARE(writeToBytes(back), bytes);
        // Saved again onto its own file, where every key is there already
        // and is replaced in place: the same bytes.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wieder.qvt"));
        writeFileAsIs(path, bytes);
        // The error argument is null; the call must still succeed.
        QVERIFY(writeProjectFile(path, back, QStringLiteral("1.0.0"), nullptr));
        QCOMPARE(fileBytes(path), bytes);
        // The file stays Windows-1252 text: the exact copies are Base64.
        QVERIFY(!bytes.contains('\0'));
        // Each copy line must be a key of letters, digits, '_' or '-' ending in "_utf8=", followed
        // only by Base64 characters and '$'.
        for (const QString &line : splitLines(decodeWindows1252(bytes)))
            if (line.contains(QLatin1String("_utf8=")))
                QVERIFY2(
                    QRegularExpression(QStringLiteral("^[A-Za-z0-9_-]+_utf8=[A-Za-z0-9+/=$]*$")).match(line).hasMatch(),
                    qPrintable(line));
    }

    // The exact copy beside a value is written only where the value alone
    // would not read back as the text, and taken only where it agrees with
    // the value; anything else about it is ignored.
    void exactCopiesOnlyWhereNeeded()
    {
        FormDocument doc = newDoc();
        // The typed "&#321;" would read back as 'Ł', so the title needs a copy.
        doc.settings.setText(Setting::ed_title, QStringLiteral("&#321; wie getippt"));
        // "Łódź" reads back exactly from its references, so no copy is written.
        doc.settings.setText(Setting::ed_betreff, QStringLiteral("Łódź"));
        doc.fields[0][FieldName] = QStringLiteral("Preis");
        // A cell ending in '$' followed by the "$$" separator gives "$$$", which splits as
        // "a$$$b$$" does in rowSplitting, so row0 needs a copy.
        doc.fields[0][Options] = QStringLiteral("5$#10$");
        const QByteArray bytes = writeToBytes(doc);
        // The copy comes directly after its value.
        QVERIFY(bytes.contains("\r\ned_title=&#321; wie getippt\r\ned_title_utf8="));
        QVERIFY(!bytes.contains("ed_betreff_utf8"));
        QVERIFY(bytes.contains("\r\nrow0_utf8="));
        FormDocument back = readFromBytes(bytes, newDoc());
        QCOMPARE(back.settings.text(Setting::ed_title), QStringLiteral("&#321; wie getippt"));
        QCOMPARE(back.fields[0][Options], QStringLiteral("5$#10$"));

        // Saving the changed text into the same file takes the copy away.
        IniFile ini = IniFile::parse(bytes);
        // Both texts now read back alone, so no copy is needed for them.
        back.settings.setText(Setting::ed_title, QStringLiteral("Kontakt"));
        back.fields[0][Options] = QStringLiteral("5#10");
        writeProject(ini, back, QStringLiteral("1.0.0"));
        const QByteArray again = ini.toBytes();
        // Writing onto the old bytes removes both copies.
        QVERIFY(!again.contains("_utf8"));
        // The in-place write equals a fresh write, so nothing stale is left behind.
        QCOMPARE(again, writeToBytes(back));

        // A value edited in another editor wins over the copy beside it; a
        // copy that is not Base64 of UTF-8 is ignored.
        QByteArray edited = bytes;
        // The edited value no longer matches the copy, so the value is taken and its "&#322;"
        // reads as 'ł'.
        edited.replace("ed_title=&#321; wie getippt", "ed_title=Neuer Titel &#322;");
        QCOMPARE(readFromBytes(edited, newDoc()).settings.text(Setting::ed_title), QStringLiteral("Neuer Titel ł"));
        for (const QByteArray &bad :
             {QByteArray("!!!!"), QByteArray("JjMyMTsgd2"), QByteArray("/w=="), QByteArray("")}) {
            QByteArray broken = bytes;
            // 14 is the length of "ed_title_utf8=", so at points to the first character of the
            // copy's value.
            const qsizetype at = broken.indexOf("ed_title_utf8=") + 14;
            // Replaces the copy's value up to the CR that ends its line.
            broken.replace(at, broken.indexOf('\r', at) - at, bad);
            // With the copy ignored, the value is read on its own, and its "&#321;" becomes 'Ł'.
            QCOMPARE(readFromBytes(broken, newDoc()).settings.text(Setting::ed_title), QStringLiteral("Ł wie getippt"));
        }
    }

    // Files written before the copies existed: references of characters
    // beyond Latin-1 are those characters, in every value, before choices
    // are split at "#".
    void referencesOfEarlierFilesAreCharacters()
    {
        FormDocument doc = newDoc();
        doc.fields[0][FieldName] = QStringLiteral("Stadt");
        const QByteArray plain = writeToBytes(doc);
        QByteArray bytes = plain;
        // Injects references into the label and choices cells of row0, written as a file from
        // before the copies would hold them.
        bytes.replace("\r\nrow0=Stadt$$",
                      "\r\nrow0=Stadt$$&#321;abel$$$$$$$$$$$$&#321;\xF3"
                      "d&#378;#Gda&#324;sk");
        // Mixes references beyond Latin-1 with "&amp;" and "&#228;", which stay as text.
        bytes.replace("\r\ned_title=Kontaktformular\r\n", "\r\ned_title=&#20013;&#25991; &amp; &#228;\r\n");
        const FormDocument back = readFromBytes(bytes, newDoc());
        QCOMPARE(back.fields[0][LabelText], QStringLiteral("Łabel"));
        QCOMPARE(splitChoices(back.fields[0][Options]), QStringList({"Łódź", "Gdańsk"}));
        // References of Latin-1 characters were never written for them: they
        // stay as text.
        QCOMPARE(back.settings.text(Setting::ed_title), QStringLiteral("中文 &amp; &#228;"));
    }

    // Round trips 200 documents with random values in every stored setting, the style sheet and
    // the fields, then checks that the result no longer changes on a second trip.
    void randomRoundTrip()
    {
        // A fixed seed makes each round repeat exactly, so a failing round can be run again.
        QRandomGenerator rng(20261211);
        // The alphabet mixes the row and comma-text separators, quotes, a tab, code-page
        // characters and characters beyond it, and one surrogate pair.
        const QString alphabet = QStringLiteral("abcXYZ019 \"',;#=[]<>/äöüßÄ€–\t中😀&Łд$");
        auto randomText = [&](int maxLen) {
            QString t;
            const int len = int(rng.bounded(maxLen + 1));
            for (int i = 0; i < len; ++i) {
                const int k = int(rng.bounded(alphabet.size()));
                // A surrogate pair is never split: drawing either half adds the whole pair, the
                // low half taking the character before it.
                if (alphabet[k].isHighSurrogate()) {
                    t += alphabet.mid(k, 2);
                } else if (alphabet[k].isLowSurrogate()) {
                    t += alphabet.mid(k - 1, 2);
                } else {
                    t += alphabet[k];
                }
            }
            return t;
        };
        auto randomLines = [&]() {
            QStringList l;
            const int n = int(rng.bounded(5));
            for (int i = 0; i < n; ++i)
                l << randomText(12);
            return l;
        };
        // A trip through the file keeps every text exactly.
        auto asStored = [](const QString &t) { return t; };
        auto linesAsStored = [&](QStringList l) {
            for (QString &x : l)
                x = asStored(x);
            return l;
        };

        // Each round starts from a new document and an expected copy that is updated alongside it.
        for (int round = 0; round < 200; ++round) {
            FormDocument doc = newDoc();
            FormDocument expected = doc;
            for (const SettingDef &d : settingDefs()) {
                if (!d.stored)
                    continue;
                switch (d.kind) {
                case SettingKind::Flag:
                    doc.settings.setFlag(d.id, rng.bounded(2));
                    expected.settings.setFlag(d.id, doc.settings.flag(d.id));
                    break;
                case SettingKind::Index:
                case SettingKind::Count:
                    // Numbers run from -1 to 18, inside every bound, so no clamping changes them.
                    doc.settings.setNumber(d.id, int(rng.bounded(20)) - 1);
                    expected.settings.setNumber(d.id, doc.settings.number(d.id));
                    break;
                case SettingKind::Lines: {
                    QStringList l = randomLines();
                    // A multi-line text may also come with CR LF typed into it.
                    if (rng.bounded(4) == 0)
                        l = splitText(l.join(QLatin1String("\r\n")));
                    doc.settings.setLines(d.id, l);
                    QStringList e = linesAsStored(l);
                    // A notice of one empty line reads back as no lines.
                    if (d.id == Setting::mem_upload && e == QStringList{QString()})
                        e.clear(); // an empty notice has no lines
                    expected.settings.setLines(d.id, e);
                    break;
                }
                default: {
                    QString t = randomText(20);
                    // Half the colour texts are valid colour strings, so both a parsed swatch and
                    // the new-document swatch occur.
                    if (d.kind == SettingKind::Colour && rng.bounded(2))
                        t = colourText(QColor::fromRgb(rng.generate() & 0xFFFFFF));
                    // One text in ten gets a line break, which only the exact copy can carry.
                    if (rng.bounded(10) == 0)
                        t += QLatin1String("\r\nmore");
                    doc.settings.setText(d.id, t);
                    expected.settings.setText(d.id, asStored(t));
                    if (d.kind == SettingKind::Colour) {
                        const auto c = colourFromText(asStored(t));
                        // Expects the swatch parsed from the text, or this key's new-document
                        // swatch when the text is no colour.
                        expected.settings.setSwatch(d.id, c ? Swatch::of(*c) : newDocumentSwatch(d.id));
                    }
                }
                }
            }
            doc.styleSheet = randomLines();
            expected.styleSheet = linesAsStored(doc.styleSheet);
            if (expected.styleSheet.isEmpty())
                expected.styleSheet.clear();
            for (int slot = 0; slot < int(rng.bounded(SlotCount + 1)); ++slot)
                for (int c = 0; c < CellCount; ++c) {
                    doc.fields[slot][c] = randomText(8);
                    expected.fields[slot][c] = asStored(doc.fields[slot][c]);
                }
            const FormDocument back = readFromBytes(writeToBytes(doc), newDoc());
            for (const SettingDef &d : settingDefs()) {
                // Checks setting by setting first, so a failure names the key and shows both sets
                // of lines.
                if (back.settings.text(d.id) != expected.settings.text(d.id)
                    || back.settings.lines(d.id) != expected.settings.lines(d.id))
                    QFAIL(qPrintable(QStringLiteral("round %1, %2: [%3] != [%4]")
                                         .arg(round)
                                         .arg(d.key, back.settings.lines(d.id).join(u'|'),
                                              expected.settings.lines(d.id).join(u'|'))));
            }
            // The whole document is compared after the per-setting checks.
            QVERIFY2(back == expected, qPrintable(QStringLiteral("round %1").arg(round)));
            // Stable from the first trip on.
            QVERIFY(readFromBytes(writeToBytes(back), newDoc()) == back);
        }
    }
};

// Runs the tests with a QCoreApplication, without GUI support.
QTEST_GUILESS_MAIN(ProjectFileTest)
#include "tst_projectfile.moc"
