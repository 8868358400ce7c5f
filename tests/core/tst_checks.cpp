#include "testsupport.h"

#include "base/messages.h"
#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// A template whose lines name their own index, so insertions show where
// they went.
QStringList numberedTemplate()
{
    QStringList t;
    for (int i = 0; i < 25; ++i)
        t << QStringLiteral("T%1").arg(i);
    return t;
}

const QString kDeliveryReport = QStringLiteral(
    "<li class=\"beige\"><b>Das Formular kann noch keine E-Mails zustellen:</b> Die Adresse des Scripts, an das es "
    "gesendet wird, ist leer oder nur ein Platzhalter (example.com). Exportieren Sie den mitgelieferten Formmailer "
    "(Menü "
    "<b>Formular</b>, <b>Formmailer exportieren...</b>) und laden Sie den Ordner auf Ihren Webspace, oder tragen Sie "
    "auf "
    "der Seite <b>Einstellungen</b> die Adresse Ihres eigenen Scripts ein.<br>");
const QString kCaptchaReport = QStringLiteral(
    "<li class=\"beige\"><b>Das Captcha-Bild fehlt noch:</b> Die Adresse des Captcha-Scripts ist leer oder nur ein "
    "Platzhalter (example.com). Der Export des Formmailers (Menü <b>Formular</b>, <b>Formmailer exportieren...</b>) "
    "bringt ein Captcha-Script mit; die Adresse eines eigenen Scripts tragen Sie auf der Seite <b>Einstellungen</b> "
    "ein.<br>");

QString marks(const QVector<StatusLine> &lines)
{
    QString m;
    for (const StatusLine &l : lines)
        m += l.mark == StatusLine::Mark::Ok ? u'o' : l.mark == StatusLine::Mark::Error ? u'x' : u'-';
    return m;
}

} // namespace

class ChecksTest : public QObject
{
    Q_OBJECT

private slots:
    void recipientMask_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two, two, two") << "ab@cd.ef" << true;
        QTest::newRow("one after dot") << "ab@cd.e" << true;
        QTest::newRow("usual") << "info@example.com" << true;
        QTest::newRow("upper and digits") << "A1@B2.C3" << true;
        QTest::newRow("one before @") << "a@cd.ef" << false;
        QTest::newRow("one between @ and .") << "ab@c.ef" << false;
        QTest::newRow("nothing after dot") << "ab@cd." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no @") << "abcd.ef" << false;
        QTest::newRow("dot right after @ run") << "ab@.cd.ef" << false;
        QTest::newRow("anything inside the runs") << "a-b@c_d.e" << true;
        QTest::newRow("later dot counts") << "ab@c.d.e" << true;
        QTest::newRow("umlaut is no letter") << "äb@cd.ef" << false;
        QTest::newRow("ends with a blank") << "ab@cd.e " << true;
        // The ends of the letter and digit ranges, and the characters just
        // beside them.
        QTest::newRow("z at every place") << "zz@zz.z" << true;
        QTest::newRow("Z at every place") << "ZZ@ZZ.Z" << true;
        QTest::newRow("9 at every place") << "99@99.9" << true;
        QTest::newRow("0 and a") << "a0@0a.0" << true;
        QTest::newRow("heinz") << "heinz@web.de" << true;
        QTest::newRow("backquote before a") << "`b@cd.ef" << false;
        QTest::newRow("brace after z") << "a{@cd.ef" << false;
        QTest::newRow("at sign before A") << "ab@@d.ef" << false;
        QTest::newRow("bracket after Z") << "ab@c[.ef" << false;
        QTest::newRow("slash before 0") << "ab@cd./f" << false;
        QTest::newRow("colon after 9") << "a:@cd.ef" << false;
    }
    void recipientMask()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(isValidRecipient(address), valid);
    }

    void statusLinesPerMethod_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("fixedSender");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("mail") << 0 << true << "ox-x-----"
                              << QStringList{"Formname vorhanden", "kein eigener Empfänger!", "",
                                             "kein Betreff vorhanden!"};
        QTest::newRow("php fixed sender") << 2 << true << "oxxx-x---"
                                          << QStringList{"Formname vorhanden",
                                                         "kein eigener Empfänger!",
                                                         "keine eigene Folgeseite",
                                                         "kein Betreff vorhanden!",
                                                         "- - - - - - - - - - - - - - - - - - - ",
                                                         "fixer Absender fehlt",
                                                         "",
                                                         "",
                                                         ""};
        QTest::newRow("php dynamic sender") << 3 << false << "oxxx-----" << QStringList{};
        QTest::newRow("own cgi") << 1 << true << "oxxx-oxxo"
                                 << QStringList{"Formname vorhanden",
                                                "kein eigener Empfänger!",
                                                "keine eigene Folgeseite",
                                                "kein Betreff vorhanden!",
                                                "- - - - - - - - - - - - - - - - - - - ",
                                                "CGI FormName vorhanden",
                                                "CGI Empfänger fehlt!",
                                                "CGI Betreff fehlt!",
                                                "CGI Folgeseite vorhanden"};
    }
    void statusLinesPerMethod()
    {
        QFETCH(int, method);
        QFETCH(bool, fixedSender);
        QFETCH(QString, marks);
        QFETCH(QStringList, texts);
        FormDocument doc = newDoc();
        FormSettings &s = doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setFlag(Setting::rad_fix_sender, fixedSender);
        s.setText(Setting::ed_empfaenger, webmasterAddress());
        s.setText(Setting::ed_betreff, "");
        s.setText(Setting::ed_hd_empfaenger, "");
        s.setText(Setting::ed_hd_subject, "");
        const QVector<StatusLine> lines = statusLines(doc);
        QCOMPARE(lines.size(), 9);
        QCOMPARE(::marks(lines), marks);
        for (qsizetype i = 0; i < texts.size(); ++i)
            QCOMPARE(lines[i].text, texts[i]);
    }

    void statusLinesAllGood()
    {
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setText(Setting::ed_dankepage, "http://firma.de/danke.html");
        doc.settings.setText(Setting::ed_sender, "form@firma.de");
        const QVector<StatusLine> lines = statusLines(doc);
        QCOMPARE(marks(lines), QStringLiteral("oooo-o---"));
        QCOMPARE(lines[2].text, QStringLiteral("Eigene Folgeseite"));
        QCOMPARE(lines[5].text, QStringLiteral("fixer Absender vorhanden"));
        QCOMPARE(initialStatusLines()[1].text, QStringLiteral("Eigner Empfänger"));
    }

    void errorPageOfNewDocument()
    {
        const FormDocument doc = newDoc();
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        // Each report goes in at its index in the list as it stands then, so
        // later reports land among earlier ones: the recipient (test 3 before
        // test 2), the maker's thank-you page, the missing SenderMail field
        // (two lines) with the missing fields and captcha between them. Above
        // them all: the form cannot deliver while it is sent to a
        // placeholder address.
        QCOMPARE(
            page->mid(13, 11),
            QStringList(
                {kDeliveryReport, "T13", "<li>Bitte geben Sie Ihre EMail-Adresse ein!<br>",
                 "<li>Die angegebene EMail-Adresse scheint ungültig zu sein!<br>",
                 "<li>Sie haben keinen eigenen URL-Pfad zur Folge- bzw. Dankeseite eingegeben!<br>", "T14",
                 "<hr><li class=\"beige\">Sie haben noch kein <b>korrektes</b> EMail-Feld angelegt!<br>",
                 "<hr><li>Sie haben noch keine Formularfelder angelegt!<br>",
                 "<li>Sie haben kein Captcha auf dem Formular platziert! Formulare OHNE Captcha werden nicht mehr "
                 "verarbeitet!!<br>",
                 "<ul>Ein korrektes EMail-Feld hat den Namen SenderMail. Dies ist wichtig, damit Sie nach dem Empfang "
                 "von "
                 "EMail aus Ihrem Formular die Antwortmails direkt an den Formularausfüllenden senden können.</ul>",
                 "T15"}));
        QCOMPARE(page->size(), 25 + 8);
    }

    void errorPageFirstReportHasNoRule()
    {
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setText(Setting::ed_dankepage, "http://firma.de/danke");
        doc.settings.setText(Setting::ed_action, "https://firma.de/formmailer.php");
        doc.fields[0][FieldName] = "SenderMail";
        doc.fields[1][FieldName] = "CAPTCHA";
        QVERIFY(!buildErrorPage(doc, numberedTemplate()).has_value());
        doc.fields[0][FieldName] = "sendermail";
        const QStringList page = *buildErrorPage(doc, numberedTemplate());
        QCOMPARE(page.at(17),
                 QStringLiteral("<li class=\"beige\">Sie haben noch kein <b>korrektes</b> EMail-Feld angelegt!<br>"));
        QCOMPARE(page.size(), 27);
    }

    // Owner texts that keep their markup and run a script, carry an event
    // attribute or leave an element open: one report for all of them, the
    // places named as text.
    void ownerMarkupIsReportedOnce_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected"); // empty: no report
        QTest::newRow("markup the owner means") << "<b>Name</b>"
                                                << "Kontakt<br><a href=\"/\">Start</a>" << QString();
        QTest::newRow("label with a script and an open heading")
            << "Name<script>alert(1)</script>"
            << "<i>Kontakt"
            << "<li class=\"beige\"><b>Texte, die die Seite verändern:</b> die Überschrift öffnet ein Element, das "
               "nicht "
               "geschlossen wird (es wirkt dann auf den Rest der Seite); die Beschriftung des Feldes „a&lt;b“ startet "
               "ein Script. In Beschriftungen, Überschrift und Einleitung kommt Ihr HTML unverändert in die Seite. Ist "
               "das nicht gewollt, entfernen Sie dort das Script oder schließen Sie das Element.<br>";
        QTest::newRow("event attribute")
            << "<span onclick=\"x()\">Name</span>"
            << "Kontakt"
            << "<li class=\"beige\"><b>Texte, die die Seite verändern:</b> die Beschriftung des Feldes „a&lt;b“ hat "
               "ein "
               "Attribut wie onclick, das ein Script startet. In Beschriftungen, Überschrift und Einleitung kommt Ihr "
               "HTML unverändert in die Seite. Ist das nicht gewollt, entfernen Sie dort das Script oder schließen Sie "
               "das Element.<br>";
    }
    void ownerMarkupIsReportedOnce()
    {
        QFETCH(QString, label);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_title, title);
        doc.fields[0][FieldName] = "a<b";
        doc.fields[0][LabelText] = label;
        doc.fields[0][Prototype] = "<input type=\"text\">";
        QCOMPARE(markupWarning(doc), expected);
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        QCOMPARE(page->count(expected), expected.isEmpty() ? 0 : 1);
        if (!expected.isEmpty())
            QVERIFY(errorReasons(doc).contains(plainTextOfHtml(expected)));
    }

    void captchaAndSenderFields()
    {
        FieldList f;
        QVERIFY(!hasCaptchaField(f));
        f[1][FieldName] = "Captcha";
        QVERIFY(!hasCaptchaField(f)); // slot 0 must be occupied
        f[0][FieldName] = "Name";
        QVERIFY(hasCaptchaField(f));
        f[1][FieldName] = "Sicherheit";
        f[1][TypeName] = "Captcha";
        QVERIFY(!hasCaptchaField(f)); // the name counts, not the type
        f[2][FieldName] = "SenderMail";
        QVERIFY(hasSenderMailField(f));
        f[2][FieldName] = "SENDERMAIL";
        QVERIFY(!hasSenderMailField(f));
    }

    void shortTemplateStillGetsItsReports()
    {
        const std::optional<QStringList> page = buildErrorPage(newDoc(), {"<ul>", "</ul>"});
        QVERIFY(page.has_value());
        QCOMPARE(page->first(), QStringLiteral("<ul>"));
        QCOMPARE(page->size(), 10);
    }

    // A form sent to a placeholder address, or without one, looks finished
    // and delivers nothing; the captcha image of a placeholder address is
    // missing from the page.
    // Each missing setting is reported by its own sentence, and only by it.
    void eachMissingSettingIsReported_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<QString>("report");
        QTest::newRow("form name") << int(Setting::ed_formname)
                                   << "<li>Bitte geben Sie einen Namen für das Formular ein!<br>";
        QTest::newRow("subject") << int(Setting::ed_betreff)
                                 << "<li>Bitte geben Sie einen Betreff für das Formular ein!<br>";
        QTest::newRow("thank-you page") << int(Setting::ed_dankepage)
                                        << "<li>Bitte geben Sie den URL-Pfad zu Folge- bzw. Dankeseite ein!<br>";
    }
    void eachMissingSettingIsReported()
    {
        QFETCH(int, setting);
        QFETCH(QString, report);
        FormDocument doc = completeDoc();
        QVERIFY(!buildErrorPage(doc, numberedTemplate()).has_value());
        doc.settings.setText(Setting(setting), QString());
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QVERIFY(page.has_value());
        QCOMPARE(page->size(), 26);
        QVERIFY(page->contains(report));
    }

    void placeholderAddressesAreReported_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<bool>("captchaField");
        QTest::addColumn<QStringList>("reports");
        const QString own = QStringLiteral("https://firma.de/formmailer.php");
        const QString ownCaptcha = QStringLiteral("https://firma.de/captcha.php");
        QTest::newRow("own addresses") << 2 << own << ownCaptcha << true << QStringList();
        QTest::newRow("scripts beside the page")
            << 3 << selfHostedMailerScript() << selfHostedCaptchaScript() << true << QStringList();
        QTest::newRow("placeholder mailer")
            << 2 << defaultMailerUrl() << ownCaptcha << true << QStringList{kDeliveryReport};
        QTest::newRow("empty mailer, self-hosted")
            << 3 << QString() << ownCaptcha << true << QStringList{kDeliveryReport};
        QTest::newRow("placeholder CGI") << 1 << defaultMailerUrl() << ownCaptcha << false
                                         << QStringList{kDeliveryReport};
        QTest::newRow("placeholder captcha") << 3 << own << defaultCaptchaUrl() << true << QStringList{kCaptchaReport};
        QTest::newRow("both") << 2 << defaultMailerUrl() << QString() << true
                              << QStringList{kDeliveryReport, kCaptchaReport};
        QTest::newRow("placeholder captcha, no captcha on the page")
            << 3 << own << defaultCaptchaUrl() << false << QStringList();
        QTest::newRow("mail needs no script")
            << 0 << defaultMailerUrl() << defaultCaptchaUrl() << true << QStringList();
    }
    void placeholderAddressesAreReported()
    {
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(QString, captcha);
        QFETCH(bool, captchaField);
        QFETCH(QStringList, reports);
        FormDocument doc = newDoc();
        FormSettings &s = doc.settings;
        s.setText(Setting::ed_empfaenger, "info@firma.de");
        s.setText(Setting::ed_dankepage, "http://firma.de/danke.html");
        s.setText(Setting::ed_hd_empfaenger, "recipient");
        s.setNumber(Setting::rad_action, method);
        s.setText(Setting::ed_action, action);
        s.setText(Setting::cmb_url_captcha, captcha);
        doc.fields[0][FieldName] = "SenderMail";
        doc.fields[1][FieldName] = "Captcha";
        if (captchaField)
            doc.fields[1][Prototype] = "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">";
        const std::optional<QStringList> page = buildErrorPage(doc, numberedTemplate());
        QCOMPARE(page.has_value(), !reports.isEmpty());
        if (page)
            QCOMPARE(page->mid(13, reports.size() + 1), reports + QStringList{"T13"});
        // The status lines keep to their nine checks.
        QCOMPARE(statusLines(doc).size(), 9);
    }

    void templateFromFileOrBuiltIn()
    {
        QTemporaryDir dir;
        const QStringList builtIn = errorPageTemplate(dir.path());
        QVERIFY(builtIn.size() >= 21);
        // Every insertion point lies inside the list of the template.
        const qsizetype open = builtIn.indexOf("<ul>");
        const qsizetype close = builtIn.indexOf("</ul>");
        QVERIFY(open >= 0 && open < 13 && close > 20);
        writeTextLines(dir.filePath("fehler.dat"), {"eigen"});
        QCOMPARE(errorPageTemplate(dir.path()), QStringList({"eigen"}));
    }

    void exportWritesPageAndStyleSheet()
    {
        QTemporaryDir dir;
        const QString css = dir.filePath("css/form.css");
        QDir().mkpath(dir.filePath("css"));
        QDir().mkpath(dir.filePath("out"));
        writeTextLines(css, {"p {}"});
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        doc.settings.setText(Setting::ed_ext_css_path, css);
        Failure error;
        QVERIFY(exportPageFiles(doc, {"<html>", "</html>"}, dir.filePath("out/seite.html"), &error));
        QFile page(dir.filePath("out/seite.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("<html>\r\n</html>\r\n"));
        QVERIFY(QFileInfo::exists(dir.filePath("out/form.css")));

        QVERIFY(!exportPageFiles(doc, {"x"}, dir.filePath("fehlt/seite.html"), &error));
        QCOMPARE(error.message,
                 QStringLiteral("Datei %1 kann nicht erstellt werden").arg(dir.filePath("fehlt/seite.html")));
    }

    void exportTellsARefusedStyleSheet()
    {
        // A project that names a private file as its style sheet: the page
        // is exported, the file is not published beside it, and the user
        // learns why.
        QTemporaryDir dir;
        const QString secret = dir.filePath("geheim.txt");
        writeTextLines(secret, {"Passwort"});
        QDir().mkpath(dir.filePath("out"));
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::rad_use_css_type, 2);
        doc.settings.setText(Setting::ed_ext_css_path, secret);
        Failure error, problem;
        QVERIFY(exportPageFiles(doc, {"<html>", "</html>"}, dir.filePath("out/seite.html"), &error, &problem));
        QCOMPARE(problem.message, styleSheetRefusedError(secret));
        QVERIFY(error.message.isEmpty());
        QVERIFY(QFileInfo::exists(dir.filePath("out/seite.html")));
        QVERIFY(!QFileInfo::exists(dir.filePath("out/geheim.txt")));
    }
};

QTEST_GUILESS_MAIN(ChecksTest)
#include "tst_checks.moc"
