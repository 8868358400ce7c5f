#include "smallfilesystem.h"
#include "testsupport.h"

#include "base/version.h"
#include "mailer/mailerconfig.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace quorvant;
using namespace quorvant::test;

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run cli(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
        const QString &standardOutput = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!standardOutput.isEmpty())
        p.setStandardOutputFile(standardOutput);
    p.start(QStringLiteral(QUORVANT_CLI), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return Run{-1, {}, "did not finish"};
    }
    return Run{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QString fixtures()
{
    return QStringLiteral(QUORVANT_SOURCE_DIR "/tests/core/fixtures/");
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void newUsesTheHomeFolderLists()
    {
        QTemporaryDir dir;
        const QString home = dir.filePath("home");
        QDir().mkpath(home);
        writeTextLines(home + "/scripts.dat", {"http://mailer.example.net/m.php"});
        writeTextLines(home + "/email_adresses.dat", {"team@example.net"});
        writeTextLines(home + "/css_temp.dat", {"<style>", "p { }", "</style>"});

        const QString out = dir.filePath("a.qvt");
        const Run r = cli({"--home", home, "new", out});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), r.err.constData());
        const IniFile ini = IniFile::parse(fileBytes(out));
        // The recipient comes from the list; the form is sent to the form
        // mailer beside its page, whatever the script list offers.
        QCOMPARE(ini.value("Design", "ed_empfaenger", {}), QStringLiteral("team@example.net"));
        QCOMPARE(ini.value("Design", "ed_action", {}), QStringLiteral("formmailer.php"));
        QCOMPARE(ini.value("Design", "rad_action", {}), QStringLiteral("3"));
        QCOMPARE(ini.value("CSS-Code", "row1", {}), QStringLiteral("p { }"));
        // The installed data files the home folder lacked were copied in.
        QVERIFY(QFileInfo::exists(home + "/fehler.dat"));
        QVERIFY(QFileInfo(home + "/preview").isDir());
        QCOMPARE(readFromBytes(fileBytes(out)).settings.text(Setting::ed_formname), QStringLiteral("Kontakt"));
    }

    void environmentChoosesTheHomeFolder()
    {
        QTemporaryDir dir;
        writeTextLines(dir.filePath("email_adresses.dat"), {"post@example.net"});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUORVANT_HOME", dir.path());
        const Run r = cli({"new", dir.filePath("b.qvt")}, env);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(IniFile::parse(fileBytes(dir.filePath("b.qvt"))).value("Design", "ed_empfaenger", {}),
                 QStringLiteral("post@example.net"));
    }

    // "--home DIR" and "--home=DIR" name the same folder.
    void homeOptionInBothSpellings_data()
    {
        QTest::addColumn<bool>("joined");
        QTest::newRow("--home DIR") << false;
        QTest::newRow("--home=DIR") << true;
    }
    void homeOptionInBothSpellings()
    {
        QFETCH(bool, joined);
        QTemporaryDir dir;
        writeTextLines(dir.filePath("email_adresses.dat"), {"post@example.net"});
        const QStringList home = joined ? QStringList{"--home=" + dir.path()} : QStringList{"--home", dir.path()};
        const Run r = cli(home + QStringList{"new", dir.filePath("c.qvt")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(IniFile::parse(fileBytes(dir.filePath("c.qvt"))).value("Design", "ed_empfaenger", {}),
                 QStringLiteral("post@example.net"));
    }

    void resaveGivesTheSameFile()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", a}).exitCode, 0);
        const QString b = dir.filePath("b.qvt");
        QCOMPARE(cli({"--home", dir.path(), "resave", a, b}).exitCode, 0);
        // Only the menu-colour swatches are derived anew from their texts.
        QCOMPARE(fileBytes(b), fileBytes(a).replace("=clMenu", "=$00CCCCCC"));

        const QString full = dir.filePath("full.qvt");
        QVERIFY(writeProjectFile(full, fullyChangedDocument(), versionText(), nullptr));
        const QString again = dir.filePath("again.qvt");
        QCOMPARE(cli({"--home", dir.path(), "resave", full, again}).exitCode, 0);
        QCOMPARE(fileBytes(again), fileBytes(full));
    }

    void errors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList() << "no command";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        QTest::newRow("new without file") << QStringList{"new"} << "new takes one file name";
        QTest::newRow("home without folder") << QStringList{"--home"} << "--home needs a folder";
        QTest::newRow("missing input") << QStringList{"resave", "/nonexistent/in.qvt", "/tmp/out.qvt"}
                                       << "Datei /nonexistent/in.qvt kann nicht geöffnet werden";
        QTest::newRow("unwritable output") << QStringList{"new", "/nonexistent/dir/out.qvt"}
                                           << "In /nonexistent/dir/out.qvt kann nicht geschrieben werden";
        QTest::newRow("mailer without folder") << QStringList{"mailer", "in.qvt"} << "mailer needs -o FOLDER";
        QTest::newRow("positioned with page")
            << QStringList{"page", "in.qvt", "--positioned"} << "--positioned goes with mailer and export";
        QTest::newRow("table with check")
            << QStringList{"check", "in.qvt", "--table"} << "--table goes with mailer and export";
        QTest::newRow("both layouts") << QStringList{"mailer", "in.qvt", "-o", "web", "--table", "--positioned"}
                                      << "one of --table and --positioned";
        const QString site = "--site";
        QTest::newRow("publish without --to")
            << QStringList{"publish", "in.qvt", site, "https://example.de/"} << "publish needs --to URL";
        QTest::newRow("publish without --site")
            << QStringList{"publish", "in.qvt", "--to", "ftp://u@example.de/kontakt/"} << "publish needs --site URL";
        QTest::newRow("publish with a password in the address")
            << QStringList{"publish", "in.qvt", "--to", "ftp://u:geheim@example.de/", site, "https://example.de/"}
            << "--to: no password in the address; give it with --password-stdin";
        QTest::newRow("publish over http")
            << QStringList{"publish", "in.qvt", "--to", "http://example.de/", site, "https://example.de/"}
            << "--to: not an ftp://";
        QTest::newRow("publish to a site that is no web address")
            << QStringList{"publish", "in.qvt", "--to", "sftp://u@example.de/www/", site, "ftp://example.de/"}
            << "--site: not an http:// or https:// address";
        QTest::newRow("publish a project that is not there") << QStringList{
            "publish",         "/nonexistent/in.qvt", "--to", "sftp://u@example.de/www/", site, "https://example.de/",
            "--password-stdin"} << "Datei /nonexistent/in.qvt kann nicht geöffnet werden";
    }
    void errors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir home;
        const Run r = cli(QStringList{"--home", home.path()} + args);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.contains("geheim"));
    }

    void pageOfFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("presets_m2") << "presets_m2";
        QTest::newRow("everything") << "everything";
    }
    void pageOfFixtures()
    {
        QFETCH(QString, name);
        QTemporaryDir home;
        QDir().mkpath(home.filePath("templates/lists"));
        QFile::copy(fixtures() + "home/templates/lists/Farben.men", home.filePath("templates/lists/Farben.men"));
        const QString qvt = fixtures() + "pages/" + name + ".qvt";
        const QByteArray expected = fileBytes(fixtures() + "pages/" + name + ".html");
        const Run toStdout = cli({"--home", home.path(), "page", qvt});
        QCOMPARE(toStdout.exitCode, 0);
        QCOMPARE(toStdout.out, expected);
        const Run toFile = cli({"--home", home.path(), "page", qvt, "-o", home.filePath("p.html")});
        QCOMPARE(toFile.exitCode, 0);
        QVERIFY(toFile.out.isEmpty());
        QCOMPARE(fileBytes(home.filePath("p.html")), expected);
    }

    void pageOfNewDocument()
    {
        QTemporaryDir dir;
        const QString qvt = dir.filePath("neu.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", qvt}).exitCode, 0);
        // A new form is made for phones, screen readers and every alphabet.
        const QByteArray newFile = fileBytes(qvt);
        QVERIFY(newFile.contains("\r\nchk_accessible=1\r\ncmb_charset=1\r\n"));
        Run r = cli({"--home", dir.path(), "page", qvt});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("<!DOCTYPE html>\r\n<html lang=\"de\">\r\n<head>\r\n"
                                 "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"));
        QVERIFY(r.out.contains("<p class=\"anno\">Mit diesem Formular k\xC3\xB6nnen Sie uns erreichen.</p>\r\n"));
        QVERIFY(r.out.contains("<input type=\"reset\" name=\"next\" value=\"Zur\xC3\xBC"
                               "cksetzen\">\r\n"));
        QVERIFY(r.out.endsWith("</form>\r\n</div>\r\n</main>\r\n</body>\r\n</html>\r\n"));

        // With both options off: the plain Windows-1252 page.
        QByteArray plain = newFile;
        plain.replace("\r\nchk_accessible=1\r\ncmb_charset=1\r\n", "\r\nchk_accessible=0\r\ncmb_charset=0\r\n");
        writeFileAsIs(qvt, plain);
        r = cli({"--home", dir.path(), "page", qvt});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("<html>\r\n<head>\r\n<meta http-equiv=\"Content-Language\" content=\"de\">\r\n"));
        QVERIFY(r.out.contains("<title>Kontakt</title>\r\n<style type=\"text/css\">\r\n"));
        QVERIFY(r.out.contains(
            "</head>\r\n<body >\r\n<div align=\"center\">\r\n<h1 class=\"farbig\">Kontaktformular</h1>\r\n"
            "<p class=\"anno\">Mit diesem Formular k\xF6nnen Sie uns erreichen.</p>\r\n<form name=\"Kontakt\""));
        QVERIFY(r.out.endsWith(
            "\r\n\r\n<table border=\"0px\"  cellpadding=\"3px\"  cellspacing=\"3px\"  width=\"400pt\">\r\n"
            "<tr><td align=\"center\" colspan=\"2\">\r\n"
            "<input type=\"submit\" name=\"next\" value=\"Abschicken\">\r\n"
            "<input type=\"reset\" name=\"next\" value=\"Zur\xFC"
            "cksetzen\">\r\n"
            "</td></tr>\r\n</table>\r\n</form>\r\n</div>\r\n</body>\r\n</html>\r\n"));
    }

    void pageWarningsGoToStandardError()
    {
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setFlag(Setting::rad_fix_sender, false);
        doc.settings.setFlag(Setting::rad_dyn_sender, true);
        doc.fields[0][FieldName] = "Name";
        doc.fields[0][Prototype] = "<input type=\"text\">";
        const QString qvt = dir.filePath("dyn.qvt");
        QVERIFY(writeProjectFile(qvt, doc, versionText(), nullptr));
        const Run r = cli({"--home", dir.path(), "page", qvt});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(QString::fromUtf8(r.err).startsWith("Sie haben ''dynamischer Absender'' gew\u00e4hlt"));
        QVERIFY(r.out.endsWith("</html>\r\n"));
    }

    void positionedPage()
    {
        QTemporaryDir dir;
        const Run r = cli(
            {"--home", dir.path(), "positioned", fixtures() + "pages/presets_m0.qvt", "-o", dir.filePath("pos.html")});
        QCOMPARE(r.exitCode, 0);
        const QByteArray page = fileBytes(dir.filePath("pos.html"));
        QVERIFY(page.startsWith("<html>\r\n"));
        // The rows stand 36 pixels apart, those of the text area and the
        // captcha further; the fields and buttons right of the widest label
        // (the captcha's, as the fonts measure it).
        QVERIFY(page.contains("\r\n <div class=\"kasten\" style=\"position:relative;width:400pt;height:369;\">\r\n"));
        const QRegularExpression field(
            "\r\n  <label class=\"td\" style=\"position:absolute;left:78px;top:10px;\">Vorname"
            "</label><input type=\"text\" name=\"VName\" value=\"\" size=\"20\" MaxLength=\"40\""
            "style=\"position:absolute;left:(\\d+)px;top:10px;width:121;height:21;\">\r\n");
        const QRegularExpressionMatch f = field.match(QString::fromLatin1(page));
        QVERIFY(f.hasMatch());
        QVERIFY(f.captured(1).toInt() > 180);
        QVERIFY(page.contains(
            " <input type=\"submit\" name=\"send\" value=\"Abschicken\" style=\"position:absolute;top:334;left:"
            + f.captured(1).toLatin1() + ";width:120;height:25;\">\r\n"));
        QVERIFY(page.endsWith("</form>\r\n </div>\r\n</div>\r\n</body>\r\n</html>\r\n"));
    }

    void exportParts()
    {
        QTemporaryDir dir;
        const QString qvt = fixtures() + "pages/presets_m0.qvt";
        const Run head = cli({"--home", dir.path(), "export", qvt, "--head"});
        QCOMPARE(head.exitCode, 0);
        QVERIFY(head.out.startsWith("<style type=\"text/css\">\r\nbody {background-color:#FFFFFF;"));
        QVERIFY(head.out.contains("function checkSenderMail(){"));
        const Run body = cli({"--home", dir.path(), "export", qvt, "--body", "-o", dir.filePath("body.html")});
        QCOMPARE(body.exitCode, 0);
        const QByteArray b = fileBytes(dir.filePath("body.html"));
        QVERIFY(b.startsWith("<form name=\"Kontakt\" action=\"Mailto:info@example.com?subject=Formular\" method=POST "
                             "enctype=\"text/plain\" onSubmit=\"return chkFormular()\">\r\n\r\n"
                             "<table cellpadding=\"3\" cellspacing=\"2\">\r\n"));
        // The counted text area's counter comes with the part.
        QVERIFY(
            b.contains("</td></tr>\r\n</table>\r\n\r\n<script language=javaScript><!--\r\n           var Text_max = "));
        QVERIFY(b.endsWith("//--></script>\r\n</form>\r\n"));
        QCOMPARE(cli({"--home", dir.path(), "export", qvt}).exitCode, 2);
        QCOMPARE(cli({"--home", dir.path(), "export", qvt, "--head", "--body"}).exitCode, 2);
    }

    void utf8PagesAreWrittenInUtf8_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("page") << QStringList{"page"};
        QTest::newRow("positioned") << QStringList{"positioned"};
        QTest::newRow("export") << QStringList{"export", "--body"};
    }
    void utf8PagesAreWrittenInUtf8()
    {
        QFETCH(QStringList, command);
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setNumber(Setting::cmb_charset, 1);
        doc.fields[0][FieldName] = "Ort";
        doc.fields[0][LabelText] = QStringLiteral("Straße in 北京");
        doc.fields[0][TypeName] = "Eingabefeld (einzeilig)";
        doc.fields[0][Prototype] = "<input type=\"text\">";
        doc.fields.refreshLastUsedSlot();
        const QString qvt = dir.filePath("utf8.qvt");
        QVERIFY(writeProjectFile(qvt, doc, versionText(), nullptr));
        const QString out = dir.filePath("out.html");
        QStringList args{"--home", dir.path(), command.first(), qvt};
        args << command.mid(1) << "-o" << out;
        QCOMPARE(cli(args).exitCode, 0);
        const QByteArray bytes = fileBytes(out);
        QVERIFY(bytes.contains("Stra\xC3\x9F"
                               "e in \xE5\x8C\x97\xE4\xBA\xAC"));
        QVERIFY(bytes.contains("accept-charset=\"UTF-8\""));
        QCOMPARE(bytes.contains("charset=utf-8\">"), command.first() != QLatin1String("export"));
        // The project file itself stays Windows-1252, with references.
        QVERIFY(fileBytes(qvt).contains("Stra\xDF"
                                        "e in &#21271;&#20140;"));
    }

    void checkReportsAndErrorPage()
    {
        QTemporaryDir dir;
        const QString qvt = dir.filePath("neu.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", qvt}).exitCode, 0);
        const Run r = cli({"--home", dir.path(), "check", qvt, "--error-page", dir.filePath("fehler.html")});
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 9);
        QCOMPARE(lines[0], QStringLiteral("0\tok\tFormname vorhanden"));
        QCOMPARE(lines[1], QStringLiteral("1\terror\tkein eigener Empf\u00e4nger!"));
        // The form mailer beside the page thanks the visitor itself.
        QCOMPARE(lines[2], QStringLiteral("2\tok\tEigene Folgeseite"));
        QCOMPARE(lines[4], QStringLiteral("4\tnone\t- - - - - - - - - - - - - - - - - - - "));
        QCOMPARE(lines[6], QStringLiteral("6\tnone\t"));
        const QByteArray page = fileBytes(dir.filePath("fehler.html"));
        QVERIFY(
            page.contains("<li>Das Formular hat noch keine Felder: Legen Sie sie auf der Seite <b>Formularfelder</b> "
                          "an.<br>\r\n"));
        // After the status lines, the reasons of the error page as text.
        const QStringList reasons = lines.mid(9);
        for (const QString &reason : reasons)
            QVERIFY2(reason.startsWith(QStringLiteral("reason\t")), qPrintable(reason));
        // A new form lacks only what the owner has to give: his address and
        // the fields; its scripts stand beside its page.
        QCOMPARE(reasons,
                 QStringList({QStringLiteral("reason\tEs fehlt die Adresse, an die die Formulardaten gehen: Tragen Sie "
                                             "auf der Seite Einstellungen unter E-Mail-Adresse des Empf\u00e4ngers "
                                             "eine E-Mail-Adresse ein."),
                              QStringLiteral("reason\tDas Formular hat noch keine Felder: Legen Sie sie auf der Seite "
                                             "Formularfelder an.")}));

        // A complete document: no report, no error page, exit 0.
        FormDocument doc = completeDoc();
        const QString good = dir.filePath("gut.qvt");
        QVERIFY(writeProjectFile(good, doc, versionText(), nullptr));
        const Run ok = cli({"--home", dir.path(), "check", good, "--error-page", dir.filePath("f2.html")});
        QCOMPARE(ok.exitCode, 0);
        QVERIFY(!QFileInfo::exists(dir.filePath("f2.html")));
        QCOMPARE(QString::fromUtf8(ok.out).split(u'\n', Qt::SkipEmptyParts).size(), 9);
    }

    // Every status line may be fine while the error page still has reasons
    // (no captcha, a label that runs a script): check says which.
    void checkTellsReasonsTheStatusLinesDoNotShow()
    {
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setText(Setting::ed_dankepage, "http://firma.de/danke.html");
        doc.settings.setText(Setting::ed_action, "https://firma.de/formmailer.php");
        doc.settings.setText(Setting::ed_sender, "web@firma.de");
        doc.fields[0][FieldName] = "SenderMail";
        doc.fields[0][LabelText] = "E-Mail <img src=x onerror=alert(1)>";
        const QString qvt = dir.filePath("fast.qvt");
        QVERIFY(writeProjectFile(qvt, doc, versionText(), nullptr));
        const Run r = cli({"--home", dir.path(), "check", qvt});
        QCOMPARE(r.exitCode, 1);
        const QStringList lines = QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &status : lines.mid(0, 9))
            QVERIFY2(!status.contains(QStringLiteral("\terror\t")), qPrintable(status));
        const QStringList reasons = lines.mid(9);
        QCOMPARE(reasons.size(), 2);
        QCOMPARE(reasons[0],
                 QStringLiteral("reason\tAuf dem Formular fehlt ein Captcha: Der gehostete Formmailer "
                                "verarbeitet nur Formulare mit Captcha. F\u00fcgen Sie auf der Seite "
                                "Formularfelder ein Feld \u201eCaptcha\u201c hinzu."));
        QVERIFY(
            reasons[1].startsWith(QStringLiteral("reason\tTexte, die die Seite ver\u00e4ndern: die Beschriftung des "
                                                 "Feldes \u201eSenderMail\u201c hat ein Attribut wie onclick")));
    }

    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QStringList>("args"); // OUT stands for the file on the full disk
        QTest::addColumn<QString>("message");
        QTest::newRow("resave") << QStringList{"resave", "IN", "OUT"} << "In OUT kann nicht geschrieben werden";
        QTest::newRow("new") << QStringList{"new", "OUT"} << "In OUT kann nicht geschrieben werden";
        QTest::newRow("page -o") << QStringList{"page", "IN", "-o", "OUT"} << "Datei OUT kann nicht erstellt werden";
        QTest::newRow("positioned -o") << QStringList{"positioned", "IN", "-o", "OUT"}
                                       << "Datei OUT kann nicht erstellt werden";
        QTest::newRow("export -o") << QStringList{"export", "IN", "--body", "-o", "OUT"}
                                   << "Datei OUT kann nicht erstellt werden";
        QTest::newRow("check --error-page")
            << QStringList{"check", "IN", "--error-page", "OUT"} << "Datei OUT kann nicht erstellt werden";
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        SmallFileSystem fs;
        QUORVANT_REQUIRE_MOUNTED(fs);
        QTemporaryDir dir;
        const QString in = dir.filePath("in.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", in}).exitCode, 0);
        const QString out = fs.filePath("out.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", out}).exitCode, 0);
        const QByteArray old = fileBytes(out);
        QVERIFY(old.size() > 1000);
        fs.fill();
        args.replaceInStrings(QRegularExpression("^IN$"), in);
        args.replaceInStrings(QRegularExpression("^OUT$"), out);
        const Run r = cli(QStringList{"--home", dir.path()} + args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(QString::fromUtf8(r.err), message.replace("OUT", out) + "\n");
        QCOMPARE(fileBytes(out), old);
    }

    // The folder for the web space: the page sent to the scripts beside it,
    // the same bytes as the page of the project with those addresses.
    void mailerWritesTheFolder()
    {
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setNumber(Setting::rad_action, 0);
        doc.fields[0][FieldName] = "Captcha";
        doc.fields[0][Prototype] = "<input type=\"text\" name=\"sicherheitscode\" size=\"4\">";
        const QString project = dir.filePath("kontakt.qvt");
        QVERIFY(writeProjectFile(project, doc, versionText(), nullptr));
        const Run r = cli({"--home", dir.path(), "mailer", project, "-o", dir.filePath("web")});
        QCOMPARE(r.exitCode, 0);
        // A form sent by mail is told that its page now goes to the mailer.
        QVERIFY2(r.err.contains("form mailer"), r.err.constData());
        for (const char *f : {"kontakt.html", "formmailer.php", "captcha.php", "formmailer-config.php", "LIESMICH.txt",
                              "PHPMailer/PHPMailer.php", "PHPMailer/COPYING"})
            QVERIFY2(QFileInfo(dir.filePath(QStringLiteral("web/") + QLatin1String(f))).size() > 0, f);
        // The owner learns the self-test's address, with the key the
        // configuration holds.
        const QString key
            = configuredSelfTestKey(QString::fromUtf8(fileBytes(dir.filePath("web/formmailer-config.php"))));
        QCOMPARE(key.size(), 32);
        QVERIFY2(r.out.contains(("pruefen.php?schluessel=" + key).toUtf8()), r.out.constData());

        doc.settings.setNumber(Setting::rad_action, 3);
        doc.settings.setText(Setting::ed_action, "formmailer.php");
        doc.settings.setText(Setting::cmb_url_captcha, "captcha.php");
        const QString beside = dir.filePath("beside.qvt");
        QVERIFY(writeProjectFile(beside, doc, versionText(), nullptr));
        const Run page = cli({"--home", dir.path(), "page", beside});
        QCOMPARE(page.exitCode, 0);
        QCOMPARE(fileBytes(dir.filePath("web/kontakt.html")), page.out);
    }

    // The mailer and the code export write the layout the project chose,
    // unless the command line names one, and the mailer says which.
    void layoutOfTheProjectOrTheCommandLine_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("positioned");
        QTest::newRow("table") << 0 << "" << false;
        QTest::newRow("positioned") << 1 << "" << true;
        QTest::newRow("positioned, --table") << 1 << "--table" << false;
        QTest::newRow("table, --positioned") << 0 << "--positioned" << true;
    }
    void layoutOfTheProjectOrTheCommandLine()
    {
        QFETCH(int, stored);
        QFETCH(QString, option);
        QFETCH(bool, positioned);
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setNumber(Setting::cmb_layout, stored);
        doc.fields[0][FieldName] = "Name";
        doc.fields[0][LabelText] = "Ihr Name";
        doc.fields[0][Prototype] = "<input type=\"text\">";
        const QString project = dir.filePath("kontakt.qvt");
        QVERIFY(writeProjectFile(project, doc, versionText(), nullptr));
        const QStringList extra = option.isEmpty() ? QStringList() : QStringList{option};

        const Run mailer = cli(QStringList{"--home", dir.path(), "mailer", project, "-o", dir.filePath("web")} + extra);
        QCOMPARE(mailer.exitCode, 0);
        QCOMPARE(QString::fromUtf8(mailer.out).section(u'\n', 0, 0),
                 QStringLiteral("kontakt.html (%1 layout) and the form mailer written to %2")
                     .arg(QLatin1String(positioned ? "positioned" : "table"), dir.filePath("web")));
        QCOMPARE(fileBytes(dir.filePath("web/kontakt.html")).contains("class=\"kasten\""), positioned);

        const Run body = cli(QStringList{"--home", dir.path(), "export", project, "--body"} + extra);
        QCOMPARE(body.exitCode, 0);
        QVERIFY(body.out.contains("name=\"Name\""));
        QCOMPARE(body.out.contains("class=\"kasten\""), positioned);
        QCOMPARE(body.out.contains("<table"), !positioned);
    }

    // What the mailer export wrote beside the page and what it left for the
    // owner: the thank-you page, and the page of an earlier export.
    void mailerTellsThanksPageAndEarlierPage()
    {
        QTemporaryDir dir;
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        doc.settings.setText(Setting::ed_dankepage, "danke.html");
        const QString first = dir.filePath("formular.qvt");
        QVERIFY(writeProjectFile(first, doc, versionText(), nullptr));
        const Run r = cli({"--home", dir.path(), "mailer", first, "-o", dir.filePath("web")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("danke.html written as the thank-you page\n"), r.out.constData());
        QVERIFY(r.err.isEmpty());

        doc.settings.setText(Setting::ed_dankepage, "/seiten/danke.html");
        const QString second = dir.filePath("kontakt.qvt");
        QVERIFY(writeProjectFile(second, doc, versionText(), nullptr));
        const Run again = cli({"--home", dir.path(), "mailer", second, "-o", dir.filePath("web")});
        QCOMPARE(again.exitCode, 0);
        QVERIFY(!again.out.contains("thank-you page"));
        const QString err = QString::fromUtf8(again.err);
        QVERIFY2(err.contains(QStringLiteral("Die Dankeseite \"/seiten/danke.html\" gehört nicht zum exportierten "
                                             "Ordner")),
                 again.err.constData());
        QVERIFY2(err.contains(QStringLiteral("formular.html of an earlier export is still in the folder; the form is "
                                             "now kontakt.html")),
                 again.err.constData());
        // The command line removes nothing it did not write this time.
        QVERIFY(QFileInfo::exists(dir.filePath("web/formular.html")));
        QVERIFY(QFileInfo::exists(dir.filePath("web/kontakt.html")));
    }

    // Nothing half: an export that cannot be written whole leaves no folder
    // and no staging files behind.
    void mailerOnAFullDiskWritesNothing()
    {
        SmallFileSystem fs; // smaller than PHPMailer alone
        QUORVANT_REQUIRE_MOUNTED(fs);
        QTemporaryDir dir;
        const QString project = dir.filePath("kontakt.qvt");
        FormDocument doc = newDoc();
        doc.settings.setText(Setting::ed_empfaenger, "info@firma.de");
        QVERIFY(writeProjectFile(project, doc, versionText(), nullptr));
        const Run r = cli({"--home", dir.path(), "mailer", project, "-o", fs.filePath("web")});
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY2(r.err.contains("kann nicht erstellt werden"), r.err.constData());
        QCOMPARE(QDir(fs.filePath(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    void onlyRegularFilesAreWritten_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("args"); // OUT stands for the special file
        for (const char *node : {"pipe", "device", "link to device"}) {
            QTest::addRow("%s: page -o", node) << node << QStringList{"page", "IN", "-o", "OUT"};
            QTest::addRow("%s: resave", node) << node << QStringList{"resave", "IN", "OUT"};
            QTest::addRow("%s: new", node) << node << QStringList{"new", "OUT"};
            QTest::addRow("%s: read as project", node) << node << QStringList{"page", "OUT"};
        }
    }
    void onlyRegularFilesAreWritten()
    {
        QFETCH(QString, node);
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString in = dir.filePath("in.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", in}).exitCode, 0);
        const QString out = dir.filePath("out");
        const QString special = node.startsWith("link") ? dir.filePath("null") : out;
        if (node == "pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(special).constData(), 0600), 0);
        } else if (mknod(QFile::encodeName(special).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            QSKIP("creating a device node needs root");
        }
        if (special != out)
            QVERIFY(QFile::link(special, out));
        struct stat before
        {};
        QCOMPARE(lstat(QFile::encodeName(out).constData(), &before), 0);
        args.replaceInStrings(QRegularExpression("^IN$"), in);
        args.replaceInStrings(QRegularExpression("^OUT$"), out);
        const Run r = cli(QStringList{"--home", dir.path()} + args);
        QCOMPARE(r.exitCode, 2);
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(r.out.isEmpty());
        struct stat after
        {};
        QCOMPARE(lstat(QFile::encodeName(out).constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }

    void standardOutputThatCannotBeWritten()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        QTemporaryDir dir;
        const QString in = dir.filePath("in.qvt");
        QCOMPARE(cli({"--home", dir.path(), "new", in}).exitCode, 0);
        for (const QStringList &args : {QStringList{"page", in}, QStringList{"check", in}}) {
            const Run r
                = cli(QStringList{"--home", dir.path()} + args, QProcessEnvironment::systemEnvironment(), "/dev/full");
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(QString::fromUtf8(r.err),
                     QStringLiteral("In die Standardausgabe kann nicht geschrieben werden\n"));
        }
    }

    void byteOrderMarkLosesNothing()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath("voll.qvt");
        QVERIFY(writeProjectFile(full, fullyChangedDocument(), versionText(), nullptr));
        const QString marked = dir.filePath("bom.qvt");
        writeFileAsIs(marked, "\xEF\xBB\xBF" + fileBytes(full));
        const QString again = dir.filePath("again.qvt");
        const Run r = cli({"--home", dir.path(), "resave", marked, again});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(fileBytes(again), fileBytes(full));
    }

    void fileThatIsNoProjectIsRefused()
    {
        QTemporaryDir dir;
        const QString junk = dir.filePath("bild.qvt");
        writeFileAsIs(junk, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20));
        for (const QStringList &args : {QStringList{"page", junk}, QStringList{"resave", junk, dir.filePath("o.qvt")},
                                        QStringList{"check", junk}}) {
            const Run r = cli(QStringList{"--home", dir.path()} + args);
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("Datei %1 ist keine Formulardatei\n").arg(junk));
            QVERIFY(r.out.isEmpty());
        }
        QVERIFY(!QFileInfo::exists(dir.filePath("o.qvt")));
    }

    void programFolderProblemsAreTold()
    {
        QTemporaryDir dir;
        const QString qvt = dir.filePath("p.qvt");
        QCOMPARE(cli({"--home", dir.filePath("home"), "new", qvt}).exitCode, 0);

        // A program folder that cannot be created: the page comes from the
        // built-in templates, and standard error says why.
        writeFileAsIs(dir.filePath("datei"), "x");
        const QString impossible = dir.filePath("datei/home");
        for (const char *command : {"page", "positioned", "check"}) {
            const Run r = cli({"--home", impossible, QString::fromLatin1(command), qvt});
            QVERIFY(r.exitCode == 0 || r.exitCode == 1);
            QVERIFY2(QString::fromUtf8(r.err).startsWith(
                         QStringLiteral("Ordner %1 kann nicht angelegt werden\n").arg(impossible)),
                     r.err.constData());
        }
        const Run e = cli({"--home", impossible, "export", qvt, "--head"});
        QCOMPARE(e.exitCode, 0);
        QVERIFY(e.out.startsWith("<meta name=\"viewport\""));
        QVERIFY(e.out.contains("\r\n<style"));
        QVERIFY(!e.err.isEmpty());

        // Binary junk in the address lists: told, and no junk in a new
        // document.
        const QString junkHome = dir.filePath("junk");
        QDir().mkpath(junkHome);
        writeFileAsIs(junkHome + "/email_adresses.dat",
                      QByteArray("\x7F"
                                 "ELF\x02\x01\0\0\x03\0\x3E\0",
                                 12));
        const Run r = cli({"--home", junkHome, "new", dir.filePath("neu.qvt")});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(
            QString::fromUtf8(r.err),
            QStringLiteral("Datei %1/email_adresses.dat ist keine Textdatei und wird nicht gelesen\n").arg(junkHome));
        QCOMPARE(IniFile::parse(fileBytes(dir.filePath("neu.qvt"))).value("Design", "ed_empfaenger", {}), QString());
    }

    void versionAndHelp()
    {
        const Run v = cli({"--version"});
        QCOMPARE(v.exitCode, 0);
        QCOMPARE(v.out, QByteArray("quorvant-cli " + versionText().toLatin1() + "\n"));
        const Run h = cli({"--help"});
        QCOMPARE(h.exitCode, 0);
        QVERIFY(h.out.contains("resave IN.qvt OUT.qvt"));
    }
};

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
