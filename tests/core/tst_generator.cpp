#include "filepermissions.h"
#include "generator/pagefile.h"
#include "testsupport.h"

#include "base/messages.h"
#include "document/fieldtype.h"
#include "document/fontfamily.h"
#include "document/processingmethod.h"
#include "generator/accessibility.h"
#include "generator/codeexport.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"
#include "generator/formelement.h"
#include "generator/pageassembly.h"
#include "generator/scripts.h"
#include "generator/stylesheet.h"
#include "generator/tablelayout.h"
#include "lists/optionlist.h"
#include "positioning/designermodel.h"
#include "positioning/positionedpage.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <limits>

#include <sys/stat.h>

using namespace quorvant;
using namespace quorvant::test;

namespace {

const QString kFixtures = QStringLiteral(QUORVANT_SOURCE_DIR "/tests/core/fixtures/");

// A page sent to the self-hosted mailer loads its style sheet (the proof
// the page was opened) and carries the trap field people never meet.
const QByteArray kSpamProtectionLines[] = {
    "<link rel=\"stylesheet\" href=\"formmailer.php?start\">",
    "<div aria-hidden=\"true\" style=\"position:absolute;left:-10000px;top:auto;width:1px;height:1px;overflow:hidden\">"
    "<label for=\"qfm_leer\">Bitte leer lassen</label> <input type=\"text\" name=\"qfm_leer\" id=\"qfm_leer\" "
    "value=\"\" tabindex=\"-1\" autocomplete=\"off\" data-lpignore=\"true\" data-1p-ignore data-bwignore></div>"};

struct Gen
{
    FormDocument doc = newDoc();
    GenerationContext ctx;
    Gen()
    {
        ctx.doc = &doc;
        ctx.versionText = QStringLiteral("1.0.0");
        ctx.listsFolder = kFixtures + QStringLiteral("home/templates/lists/");
    }
    FieldRow &addField(const QString &name, const QString &type, const QString &label = QString())
    {
        const int slot = *doc.fields.firstFreeSlot();
        FieldRow &row = doc.fields[slot];
        row[FieldName] = name;
        row[LabelText] = label.isEmpty() ? name + QStringLiteral(":") : label;
        row[TypeName] = type;
        row[Prototype] = prototypeOfTypeName(type);
        doc.fields.refreshLastUsedSlot();
        return row;
    }
    QStringList page() { return assemblePage(ctx).lines; }
    QStringList table()
    {
        QStringList lines;
        tableRows(ctx, lines);
        return lines.mid(2); // without the empty line and the table start
    }
};

// Counts its calls' widths as ten pixels a character.
class FixedWidthMeasurer : public TextMeasurer
{
public:
    int textWidth(const QString &, int pointSize, const QString &text) const override
    {
        return int(text.size()) * 10 + (pointSize == 12 ? 0 : 1000);
    }
    int textHeight(const QString &, int pointSize) const override { return pointSize + 4; }
};

// Measures every text 10 pixels wide and notes the families asked for.
class FamilyRecorder : public TextMeasurer
{
public:
    mutable QStringList families;
    int textWidth(const QString &family, int, const QString &) const override
    {
        families << family;
        return 10;
    }
    int textHeight(const QString &, int pointSize) const override { return pointSize + 4; }
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class GeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void expectedPages_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *n :
             {"presets_m0", "presets_m1", "presets_m2", "presets_m3", "everything", "mail_required", "multicol_beside"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void expectedPages()
    {
        QFETCH(QString, name);
        Gen g;
        readProjectFile(kFixtures + "pages/" + name + ".qvt", g.doc);
        const QStringList got = fileLines(encodeLines(g.page()));
        const QStringList expected = fileLines(readAll(kFixtures + "pages/" + name + ".html"));
        QVERIFY(!expected.isEmpty());
        for (qsizetype i = 0; i < qMin(got.size(), expected.size()); ++i)
            QVERIFY2(
                got[i] == expected[i],
                qPrintable(QStringLiteral("line %1:\n got      %2\n expected %3").arg(i + 1).arg(got[i], expected[i])));
        QCOMPARE(got.size(), expected.size());
        QCOMPARE(encodeLines(g.page()), readAll(kFixtures + "pages/" + name + ".html"));
    }

    void newDocumentPage()
    {
        Gen g;
        const QStringList p = g.page();
        QCOMPARE(p.mid(0, 6),
                 QStringList({"<html>", "<head>", "<meta http-equiv=\"Content-Language\" content=\"de\">",
                              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
                              "<meta name=\"generator\" content=\"Quorvant\" Version=\"1.0.0\">",
                              "<title>Kontakt</title>"}));
        QCOMPARE(p.at(6), QStringLiteral("<style type=\"text/css\">"));
        const qsizetype headEnd = p.indexOf("</head>");
        QCOMPARE(p.mid(25, headEnd - 25),
                 QStringList({"<script language=javaScript><!--", "  function chkFormular()", "   {", "   }",
                              "//--></script>"}));
        QCOMPARE(
            p.mid(headEnd, 5),
            QStringList({"</head>", "<body >", "<div align=\"center\">", "<h1 class=\"farbig\">Kontaktformular</h1>",
                         "<p class=\"anno\">Mit diesem Formular können Sie uns erreichen.</p>"}));
        QCOMPARE(
            p.mid(headEnd + 5),
            QStringList(
                {"<form name=\"Kontakt\" action=\"http://www.example.com/formmailer/formmailer.php\" onSubmit=\"return "
                 "chkFormular()\" enctype=\"multipart/form-data\" method=\"POST\">",
                 "",
                 "<input type=\"hidden\" name=\"typ_sender\" value=\"1\">",
                 "<input type=\"hidden\" name=\"sender\" value=\"\">",
                 "<input type=\"hidden\" name=\"copy\" value=\"\">",
                 "<input type=\"hidden\" name=\"url\" value=\"http://www.example.com/\">",
                 "<input type=\"hidden\" name=\"email\" value=\"\" >",
                 "<input type=\"hidden\" name=\"mailformat\" value=\"text\">",
                 "<input type=\"hidden\" name=\"betreff\" value=\"Formular\" >",
                 "",
                 "<table border=\"0px\"  cellpadding=\"3px\"  cellspacing=\"3px\"  width=\"400pt\">",
                 "<tr><td align=\"center\" colspan=\"2\">",
                 "<input type=\"submit\" name=\"next\" value=\"Abschicken\">",
                 "<input type=\"reset\" name=\"next\" value=\"Zurücksetzen\">",
                 "</td></tr>",
                 "</table>",
                 "</form>",
                 "</div>",
                 "</body>",
                 "</html>"}));
    }

    void ownCodeBlocks()
    {
        Gen g;
        g.doc.settings.setLines(Setting::mem_head, {"  ", ""});
        g.doc.settings.setLines(Setting::mem_bef_form, {"  ", ""});
        g.doc.settings.setLines(Setting::mem_aft_form, {"<p>nach</p>"});
        QStringList p = g.page();
        QCOMPARE(p.count("<!--Begin UserCode-->"), 2);
        const qsizetype before = p.indexOf("<body >") + 1;
        QCOMPARE(p.mid(before, 5), QStringList({"<!--Begin UserCode-->", "  ", "", "<!--End UserCode-->", ""}));
        QCOMPARE(
            p.mid(p.size() - 6),
            QStringList({"<!--Begin UserCode-->", "<p>nach</p>", "<!--End UserCode-->", "", "</body>", "</html>"}));
        g.doc.settings.setFlag(Setting::chk_own_body_start, false);
        g.doc.settings.setFlag(Setting::chk_own_body_end, false);
        g.doc.settings.setLines(Setting::mem_head, {"<meta x>"});
        p = g.page();
        QCOMPARE(p.mid(6, 4), QStringList({"<!--Begin UserCode-->", "<meta x>", "<!--End UserCode-->", ""}));
        QCOMPARE(p.count("<!--Begin UserCode-->"), 1);
    }

    void uploadNotice_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("expected");
        QTest::newRow("upload[] with notice") << "upload[]" << true << true;
        QTest::newRow("upload with notice") << "upload" << true << true;
        QTest::newRow("notice off") << "upload[]" << false << false;
        QTest::newRow("other name") << "Upload[]" << true << false;
    }
    void uploadNotice()
    {
        QFETCH(QString, name);
        QFETCH(bool, hide);
        QFETCH(bool, expected);
        Gen g;
        g.addField(name, "Dateianhang");
        g.doc.settings.setFlag(Setting::chk_upload_div, hide);
        const QStringList p = g.page();
        QCOMPARE(p.contains("  function ShowDiv() {"), expected);
        QCOMPARE(p.contains("   ShowDiv();"), expected);
        QCOMPARE(p.contains("<div id=\"div_form\">"), expected);
        QCOMPARE(p.contains("Wenn Sie eine Datei mitsenden, wird sie jetzt hochgeladen."), expected);
        QCOMPARE(p.mid(p.indexOf("</form>"), 3),
                 expected ? QStringList({"</form>", "</div>", "</div>"})
                          : QStringList({"</form>", "</div>", "</body>"}));
    }

    void bodyBackgroundAndSenderWarning()
    {
        Gen g;
        g.doc.settings.setText(Setting::ed_pic_path, "bg.gif");
        g.doc.settings.setFlag(Setting::rad_dyn_sender, true);
        QVERIFY(g.page().contains("<body style=\"background-image:url(bg.gif)\">"));
        QVERIFY(g.ctx.warnings.isEmpty()); // no fields yet: nothing to warn about
        g.addField("Name", "Eingabefeld (einzeilig)");
        const PageResult r = assemblePage(g.ctx);
        QCOMPARE(r.warnings, QStringList({message(67)}));
        QCOMPARE(r.lines.last(), QStringLiteral("</html>")); // the page is complete all the same
        g.addField("SenderMail", "Eingabefeld (einzeilig)");
        GenerationContext fresh = g.ctx;
        fresh.warnings.clear();
        QVERIFY(assemblePage(fresh).warnings.isEmpty());
    }

    // A page does not change with the interface: its scripts keep the
    // German standard messages; only the warning for the user follows the
    // interface language.
    void pageStaysGermanWithAnEnglishInterface()
    {
        Gen g;
        g.doc.settings.setFlag(Setting::rad_dyn_sender, true);
        g.addField("Name", "Eingabefeld (einzeilig)")[Required] = "-1";
        GenerationContext english = g.ctx;
        const PageResult german = assemblePage(g.ctx);
        setInterfaceLanguage(Language::English);
        const PageResult inEnglish = assemblePage(english);
        setInterfaceLanguage(Language::German);
        QCOMPARE(inEnglish.lines, german.lines);
        QVERIFY(german.lines.join(u'\n').contains(message(800)));
        QCOMPARE(german.warnings, QStringList({message(67)}));
        QCOMPARE(inEnglish.warnings, QStringList({englishMessage(67)}));
    }

    void fieldMarkupTable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("cells"); // "index=value"
        QTest::addColumn<int>("editInp");
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("method"); // the processing method, 2 where a row does not say
        QTest::newRow("text") << "Eingabefeld (einzeilig)" << QStringList{"3=20", "4=40"} << 0
                              << "<input type=\"text\" name=\"X\" value=\"\" size=\"20\" MaxLength=\"40\">" << 2;
        QTest::newRow("text css")
            << "Eingabefeld (einzeilig)" << QStringList{"3=20", "4=40"} << 1
            << "<input type=\"text\" name=\"X\" value=\"\" size=\"20\" MaxLength=\"40\"class=\"feld\" >" << 2;
        QTest::newRow("textarea plain") << "Eingabefeld (mehrzeilig)" << QStringList{"5=5", "6=15", "2=Hallo"} << 0
                                        << "<textarea name=\"X\" cols=\"15\" rows=\"5\">Hallo</textarea>" << 2;
        QTest::newRow("textarea length without flag") << "Eingabefeld (mehrzeilig)" << QStringList{"4=400", "31=0"} << 0
                                                      << "<textarea name=\"X\" cols=\"\" rows=\"\"></textarea>" << 2;
        QTest::newRow("textarea counted")
            << "Eingabefeld (mehrzeilig)" << QStringList{"4=400", "31=-1", "5=5", "6=15"} << 0
            << "<textarea name=\"X\" cols=\"15\" rows=\"5\" onkeyup=\"count(event)\"></textarea><br><label "
               "id=\"lab_X\"></label>"
            << 2;
        QTest::newRow("textarea length not a number")
            << "Eingabefeld (mehrzeilig)" << QStringList{"4=viel", "31=-1"} << 0
            << "<textarea name=\"X\" cols=\"\" rows=\"\"></textarea>" << 2;
        QTest::newRow("password css") << "Eingabefeld (Password)" << QStringList{} << 1
                                      << "<input type=\"password\" class=\"feld\" name=\"X\">" << 2;
        QTest::newRow("file") << "Dateianhang" << QStringList{"3=20"} << 0
                              << "<input type=\"file\" name=\"X\" size=\"20\" MaxLength=\"110000\">" << 2;
        QTest::newRow("checkbox preselected") << "Checkbox" << QStringList{"2=Ja", "30=-1"} << 0
                                              << "<input type=\"checkbox\" name=\"X\" value=\"Ja\" checked>Ja" << 2;
        QTest::newRow("checkbox not preselected") << "Checkbox" << QStringList{"2=Ja", "30=0"} << 0
                                                  << "<input type=\"checkbox\" name=\"X\" value=\"Ja\">Ja" << 2;
        QTest::newRow("radio")
            << "Radiobutton" << QStringList{"7=Herr#Frau"} << 0
            << "<span ><input type=\"radio\"  name=\"X\" value=\"Herr\">Herr<br><input type=\"radio\"  "
               "name=\"X\" value=\"Frau\">Frau<br></span>"
            << 2;
        QTest::newRow("list default size") << "Liste" << QStringList{"7=a##b"} << 0
                                           << "<select size=\"3\" name=\"X\">"
                                              "<option value=\"a\">a</option><option value=\"\"></option>"
                                              "<option value=\"b\">b</option></select>"
                                           << 2;
        QTest::newRow("list multiple") << "Liste" << QStringList{"3=5", "34=-1", "7=a#"} << 1
                                       << "<select multiple size=\"5\" class=\"feld\" name=\"X[]\">"
                                          "<option value=\"a\">a</option></select>"
                                       << 2;
        QTest::newRow("list from file")
            << "Liste" << QStringList{"7=Farben.men"} << 0
            << "<select size=\"3\" name=\"X\"><option value=\"rot\">rot</option>"
               "<option value=\"grün\">grün</option><option value=\"blau\">blau</option></select>"
            << 2;
        QTest::newRow("list file name in upper case") << "DropdownMenue" << QStringList{"7=Farben.MEN"} << 0
                                                      << "<select size=\"1\" name=\"X\" >"
                                                         "<option value=\"Farben.MEN\">Farben.MEN</option></select>"
                                                      << 2;
        QTest::newRow("list file missing") << "DropdownMenue" << QStringList{"7=Laender.men"} << 1
                                           << "<select size=\"1\" name=\"X\" >"
                                              "<option value=\"Laender.men\">Laender.men</option></select>"
                                           << 2;
        QTest::newRow("captcha") << "Captcha" << QStringList{} << 1
                                 << "<div ><img src=\"http://www.example.com/formmailer/captcha.php\" border=\"0\" "
                                    "title=\"Sicherheitscode\"><input type=\"text\" name=\"sicherheitscode\" "
                                    "size=\"4\"class=\"feld\" ></div>"
                                 << 2;
        QTest::newRow("list multiple, CGI") << "Liste" << QStringList{"34=-1", "7=a#"} << 0
                                            << "<select multiple size=\"3\" name=\"X\">"
                                               "<option value=\"a\">a</option></select>"
                                            << 1;
        QTest::newRow("list multiple, own mailer")
            << "Liste" << QStringList{"34=-1", "7=a#b"} << 0
            << "<select multiple size=\"3\" name=\"X[]\"><option value=\"a\">a</option><option "
               "value=\"b\">b</option></select>"
            << 3;
        QTest::newRow("list multiple, brackets named") << "Liste" << QStringList{"0=Y[]", "34=-1", "7=a"} << 0
                                                       << "<select multiple size=\"3\" name=\"Y[]\">"
                                                          "<option value=\"a\">a</option></select>"
                                                       << 3;
        QTest::newRow("drop-down with prompt")
            << "DropdownMenue" << QStringList{"7=früh#spät", "35=-1"} << 0
            << "<select size=\"1\" name=\"X\" ><option value=\"\">Bitte wählen</option><option "
               "value=\"früh\">früh</option><option value=\"spät\">spät</option></select>"
            << 3;
        QTest::newRow("captcha, own mailer")
            << "Captcha" << QStringList{} << 1
            << "<div ><img src=\"http://www.example.com/formmailer/captcha.php\" border=\"0\" "
               "title=\"Sicherheitscode\" id=\"sicherheitscode-bild\"><input type=\"text\" name=\"sicherheitscode\" "
               "size=\"6\" autocomplete=\"off\"class=\"feld\" > <button type=\"button\" "
               "onclick=\"neuesCaptcha()\">Neues Bild</button></div>"
            << 3;
        QTest::newRow("free text") << "Text ohne Formularfeld" << QStringList{"2=Wert"} << 0 << "" << 2;
        QTest::newRow("unknown type copied") << "Schieberegler" << QStringList{} << 0 << "Schieberegler" << 2;
    }
    void fieldMarkupTable()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, cells);
        QFETCH(int, editInp);
        QFETCH(QString, markup);
        QFETCH(int, method);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_edit_inp, editInp);
        g.doc.settings.setNumber(Setting::rad_action, method);
        FieldRow &row = g.addField("X", type);
        for (const QString &c : cells)
            row[c.section(u'=', 0, 0).toInt()] = c.section(u'=', 1);
        QCOMPARE(fieldMarkup(g.ctx, tableMarkupArgs(row)), markup);
    }

    void oldFreeTextPrototypeShowsItsValue()
    {
        Gen g;
        FieldRow &row = g.addField("T", "Text ohne Formularfeld");
        row[Prototype] = QStringLiteral("Text ohne Formularfeld");
        row[DefaultValue] = QStringLiteral("Vorgabe");
        QCOMPARE(fieldMarkup(g.ctx, tableMarkupArgs(row)), QStringLiteral("Vorgabe"));
        MarkupArgs empty = tableMarkupArgs(row);
        empty.prototype.clear();
        QCOMPARE(fieldMarkup(g.ctx, empty), QString());
    }

    void absoluteMarkup()
    {
        Gen g;
        FieldRow &row = g.addField("X", "Checkbox");
        row[DefaultValue] = QStringLiteral("Ja");
        row[Preselected] = QStringLiteral("-1");
        MarkupArgs a = tableMarkupArgs(row);
        a.absolute = true;
        QCOMPARE(fieldMarkup(g.ctx, a),
                 QStringLiteral("<span ><input type=\"checkbox\" name=\"X\" value=\"Ja\" checked>Ja</span>"));

        FieldRow &text = g.addField("T", "Eingabefeld (einzeilig)", "Name");
        text[FieldPlaced] = "1";
        text[FieldLeft] = "100";
        text[FieldTop] = "40";
        text[FieldWidth] = "121";
        text[FieldHeight] = "21";
        text[LabelLeft] = "5";
        text[LabelTop] = "40";
        QCOMPARE(fieldMarkup(g.ctx, absoluteMarkupArgs(text, false)),
                 QStringLiteral("<label class=\"td\" style=\"position:absolute;left:65px;top:40px;\">Name</label>"
                                "<input type=\"text\" name=\"T\" value=\"\" size=\"\" MaxLength=\"\""
                                "style=\"position:absolute;left:160px;top:40px;\">"));
        QVERIFY(fieldMarkup(g.ctx, absoluteMarkupArgs(text, true)).contains("top:40px;width:121;height:21;\">"));
    }

    void choices_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("a##b") << "a##b" << QStringList{"a", "", "b"};
        QTest::newRow("a#") << "a#" << QStringList{"a"};
        QTest::newRow("#a") << "#a" << QStringList{"", "a"};
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("single") << "abc" << QStringList{"abc"};
    }
    void choices()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, choices);
        QCOMPARE(splitChoices(options), choices);
    }

    void classicRows()
    {
        Gen g;
        g.doc.settings.setNumber(Setting::rad_valign, 0);
        g.doc.settings.setNumber(Setting::rad_tr_height, 1);
        FieldRow &row = g.addField("Vorname", "Eingabefeld (einzeilig)", "Vorname");
        row[Size] = "20";
        row[MaxLength] = "40";
        g.addField("Frei", "Text ohne Formularfeld", "Ein Text");
        g.addField("Captcha", "Captcha", "Code");
        QCOMPARE(
            g.table(),
            QStringList(
                {"<tr>", "<td width=\"50%\" class=\"td\" align=\"right\">Vorname</td>",
                 "<td class=\"td\"><input type=\"text\" name=\"Vorname\" value=\"\" size=\"20\" MaxLength=\"40\"></td>",
                 "</tr>", "<tr>", "<td align=\"center\" class=\"td\" colspan=\"2\">Ein Text</td>", "</tr>", "<tr>",
                 "<td class=\"td\"><img src=\"http://www.example.com/formmailer/captcha.php\" border=\"0\" "
                 "title=\"Sicherheitscode\" align=\"right\"></td> ",
                 "<td class=\"td\">Code<br><input type=\"text\" name=\"sicherheitscode\" size=\"4\"></td> ", "</tr>"}));
        // The hover cells the generator read are stored as "0".
        QCOMPARE(g.doc.fields[0][HoverEffect], QStringLiteral("0"));
        QCOMPARE(g.doc.fields[3][HoverEffect], QString());
    }

    void classicStopsAtFreeSlot()
    {
        Gen g;
        g.addField("A", "Checkbox");
        g.doc.fields[2][FieldName] = "C";
        g.doc.fields[2][Prototype] = "<input type=\"checkbox\">";
        const QStringList t = g.table();
        QCOMPARE(t.count("</tr>"), 1);
    }

    void rowAttributes_data()
    {
        QTest::addColumn<int>("valign");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QString>("tr");
        QTest::newRow("top, height") << 1 << 0 << "<tr valign=\"top\" height=\"25\">";
        QTest::newRow("middle") << 2 << 1 << "<tr valign=\"middle\">";
        QTest::newRow("bottom without quotes") << 3 << 1 << "<tr valign=bottom>";
        QTest::newRow("none") << 0 << 1 << "<tr>";
        QTest::newRow("nothing chosen") << -1 << 1 << "<tr>";
    }
    void rowAttributes()
    {
        QFETCH(int, valign);
        QFETCH(int, rowHeight);
        QFETCH(QString, tr);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_valign, valign);
        g.doc.settings.setNumber(Setting::rad_tr_height, rowHeight);
        g.addField("A", "Checkbox");
        QCOMPARE(g.table().first(), tr);
    }

    void hoverAttributes_data()
    {
        QTest::addColumn<int>("rowLevel");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("hover");
        QTest::newRow("on") << 40 << "1" << true;
        QTest::newRow("off") << 40 << "0" << false;
        QTest::newRow("other number") << 30 << "2" << true;
        QTest::newRow("not a number counts as off") << 40 << "ja" << false;
        QTest::newRow("old file") << 15 << "1" << false;
    }
    void hoverAttributes()
    {
        QFETCH(int, rowLevel);
        QFETCH(QString, flag);
        QFETCH(bool, hover);
        Gen g;
        g.doc.fields.setRowLevel(rowLevel);
        FieldRow &row = g.addField("A", "Checkbox");
        row[HoverEffect] = flag;
        row[OverBackground] = "#FF0000";
        row[OverColor] = "#000000";
        row[OutBackground] = "#FFFFFF";
        row[OutColor] = "#111111";
        const QString tr = g.table().first();
        QCOMPARE(tr,
                 hover ? QStringLiteral("<tr valign=\"middle\" height=\"25\" onmouseover=\"this.style.background="
                                        "'#FF0000'; this.style.color='#000000';\" onmouseout=\"this.style.background="
                                        "'#FFFFFF'; this.style.color='#111111';\">")
                       : QStringLiteral("<tr valign=\"middle\" height=\"25\">"));
        const QStringList page = g.page();
        QVERIFY(page.last() == QStringLiteral("</html>"));
    }

    // A radio choice's caption is text, not markup, and a hover colour
    // stays inside its script string, in both kinds of page.
    void radioCaptionsAndHoverColoursStayData_data()
    {
        QTest::addColumn<bool>("accessible");
        QTest::newRow("plain") << false;
        QTest::newRow("accessible") << true;
    }
    void radioCaptionsAndHoverColoursStayData()
    {
        QFETCH(bool, accessible);
        Gen g;
        g.doc.settings.setFlag(Setting::chk_accessible, accessible);
        FieldRow &row = g.addField("Wahl", "Radiobutton");
        row[Options] = "<b>fett</b>#<img src=x onerror=alert(1)>";
        row[HoverEffect] = "1";
        row[OverBackground] = "#FF'0000\"x";
        row[OverColor] = "#000000";
        row[OutBackground] = "#FFFFFF";
        row[OutColor] = "');alert(1);('";
        const QString page = g.page().join(u'\n');
        QVERIFY2(page.contains("&lt;b>fett&lt;/b>"), qPrintable(page));
        QVERIFY(!page.contains("><b>fett</b>"));
        QVERIFY(page.contains("&lt;img src=x onerror=alert(1)>"));
        QVERIFY(!page.contains("><img src=x"));
        QVERIFY(page.contains("this.style.background='#FF\\'0000&quot;x';"));
        QVERIFY(page.contains("this.style.color='\\');alert(1);(\\'';"));
    }

    void multiColumn_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("wholeRowSlot");
        QTest::addColumn<QStringList>("rows"); // cells per row: field names or "-"
        QTest::newRow("2 columns, 3 fields") << 2 << 3 << -1 << QStringList{"A B", "C -"};
        QTest::newRow("3 columns, second whole row") << 3 << 3 << 1 << QStringList{"A B*", "C - -"};
        QTest::newRow("2 columns, 4 fields") << 2 << 4 << -1 << QStringList{"A B", "C D"};
        QTest::newRow("last field whole row") << 2 << 3 << 2 << QStringList{"A B", "C*", "- -"};
        QTest::newRow("1 column") << 1 << 2 << -1 << QStringList{"A", "B"};
        QTest::newRow("column count 0 counts as 1") << 0 << 2 << -1 << QStringList{"A", "B"};
        // More columns than slots make no sense: the count stops at 100.
        QTest::newRow("largest column count") << std::numeric_limits<int>::max() << 1 << -1
                                              << QStringList{QStringLiteral("A") + QStringLiteral(" -").repeated(99)};
    }
    void multiColumn()
    {
        QFETCH(int, columns);
        QFETCH(int, fields);
        QFETCH(int, wholeRowSlot);
        QFETCH(QStringList, rows);
        Gen g;
        g.doc.settings.setFlag(Setting::chk_td_classic, false);
        g.doc.settings.setFlag(Setting::chk_label_ontop, false);
        g.doc.settings.setNumber(Setting::spn_col_count, columns);
        g.doc.settings.setNumber(Setting::rad_valign, 0);
        g.doc.settings.setNumber(Setting::rad_tr_height, 1);
        for (int i = 0; i < fields; ++i)
            g.addField(QString(QChar(u'A' + i)), "Text ohne Formularfeld", QString(QChar(u'A' + i)));
        if (wholeRowSlot >= 0)
            g.doc.fields[wholeRowSlot][WholeRow] = "-1";
        const int c = qBound(1, columns, 100);
        const QString width = QStringLiteral(" width=\"%1%\"").arg(100 / c);
        QStringList expected;
        for (const QString &r : rows) {
            expected << " <tr>";
            const QStringList cells = r.split(u' ');
            for (int k = 0; k < cells.size(); ++k) {
                QString cell = cells[k];
                if (cell == "-") {
                    expected << "   <td>&nbsp;</td>";
                    continue;
                }
                const bool whole = cell.endsWith(u'*');
                cell.remove(u'*');
                const QString span = whole ? QStringLiteral(" colspan=\"%1\"").arg(c - k) : QString();
                expected << "   <td" + span + width + "><label class=\"myForm\">" + cell + "</label></td>";
            }
            expected << " </tr>";
        }
        QCOMPARE(g.table(), expected);
        // The button row spans the column count.
        QStringList buttons;
        buttonRow(g.ctx, buttons);
        QCOMPARE(buttons.first(), QStringLiteral("<tr><td align=\"center\" colspan=\"%1\">").arg(c));
    }

    void multiColumnLabelOnTopAndAlign()
    {
        Gen g;
        g.doc.settings.setFlag(Setting::chk_td_classic, false);
        g.doc.settings.setNumber(Setting::spn_col_count, 3);
        g.doc.settings.setNumber(Setting::cmb_halign, 3);
        g.doc.settings.setNumber(Setting::rad_valign, 0);
        g.doc.settings.setNumber(Setting::rad_tr_height, 1);
        FieldRow &row = g.addField("A", "Eingabefeld (Password)", "Kennwort");
        const QStringList t = g.table();
        QCOMPARE(t.mid(0, 3),
                 QStringList({" <tr>", "   <td width=\"33%\" align=\"right\"><label class=\"myForm\">Kennwort</label>",
                              "   <br><input type=\"password\" name=\"A\"></td>"}));
        QCOMPARE(t.mid(3), QStringList({"   <td>&nbsp;</td>", "   <td>&nbsp;</td>", " </tr>"}));
        Q_UNUSED(row);
    }

    void multiColumnRowBound()
    {
        // The row bound is the last used slot as found at the last refresh.
        Gen g;
        g.doc.settings.setFlag(Setting::chk_td_classic, false);
        g.doc.settings.setNumber(Setting::spn_col_count, 1);
        g.addField("A", "Checkbox");
        g.addField("B", "Checkbox");
        g.doc.fields[1][WholeRow] = "-1";
        g.doc.fields.setLastUsedSlot(0);
        QCOMPARE(g.table().count(" <tr valign=\"middle\" height=\"25\">"), 1);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("print");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("css, send only")
            << 1 << false
            << QStringList{"<tr><td align=\"center\" colspan=\"2\">",
                           "<input type=\"submit\" name=\"next\" value=\"Abschicken\" class=\"button\">", "</td></tr>"};
        QTest::newRow("standard with print")
            << 0 << true
            << QStringList{
                   "<tr><td align=\"center\" colspan=\"2\">",
                   "<input type=\"submit\" name=\"next\" value=\"Abschicken\">",
                   "<input type=\"button\" name=\"print\" value=\"Drucken\" onClick=\"javascript:window.print()\">",
                   "</td></tr>"};
    }
    void buttons()
    {
        QFETCH(int, style);
        QFETCH(bool, print);
        QFETCH(QStringList, lines);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_edit_btn, style);
        g.doc.settings.setFlag(Setting::chk_loeschen, false);
        g.doc.settings.setFlag(Setting::chk_drucken, print);
        QStringList out;
        buttonRow(g.ctx, out);
        QCOMPARE(out, lines);
    }

    void formElements_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("fixedSender");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("lines");
        const QString tail = QStringLiteral("onSubmit=\"return chkFormular()\"");
        QTest::newRow("mail") << 0 << true << false << ""
                              << QStringList{"<form name=\"Kontakt\" action=\"Mailto:R?subject=Formular\" method=POST "
                                             "enctype=\"text/plain\" "
                                                 + tail + ">",
                                             ""};
        QTest::newRow("own cgi") << 1 << true << false << ""
                                 << QStringList{"<form name=\"Kontakt\" action=\"http://x/s.cgi\" method=POST " + tail
                                                    + " enctype=\"multipart/form-data\">",
                                                "",
                                                "<input type=\"hidden\" name=\"copy\" value=\"\">",
                                                "<input type=\"hidden\" name=\"recipient\" value=\"R\">",
                                                "<input type=\"hidden\" name=\"subject\" value=\"Formular\">",
                                                "<input type=\"hidden\" name=\"realname\" value=\"Kontakt\">",
                                                "<input type=\"hidden\" name=\"redirect\" value=\"http://d/\">"};
        QTest::newRow("php, dynamic sender, copy, second recipient")
            << 3 << false << true << "z@x.de"
            << QStringList{"<form name=\"Kontakt\" action=\"http://x/s.cgi\" " + tail
                               + " enctype=\"multipart/form-data\" method=\"POST\">",
                           "",
                           "<input type=\"hidden\" name=\"typ_sender\" value=\"0\">",
                           "<input type=\"hidden\" name=\"copy\" value=\"send_yes\">",
                           "<input type=\"hidden\" name=\"url\" value=\"http://d/\">",
                           "<input type=\"hidden\" name=\"email\" value=\"R\" >",
                           "<input type=\"hidden\" name=\"mailformat\" value=\"text\">",
                           "<input type=\"hidden\" name=\"email2\" value=\"z@x.de\" >",
                           "<input type=\"hidden\" name=\"betreff\" value=\"Formular\" >"};
    }
    void formElements()
    {
        QFETCH(int, method);
        QFETCH(bool, fixedSender);
        QFETCH(bool, copy);
        QFETCH(QString, second);
        QFETCH(QStringList, lines);
        Gen g;
        FormSettings &s = g.doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setFlag(Setting::rad_fix_sender, fixedSender);
        s.setFlag(Setting::rad_dyn_sender, !fixedSender);
        s.setFlag(Setting::chk_copyto_sender, copy);
        s.setText(Setting::ed_empfaenger2, second);
        s.setText(Setting::ed_empfaenger, "R");
        s.setText(Setting::ed_action, "http://x/s.cgi");
        s.setText(Setting::ed_dankepage, "http://d/");
        g.ctx.onSubmit = submitAttribute();
        QStringList out;
        const MethodVisibility v = formElement(g.ctx, out);
        QCOMPARE(out, lines);
        QCOMPARE(v.cgiFieldNames, method == 1);
        QCOMPARE(v.mailerSettings, method != 0);
    }

    void submitChecks_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("email");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QStringList>("block");
        QTest::newRow("checkbox") << "Checkbox" << false << ""
                                  << QStringList{"           if(window.document.Kontakt.F.checked == false)",
                                                 "               {",
                                                 "                alert(\"Die Checkbox muss aktiviert werden!\");",
                                                 "                document.Kontakt.F.focus();",
                                                 "                return false;",
                                                 "               }"};
        QTest::newRow("radio") << "Radiobutton" << false << ""
                               << QStringList{"           var Option = false;",
                                              "           for (i = 0;  i < Kontakt.F.length;  i++)",
                                              "             {",
                                              "               if (Kontakt.F[ i ].checked)",
                                              "                   Option = true;",
                                              "             }",
                                              "             if (!Option)",
                                              "             {",
                                              "           alert(\"Bitte wählen Sie etwas aus der Radiobox aus!\");",
                                              "               return (false);",
                                              "             }"};
        QTest::newRow("list") << "Liste" << false << "Eine Farbe!"
                              << QStringList{"           if (window.document.Kontakt.F.selectedIndex < 0)",
                                             "           {",
                                             "           alert(\"Eine Farbe!\");",
                                             "           Kontakt.F.focus();",
                                             "           return (false);",
                                             "           }"};
        QTest::newRow("email") << "Eingabefeld (einzeilig)" << true << ""
                               << QStringList{"            if(!checkF()){",
                                              "      alert(\"Bitte füllen Sie dieses Pflichtfeld aus!\");",
                                              "      document.Kontakt.F.focus();", "      return false;", "}"};
        QTest::newRow("text, own message")
            << "Eingabefeld (einzeilig)" << false << "Name fehlt"
            << QStringList{"           if(window.document.Kontakt.F.value == \"\")  {",
                           "             alert(\"Name fehlt\");", "             document.Kontakt.F.focus();",
                           "             return false;", "             }"};
        QTest::newRow("dropdown: empty value")
            << "DropdownMenue" << false << ""
            << QStringList{"           if(window.document.Kontakt.F.value == \"\")  {",
                           "             alert(\"Bitte füllen Sie dieses Pflichtfeld aus!\");",
                           "             document.Kontakt.F.focus();", "             return false;", "             }"};
    }
    void submitChecks()
    {
        QFETCH(QString, type);
        QFETCH(bool, email);
        QFETCH(QString, own);
        QFETCH(QStringList, block);
        Gen g;
        g.doc.settings.setText(Setting::ed_formname, " Kontakt ");
        FieldRow &row = g.addField("F", type);
        row[Required] = "-1";
        row[ErrorMessage] = own;
        row[IsEmail] = email ? "-1" : "0";
        QStringList script;
        submitCheckScript(g.ctx, script, false);
        const QStringList functions = email ? emailCheckFunction("Kontakt", "F") : QStringList();
        QStringList expected(QStringLiteral("<script language=javaScript><!--"));
        expected << functions << QStringLiteral("  function chkFormular()") << QStringLiteral("   {") << block
                 << QStringLiteral("   }") << QStringLiteral("//--></script>");
        QCOMPARE(script, expected);
        QCOMPARE(g.ctx.onSubmit, QStringLiteral("onSubmit=\"return chkFormular()\""));
    }

    void emailFunctionWithoutRequired()
    {
        Gen g;
        FieldRow &row = g.addField(" Mail ", "Eingabefeld (einzeilig)");
        row[IsEmail] = "-1";
        QStringList script;
        submitCheckScript(g.ctx, script, true);
        // The function takes the name without blanks; the field is reached
        // by its whole name, which the markup writes.
        QCOMPARE(script.at(1), QStringLiteral("function checkMail(){"));
        QCOMPARE(
            script.at(2),
            QStringLiteral("  var v = document.Kontakt.elements[\" Mail \"].value.replace(/^\\s+|\\s+$/g, \"\");"));
        QCOMPARE(script.size(), 1 + 4 + 2 + 1 + 2);
        QCOMPARE(script.at(script.size() - 3), QStringLiteral("   ShowDiv();"));
    }

    // A multiple list sent to a PHP form mailer is posted as "F[]": the
    // check finds it under that name; other methods keep the plain name.
    void multipleListCheckUsesThePostedName_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("reference");
        QTest::newRow("own mailer") << int(ProcessingMethod::OwnPhp) << "document.Kontakt.elements[\"F[]\"]";
        QTest::newRow("maker's mailer") << int(ProcessingMethod::HostedPhp) << "document.Kontakt.elements[\"F[]\"]";
        QTest::newRow("mail") << int(ProcessingMethod::Mail) << "document.Kontakt.F";
        QTest::newRow("CGI") << int(ProcessingMethod::OwnCgi) << "document.Kontakt.F";
    }
    void multipleListCheckUsesThePostedName()
    {
        QFETCH(int, method);
        QFETCH(QString, reference);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_action, method);
        FieldRow &row = g.addField("F", "Liste");
        row[Required] = "-1";
        row[MultiSelect] = "-1";
        row[Options] = "a#b";
        QStringList script;
        submitCheckScript(g.ctx, script, false);
        QVERIFY2(script.contains("           if (window." + reference + ".selectedIndex < 0)"),
                 qPrintable(script.join(u'\n')));
        const QString page = g.page().join(u'\n');
        QCOMPARE(page.contains(QStringLiteral("name=\"F[]\"")), sendsToPhpMailer(method));
    }

    // The page draws a new captcha picture on the way back, and offers one,
    // only where its own form mailer checks the code.
    void captchaScript_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("captcha");
        QTest::addColumn<bool>("script");
        QTest::newRow("own mailer") << int(ProcessingMethod::OwnPhp) << true << true;
        QTest::newRow("own mailer without captcha") << int(ProcessingMethod::OwnPhp) << false << false;
        QTest::newRow("maker's mailer") << int(ProcessingMethod::HostedPhp) << true << false;
        QTest::newRow("mail") << int(ProcessingMethod::Mail) << true << false;
    }
    void captchaScript()
    {
        QFETCH(int, method);
        QFETCH(bool, captcha);
        QFETCH(bool, script);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_action, method);
        g.doc.settings.setText(Setting::cmb_url_captcha, QStringLiteral("captcha.php?x=\"1\""));
        g.addField("Name", "Eingabefeld (einzeilig)");
        if (captcha)
            g.addField("Captcha", "Captcha");
        const QStringList page = g.page();
        QCOMPARE(page.contains(QStringLiteral("function neuesCaptcha() {")), script);
        QCOMPARE(page.join(u'\n').contains(QStringLiteral("onclick=\"neuesCaptcha()\">Neues Bild</button>")), script);
        if (script) {
            QVERIFY(page.contains(QStringLiteral("  var adresse = \"captcha.php?x=\\\"1\\\"\";")));
            QVERIFY(page.contains(QStringLiteral("  document.Kontakt.sicherheitscode.value = \"\";")));
            QVERIFY(page.contains(QStringLiteral("  if (e.persisted) neuesCaptcha();")));
        }
    }

    // Back from a refusal of the form mailer, the hidden form is shown again.
    void showDivShowsTheFormAgainOnTheWayBack()
    {
        Gen g;
        QStringList script;
        showDivScript(g.ctx, script, QStringLiteral(".sicherheitscode"));
        const int handler = script.indexOf(QStringLiteral("  window.addEventListener(\"pageshow\", function () {"));
        QVERIFY(handler > 0);
        QCOMPARE(script.mid(handler + 1, 2),
                 QStringList({QStringLiteral("    document.getElementById(\"div_upload\").style.display = \"none\";"),
                              QStringLiteral("    document.getElementById(\"div_form\").style.display = \"\";")}));
    }

    void scriptNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("plain") << "Name"
                               << ".Name"
                               << "Name";
        QTest::newRow("underscore and digit") << "_Feld2"
                                              << "._Feld2"
                                              << "_Feld2";
        QTest::newRow("leading digit") << "2Name"
                                       << ".elements[\"2Name\"]"
                                       << "f_2Name";
        QTest::newRow("dot") << "Kd.Nr"
                             << ".elements[\"Kd.Nr\"]"
                             << "f_Kd_2e_Nr";
        QTest::newRow("at sign") << "E@mail"
                                 << ".elements[\"E@mail\"]"
                                 << "f_E_40_mail";
        QTest::newRow("brackets") << "upload[]"
                                  << ".elements[\"upload[]\"]"
                                  << "f_upload_5b__5d_";
        QTest::newRow("quote and backslash") << "a\"b\\"
                                             << ".elements[\"a\\\"b\\\\\"]"
                                             << "f_a_22_b_5c_";
        QTest::newRow("end of script") << "</script>"
                                       << ".elements[\"\\x3C/script>\"]"
                                       << "f__3c__2f_script_3e_";
        QTest::newRow("letters beyond Windows-1252") << "Łódź"
                                                     << ".elements[\"\\u0141ód\\u017A\"]"
                                                     << "f__141__f3_d_17a_";
    }
    void scriptNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, member);
        QFETCH(QString, identifier);
        QCOMPARE(fieldMember(name), member);
        QCOMPARE(scriptIdentifier(name), identifier);
    }

    void escapedTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("attribute: plain") << "attribute"
                                          << "Muster & Söhne"
                                          << "Muster & Söhne";
        QTest::newRow("attribute: quotes") << "attribute"
                                           << "Muster \"&\" Söhne"
                                           << "Muster &quot;&&quot; Söhne";
        QTest::newRow("attribute: references") << "attribute"
                                               << "&amp; &#321; &auml &x"
                                               << "&amp;amp; &amp;#321; &amp;auml &amp;x";
        QTest::newRow("attribute: angle brackets stay") << "attribute"
                                                        << "<b>'"
                                                        << "<b>'";
        QTest::newRow("content: plain") << "content"
                                        << "a > b & c"
                                        << "a > b & c";
        QTest::newRow("content: end tag") << "content"
                                          << "x</textarea><script>"
                                          << "x&lt;/textarea>&lt;script>";
        QTest::newRow("content: reference") << "content"
                                            << "&lt;"
                                            << "&amp;lt;";
        QTest::newRow("script: plain") << "script"
                                       << "Bitte ausfüllen!"
                                       << "Bitte ausfüllen!";
        QTest::newRow("script: quotes") << "script"
                                        << "Bitte \"Name\" (geht's?)"
                                        << "Bitte \\\"Name\\\" (geht's?)";
        QTest::newRow("script: backslash and breaks") << "script"
                                                      << "a\\b\r\nc\u2028"
                                                      << "a\\\\b\\r\\nc\\u2028";
        QTest::newRow("script: end of script") << "script"
                                               << "</script><!--"
                                               << "\\x3C/script>\\x3C!--";
        QTest::newRow("script: Windows-1252 page") << "script"
                                                   << "Łódź € 😀"
                                                   << "\\u0141ód\\u017A € \\uD83D\\uDE00";
        QTest::newRow("script: UTF-8 page") << "script utf-8"
                                            << "Łódź € 😀"
                                            << "Łódź € 😀";
        QTest::newRow("script: single quote") << "script single"
                                              << "geht's \"so\""
                                              << "geht\\'s \"so\"";
    }
    void escapedTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        if (kind == QLatin1String("attribute"))
            QCOMPARE(attributeText(text), expected);
        else if (kind == QLatin1String("content"))
            QCOMPARE(plainContentText(text), expected);
        else if (kind == QLatin1String("script single"))
            QCOMPARE(scriptText(text, ScriptQuote::Single, true), expected);
        else
            QCOMPARE(scriptText(text, ScriptQuote::Double, kind == QLatin1String("script")), expected);
    }

    void markupRisksOfOwnerTexts_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("risks");
        QTest::newRow("text") << "Ihr Name" << int(NoRisk);
        QTest::newRow("bold, break, link") << "<b>Name</b><br>Siehe <a href=\"/agb.html\">AGB</a>" << int(NoRisk);
        QTest::newRow("paragraphs and items close themselves") << "<p>a<p>b<ul><li>x<li>y</ul>" << int(NoRisk);
        QTest::newRow("less-than in text") << "a < b, 3<4" << int(NoRisk);
        QTest::newRow("comment") << "a <!-- b --> c" << int(NoRisk);
        QTest::newRow("script") << "<SCRIPT>alert(1)</script>" << int(RunsScript);
        QTest::newRow("event attribute") << "<img src=x onerror=alert(1)>" << int(EventAttribute);
        QTest::newRow("quoted event attribute") << "<b onmouseover = \"x()\">a</b>" << int(EventAttribute);
        QTest::newRow("script address") << "<a href=\" javascript:alert(1)\">a</a>" << int(RunsScript);
        QTest::newRow("open bold") << "<b>Name" << int(UnclosedElement);
        QTest::newRow("open tag") << "Name <a href=\"x" << int(UnclosedElement);
        QTest::newRow("open text area") << "<textarea>" << int(UnclosedElement);
        QTest::newRow("open comment") << "a <!-- b" << int(UnclosedElement);
        QTest::newRow("open script") << "<script>alert(1)" << int(RunsScript | UnclosedElement);
        QTest::newRow("words in angle brackets") << "<div onclick=x()>a" << int(EventAttribute | UnclosedElement);
    }
    void markupRisksOfOwnerTexts()
    {
        QFETCH(QString, html);
        QFETCH(int, risks);
        QCOMPARE(markupRisks(html), risks);
    }

    // Owner texts that carry quotes, apostrophes, "&" sequences, "<" and end
    // tags reach every output as data: attributes and script strings keep
    // their ends, a text area its content, in every layout and option.
    void ownerTextsStayData_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<bool>("utf8");
        for (const char *output : {"page", "positioned", "export"})
            for (bool accessible : {false, true})
                for (bool utf8 : {false, true})
                    QTest::addRow("%s%s%s", output, accessible ? ", accessible" : "", utf8 ? ", UTF-8" : "")
                        << QString::fromLatin1(output) << accessible << utf8;
    }
    void ownerTextsStayData()
    {
        QFETCH(QString, output);
        QFETCH(bool, accessible);
        QFETCH(bool, utf8);
        Gen g;
        g.doc.settings.setFlag(Setting::chk_accessible, accessible);
        g.doc.settings.setNumber(Setting::cmb_charset, utf8 ? 1 : 0);
        g.doc.settings.setNumber(Setting::rad_fix_sender, 1);
        g.doc.settings.setText(Setting::ed_sender, "a\"b@x.de");
        g.doc.settings.setText(Setting::ed_betreff, "Anfrage \"<Web>\" & &amp;");
        g.doc.settings.setText(Setting::ed_count_sign_post, "Zeichen frei (geht's noch?)");
        g.doc.settings.setText(Setting::ed_inh_senden, "\"Los\"");
        g.doc.settings.setText(Setting::cmb_fonts_body, "Arial</style><script>x()</script>");
        FieldRow &name = g.addField("Name", "Eingabefeld (einzeilig)", "Name");
        name[Required] = "-1";
        name[ErrorMessage] = "Bitte \"Name\" ausfüllen</script>";
        name[DefaultValue] = "Muster \"&\" Söhne";
        FieldRow &size = g.addField("Größe", "DropdownMenue", "Größe");
        size[Options] = "24\"#&amp;#Łódź";
        size[Required] = "-1";
        FieldRow &text = g.addField("Text", "Eingabefeld (mehrzeilig)", "Text");
        text[MaxLength] = "50";
        text[CountChars] = "-1";
        text[DefaultValue] = "</textarea><script>alert(1)</script>";
        QStringList lines;
        if (output == QLatin1String("page"))
            lines = g.page();
        else if (output == QLatin1String("positioned"))
            lines = positionedPageOfDocument(g.ctx).lines;
        else
            lines = exportHeadPart(g.ctx) + exportBodyPart(g.ctx);
        const QString page = lines.join(u'\n');

        QVERIFY(page.contains("name=\"Name\" value=\"Muster &quot;&&quot; Söhne\""));
        QVERIFY(page.contains("<option value=\"24&quot;\">24\"</option><option value=\"&amp;amp;\">&amp;amp;</option>"
                              "<option value=\"Łódź\">Łódź</option>"));
        QVERIFY(page.contains(">&lt;/textarea>&lt;script>alert(1)&lt;/script></textarea>"));
        QVERIFY(page.contains("value=\"&quot;Los&quot;\""));
        QVERIFY(page.contains("alert(\"Bitte \\\"Name\\\" ausfüllen\\x3C/script>\");"));
        // The form mailer's hidden fields (the export leaves out the format).
        QVERIFY(page.contains("<input type=\"hidden\" name=\"sender\" value=\"a&quot;b@x.de\">"));
        QVERIFY(
            page.contains("<input type=\"hidden\" name=\"betreff\" value=\"Anfrage &quot;<Web>&quot; & &amp;amp;\" >"));
        // The one script element that the owner wrote is none: every
        // "<script" starts one the generator wrote.
        QCOMPARE(page.count(QStringLiteral("<script")),
                 page.count(QStringLiteral("<script language=javaScript><!--"))
                     + page.count(QStringLiteral("<script type=\"text/javascript\"")));
        QCOMPARE(page.count(QStringLiteral("</script>")), page.count(QStringLiteral("<script")));
        QCOMPARE(page.count(QStringLiteral("</textarea>")), 1);
        QVERIFY(page.contains("Arial\\3C /style>\\3C script>x()\\3C /script>"));
        QVERIFY(page.contains("' Zeichen frei (geht\\'s noch?)';"));
        // A Windows-1252 page writes the letters it lacks as references in
        // the markup and as escapes in the scripts.
        const QByteArray bytes = encodePage(lines, g.doc.settings);
        QVERIFY(bytes.contains(utf8 ? QByteArray("<option value=\"\xC5\x81\xC3\xB3"
                                                 "d\xC5\xBA\">")
                                    : QByteArray("<option value=\"&#321;\xF3"
                                                 "d&#378;\">")));
    }

    void formNamesThatAreNoIdentifiers()
    {
        Gen g;
        g.doc.settings.setText(Setting::ed_formname, "Mein \"Formular\"");
        FieldRow &name = g.addField("Name", "Eingabefeld (einzeilig)");
        name[Required] = "-1";
        FieldRow &radio = g.addField("Wahl", "Radiobutton");
        radio[Options] = "a#b";
        radio[Required] = "-1";
        const QStringList page = g.page();
        QVERIFY(page.contains("           if(window.document.forms[\"Mein \\\"Formular\\\"\"].Name.value == \"\")  {"));
        QVERIFY(
            page.contains("           for (i = 0;  i < document.forms[\"Mein \\\"Formular\\\"\"].Wahl.length;  i++)"));
        QVERIFY(page.contains("<title>Mein \"Formular\"</title>"));
        QVERIFY(page.join(u'\n').contains("<form name=\"Mein &quot;Formular&quot;\" action=\""));
        QCOMPARE(formReference("Kontakt"), QStringLiteral("document.Kontakt"));
    }

    void namesThatAreNoIdentifiersInTheChecks()
    {
        Gen g;
        for (const char *type : {"Eingabefeld (einzeilig)", "Checkbox", "Radiobutton", "Liste"})
            g.addField(QStringLiteral("%1.%2").arg(g.doc.fields.firstFreeSlot().value()).arg("x"), type)[Required]
                = "-1";
        FieldRow &mail = g.addField("2Mail", "Eingabefeld (einzeilig)");
        mail[Required] = mail[IsEmail] = "-1";
        FieldRow &text = g.addField("Kd.Nr", "Eingabefeld (mehrzeilig)");
        text[MaxLength] = "10";
        text[CountChars] = "-1";
        QStringList script;
        submitCheckScript(g.ctx, script, false);
        for (const char *line :
             {"           if(window.document.Kontakt.elements[\"0.x\"].value == \"\")  {",
              "             document.Kontakt.elements[\"0.x\"].focus();",
              "           if(window.document.Kontakt.elements[\"1.x\"].checked == false)",
              "           for (i = 0;  i < Kontakt.elements[\"2.x\"].length;  i++)",
              "               if (Kontakt.elements[\"2.x\"][ i ].checked)",
              "           if (window.document.Kontakt.elements[\"3.x\"].selectedIndex < 0)",
              "           Kontakt.elements[\"3.x\"].focus();", "function checkf_2Mail(){",
              "            if(!checkf_2Mail()){", "      document.Kontakt.elements[\"2Mail\"].focus();"})
            QVERIFY2(script.contains(QString::fromUtf8(line)), line);
        QStringList counter;
        counterScript(g.ctx, counter);
        QVERIFY(counter.contains("           var f_Kd_2e_Nr_max = 10;"));
        QVERIFY(
            counter.contains("           \tif (document.Kontakt.elements[\"Kd.Nr\"].value.length<f_Kd_2e_Nr_max+1) {"));
        QVERIFY(counter.contains(
            "           document.getElementById('lab_Kd.Nr').innerHTML = f_Kd_2e_Nr_max + ' Zeichen verfügbar';"));
    }

    void uploadNoticeTestsWhatThePageHas_data()
    {
        QTest::addColumn<QString>("upload");
        QTest::addColumn<bool>("captcha");
        QTest::addColumn<QString>("test");
        QTest::newRow("captcha code") << "upload[]" << true << "    if (document.Kontakt.sicherheitscode.value>\"\") {";
        QTest::newRow("no captcha: upload[]")
            << "upload[]" << false << "    if (document.Kontakt.elements[\"upload[]\"].value>\"\") {";
        QTest::newRow("no captcha: upload") << "upload" << false << "    if (document.Kontakt.upload.value>\"\") {";
    }
    void uploadNoticeTestsWhatThePageHas()
    {
        QFETCH(QString, upload);
        QFETCH(bool, captcha);
        QFETCH(QString, test);
        Gen g;
        g.addField(upload, "Dateianhang");
        if (captcha)
            g.addField("Code", "Captcha"); // not named "Captcha": the input is what counts
        QVERIFY(g.page().contains(test));
    }

    // Every spelling of the text area's tag the markup takes as one gets
    // its counter: a page that calls count() defines it.
    void counterForEverySpellingOfTheTag_data()
    {
        QTest::addColumn<QString>("prototype");
        QTest::addColumn<bool>("accessible");
        QTest::newRow("plain") << "<textarea>" << false;
        QTest::newRow("blank before") << " <textarea>" << false;
        QTest::newRow("blanks around, accessible") << " <textarea> " << true;
        QTest::newRow("tab and line break") << "\t<textarea>\r\n" << false;
        QTest::newRow("line break, accessible") << "<textarea>\n" << true;
    }
    void counterForEverySpellingOfTheTag()
    {
        QFETCH(QString, prototype);
        QFETCH(bool, accessible);
        Gen g;
        g.doc.settings.setFlag(Setting::chk_accessible, accessible);
        FieldRow &r = g.addField("Text", "Eingabefeld (mehrzeilig)");
        r[Prototype] = prototype;
        r[MaxLength] = "400";
        r[CountChars] = "-1";
        const QString page = g.page().join(u'\n');
        QVERIFY2(page.contains(accessible ? "oninput=\"count(event)\"" : "onkeyup=\"count(event)\""), qPrintable(page));
        QVERIFY(page.contains("function count(e) {"));
        QVERIFY(page.contains("var Text_max = 400;"));
    }

    void counterScriptTwoAreas()
    {
        Gen g;
        g.doc.settings.setText(Setting::ed_count_sign_post, "frei");
        for (const char *name : {"Eins", "Zwei"}) {
            FieldRow &r = g.addField(name, "Eingabefeld (mehrzeilig)");
            r[MaxLength] = name[0] == 'E' ? "400" : "0x10";
            r[CountChars] = "-1";
        }
        FieldRow &plain = g.addField("Drei", "Eingabefeld (mehrzeilig)");
        plain[MaxLength] = "abc";
        plain[CountChars] = "-1";
        QStringList s;
        counterScript(g.ctx, s);
        QCOMPARE(s.mid(0, 9),
                 QStringList({"<script language=javaScript><!--", "           var Eins_max = 400;", "",
                              "           document.getElementById('lab_Eins').innerHTML = Eins_max + ' frei';", "",
                              "           var Zwei_max = 0x10;", "",
                              "           document.getElementById('lab_Zwei').innerHTML = Zwei_max + ' frei';", ""}));
        QCOMPARE(s.mid(9, 2), QStringList({"           function count(e) {", ""}));
        const QStringList eins{
            "           \tif (!e.which) keyCode = event.keyCode; // ie5+ op5+",
            "           \telse keyCode = e.which; // nn6+",
            "",
            "           \tif (document.Kontakt.Eins.value.length<Eins_max+1) {",
            "                document.getElementById('lab_Eins').innerHTML = "
            "Eins_max-document.Kontakt.Eins.value.length + ' frei';",
            "               }",
            "           \telse {",
            "           \t\tdocument.Kontakt.Eins.value = document.Kontakt.Eins.value.substring(0,Eins_max);",
            "           \t\tdocument.getElementById('lab_Eins').innerHTML = 0;",
            "           \t}"};
        QCOMPARE(s.mid(11, 10), eins);
        QCOMPARE(s.mid(21).size(), 12);
        QVERIFY(s.at(24).contains("document.Kontakt.Zwei.value.length<Zwei_max+1"));
        QCOMPARE(s.mid(31), QStringList({"           }", "//--></script>"}));
        QVERIFY(!s.join(u'\n').contains("Drei"));

        Gen none;
        FieldRow &r = none.addField("T", "Eingabefeld (mehrzeilig)");
        r[MaxLength] = "400";
        QStringList empty;
        counterScript(none.ctx, empty);
        QVERIFY(empty.isEmpty());
    }

    void styleBlockPlain()
    {
        Gen g;
        const QStringList b = generatedStyleBlock(g.ctx);
        QCOMPARE(b.size(), 19);
        QCOMPARE(
            b,
            QStringList({"<style type=\"text/css\">", "", "  body {background-color:#FFFFFF; font-family:\"Arial\";}",
                         "", "  label.myForm {font-family:\"Arial\"; font-size:12px;}", "",
                         "  h1.farbig {color:#000000; font-family:\"Arial\"; font-size:20px;}", "",
                         "  tr {font-family:\"Arial\"; font-size:12px;}", "",
                         "  .td {font-family:\"Arial\"; font-size:12px;}", "",
                         "  .button {font-family:\"Arial\"; font-size:12px;}", "",
                         "  p.farbig {color:#000000; font-family:\"Arial\"; font-size:12px;}", "",
                         "  p.anno {color:#000000; font-family:\"Arial\"; font-size:12px;}", "", "</style>"}));
    }

    void styleBlockGroups()
    {
        Gen g;
        FormSettings &s = g.doc.settings;
        s.setNumber(Setting::rad_edit_btn, 1);
        s.setNumber(Setting::rad_edit_inp, 1);
        s.setFlag(Setting::chk_btn_images, true);
        s.setText(Setting::ed_pic_link, "knopf.gif");
        s.setFlag(Setting::chk_hgcol_zeile, true);
        s.setFlag(Setting::chk_lbl_width, true);
        s.setText(Setting::cmb_ein_font_inp, "pt");
        const QStringList b = generatedStyleBlock(g.ctx);
        QCOMPARE(b.size(), 21);
        QCOMPARE(b.at(4), QStringLiteral("  label.myForm {font-family:\"Arial\"; font-size:12px;width:0;}"));
        QCOMPARE(b.at(8), QStringLiteral("  tr {background-color:#FFFFFF; font-family:\"Arial\"; font-size:12px;}"));
        QCOMPARE(b.at(17),
                 QStringLiteral("  .button {background-color: #CCCCCC;color: #000000;border-style:solid; "
                                "border-width:1px; background-image:url(knopf.gif); width:100%;}"));
        QCOMPARE(b.at(18),
                 QStringLiteral("  .feld {background-color: #CCCCCC;color: #000000;border-style:solid; "
                                "border-width:1px;font-family:\"Arial\";font-size:12pt; width:100%;}"));
        QCOMPARE(b.mid(19), QStringList({"", "</style>"}));
    }

    // A font setting is a family name or a font stack; only a stack of
    // plain names ending in a generic family is written as one.
    void fontValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("primary");
        QTest::newRow("family") << "Arial"
                                << "\"Arial\""
                                << "Arial";
        QTest::newRow("family with foundry") << "Nimbus Sans [urw]"
                                             << "\"Nimbus Sans [urw]\""
                                             << "Nimbus Sans [urw]";
        QTest::newRow("empty") << ""
                               << "\"\""
                               << "";
        QTest::newRow("stack") << "Verdana, Geneva, sans-serif"
                               << "Verdana, Geneva, sans-serif"
                               << "Verdana";
        QTest::newRow("quoted first") << "\"Times New Roman\", Times, serif"
                                      << "\"Times New Roman\", Times, serif"
                                      << "Times New Roman";
        QTest::newRow("single quotes") << "'Courier New',monospace"
                                       << "'Courier New',monospace"
                                       << "Courier New";
        QTest::newRow("generic in capitals") << "Georgia, SERIF"
                                             << "Georgia, SERIF"
                                             << "Georgia";
        QTest::newRow("umlaut name") << "Schrift Ä, sans-serif"
                                     << "Schrift Ä, sans-serif"
                                     << "Schrift Ä";
        QTest::newRow("no generic family") << "Arial, Helvetica"
                                           << "\"Arial, Helvetica\""
                                           << "Arial, Helvetica";
        QTest::newRow("generic alone") << "sans-serif"
                                       << "\"sans-serif\""
                                       << "sans-serif";
        QTest::newRow("empty entry") << "Arial, , sans-serif"
                                     << "\"Arial, , sans-serif\""
                                     << "Arial, , sans-serif";
        QTest::newRow("leading comma") << ", sans-serif"
                                       << "\", sans-serif\""
                                       << ", sans-serif";
        QTest::newRow("rule after it") << "Arial, sans-serif;color:red"
                                       << "\"Arial, sans-serif;color:red\""
                                       << "Arial, sans-serif;color:red";
        QTest::newRow("quote inside") << "A\"b, serif"
                                      << "\"A\\\"b, serif\""
                                      << "A\"b, serif";
        QTest::newRow("unclosed quote") << "\"Arial, serif"
                                        << "\"\\\"Arial, serif\""
                                        << "\"Arial, serif";
        QTest::newRow("quote ending the rule") << "Ar\";} body{color:red"
                                               << "\"Ar\\\";} body{color:red\""
                                               << "Ar\";} body{color:red";
        QTest::newRow("backslash") << "A\\3C b"
                                   << "\"A\\\\3C b\""
                                   << "A\\3C b";
        QTest::newRow("quoted name") << "\"Open Sans\""
                                     << "\"Open Sans\""
                                     << "Open Sans";
        QTest::newRow("single-quoted name") << "'Open Sans'"
                                            << "'Open Sans'"
                                            << "Open Sans";
        QTest::newRow("quoted, more inside") << "\"Open\" Sans\""
                                             << "\"\\\"Open\\\" Sans\\\"\""
                                             << "\"Open\" Sans\"";
        QTest::newRow("brace") << "Arial}, serif"
                               << "\"Arial}, serif\""
                               << "Arial}, serif";
    }

    void fontValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, css);
        QFETCH(QString, primary);
        QCOMPARE(cssFontFamily(value), css);
        QCOMPARE(primaryFontFamily(value), primary);
    }

    // Every web font stores a stack: its own name first, a generic family
    // last.
    void webFontsStoreStacks()
    {
        QStringList names;
        for (const WebFont &f : webFonts()) {
            QVERIFY2(isFontStack(f.stack), qPrintable(f.stack));
            QCOMPARE(primaryFontFamily(f.stack), f.name);
            QCOMPARE(cssFontFamily(f.stack), f.stack);
            names << f.name;
        }
        QCOMPARE(names,
                 QStringList({"Arial", "Helvetica", "Verdana", "Tahoma", "Trebuchet MS", "Georgia", "Times New Roman",
                              "Courier New"}));
    }

    void installedFontChoices_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("foundry removed") << QStringList{"Nimbus Sans [urw]", "Nimbus Sans [UKWN]", "DejaVu Sans"}
                                         << QStringList{"DejaVu Sans", "Nimbus Sans"};
        QTest::newRow("sorted regardless of case")
            << QStringList{"b", "Z", "a", "C"} << QStringList{"a", "b", "C", "Z"};
        QTest::newRow("web fonts left out")
            << QStringList{"Verdana", "arial [Monotype]", "Courier New", "Cantarell"} << QStringList{"Cantarell"};
        QTest::newRow("brackets inside kept") << QStringList{"Font [x] Pro"} << QStringList{"Font [x] Pro"};
        QTest::newRow("nothing installed") << QStringList{} << QStringList{};
    }

    void installedFontChoices()
    {
        QFETCH(QStringList, families);
        QFETCH(QStringList, choices);
        QCOMPARE(quorvant::installedFontChoices(families), choices);
    }

    // A picked web font gives every rule its fallback; a family name from a
    // file is written as it always is (the expected pages pin that).
    void styleRulesWriteAStackUnquoted()
    {
        Gen g;
        FormSettings &s = g.doc.settings;
        const QString stack = webFonts().at(2).stack; // Verdana
        for (Setting f : {Setting::cmb_fonts_body, Setting::cmb_fonts, Setting::cmb_fonts_form, Setting::cmb_fonts_anno,
                          Setting::cmb_fonts_inp})
            s.setText(f, stack);
        s.setNumber(Setting::rad_edit_inp, 1);
        const QString family = QStringLiteral("font-family:") + stack + u';';
        const QStringList block = generatedStyleBlock(g.ctx);
        const QStringList head = exportHeadPart(g.ctx);
        int rules = 0;
        for (const QStringList &lines : {block, head}) {
            for (const QString &line : lines) {
                if (!line.contains(QStringLiteral("font-family")))
                    continue;
                QVERIFY2(line.contains(family), qPrintable(line));
                QVERIFY2(!line.contains(u'"'), qPrintable(line));
                ++rules;
            }
        }
        QCOMPARE(rules, 9 + 7);
    }

    // Labels are measured, and drawn in the designer, in the first family
    // of a stack.
    void labelsAreMeasuredInTheFirstFamily()
    {
        Gen g;
        const FamilyRecorder measurer;
        g.ctx.measurer = &measurer;
        g.doc.settings.setFlag(Setting::chk_lbl_width, true);
        g.doc.settings.setText(Setting::cmb_fonts_form, webFonts().at(6).stack);
        g.addField("A", "Checkbox", "Kurz");
        QCOMPARE(labelTextWidth(g.ctx), 10);
        QVERIFY(!measurer.families.isEmpty());
        QCOMPARE(QSet<QString>(measurer.families.begin(), measurer.families.end()),
                 QSet<QString>{QStringLiteral("Times New Roman")});
        const DesignerLayout layout = buildDesignerControls(g.doc, &measurer);
        bool label = false;
        for (const DesignerItem &item : layout.items) {
            if (item.fontFamily.isEmpty())
                continue;
            QCOMPARE(item.fontFamily, QStringLiteral("Times New Roman"));
            label = true;
        }
        QVERIFY(label);
    }

    void labelWidthIsMeasured()
    {
        Gen g;
        const FixedWidthMeasurer measurer;
        g.ctx.measurer = &measurer;
        g.doc.settings.setFlag(Setting::chk_lbl_width, true);
        g.addField("A", "Checkbox", "Kurz");
        g.addField("B", "Checkbox", "Etwas länger");
        QCOMPARE(labelTextWidth(g.ctx), 120);
        QVERIFY(generatedStyleBlock(g.ctx).at(4).endsWith("font-size:12px;width:120;}"));
        g.doc.settings.setText(Setting::ed_height_form, "groß");
        QCOMPARE(labelTextWidth(g.ctx), 0);
    }

    void realFontsMeasureWiderTextWider()
    {
        const FontMetricsMeasurer m;
        const int narrow = m.textWidth("Liberation Sans", 12, "iii");
        const int wide = m.textWidth("Liberation Sans", 12, "WWWWWW");
        QVERIFY(narrow > 0);
        QVERIFY(wide > narrow);
        QVERIFY(m.textWidth("Liberation Sans", 24, "WWWWWW") > wide);
        QCOMPARE(m.textWidth("Liberation Sans", 0, "WWW"), 0);
    }

    void styleSources()
    {
        Gen g;
        g.doc.styleSheet = {"<style>", "p {}", "</style>"};
        g.doc.settings.setNumber(Setting::rad_use_css_type, 1);
        QCOMPARE(styleLines(g.ctx), g.doc.styleSheet);
        g.doc.settings.setNumber(Setting::rad_use_css_type, 2);
        QCOMPARE(styleLines(g.ctx), QStringList({"<link rel=\"stylesheet\" href=\"\" type=\"text/css\">"}));
        g.doc.settings.setText(Setting::ed_ext_css_path, "C:\\Web\\styles\\form.css");
        QCOMPARE(styleLines(g.ctx), QStringList({"<link rel=\"stylesheet\" href=\"form.css\" type=\"text/css\">"}));
        g.doc.settings.setNumber(Setting::rad_use_css_type, 0);
        QCOMPARE(styleLines(g.ctx), generatedStyleBlock(g.ctx));
    }

    void externalStyleSheetCopy()
    {
        QTemporaryDir dir;
        const QString css = dir.filePath("eigen.css");
        writeTextLines(css, {"p { color: red; }"});
        QDir().mkpath(dir.filePath("preview"));
        writeTextLines(dir.filePath("preview/eigen.css"), {"alt"});
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_ext_css_path, css);
        doc.settings.setNumber(Setting::rad_use_css_type, 1);
        QVERIFY(copyExternalStyleSheet(doc, dir.filePath("preview")));
        QCOMPARE(readAll(dir.filePath("preview/eigen.css")), QByteArray("alt\r\n")); // not the chosen source
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        QVERIFY(copyExternalStyleSheet(doc, dir.filePath("preview")));
        QCOMPARE(readAll(dir.filePath("preview/eigen.css")), QByteArray("p { color: red; }\r\n"));
        // An edit of the same length made after the copy is copied again.
        writeTextLines(css, {"p { color: tan; }"});
        QFile edited(css);
        QVERIFY(edited.open(QIODevice::ReadWrite));
        QVERIFY(edited.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        edited.close();
        QVERIFY(copyExternalStyleSheet(doc, dir.filePath("preview")));
        QCOMPARE(readAll(dir.filePath("preview/eigen.css")), QByteArray("p { color: tan; }\r\n"));
        doc.settings.setText(Setting::ed_ext_css_path, dir.filePath("fehlt.css"));
        QVERIFY(copyExternalStyleSheet(doc, dir.filePath("preview"))); // a missing file is not reported
    }

    void styleSheetCopyOnlyForCssFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("copied");
        QTest::newRow("private key") << "key" << false;
        QTest::newRow("folder named .css") << "folder" << false;
        QTest::newRow("pipe named .css") << "pipe" << false;
        QTest::newRow(".css link to a private key") << "link" << false;
        QTest::newRow("unreadable .css") << "unreadable" << false;
        QTest::newRow("upper-case .CSS") << "upper" << true;
    }
    void styleSheetCopyOnlyForCssFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, copied);
        QTemporaryDir dir;
        const QString key = dir.filePath("id_rsa");
        writeTextLines(key, {"-----BEGIN PRIVATE KEY-----"});
        QString source = dir.filePath("form.css");
        std::optional<FilePermissionsHold> hold;
        if (kind == "key") {
            source = key;
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(source));
        } else if (kind == "pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(source).constData(), 0600), 0);
        } else if (kind == "link") {
            QVERIFY(QFile::link(key, source));
        } else if (kind == "unreadable") {
            hold.emplace(); // the superuser reads anything otherwise
            writeTextLines(source, {"p {}"});
            QFile::setPermissions(source, QFileDevice::WriteOwner);
            if (QFile(source).open(QIODevice::ReadOnly))
                QSKIP("running with rights that ignore file permissions");
        } else {
            source = dir.filePath("FORM.CSS");
            writeTextLines(source, {"p {}"});
        }
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        doc.settings.setText(Setting::ed_ext_css_path, source);
        Failure problem;
        QCOMPARE(copyExternalStyleSheet(doc, dir.filePath("out"), &problem), copied);
        QCOMPARE(problem.message,
                 copied ? QString()
                        : QStringLiteral("Datei %1 wird nicht neben die Seite kopiert: als Stylesheet "
                                         "dient nur eine lesbare Datei mit der Endung \".css\"")
                              .arg(source));
        const QString target = dir.filePath("out/") + QFileInfo(source).fileName();
        QCOMPARE(QFileInfo(target).isFile(), copied);
        QVERIFY(!QFileInfo::exists(dir.filePath("out/id_rsa")));
        // The page links to the file as the user wrote it.
        Gen g;
        g.doc = doc;
        QCOMPARE(
            styleLines(g.ctx),
            QStringList({"<link rel=\"stylesheet\" href=\"" + QFileInfo(source).fileName() + "\" type=\"text/css\">"}));
    }

    void codeExport()
    {
        Gen g;
        g.doc.settings.setNumber(Setting::rad_action, 0);
        g.doc.settings.setText(Setting::ed_empfaenger, "R");
        g.doc.settings.setNumber(Setting::rad_edit_btn, 1);
        g.addField("Frei", "Text ohne Formularfeld", "Hallo");
        FieldRow &cap = g.addField("Captcha", "Captcha", "Code");
        cap[HoverEffect] = "1";
        g.doc.fields[3][FieldName] = "Hinter der Lücke";
        g.doc.fields[3][Prototype] = "nothing";

        const QStringList head = exportHeadPart(g.ctx);
        QCOMPARE(head.size(), 9);
        QCOMPARE(head.at(3), QStringLiteral("tr {font-family:\"Arial\"; font-size:12px;}"));
        QCOMPARE(head.at(4), QStringLiteral("td.farbig {font-family:\"Arial\"; font-size:12px;}"));
        const QString buttonRule = QStringLiteral("input.farbig {background-color: #CCCCCC;color: #000000;"
                                                  "border-style:solid; border-width:1px;}");
        QCOMPARE(head.at(7), buttonRule);
        QCOMPARE(g.ctx.onSubmit, QString());
        const QStringList body = exportBodyPart(g.ctx);
        QCOMPARE(
            body,
            QStringList(
                {"<form name=\"Kontakt\" action=\"Mailto:R?subject=Formular\" method=POST enctype=\"text/plain\" >", "",
                 "<table cellpadding=\"3\" cellspacing=\"2\">", "<tr valign=\"middle\" height=\"25\">",
                 "<td class=\"farbig\" colspan=\"2\">Hallo</td>", "</tr>",
                 "<tr valign=\"middle\" height=\"25\" onmouseover=\"this.style.background=''; this.style.color='';\" "
                 "onmouseout=\"this.style.background=''; this.style.color='';\">",
                 "<td align=\"right\">Code</td>",
                 "<td><div ><img src=\"http://www.example.com/formmailer/captcha.php\" border=\"0\" "
                 "title=\"Sicherheitscode\">"
                 "<input type=\"text\" name=\"sicherheitscode\" size=\"4\"></div></td>",
                 "</tr>", "<tr><td align=\"center\" colspan=\"2\">",
                 "<input type=\"submit\" name=\"next\" value=\"Abschicken\" class=\"farbig\">",
                 "<input type=\"reset\" name=\"next\" value=\"Zurücksetzen\" class=\"farbig\">", "</td></tr>",
                 "</table>", "", "</form>"}));
    }

    void codeExportWithRequiredField_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("formLines");
        // With a file field the form is sent as multipart data, so that the
        // attachment reaches the script; without one it stays as it is.
        QTest::newRow("own cgi, file")
            << 1 << "Dateianhang"
            << QStringList{"<form name=\"Kontakt\" action=\"http://x/\" method=POST onSubmit=\"return chkFormular()\" "
                           "enctype=\"multipart/form-data\">",
                           "",
                           "<input type=\"hidden\" name=\"copy\" value=\"\">",
                           "<input type=\"hidden\" name=\"recipient\" value=\"\">",
                           "<input type=\"hidden\" name=\"subject\" value=\"Formular\">",
                           "<input type=\"hidden\" name=\"realname\" value=\"Kontakt\">",
                           ""};
        QTest::newRow("own cgi, no file")
            << 1 << "Eingabefeld (einzeilig)"
            << QStringList{"<form name=\"Kontakt\" action=\"http://x/\" method=POST onSubmit=\"return chkFormular()\">",
                           ""};
        QTest::newRow("php, file")
            << 2 << "Dateianhang"
            << QStringList{"<form name=\"Kontakt\" action=\"http://x/\" method=POST onSubmit=\"return chkFormular()\" "
                           "enctype=\"multipart/form-data\">",
                           "",
                           "<input type=\"hidden\" name=\"typ_sender\" value=\"1\">",
                           "<input type=\"hidden\" name=\"sender\" value=\"\">",
                           "<input type=\"hidden\" name=\"copy\" value=\"\">",
                           "<input type=\"hidden\" name=\"url\" value=\"http://www.example.com/\">",
                           "<input type=\"hidden\" name=\"email\" value=\"\" >",
                           "<input type=\"hidden\" name=\"betreff\" value=\"Formular\" >",
                           ""};
        QTest::newRow("php, no file")
            << 3 << "Checkbox"
            << QStringList{"<form name=\"Kontakt\" action=\"http://x/\" method=POST onSubmit=\"return chkFormular()\">",
                           ""};
    }
    void codeExportWithRequiredField()
    {
        QFETCH(int, method);
        QFETCH(QString, type);
        QFETCH(QStringList, formLines);
        Gen g;
        g.doc.settings.setNumber(Setting::rad_action, method);
        g.doc.settings.setText(Setting::ed_action, "http://x/");
        g.addField(type == "Dateianhang" ? "upload[]" : "Feld", type)[Required] = "-1";
        const QStringList head = exportHeadPart(g.ctx);
        QVERIFY(head.contains("  function chkFormular()"));
        QVERIFY(!head.contains("   ShowDiv();"));
        QCOMPARE(exportBodyPart(g.ctx).mid(0, formLines.size()), formLines);
    }

    void optionListsAreOnlyPlainNamesInTheListsFolder_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("parent folder") << "../geheim.men";
        QTest::newRow("far up") << "../../../../../../../../tmp/geheim.men";
        QTest::newRow("sub folder") << "unter/geheim.men";
        QTest::newRow("Windows separator") << "..\\geheim.men";
        QTest::newRow("absolute path") << "@ABS@";
        QTest::newRow("binary list in the lists folder") << "kaputt.men";
    }
    void optionListsAreOnlyPlainNamesInTheListsFolder()
    {
        QFETCH(QString, options);
        // A file outside the lists folder must never reach the page, even
        // when the path leads to it.
        QTemporaryDir dir;
        const QString lists = dir.filePath("home/templates/lists/");
        QVERIFY(QDir().mkpath(lists + "unter"));
        for (const QString &f : {dir.filePath("home/templates/geheim.men"), lists + "unter/geheim.men"})
            writeTextLines(f, {"GEHEIM-INHALT"});
        QFile junk(lists + "kaputt.men");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray("\x7F"
                              "ELF\0\0\x01\x02GEHEIM-INHALT\0\x03",
                              20));
        junk.close();
        if (options == "@ABS@")
            options = dir.filePath("home/templates/geheim.men");
        Gen g;
        g.ctx.listsFolder = lists;
        QCOMPARE(g.ctx.listsFolder + "../geheim.men", lists + "../geheim.men");
        FieldRow &row = g.addField("X", "DropdownMenue");
        row[Options] = options;
        const QString markup = fieldMarkup(g.ctx, tableMarkupArgs(row));
        QVERIFY2(!markup.contains("GEHEIM-INHALT"), qPrintable(markup));
        // The text is read as "#"-separated choices, as for a missing list.
        QCOMPARE(markup,
                 "<select size=\"1\" name=\"X\" ><option value=\"" + options + "\">" + options + "</option></select>");
        QVERIFY(!positionedPageOfDocument(g.ctx).lines.join(u'\n').contains("GEHEIM-INHALT"));
    }

    void optionListNamesAndPaths()
    {
        QTemporaryDir dir;
        const QString lists = dir.filePath("lists/");
        QVERIFY(QDir().mkpath(lists));
        writeTextLines(lists + "Farben.men", {"rot"});
        QVERIFY(isOptionListName("Farben.MEN"));
        for (const char *bad : {"../Farben.men", "a/b.men", "a\\b.men", "Farben.txt", ".."})
            QVERIFY2(!isOptionListName(QString::fromLatin1(bad)), bad);
        QCOMPARE(optionListPath(lists, "../x.men"), QString());
        QCOMPARE(readOptionList(lists, "Farben.men"), std::optional<QStringList>(QStringList{"rot"}));
    }

    void largeOptionTextsAreSplitWhole()
    {
        // A 1 MB options cell of 200 000 choices, in both page layouts.
        QString options;
        for (int i = 0; i < 200000; ++i)
            options += QStringLiteral("w%1#").arg(i % 100000, 5, 10, QLatin1Char('0'));
        const QStringList choices = splitChoices(options);
        QCOMPARE(choices.size(), 200000);
        QCOMPARE(choices.first(), QStringLiteral("w00000"));
        QCOMPARE(choices.last(), QStringLiteral("w99999"));
        Gen g;
        g.addField("L", "Liste")[Options] = options;
        g.addField("R", "Radiobutton")[Options] = options;
        const QString page = g.page().join(u'\n');
        QCOMPARE(page.count(QLatin1String("<option value=")), 200000);
        QCOMPARE(page.count(QLatin1String("<input type=\"radio\"")), 200000);
        QCOMPARE(positionedPageOfDocument(g.ctx).lines.join(u'\n').count(QLatin1String("<option value=")), 200000);
    }

    void positionsFromFilesAreBounded_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("left");
        QTest::newRow("largest int") << "2147483647"
                                     << "left:100060px";
        QTest::newRow("lowest int in hex") << "-0x80000000"
                                           << "left:-99940px";
        QTest::newRow("inside") << "-20"
                                << "left:40px";
    }
    void positionsFromFilesAreBounded()
    {
        QFETCH(QString, stored);
        QFETCH(QString, left);
        Gen g;
        FieldRow &row = g.addField("T", "Eingabefeld (einzeilig)", "Name");
        row[FieldPlaced] = "1";
        row[LabelPlaced] = "1";
        for (int c : {FieldLeft, FieldTop, FieldWidth, FieldHeight, LabelLeft, LabelTop, LabelWidth, LabelHeight, Size})
            row[c] = stored;
        const QString markup = fieldMarkup(g.ctx, absoluteMarkupArgs(row, false));
        QCOMPARE(markup.count(left), 2);
        g.addField("L", "Liste")[Size] = stored;
        g.doc.settings.setText(Setting::ed_inh_senden_hint,
                               stored + "§§" + stored + "§§" + stored + "§§" + stored + "§§");
        g.doc.settings.setText(Setting::ed_height_form, stored);
        g.doc.settings.setFlag(Setting::chk_lbl_width, true);
        FixedWidthMeasurer measurer;
        g.ctx.measurer = &measurer;
        const QStringList page = positionedPageOfDocument(g.ctx).lines;
        QCOMPARE(page.last(), QStringLiteral("</html>"));
        QCOMPARE(g.page().last(), QStringLiteral("</html>"));
    }

    void accessiblePage_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("root with language") << "<html lang=\"de\">";
        QTest::newRow("viewport") << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
        QTest::newRow("generator version in content") << "<meta name=\"generator\" content=\"Quorvant 1.0.0\">";
        QTest::newRow("layout table") << "<table role=\"presentation\" border=\"0px\"  cellpadding=\"3px\"  "
                                         "cellspacing=\"3px\"  width=\"400pt\">";
        QTest::newRow("label tied to its input")
            << "<td width=\"50%\" class=\"td\" align=\"right\"><label for=\"Vorname\">Vorname<span class=\"pflicht\" "
               "aria-hidden=\"true\"> *</span></label></td>";
        QTest::newRow("required mark explained before the table")
            << "<p class=\"pflicht-hinweis\">Felder mit <span class=\"pflicht\">*</span> müssen ausgefüllt werden.</p>";
        QTest::newRow("mark coloured") << "  .pflicht {color:#B00020; font-weight:bold;}";
        QTest::newRow("required text input, separated class")
            << "<td class=\"td\"><input type=\"text\" id=\"Vorname\" name=\"Vorname\" value=\"\" size=\"20\" "
               "MaxLength=\"40\" aria-required=\"true\" class=\"feld\"></td>";
        QTest::newRow("counted text area described by its counter")
            << "<td class=\"td\"><textarea id=\"Text\" name=\"Text\" class=\"feld\" cols=\"30\" rows=\"4\" "
               "maxlength=\"100\" aria-describedby=\"lab_Text\" oninput=\"count(event)\"></textarea><br>"
               "<span id=\"lab_Text\"></span></td>";
        QTest::newRow("counter of a name with a blank has a valid id")
            << "<td class=\"td\"><textarea id=\"Ihre_Nachricht\" name=\"Ihre Nachricht\" class=\"feld\" cols=\"\" "
               "rows=\"\" maxlength=\"20\" aria-describedby=\"Ihre_Nachricht-zeichen\" oninput=\"count(event)\">"
               "a &lt;b> &amp;amp; &lt;/textarea></textarea><br><span id=\"Ihre_Nachricht-zeichen\"></span></td>";
        QTest::newRow("counter script finds it")
            << "           document.getElementById('Ihre_Nachricht-zeichen').innerHTML = f_Ihre_20_Nachricht_max + ' "
               "Zeichen verfügbar';";
        QTest::newRow("standard message names the field")
            << "             alert(\"Bitte füllen Sie das Feld „Vorname“ aus!\");";
        QTest::newRow("check box message names its caption")
            << "                alert(\"Bitte kreuzen Sie „Ja“ an!\");";
        QTest::newRow("radio message") << "           alert(\"Bitte wählen Sie bei „Anrede“ eine Möglichkeit aus!\");";
        QTest::newRow("own message stays") << "             alert(\"Code fehlt\");";
        QTest::newRow("input without label text named by its field")
            << "<td class=\"td\"><input type=\"password\" id=\"Kennwort\" class=\"feld\" name=\"Kennwort\" "
               "aria-label=\"Kennwort\"></td>";
        QTest::newRow("check box named by its value")
            << "<td class=\"td\"><input type=\"checkbox\" id=\"Agb\" class=\"feld\" name=\"Agb\" value=\"Ja\" "
               "aria-required=\"true\"><label for=\"Agb\">Ja<span class=\"pflicht\" aria-hidden=\"true\"> "
               "*</span></label></td>";
        QTest::newRow("check box caption is a label beside its label text")
            << "<td class=\"td\"><input type=\"checkbox\" id=\"Info\" class=\"feld\" name=\"Info\" "
               "value=\"Newsletter\">"
               "<label for=\"Info\">Newsletter</label></td>";
        QTest::newRow("required field without label text marked after itself")
            << "<td class=\"td\"><select size=\"1\" id=\"Wahl\" name=\"Wahl\" aria-required=\"true\" "
               "aria-label=\"Wahl\"><option value=\"a\">a</option></select><span class=\"pflicht\" "
               "aria-hidden=\"true\"> *</span></td>";
        QTest::newRow("radio group caption")
            << "<td width=\"50%\" class=\"td\" align=\"right\"><label "
               "id=\"Anrede-label\">Anrede<span class=\"pflicht\" aria-hidden=\"true\"> *</span></label></td>";
        QTest::newRow("radio group with a label per choice")
            << "<td class=\"td\"><span role=\"radiogroup\" aria-labelledby=\"Anrede-label\" aria-required=\"true\" "
               "class=\"feld\"><input type=\"radio\" id=\"Anrede-1\" class=\"feld\" name=\"Anrede\" value=\"Herr\">"
               "<label for=\"Anrede-1\">Herr</label><br><input type=\"radio\" id=\"Anrede-2\" class=\"feld\" "
               "name=\"Anrede\" value=\"Frau\"><label for=\"Anrede-2\">Frau</label><br></span></td>";
        QTest::newRow("list") << "<td class=\"td\"><select size=\"3\" id=\"Farbe\" class=\"feld\" name=\"Farbe\">"
                                 "<option value=\"rot\">rot</option></select></td>";
        QTest::newRow("file field, id without brackets")
            << "<td class=\"td\"><input type=\"file\" id=\"upload__\" class=\"feld\" name=\"upload[]\" size=\"20\" "
               "MaxLength=\"110000\"></td>";
        QTest::newRow("captcha image described")
            << "<td class=\"td\"><img src=\"http://www.example.com/formmailer/captcha.php\" border=\"0\" "
               "title=\"Sicherheitscode\" alt=\"Sicherheitscode\" align=\"right\"></td> ";
        QTest::newRow("captcha input labelled")
            << "<td class=\"td\"><label for=\"Captcha\">Code<span class=\"pflicht\" aria-hidden=\"true\"> "
               "*</span></label><br><input type=\"text\" id=\"Captcha\" "
               "name=\"sicherheitscode\" size=\"4\" aria-required=\"true\"></td> ";
        QTest::newRow("names alike: ids apart")
            << "<td class=\"td\"><input type=\"text\" id=\"Kd_Nr--12\" name=\"Kd_Nr\" value=\"\" size=\"\" "
               "MaxLength=\"\" class=\"feld\"></td>";
        QTest::newRow("names alike: labels apart") << "<td width=\"50%\" class=\"td\" align=\"right\"><label "
                                                      "for=\"Kd_Nr--12\">Kunde 2</label></td>";
    }
    void accessiblePage()
    {
        QFETCH(QString, line);
        Gen g;
        g.doc.settings.setFlag(Setting::chk_accessible, true);
        g.doc.settings.setNumber(Setting::rad_edit_inp, 1);
        FieldRow &name = g.addField("Vorname", "Eingabefeld (einzeilig)", "Vorname");
        name[Size] = "20";
        name[MaxLength] = "40";
        name[Required] = "-1";
        FieldRow &text = g.addField("Text", "Eingabefeld (mehrzeilig)", "Text");
        text[Cols] = "30";
        text[Rows] = "4";
        text[MaxLength] = "100";
        text[CountChars] = "-1";
        g.addField("Kennwort", "Eingabefeld (Password)", " ")[LabelText].clear();
        FieldRow &box = g.addField("Agb", "Checkbox", " ");
        box[LabelText].clear();
        box[DefaultValue] = "Ja";
        box[Required] = "-1";
        FieldRow &radio = g.addField("Anrede", "Radiobutton", "Anrede");
        radio[Options] = "Herr#Frau";
        radio[Required] = "-1";
        g.addField("Farbe", "Liste")[Options] = "rot";
        FieldRow &choice = g.addField("Wahl", "DropdownMenue", " ");
        choice[LabelText].clear();
        choice[Options] = "a";
        choice[Required] = "-1";
        g.addField("upload[]", "Dateianhang")[Size] = "20";
        FieldRow &captcha = g.addField("Captcha", "Captcha", "Code");
        captcha[Required] = "-1";
        captcha[ErrorMessage] = "Code fehlt";
        g.addField("Frei", "Text ohne Formularfeld", "Bitte alles ausfüllen");
        g.addField("Kd.Nr", "Eingabefeld (einzeilig)", "Kunde");
        g.addField("Kd_Nr", "Eingabefeld (einzeilig)", "Kunde 2");
        FieldRow &note = g.addField("Ihre Nachricht", "Eingabefeld (mehrzeilig)", "Nachricht");
        note[MaxLength] = "20";
        note[CountChars] = "-1";
        note[DefaultValue] = "a <b> &amp; </textarea>";
        g.addField("Info", "Checkbox", "Infos")[DefaultValue] = "Newsletter";
        const QStringList page = g.page();
        QVERIFY2(page.contains(line), qPrintable(line));

        // The frame: doctype first, the narrow-screen rule after the style
        // sheet, the form inside the main landmark.
        QCOMPARE(page.first(), QStringLiteral("<!DOCTYPE html>"));
        const qsizetype styleEnd = page.indexOf("</style>");
        QCOMPARE(page.mid(styleEnd + 1, 2),
                 QStringList({"<style type=\"text/css\">", "  @media (max-width: 480px) {"}));
        QCOMPARE(page.mid(page.indexOf("<body >") + 1, 2), QStringList({"<main>", "<div align=\"center\">"}));
        QCOMPARE(page.mid(page.size() - 6),
                 QStringList({"</form>", "</div>", "</div>", "</main>", "</body>", "</html>"})); // div_form, alignment
        // Every attribute stands after a blank.
        const QString markup = page.join(u'\n').remove(
            QRegularExpression("<script.*?</script>", QRegularExpression::DotMatchesEverythingOption));
        const QRegularExpressionMatch glued = QRegularExpression("<[a-z][^<>]*=\"[^\"]*\"[^\\s>][^<>]*>").match(markup);
        QVERIFY2(!glued.hasMatch(), qPrintable(glued.captured()));
    }

    void accessibleExport()
    {
        Gen g;
        g.doc.settings.setFlag(Setting::chk_accessible, true);
        g.doc.settings.setNumber(Setting::rad_action, 1);
        g.doc.settings.setText(Setting::ed_action, "http://x/");
        g.addField("Name", "Eingabefeld (einzeilig)", "Ihr Name");
        const QStringList head = exportHeadPart(g.ctx);
        QCOMPARE(head.first(), viewportMeta());
        QCOMPARE(head.mid(head.indexOf("</style>") + 1), narrowScreenStyle(LayoutKind::Table));
        const QStringList body = exportBodyPart(g.ctx);
        // The host page has its own main landmark.
        QCOMPARE(body.first(), QStringLiteral("<div lang=\"de\">"));
        QVERIFY(!body.join(u'\n').contains(QStringLiteral("<main")));
        QCOMPARE(body.at(1), QStringLiteral("<form name=\"Kontakt\" action=\"http://x/\" method=POST >"));
        QVERIFY(body.contains("<table role=\"presentation\" cellpadding=\"3\" cellspacing=\"2\">"));
        QVERIFY(body.contains("<td class=\"farbig\" align=\"right\"><label for=\"Name\">Ihr Name</label></td>"));
        QCOMPARE(body.mid(body.size() - 2), QStringList({"</form>", "</div>"}));
    }

    void exportCarriesTheCounterItsTextAreasCall()
    {
        Gen g;
        FieldRow &text = g.addField("Text", "Eingabefeld (mehrzeilig)");
        text[MaxLength] = "50";
        text[CountChars] = "-1";
        const QStringList body = exportBodyPart(g.ctx);
        QStringList counter;
        counterScript(g.ctx, counter);
        QVERIFY(!counter.isEmpty());
        const qsizetype at = body.indexOf(counter.first());
        QVERIFY(at > body.indexOf("</table>"));
        QCOMPARE(body.mid(at), counter + QStringList{"</form>"});
    }

    void utf8Page()
    {
        Gen g;
        g.doc.settings.setNumber(Setting::cmb_charset, 1);
        g.doc.settings.setText(Setting::ed_title, QStringLiteral("Grüße 中文"));
        const QStringList p = g.page();
        QCOMPARE(p.at(3), QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"));
        QVERIFY(p.filter("<form ").first().startsWith("<form name=\"Kontakt\" accept-charset=\"UTF-8\" action=\""));
        QVERIFY(exportBodyPart(g.ctx).first().startsWith("<form name=\"Kontakt\" accept-charset=\"UTF-8\" action=\""));
        const QByteArray bytes = encodePage(p, g.doc.settings);
        QVERIFY(bytes.contains("<h1 class=\"farbig\">Gr\xC3\xBC\xC3\x9F"
                               "e \xE4\xB8\xAD\xE6\x96\x87</h1>\r\n"));
        // Windows-1252 keeps the umlauts as bytes and writes the rest as
        // character references.
        g.doc.settings.setNumber(Setting::cmb_charset, 0);
        const QByteArray latin = encodePage(g.page(), g.doc.settings);
        QVERIFY(latin.contains("charset=iso-8859-1"));
        QVERIFY(latin.contains("<h1 class=\"farbig\">Gr\xFC\xDF"
                               "e &#20013;&#25991;</h1>\r\n"));
        QVERIFY(!latin.contains("accept-charset"));
    }

    void characterReferences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("beyond Latin-1") << "Kontakt &#20013;&#25991;!" << QStringLiteral("Kontakt 中文!");
        QTest::newRow("outside the plane") << "&#128512; Name" << QStringLiteral("😀 Name");
        QTest::newRow("line break kept") << "Zeile1&#13;&#10;Zeile2"
                                         << "Zeile1&#13;&#10;Zeile2";
        QTest::newRow("Latin-1 kept") << "&#252; &#128;"
                                      << "&#252; &#128;";
        QTest::newRow("not a reference") << "&#; &#x4E2D; &#20013 &amp;"
                                         << "&#; &#x4E2D; &#20013 &amp;";
        QTest::newRow("too large, surrogate") << "&#1114112; &#55296;"
                                              << "&#1114112; &#55296;";
        QTest::newRow("at the end") << "a&#8364;" << QStringLiteral("a€");
    }
    void characterReferences()
    {
        QFETCH(QString, text);
        QFETCH(QString, resolved);
        QCOMPARE(resolveCharacterReferences(text), resolved);
    }

    void fallbacksKeepThePageWhole()
    {
        Gen g;
        g.doc.settings.setNumber(Setting::spn_col_count, -3);
        g.doc.settings.setFlag(Setting::chk_td_classic, false);
        g.doc.settings.setFlag(Setting::chk_lbl_width, true);
        g.doc.settings.setText(Setting::ed_height_form, "zwölf");
        FieldRow &r = g.addField("T", "Eingabefeld (mehrzeilig)");
        r[MaxLength] = "x";
        r[CountChars] = "-1";
        r[HoverEffect] = "?";
        const QStringList p = g.page();
        QCOMPARE(p.last(), QStringLiteral("</html>"));
        QVERIFY(p.contains("   <br><textarea name=\"T\" cols=\"\" rows=\"\"></textarea></td>"));
        QVERIFY(!p.join(u'\n').contains("count(e)"));
        QVERIFY(p.contains("  label.myForm {font-family:\"Arial\"; font-size:zwölfpx;width:0;}"));
        QVERIFY(p.contains("<tr><td align=\"center\" colspan=\"1\">"));
    }

    // A page sent to the mailer Quorvant exports carries no recipient, and
    // its file inputs say what the mailer takes: an accept list, and a note
    // in the cell of a table or the input's title on a positioned page.
    // Every other page keeps its recipients and its plain file input.
    void attachmentsAndRecipientsBySendingWay_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("selfHosted");
        const struct
        {
            const char *name;
            ProcessingMethod method;
            const char *action;
            bool selfHosted;
        } ways[] = {
            {"self-hosted", ProcessingMethod::OwnPhp, "formmailer.php", true},
            {"self-hosted, hosted php method", ProcessingMethod::HostedPhp, "formmailer.php", true},
            {"self-hosted with blanks", ProcessingMethod::OwnPhp, " formmailer.php ", true},
            {"own php script", ProcessingMethod::OwnPhp, "https://example.org/send.php", false},
            {"own script of the same name", ProcessingMethod::OwnPhp, "https://example.org/formmailer.php", false},
            {"own cgi", ProcessingMethod::OwnCgi, "formmailer.php", false},
            {"mail", ProcessingMethod::Mail, "formmailer.php", false},
        };
        for (const auto &w : ways)
            for (const char *layout : {"classic table", "columns", "accessible table", "positioned",
                                       "accessible positioned", "code export", "positioned code export"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(w.name), QLatin1String(layout))))
                    << int(w.method) << QString::fromLatin1(w.action) << QString::fromLatin1(layout) << w.selfHosted;
    }
    void attachmentsAndRecipientsBySendingWay()
    {
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(QString, layout);
        QFETCH(bool, selfHosted);
        Gen g;
        FormSettings &s = g.doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setText(Setting::ed_action, action);
        s.setText(Setting::ed_empfaenger, "info@firma.de");
        s.setText(Setting::ed_empfaenger2, "zweit@firma.de");
        s.setFlag(Setting::chk_td_classic, layout != "columns");
        s.setFlag(Setting::chk_accessible, layout.startsWith("accessible"));
        g.addField("Name", "Eingabefeld (einzeilig)");
        g.addField("upload[]", "Dateianhang", "Anhang")[Required] = "-1";
        g.addField("Zeugnis", "Dateianhang");
        const bool positioned = layout.contains("positioned");
        QStringList lines;
        if (layout == "code export")
            lines = exportBodyPart(g.ctx);
        else if (layout == "positioned code export")
            lines = positionedExportParts(g.ctx).body;
        else if (positioned)
            lines = positionedPageOfDocument(g.ctx).lines;
        else
            lines = g.page();
        const QString page = lines.join(u'\n');

        QCOMPARE(page.contains("info@firma.de"), !selfHosted);
        QCOMPARE(page.contains("zweit@firma.de"), sendsToPhpMailer(method) && !selfHosted);
        // The mailer's other hidden fields stay.
        QCOMPARE(page.contains("<input type=\"hidden\" name=\"betreff\" value=\"Formular\" >"),
                 sendsToPhpMailer(method));
        QCOMPARE(page.contains("<input type=\"hidden\" name=\"url\""), sendsToPhpMailer(method));

        const QString note = QStringLiteral("Erlaubt: PDF, JPG, PNG, DOCX, ODT, höchstens 5\u00A0MB je Datei");
        QStringList fileLines;
        for (const QString &line : lines)
            if (line.contains("type=\"file\""))
                fileLines << line;
        QCOMPARE(fileLines.size(), 2);
        for (const QString &line : fileLines) {
            QCOMPARE(line.count("type=\"file\""), 1);
            QCOMPARE(line.contains(" accept=\".pdf,.jpg,.jpeg,.png,.docx,.odt\""), selfHosted);
            QCOMPARE(line.contains(" title=\"" + note + "\""), selfHosted && positioned);
            // The note follows its input in the same cell.
            static const QRegularExpression shown(
                QStringLiteral("<input type=\"file\"[^>]*>(<span class=\"pflicht\"[^<]*</span>)?"
                               "<br><span class=\"td\"( id=\"([^\"]+)\")?>([^<]*)</span>(</td>)?$"));
            const QRegularExpressionMatch m = shown.match(line);
            QVERIFY2(m.hasMatch() == (selfHosted && !positioned), qPrintable(line));
            if (m.hasMatch()) {
                QCOMPARE(m.captured(4), note);
                // On an accessible page the input names the note as its
                // description; a plain page has no ids.
                const QString id = m.captured(3);
                QCOMPARE(id.isEmpty(), !s.flag(Setting::chk_accessible));
                if (!id.isEmpty())
                    QVERIFY2(line.contains(" aria-describedby=\"" + id + "\""), qPrintable(line));
            }
        }
        QCOMPARE(page.count(note), selfHosted ? 2 : 0);
        // Every id of an accessible page is its own, the notes' too.
        if (s.flag(Setting::chk_accessible)) {
            static const QRegularExpression idAttr(QStringLiteral(" id=\"([^\"]+)\""));
            QStringList ids;
            for (const QRegularExpressionMatch &m : idAttr.globalMatch(page))
                ids << m.captured(1);
            QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        }
    }

    // The expected pages sent to the self-hosted mailer: the same bytes but
    // for the form's address, the recipients left out and the file input
    // with its accept list and note (in Windows-1252, as these pages are).
    // Sent anywhere else, the page is the expected page with the address.
    void expectedPagesByAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("fileLine");
        const QByteArray selfHostedFile
            = "   <br><input type=\"file\" class=\"feld\" name=\"upload[]\" size=\"20\" MaxLength=\"110000\" "
              "accept=\".pdf,.jpg,.jpeg,.png,.docx,.odt\"><br><span class=\"td\">Erlaubt: PDF, JPG, PNG, DOCX, ODT, "
              "h\xF6"
              "chstens 5\xA0MB je Datei</span></td>";
        QTest::newRow("self-hosted") << "everything"
                                     << "formmailer.php" << selfHostedFile;
        QTest::newRow("self-hosted with blanks") << "everything"
                                                 << " formmailer.php " << selfHostedFile;
        QTest::newRow("own php script") << "everything"
                                        << "https://example.org/send.php" << QByteArray();
        QTest::newRow("own cgi") << "multicol_beside"
                                 << "formmailer.php" << QByteArray();
        QTest::newRow("mail") << "mail_required"
                              << "formmailer.php" << QByteArray();
    }
    void expectedPagesByAddress()
    {
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(QByteArray, fileLine);
        Gen g;
        readProjectFile(kFixtures + "pages/" + name + ".qvt", g.doc);
        const QByteArray before = "action=\"" + g.doc.settings.text(Setting::ed_action).toLatin1() + '"';
        g.doc.settings.setText(Setting::ed_action, action);

        QList<QByteArray> expected = readAll(kFixtures + "pages/" + name + ".html").split('\n');
        for (QByteArray &line : expected) {
            line.replace(before, "action=\"" + action.toLatin1() + '"');
            if (!fileLine.isEmpty() && line.contains("type=\"file\""))
                line = fileLine + '\r';
        }
        if (!fileLine.isEmpty()) {
            expected.removeIf([](const QByteArray &line) {
                return line.startsWith("<input type=\"hidden\" name=\"email\"")
                    || line.startsWith("<input type=\"hidden\" name=\"email2\"");
            });
            // The spam protection follows the mailer's hidden fields.
            const qsizetype subject
                = expected.indexOf(QByteArray("<input type=\"hidden\" name=\"betreff\" value=\"Anfrage Web\" >\r"));
            QVERIFY(subject > 0);
            expected.insert(subject + 1, kSpamProtectionLines[1] + '\r');
            expected.insert(subject + 1, kSpamProtectionLines[0] + '\r');
        }
        QCOMPARE(encodeLines(g.page()), expected.join('\n'));
    }

    // The note reaches the page as its character set writes "ö", on the
    // table page and in the positioned page's title alike.
    void attachmentNoteInEitherCharacterSet_data()
    {
        QTest::addColumn<int>("charset");
        QTest::addColumn<bool>("positioned");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray utf8 = "Erlaubt: PDF, JPG, PNG, DOCX, ODT, h\xC3\xB6"
                                "chstens 5\xC2\xA0MB je Datei";
        const QByteArray cp1252 = "Erlaubt: PDF, JPG, PNG, DOCX, ODT, h\xF6"
                                  "chstens 5\xA0MB je Datei";
        QTest::newRow("Windows-1252, table") << 0 << false << cp1252;
        QTest::newRow("Windows-1252, positioned") << 0 << true << cp1252;
        QTest::newRow("UTF-8, table") << 1 << false << utf8;
        QTest::newRow("UTF-8, positioned") << 1 << true << utf8;
    }
    void attachmentNoteInEitherCharacterSet()
    {
        QFETCH(int, charset);
        QFETCH(bool, positioned);
        QFETCH(QByteArray, bytes);
        Gen g;
        g.doc.settings.setNumber(Setting::cmb_charset, charset);
        g.doc.settings.setNumber(Setting::rad_action, int(ProcessingMethod::OwnPhp));
        g.doc.settings.setText(Setting::ed_action, "formmailer.php");
        g.addField("upload[]", "Dateianhang");
        const QStringList lines = positioned ? positionedPageOfDocument(g.ctx).lines : g.page();
        const QByteArray page = encodePage(lines, g.doc.settings);
        QVERIFY(page.contains(charset == 1 ? "charset=utf-8" : "charset=iso-8859-1"));
        QCOMPARE(page.count(bytes), 1);
        QCOMPARE(page.count("chstens"), 1);
    }

    // Numbers in cells are read with blanks around them, as a hand-edited
    // project may have them.
    void blanksAroundNumbersInCells_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("maxLength");
        QTest::addColumn<QString>("expectedLeft");
        QTest::addColumn<bool>("counted");
        QTest::newRow("plain") << "100"
                               << "400"
                               << "left:160px" << true;
        QTest::newRow("blanks around") << " 100 "
                                       << " 400 "
                                       << "left:160px" << true;
        QTest::newRow("tab before") << "\t100"
                                    << "\t400"
                                    << "left:160px" << true;
        QTest::newRow("blank inside") << "1 00"
                                      << "4 00"
                                      << "left:60px" << false;
    }
    void blanksAroundNumbersInCells()
    {
        QFETCH(QString, left);
        QFETCH(QString, maxLength);
        Gen g;
        FieldRow &row = g.addField(QStringLiteral("Text"), QStringLiteral("Eingabefeld (mehrzeilig)"));
        row[FieldPlaced] = QStringLiteral("1");
        row[FieldLeft] = left;
        row[FieldTop] = QStringLiteral("40");
        row[MaxLength] = maxLength;
        row[CountChars] = QStringLiteral("-1");
        const QString markup = fieldMarkup(g.ctx, absoluteMarkupArgs(row, false));
        QFETCH(QString, expectedLeft);
        QVERIFY2(markup.contains(expectedLeft), qPrintable(markup));
        QTEST(isCountedTextArea(row), "counted");
    }
};

QTEST_MAIN(GeneratorTest)
#include "tst_generator.moc"
