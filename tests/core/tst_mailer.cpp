// The self-hosted form mailer: the configuration written from a project,
// the page beside it and the export of the folder.
#include "testsupport.h"

#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldtype.h"
#include "editing/settingrules.h"
#include "generator/pageassembly.h"
#include "mailer/mailerconfig.h"
#include "mailer/mailerexport.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvant;
using namespace quorvant::test;

namespace {

// Overwrites the name, label, type name, prototype and numeric type code of the row at `slot`.
// Every other column of that row keeps its value, so callers set flags such as MaxLength or
// Required afterwards, and a row reused by a later call keeps its earlier extras.
void setField(FormDocument &doc, int slot, FieldType type, const QString &name, const QString &label = QString())
{
    FieldRow &row = doc.fields[slot];
    row[FieldName] = name;
    row[LabelText] = label;
    row[TypeName] = fieldTypeName(type);
    row[Prototype] = fieldTypePrototype(type);
    row[TypeCode] = QString::number(int(type));
}

// Builds the common test form. It has a recipient, a subject, the thank-you page "danke.html", the
// default mailer and captcha addresses and the HostedPhp method. Slots 0 to 3 hold a required
// first-name field limited to 40, an e-mail field, a text area limited to 400 with a counter, and
// a captcha. Flags use the string "-1" for true. Slot 0's label carries markup, which the
// configuration test expects to come back as plain "Vorname".
FormDocument mailerDoc()
{
    FormDocument doc = newDoc();
    FormSettings &s = doc.settings;
    s.setText(Setting::ed_empfaenger, QStringLiteral("info@tischlerei-holz.de"));
    s.setText(Setting::ed_betreff, QStringLiteral("Anfrage"));
    s.setText(Setting::ed_dankepage, QStringLiteral("danke.html"));
    s.setText(Setting::ed_action, defaultMailerUrl());
    s.setText(Setting::cmb_url_captcha, defaultCaptchaUrl());
    s.setNumber(Setting::rad_action, int(ProcessingMethod::HostedPhp));
    setField(doc, 0, FieldType::TextInput, QStringLiteral("Vorname"), QStringLiteral("<b>Vorname</b>"));
    doc.fields[0][MaxLength] = QStringLiteral("40");
    doc.fields[0][Required] = QStringLiteral("-1");
    setField(doc, 1, FieldType::TextInput, QStringLiteral("SenderMail"), QStringLiteral("E-Mail"));
    doc.fields[1][IsEmail] = QStringLiteral("-1");
    setField(doc, 2, FieldType::TextArea, QStringLiteral("Text"), QStringLiteral("Ihre Nachricht"));
    doc.fields[2][MaxLength] = QStringLiteral("400");
    doc.fields[2][CountChars] = QStringLiteral("-1");
    setField(doc, 3, FieldType::Captcha, QStringLiteral("Captcha"), QStringLiteral("Code"));
    return doc;
}

// The context keeps only a pointer to `doc`, so the document must outlive it. configAsPhpReadsIt
// passes the lists folder with a trailing slash. Other tests leave it empty because their fields
// name no list file.
GenerationContext contextOf(FormDocument &doc, const QString &listsFolder = QString())
{
    GenerationContext ctx;
    ctx.doc = &doc;
    ctx.versionText = QStringLiteral("1.0.0");
    ctx.listsFolder = listsFolder;
    return ctx;
}

// The configuration as PHP reads it, through JSON.
QJsonObject phpReads(const QString &config)
{
    // A missing php binary aborts the whole test run through qFatal instead of skipping single
    // tests. Every configuration check depends on PHP's own reading of the file.
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty())
        qFatal("php-cli is needed (scripts/setup-debian.sh installs it)");
    // The temporary folder and the file in it are removed when this function returns, which is
    // after PHP has finished with them.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formmailer-config.php"));
    writeFileAsIs(path, config.toUtf8());
    QProcess p;
    // The file is loaded with require, so it must return its array. PHP prints that array as JSON
    // for Qt to parse. The path is passed as the script's first argument rather than spliced into
    // the code.
    p.start(php, {QStringLiteral("-r"), QStringLiteral("echo json_encode(require $argv[1]);"), path});
    // The exit status is not checked. A timeout after 30 seconds or a PHP error shows up only as
    // output that does not parse as a JSON object.
    p.waitForFinished(30000);
    const QByteArray out = p.readAllStandardOutput();
    const QJsonDocument json = QJsonDocument::fromJson(out);
    // On any unreadable output both streams are printed for diagnosis, and an empty object is
    // returned. The tests that call QVERIFY2 on isEmpty report that as a failed read.
    if (!json.isObject())
        qWarning("php printed: %s %s", out.constData(), p.readAllStandardError().constData());
    return json.object();
}

// A PHPMailer source folder with the three files and the licence.
PhpMailerSource fakePhpMailer(const QString &folder)
{
    QDir().mkpath(folder);
    for (const char *f : {"PHPMailer.php", "SMTP.php", "Exception.php"})
        writeFileAsIs(QDir(folder).filePath(QLatin1String(f)), QByteArray("<?php // ") + f + '\n');
    writeFileAsIs(QDir(folder).filePath(QStringLiteral("copyright")), "Files: *\nLicense: LGPL-2.1+\n");
    writeFileAsIs(QDir(folder).filePath(QStringLiteral("LGPL-2.1")), "GNU LESSER GENERAL PUBLIC LICENSE\n");
    return {folder, QDir(folder).filePath(QStringLiteral("copyright")),
            QDir(folder).filePath(QStringLiteral("LGPL-2.1"))};
}

// An export into the folder `folder` of `dir` with PHPMailer's stand-ins.
MailerExportRequest requestInto(const QTemporaryDir &dir, const QString &folder,
                                const QString &pageFileName = QStringLiteral("kontakt.html"))
{
    // Neither the target folder nor its parents are created here, so the export must create them.
    // The PHPMailer files go to a "phpmailer" sibling inside the same temporary folder, which
    // thanksPage relies on when it lists that folder.
    MailerExportRequest request;
    request.folder = dir.filePath(folder);
    request.pageFileName = pageFileName;
    request.phpMailer = fakePhpMailer(dir.filePath(QStringLiteral("phpmailer")));
    return request;
}

// Recursively lists the files under `folder` as paths relative to it, with '/' between parts.
// Hidden files such as .htaccess are included. Folders appear only through the files they hold, so
// an empty folder leaves no trace. The result is sorted so it can be compared with a sorted
// expected list.
QStringList filesUnder(const QString &folder)
{
    QStringList out;
    QDir dir(folder);
    for (const QString &f : dir.entryList(QDir::Files | QDir::Hidden))
        out << f;
    for (const QString &d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        for (const QString &f : filesUnder(dir.filePath(d)))
            out << d + u'/' + f;
    out.sort();
    return out;
}

} // namespace

// Qt Test runs each private slot as a test case. A slot whose name ends in _data feeds rows to the
// slot of the same name, which reads them with QFETCH and QTEST.
class TestMailer : public QObject
{
    Q_OBJECT

private slots:
    // The rows pin down the placeholder rule. Empty and blank text counts as a placeholder. So do
    // hosts at example.com, example.org and example.net or any subdomain of them, with or without
    // a scheme and in any letter case. A host that only ends in the same letters, such as
    // "myexample.com", does not count. Neither do the relative self-hosted script names.
    void placeholderAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("placeholder");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("blanks") << QStringLiteral("   ") << true;
        QTest::newRow("default mailer") << defaultMailerUrl() << true;
        QTest::newRow("default captcha") << defaultCaptchaUrl() << true;
        QTest::newRow("other example domain") << QStringLiteral("https://example.org/mail.php") << true;
        QTest::newRow("sub-domain") << QStringLiteral("http://forms.example.net/x") << true;
        QTest::newRow("without scheme") << QStringLiteral("www.example.com/formmailer.php") << true;
        QTest::newRow("capitals") << QStringLiteral("HTTP://WWW.EXAMPLE.COM/") << true;
        QTest::newRow("own site") << QStringLiteral("https://www.tischlerei-holz.de/formmailer.php") << false;
        QTest::newRow("look-alike") << QStringLiteral("https://myexample.com/formmailer.php") << false;
        QTest::newRow("relative script") << selfHostedMailerScript() << false;
        QTest::newRow("relative captcha") << selfHostedCaptchaScript() << false;
    }
    void placeholderAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, placeholder);
        QCOMPARE(isPlaceholderAddress(address), placeholder);
    }

    // The page beside the mailer is sent to it; what the user entered stays.
    void selfHostedDocument_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("captcha");
        QTest::addColumn<int>("expectedMethod");
        QTest::addColumn<QString>("expectedAction");
        QTest::addColumn<QString>("expectedCaptcha");
        const QString own = QStringLiteral("https://www.tischlerei-holz.de/cgi-bin/mail.php");
        const QString ownCaptcha = QStringLiteral("https://www.tischlerei-holz.de/bild.php");
        QTest::newRow("hosted, placeholders") << 2 << defaultMailerUrl() << defaultCaptchaUrl() << 2
                                              << selfHostedMailerScript() << selfHostedCaptchaScript();
        QTest::newRow("self-hosted, empty")
            << 3 << QString() << QString() << 3 << selfHostedMailerScript() << selfHostedCaptchaScript();
        QTest::newRow("own addresses stay") << 3 << own << ownCaptcha << 3 << own << ownCaptcha;
        QTest::newRow("own script, placeholder captcha")
            << 2 << own << defaultCaptchaUrl() << 2 << own << selfHostedCaptchaScript();
        QTest::newRow("mail switches") << 0 << defaultMailerUrl() << ownCaptcha << 3 << selfHostedMailerScript()
                                       << ownCaptcha;
        QTest::newRow("own CGI switches")
            << 1 << own << defaultCaptchaUrl() << 3 << selfHostedMailerScript() << selfHostedCaptchaScript();
    }
    // Each row starts from mailerDoc and overwrites only the method, the action address and the
    // captcha address.
    void selfHostedDocument()
    {
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(QString, captcha);
        FormDocument doc = mailerDoc();
        doc.settings.setNumber(Setting::rad_action, method);
        doc.settings.setText(Setting::ed_action, action);
        doc.settings.setText(Setting::cmb_url_captcha, captcha);
        const FormDocument out = selfHostedMailerDocument(doc);
        QTEST(out.settings.number(Setting::rad_action), "expectedMethod");
        QTEST(out.settings.text(Setting::ed_action), "expectedAction");
        QTEST(out.settings.text(Setting::cmb_url_captcha), "expectedCaptcha");
        // Only settings may change: the field table must come out equal to the input.
        QVERIFY(out.fields == doc.fields);
        const bool same = out.settings == doc.settings;
        // needsSelfHostedSettings must be true exactly when the conversion changed a setting. The
        // "own addresses stay" row is the case where it is false.
        QCOMPARE(needsSelfHostedSettings(doc), !same);
        // The conversion is idempotent: its output needs no further change.
        QVERIFY(!needsSelfHostedSettings(out));
    }

    // Round-trips a rich form through the configuration writer and PHP. The expected values show
    // what the writer turns each setting and field kind into.
    void configAsPhpReadsIt()
    {
        // List fields whose Options name a file read their choices from this folder.
        QTemporaryDir lists;
        // The list file has CRLF line ends, numeric character references and a raw non-ASCII byte.
        // The writer must turn its three lines into exactly the three choices compared near the
        // end of this test.
        writeFileAsIs(lists.filePath(QStringLiteral("holz.men")),
                      "Eiche\r\nBuche\r\n&#321;\xF3"
                      "d&#378;\r\n");
        FormDocument doc = mailerDoc();
        FormSettings &s = doc.settings;
        s.setText(Setting::ed_empfaenger2, QStringLiteral("werkstatt@tischlerei-holz.de"));
        // Quotes, a backslash and PHP open and close tags in the subject must come back from PHP
        // unchanged, as the later comparison with s.text shows.
        s.setText(Setting::ed_betreff, QStringLiteral("Anfrage über \"Möbel\" & 'Türen' \\ ?> <?php"));
        s.setFlag(Setting::rad_fix_sender, true);
        s.setText(Setting::ed_sender, QStringLiteral("formular@tischlerei-holz.de"));
        s.setFlag(Setting::chk_copyto_sender, true);
        // Mail format 1 is expected to appear as "html", and charset 1 as page_charset "UTF-8".
        s.setNumber(Setting::rad_mail_format, 1);
        s.setNumber(Setting::cmb_charset, 1);
        // The label's entity references must be decoded and its <br> turned into a space. The
        // expected label is "Rückruf erwünscht".
        setField(doc, 4, FieldType::Checkbox, QStringLiteral("Rueckruf"),
                 QStringLiteral("R&uuml;ckruf<br>erw&#252;nscht"));
        doc.fields[4][DefaultValue] = QStringLiteral("Ja &amp; gern");
        setField(doc, 5, FieldType::Radio, QStringLiteral("Anrede"));
        // Options are split at '#'. The empty piece between "##" is kept as an empty choice rather
        // than dropped.
        doc.fields[5][Options] = QStringLiteral("Herr#Frau##Divers");
        doc.fields[5][Required] = QStringLiteral("-1");
        setField(doc, 6, FieldType::List, QStringLiteral("Holz"), QStringLiteral("Holzart"));
        // Here Options names the file in the lists folder, and MultiSelect is expected as
        // "multiple": true.
        doc.fields[6][Options] = QStringLiteral("holz.men");
        doc.fields[6][MultiSelect] = QStringLiteral("-1");
        setField(doc, 7, FieldType::Dropdown, QStringLiteral("Ort"), QStringLiteral("Ort"));
        doc.fields[7][Options] = QStringLiteral("Berlin#Köln");
        // The free-text field is expected nowhere in the fields list below, because it sends no
        // value.
        setField(doc, 8, FieldType::FreeText, QStringLiteral("Hinweis"), QStringLiteral("Nur Text"));
        // The attachment field is kept out of the fields list too. Its name is reported under
        // attachments.field without the trailing "[]".
        setField(doc, 9, FieldType::Attachment, QStringLiteral("upload[]"), QStringLiteral("Anhang"));
        // With no label given, the password field's label is expected to fall back to its name
        // "Kennwort".
        setField(doc, 10, FieldType::Password, QStringLiteral("Kennwort"), QString());
        // A field behind a free slot is not on the page, nor in the mailer.
        setField(doc, 12, FieldType::TextInput, QStringLiteral("Versteckt"));

        // The page name contains an apostrophe, which must survive the configuration's quoting.
        const QJsonObject c
            = phpReads(formMailerConfig(contextOf(doc, lists.path() + u'/'), QStringLiteral("it's.html")));
        QVERIFY2(!c.isEmpty(), "PHP reads the configuration");
        QCOMPARE(c[QStringLiteral("page")].toString(), QStringLiteral("it's.html"));
        QCOMPARE(
            c[QStringLiteral("recipients")].toArray(),
            QJsonArray({QStringLiteral("info@tischlerei-holz.de"), QStringLiteral("werkstatt@tischlerei-holz.de")}));
        QCOMPARE(c[QStringLiteral("subject")].toString(), s.text(Setting::ed_betreff));
        QCOMPARE(c[QStringLiteral("thanks_url")].toString(), QStringLiteral("danke.html"));
        QCOMPARE(c[QStringLiteral("sender")].toString(), QStringLiteral("formular@tischlerei-holz.de"));
        // sender_field names the field flagged IsEmail, here slot 1.
        QCOMPARE(c[QStringLiteral("sender_field")].toString(), QStringLiteral("SenderMail"));
        QCOMPARE(c[QStringLiteral("copy_to_visitor")].toBool(), true);
        QCOMPARE(c[QStringLiteral("mail_format")].toString(), QStringLiteral("html"));
        QCOMPARE(c[QStringLiteral("page_charset")].toString(), QStringLiteral("UTF-8"));
        // captcha is true because slot 3 is a captcha field, yet that field itself is not in the
        // fields list.
        QCOMPARE(c[QStringLiteral("captcha")].toBool(), true);
        QCOMPARE(c[QStringLiteral("attachments")].toObject()[QStringLiteral("field")].toString(),
                 QStringLiteral("upload"));
        // The rate limit of 5 and the "mail" transport are not set by this test, so they come from
        // the writer.
        QCOMPARE(c[QStringLiteral("rate_limit")].toObject()[QStringLiteral("max")].toInt(), 5);
        QCOMPARE(c[QStringLiteral("transport")].toString(), QStringLiteral("mail"));

        // Fields keep slot order but skip the captcha, free-text and attachment slots. Config
        // index 3 is therefore slot 4, "Rueckruf", and index 7 is slot 10.
        const QJsonArray fields = c[QStringLiteral("fields")].toArray();
        QStringList names;
        for (const QJsonValue &f : fields)
            names << f.toObject()[QStringLiteral("name")].toString();
        QCOMPARE(names,
                 QStringList({QStringLiteral("Vorname"), QStringLiteral("SenderMail"), QStringLiteral("Text"),
                              QStringLiteral("Rueckruf"), QStringLiteral("Anrede"), QStringLiteral("Holz"),
                              QStringLiteral("Ort"), QStringLiteral("Kennwort")}));
        // Indexes into the configuration's fields list, not into the document's slots.
        auto field = [&](int i) { return fields[i].toObject(); };
        // The markup in slot 0's label is stripped for the mail.
        QCOMPARE(field(0)[QStringLiteral("label")].toString(), QStringLiteral("Vorname"));
        QCOMPARE(field(0)[QStringLiteral("required")].toBool(), true);
        QCOMPARE(field(0)[QStringLiteral("max_length")].toInt(), 40);
        QCOMPARE(field(1)[QStringLiteral("email")].toBool(), true);
        QCOMPARE(field(2)[QStringLiteral("type")].toString(), QStringLiteral("textarea"));
        QCOMPARE(field(2)[QStringLiteral("max_length")].toInt(), 400);
        QCOMPARE(field(3)[QStringLiteral("label")].toString(), QStringLiteral("Rückruf erwünscht"));
        // The page sends the check box value as written (the attribute is escaped).
        QCOMPARE(field(3)[QStringLiteral("value")].toString(), QStringLiteral("Ja &amp; gern"));
        // The mail names a ticked box by its value as the page shows it.
        QCOMPARE(field(3)[QStringLiteral("caption")].toString(), QStringLiteral("Ja & gern"));
        QCOMPARE(field(4)[QStringLiteral("choices")].toArray(),
                 QJsonArray({QStringLiteral("Herr"), QStringLiteral("Frau"), QString(), QStringLiteral("Divers")}));
        QCOMPARE(field(5)[QStringLiteral("choices")].toArray(),
                 QJsonArray({QStringLiteral("Eiche"), QStringLiteral("Buche"), QStringLiteral("Łódź")}));
        QCOMPARE(field(5)[QStringLiteral("multiple")].toBool(), true);
        QCOMPARE(field(6)[QStringLiteral("choices")].toArray(),
                 QJsonArray({QStringLiteral("Berlin"), QStringLiteral("Köln")}));
        QCOMPARE(field(7)[QStringLiteral("label")].toString(), QStringLiteral("Kennwort"));
    }

    // The mailer holds a field to the length the page holds it to, and to
    // none where the page sets none.
    void maxLengthOnlyWhereThePageSetsIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<int>("configured");
        QTest::newRow("text input") << int(FieldType::TextInput) << false << 40;
        QTest::newRow("counted text area") << int(FieldType::TextArea) << true << 40;
        QTest::newRow("text area without counter") << int(FieldType::TextArea) << false << 0;
        QTest::newRow("password") << int(FieldType::Password) << false << 0;
    }
    // Slot 0 is retyped and given a limit of 40. The counter flag differs per row.
    void maxLengthOnlyWhereThePageSetsIt()
    {
        QFETCH(int, type);
        QFETCH(bool, counted);
        FormDocument doc = mailerDoc();
        setField(doc, 0, FieldType(type), QStringLiteral("Feld"), QStringLiteral("Feld"));
        doc.fields[0][MaxLength] = QStringLiteral("40");
        doc.fields[0][CountChars] = counted ? QStringLiteral("-1") : QStringLiteral("0");
        // No lists folder is needed because no list field is involved.
        const QJsonObject c = phpReads(formMailerConfig(contextOf(doc)));
        const QJsonObject field = c[QStringLiteral("fields")].toArray()[0].toObject();
        QCOMPARE(field[QStringLiteral("name")].toString(), QStringLiteral("Feld"));
        QTEST(field[QStringLiteral("max_length")].toInt(), "configured");
        GenerationContext ctx = contextOf(doc);
        const QString page = assemblePage(ctx).lines.join(u'\n');
        // The page enforces the limit through a maxlength attribute in either letter case, or
        // through the counter script's "Feld_max" variable. The configuration must carry 40
        // exactly when one of these is present, and no limit when none is.
        QCOMPARE(page.contains(QStringLiteral("MaxLength=\"40\"")) || page.contains(QStringLiteral("maxlength=\"40\""))
                     || page.contains(QStringLiteral("var Feld_max = 40;")),
                 field[QStringLiteral("max_length")].toInt() == 40);
    }

    // Texts of a project someone sent are data in the configuration, never
    // code: whatever they hold, PHP reads them back as they were.
    void configTextsCannotBreakOut_data()
    {
        // The rows cover a closing quote, a backslash before a quote, a trailing backslash, a PHP
        // close tag, mixed line breaks and an embedded NUL character.
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << QStringLiteral("x'; system('id'); $a='");
        QTest::newRow("backslash before quote") << QStringLiteral("x\\'; echo 1; //");
        QTest::newRow("trailing backslash") << QStringLiteral("x\\");
        QTest::newRow("end of PHP") << QStringLiteral("?><?php echo 'pwned'; ?>");
        QTest::newRow("line break") << QStringLiteral("a\n// b\r\nsystem('id');");
        QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    }
    // The same text goes into the subject, the form name, and slot 0's label and name. Each must
    // appear in the written file only as string data.
    void configTextsCannotBreakOut()
    {
        QFETCH(QString, text);
        FormDocument doc = mailerDoc();
        doc.settings.setText(Setting::ed_betreff, text);
        doc.settings.setText(Setting::ed_formname, text);
        doc.fields[0][LabelText] = text;
        doc.fields[0][FieldName] = text;
        const QJsonObject c = phpReads(formMailerConfig(contextOf(doc)));
        QVERIFY2(!c.isEmpty(), "PHP reads the configuration");
        // The subject comes back trimmed of surrounding whitespace. The field name must come back
        // exactly, including the NUL.
        QCOMPARE(c[QStringLiteral("subject")].toString(), text.trimmed());
        QCOMPARE(c[QStringLiteral("fields")].toArray()[0].toObject()[QStringLiteral("name")].toString(), text);
    }

    // A thank-you address equal to makerHomeUrl() is written as an empty thanks_url, so the
    // mailer's built-in page is used.
    void placeholderThanksPageIsLeftToTheMailer()
    {
        FormDocument doc = mailerDoc();
        doc.settings.setText(Setting::ed_dankepage, makerHomeUrl());
        QCOMPARE(phpReads(formMailerConfig(contextOf(doc)))[QStringLiteral("thanks_url")].toString(), QString());
    }

    // A fixed sender at an example domain is no sender: the mail comes
    // from the recipient's address.
    void placeholderSenderIsNone_data()
    {
        // An address at example.com, example.org or any subdomain of them gives an empty sender. A
        // domain that only ends in those letters is kept.
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("configured");
        QTest::newRow("own") << QStringLiteral("formular@tischlerei-holz.de")
                             << QStringLiteral("formular@tischlerei-holz.de");
        QTest::newRow("example") << QStringLiteral("formular@example.com") << QString();
        QTest::newRow("example sub-domain") << QStringLiteral("post@mail.example.org") << QString();
        QTest::newRow("looks like example")
            << QStringLiteral("post@myexample.com") << QStringLiteral("post@myexample.com");
    }
    // The fixed-sender flag is switched on so that ed_sender is used at all.
    void placeholderSenderIsNone()
    {
        QFETCH(QString, sender);
        FormDocument doc = mailerDoc();
        doc.settings.setFlag(Setting::rad_fix_sender, true);
        doc.settings.setText(Setting::ed_sender, sender);
        QTEST(phpReads(formMailerConfig(contextOf(doc)))[QStringLiteral("sender")].toString(), "configured");
    }

    // Exports into "web/kontakt", a folder two levels deep that does not exist yet. The page name
    // comes from the project path, so "/home/u/kontakt.qvt" becomes "kontakt.html".
    void exportWritesTheWholeFolder()
    {
        QTemporaryDir dir;
        FormDocument doc = mailerDoc();
        MailerExportRequest request = requestInto(dir, QStringLiteral("web/kontakt"),
                                                  mailerPageFileName(QStringLiteral("/home/u/kontakt.qvt")));
        MailerExportReport report;
        Failure failure;
        // The failure message is shown only if the export reports failure.
        QVERIFY2(exportFormMailer(contextOf(doc), request, &report, &failure), qPrintable(failure.message));
        // With the thank-you page "danke.html" the form names, which the
        // folder does not hold yet.
        QStringList expected = mailerExportFiles(QStringLiteral("kontakt.html")) << QStringLiteral("danke.html");
        expected.sort();
        // report.written is sorted on a copy, so its order does not matter.
        QStringList written = report.written;
        written.sort();
        QCOMPARE(written, expected);
        QCOMPARE(report.thanksPageWritten, QStringLiteral("danke.html"));
        // No style sheet is reported for this form.
        QVERIFY(!report.styleSheet);
        // The folder holds exactly the reported files, so nothing unlisted is written.
        QCOMPARE(filesUnder(request.folder), expected);
        QVERIFY(expected.contains(QStringLiteral("formmailer.php")));
        QVERIFY(expected.contains(QStringLiteral("captcha.php")));
        // The web server reads the folder; no staging folder is left.
        QVERIFY(QFileInfo(request.folder).permissions().testFlag(QFile::ReadOther));
        // The parent "web" must hold only the target folder after the export.
        QCOMPARE(
            QDir(dir.filePath(QStringLiteral("web"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("kontakt")});

        // The page is sent to the scripts beside it; the document is unchanged.
        const QString page
            = QString::fromLatin1(fileBytes(QDir(request.folder).filePath(QStringLiteral("kontakt.html"))));
        QVERIFY(page.contains(QStringLiteral("action=\"formmailer.php\"")));
        QVERIFY(page.contains(QStringLiteral("src=\"captcha.php\"")));
        QVERIFY(!page.contains(QStringLiteral("example.com")));
        // The page was rewritten to the self-hosted scripts while the caller's document still
        // holds the default mailer address. The export therefore works on a converted copy.
        QCOMPARE(doc.settings.text(Setting::ed_action), defaultMailerUrl());
        QCOMPARE(fileBytes(QDir(request.folder).filePath(QStringLiteral("PHPMailer/SMTP.php"))),
                 QByteArray("<?php // SMTP.php\n"));
        // The licence file of the PHPMailer source is copied as PHPMailer/COPYING.
        QVERIFY(fileBytes(QDir(request.folder).filePath(QStringLiteral("PHPMailer/COPYING"))).startsWith("GNU LESSER"));
        // The readme names the exported page.
        QVERIFY(fileBytes(QDir(request.folder).filePath(QStringLiteral("LIESMICH.txt"))).contains("kontakt.html"));
        // The written configuration must parse as a PHP array.
        QVERIFY(!phpReads(QString::fromUtf8(
                              fileBytes(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php")))))
                     .isEmpty());

        // A second export replaces the files of the first.
        doc.settings.setText(Setting::ed_betreff, QStringLiteral("Zweite Anfrage"));
        // The report and failure pointers are optional.
        QVERIFY(exportFormMailer(contextOf(doc), request));
        QVERIFY(fileBytes(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php")))
                    .contains("Zweite Anfrage"));
        // Re-exporting into the filled folder leaves the same file set, with nothing extra and
        // nothing missing.
        QCOMPARE(filesUnder(request.folder), expected);
    }

    // The page the export writes names no recipient, whatever way the form
    // was sent before: the mailer takes them from its configuration. Its
    // file input offers and states what that configuration takes.
    void exportedPageStatesLimitsAndNoRecipient_data()
    {
        // Each row gives the form's earlier processing method and action, whether the page is
        // positioned or a table, the accessible flag, and the charset (1 for UTF-8, 0 for
        // Windows-1252).
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("positioned");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<int>("charset");
        QTest::newRow("maker's mailer, table")
            << int(ProcessingMethod::HostedPhp) << defaultMailerUrl() << false << false << 0;
        QTest::newRow("maker's mailer, positioned")
            << int(ProcessingMethod::HostedPhp) << defaultMailerUrl() << true << false << 0;
        QTest::newRow("mail, accessible table, UTF-8")
            << int(ProcessingMethod::Mail) << QString() << false << true << 1;
        QTest::newRow("own cgi, accessible positioned, UTF-8")
            << int(ProcessingMethod::OwnCgi) << QStringLiteral("https://www.tischlerei-holz.de/cgi-bin/mail.pl") << true
            << true << 1;
        QTest::newRow("self-hosted, table, Windows-1252")
            << int(ProcessingMethod::OwnPhp) << QStringLiteral("formmailer.php") << false << true << 0;
    }
    // Whatever method and action a row starts from, the exported page must post to formmailer.php
    // and carry no recipient.
    void exportedPageStatesLimitsAndNoRecipient()
    {
        QFETCH(int, method);
        QFETCH(QString, action);
        QFETCH(bool, positioned);
        QFETCH(bool, accessible);
        QFETCH(int, charset);
        QTemporaryDir dir;
        FormDocument doc = mailerDoc();
        FormSettings &s = doc.settings;
        s.setNumber(Setting::rad_action, method);
        s.setText(Setting::ed_action, action);
        // The second recipient must not leak into the page either.
        s.setText(Setting::ed_empfaenger2, QStringLiteral("werkstatt@tischlerei-holz.de"));
        s.setFlag(Setting::chk_accessible, accessible);
        s.setNumber(Setting::cmb_charset, charset);
        // The attachment field makes the page show a file input with accept list and size note.
        setField(doc, 4, FieldType::Attachment, QStringLiteral("upload[]"), QStringLiteral("Anhang"));
        MailerExportRequest request;
        request.folder = dir.filePath(QStringLiteral("web"));
        request.pageFileName = QStringLiteral("kontakt.html");
        request.positioned = positioned;
        request.phpMailer = fakePhpMailer(dir.filePath(QStringLiteral("phpmailer")));
        Failure failure;
        // The report pointer may be null.
        QVERIFY2(exportFormMailer(contextOf(doc), request, nullptr, &failure), qPrintable(failure.message));

        // Decodes an exported file in the page's own charset: UTF-8 for charset 1, Windows-1252
        // otherwise. This lets the non-ASCII note below be matched.
        auto pageText = [&](const QString &file) {
            const QByteArray bytes = fileBytes(QDir(request.folder).filePath(file));
            return charset == 1 ? QString::fromUtf8(bytes) : decodeWindows1252(bytes);
        };
        const QString page = pageText(QStringLiteral("kontakt.html"));
        QVERIFY(page.contains(QStringLiteral("action=\"formmailer.php\"")));
        // Both the form page and the generated thank-you page are checked for any recipient
        // address or input whose name starts with "email".
        for (const QString &file : {QStringLiteral("kontakt.html"), QStringLiteral("danke.html")}) {
            const QString text = pageText(file);
            QVERIFY2(!text.isEmpty(), qPrintable(file));
            QVERIFY2(!text.contains(QStringLiteral("@tischlerei-holz.de")), qPrintable(file));
            QVERIFY2(!text.contains(QStringLiteral("name=\"email")), qPrintable(file));
        }

        // The page offers the kinds the configuration takes and names the
        // size it allows, in its own character set.
        const QJsonObject limits
            = phpReads(
                  QString::fromUtf8(fileBytes(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php")))))
                  .value(QStringLiteral("attachments"))
                  .toObject();
        QStringList accepted;
        for (const QJsonValue &e : limits.value(QStringLiteral("extensions")).toArray())
            accepted << u'.' + e.toString();
        QCOMPARE(accepted.size(), 6);
        QCOMPARE(page.count(QStringLiteral(" accept=\"") + accepted.join(u',') + u'"'), 1);
        // max_bytes divided by 1 MiB must give 5.0, so the configuration allows 5242880 bytes.
        const double megabytes = limits.value(QStringLiteral("max_bytes")).toDouble() / (1024 * 1024);
        QCOMPARE(megabytes, 5.0);
        // arg(5.0) prints "5". The note therefore reads "... höchstens 5 MB je Datei", with a
        // non-breaking space before MB.
        const QString note
            = QStringLiteral("Erlaubt: PDF, JPG, PNG, DOCX, ODT, höchstens %1\u00A0MB je Datei").arg(megabytes);
        // The note appears once: as a title attribute on a positioned page, or as a span's text in
        // a table layout.
        QCOMPARE(page.count(note), 1);
        QCOMPARE(page.contains(QStringLiteral(" title=\"") + note + u'"'), positioned);
        QCOMPARE(page.contains(u'>' + note + QStringLiteral("</span>")), !positioned);
    }

    // Nothing is written unless everything can be.
    void exportRefusals_data()
    {
        // Rows give the recipient, whether SMTP.php is left in the PHPMailer source, whether a
        // plain file occupies the target path, the expected FileProblem and a part of the expected
        // message.
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<bool>("phpMailerThere");
        QTest::addColumn<bool>("targetIsFile");
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QString>("told"); // a part of the message; %1 stands for the temporary folder
        const QString recipient = QStringLiteral("Der Formmailer braucht Ihre E-Mail-Adresse als Empfänger");
        // An empty recipient, an address without '@' and the webmaster placeholder all give the
        // same recipient message with no file problem.
        QTest::newRow("no recipient") << QString() << true << false << FileProblem::None << recipient;
        QTest::newRow("invalid recipient") << QStringLiteral("info") << true << false << FileProblem::None << recipient;
        QTest::newRow("placeholder recipient") << webmasterAddress() << true << false << FileProblem::None << recipient;
        QTest::newRow("no PHPMailer") << QStringLiteral("info@tischlerei-holz.de") << false << false
                                      << FileProblem::Missing
                                      << QStringLiteral("PHPMailer fehlt (%1/phpmailer/SMTP.php)");
        QTest::newRow("target is a file")
            << QStringLiteral("info@tischlerei-holz.de") << true << true << FileProblem::NotWritable
            << QStringLiteral("Datei %1/out/site kann nicht erstellt werden");
    }
    // Each row breaks one precondition, and the export must refuse before writing anything.
    void exportRefusals()
    {
        QFETCH(QString, recipient);
        QFETCH(bool, phpMailerThere);
        QFETCH(bool, targetIsFile);
        QTemporaryDir dir;
        FormDocument doc = mailerDoc();
        doc.settings.setText(Setting::ed_empfaenger, recipient);
        MailerExportRequest request = requestInto(dir, QStringLiteral("out/site"));
        // Deleting SMTP.php alone must be enough for the PHPMailer source to count as missing.
        if (!phpMailerThere)
            QFile::remove(QDir(request.phpMailer.sourceFolder).filePath(QStringLiteral("SMTP.php")));
        // A plain file is written at the target path "out/site", so no folder can be created
        // there.
        if (targetIsFile) {
            QDir().mkpath(dir.filePath(QStringLiteral("out")));
            writeFileAsIs(request.folder, "a file");
        }
        QFETCH(QString, told);
        Failure failure;
        QVERIFY(!exportFormMailer(contextOf(doc), request, nullptr, &failure));
        QTEST(failure.file, "problem");
        // "%1" in the expected text is replaced by the temporary folder's path. For the PHPMailer
        // row this gives ".../phpmailer/SMTP.php".
        QVERIFY2(failure.message.contains(told.replace(QLatin1String("%1"), dir.path())), qPrintable(failure.message));
        // The message must be a single line.
        QVERIFY(!failure.message.contains(u'\n'));
        // A file at the target keeps its bytes. Otherwise the target folder must not exist after a
        // refused export.
        if (targetIsFile)
            QCOMPARE(fileBytes(request.folder), QByteArray("a file"));
        else
            QVERIFY(!QFileInfo::exists(request.folder));
        // No staging folder is left behind.
        const QStringList left = QDir(dir.filePath(QStringLiteral("out")))
                                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // "out" may hold only the file this test wrote there, or nothing at all when "out" was
        // never created.
        QVERIFY2(left.isEmpty() || left == QStringList{QStringLiteral("site")}, qPrintable(left.join(u',')));
    }

    // The thank-you address decides what the export writes beside the page
    // and what it tells the owner.
    void thanksPage_data()
    {
        // Rows give the thank-you address, any "danke.html" already present (a null QByteArray
        // means none), the file name the export should report as written, and whether a note for
        // the owner is expected.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("already"); // the file "danke.html" before the export, if any
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("noted");
        QTest::newRow("beside the page") << QStringLiteral("danke.html") << QByteArray() << QStringLiteral("danke.html")
                                         << false;
        QTest::newRow("with query and anchor")
            << QStringLiteral("danke.html?von=formular#oben") << QByteArray() << QStringLiteral("danke.html") << false;
        QTest::newRow("empty: the mailer's own") << QString() << QByteArray() << QString() << false;
        QTest::newRow("example address: the mailer's own") << makerHomeUrl() << QByteArray() << QString() << false;
        QTest::newRow("on the web") << QStringLiteral("https://www.tischlerei-holz.de/danke.html") << QByteArray()
                                    << QString() << false;
        QTest::newRow("the owner's own page is kept")
            << QStringLiteral("danke.html") << QByteArray("<html>meine Seite</html>") << QString() << false;
        QTest::newRow("a page the export wrote is written anew")
            << QStringLiteral("danke.html") << QByteArray("<!-- Dankeseite, geschrieben von Quorvant -->\r\nalt")
            << QStringLiteral("danke.html") << false;
        QTest::newRow("in a folder of the site")
            << QStringLiteral("/kontakt/danke.html") << QByteArray() << QString() << true;
        QTest::newRow("above the folder") << QStringLiteral("../danke.html") << QByteArray() << QString() << true;
        QTest::newRow("not a page") << QStringLiteral("danke.php") << QByteArray() << QString() << true;
        QTest::newRow("the form's own page") << QStringLiteral("kontakt.html") << QByteArray() << QString() << false;
        QTest::newRow("a file of the mailer") << QStringLiteral("LIESMICH.txt") << QByteArray() << QString() << true;
    }
    // Each row checks the reported name, the written file list, the note and the file on disk
    // against one thank-you address.
    void thanksPage()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, already);
        QFETCH(QString, written);
        QTemporaryDir dir;
        FormDocument doc = mailerDoc();
        doc.settings.setText(Setting::ed_dankepage, address);
        // The body colour must reappear in a generated thank-you page.
        doc.settings.setText(Setting::ed_cod_body, QStringLiteral("#FFEEDD"));
        MailerExportRequest request = requestInto(dir, QStringLiteral("web"));
        const QString thanks = QDir(request.folder).filePath(QStringLiteral("danke.html"));
        // isNull, not isEmpty, tells the rows without an existing file apart from those that have
        // one.
        if (!already.isNull()) {
            QDir().mkpath(request.folder);
            writeFileAsIs(thanks, already);
        }
        MailerExportReport report;
        QVERIFY(exportFormMailer(contextOf(doc), request, &report));
        QCOMPARE(report.thanksPageWritten, written);
        // "danke.html" is among the written files exactly when a thank-you page was generated.
        QCOMPARE(report.written.contains(QStringLiteral("danke.html")), !written.isEmpty());
        QTEST(!report.thanksPageNote.isEmpty(), "noted");
        // A note must quote the address it is about, for example "../danke.html".
        if (!report.thanksPageNote.isEmpty())
            QVERIFY2(report.thanksPageNote.contains(address), qPrintable(report.thanksPageNote));
        if (!written.isEmpty()) {
            // In the look of the form, with the way back to it.
            const QByteArray page = fileBytes(thanks);
            // The marker comment starts each generated page. A file that begins with it is
            // regenerated, as in the "written anew" row; a file without it is kept.
            QVERIFY(page.startsWith("<!-- Dankeseite, geschrieben von Quorvant -->"));
            QVERIFY(page.contains("Vielen Dank!"));
            QVERIFY(page.contains("<a href=\"kontakt.html\">"));
            // "Zurück" in the page's character set, never its UTF-8
            // bytes read as Latin-1.
            const bool utf8 = page.contains("charset=utf-8");
            // The expected bytes depend on the charset the page declares: the two-byte UTF-8 form
            // or the single-byte form.
            QVERIFY(page.contains(utf8 ? QByteArray("Zur\xC3\xBC"
                                                    "ck zum Formular</a>")
                                       : QByteArray("Zur\xFC"
                                                    "ck zum Formular</a>")));
            QVERIFY(page.contains("#FFEEDD"));
        } else if (!already.isNull()) {
            QCOMPARE(fileBytes(thanks), already);
        } else {
            QVERIFY(!QFileInfo::exists(thanks));
        }
        // Nothing is written outside the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("phpmailer"), QStringLiteral("web")}));
    }

    // An export under another name finds the page the earlier one wrote and
    // removes it when asked; what a configuration names beyond a page
    // beside it is never touched.
    void stalePageOfAnEarlierExport_data()
    {
        // Rows give the page name the earlier configuration holds and whether it counts as a stale
        // page of another name.
        QTest::addColumn<QString>("earlier"); // the page the configuration names
        QTest::addColumn<bool>("found");
        QTest::newRow("the unsaved form's page") << QStringLiteral("formular.html") << true;
        QTest::newRow("the same page") << QStringLiteral("kontakt.html") << false;
        QTest::newRow("outside the folder") << QStringLiteral("../wichtig.html") << false;
        QTest::newRow("a folder inside") << QStringLiteral("alt/formular.html") << false;
        QTest::newRow("a script of the mailer") << QStringLiteral("formmailer.php") << false;
        QTest::newRow("no page") << QStringLiteral("notizen.txt") << false;
        QTest::newRow("a quote in the name") << QStringLiteral("it's.html") << true;
    }
    // Each row runs twice in a fresh folder, first without and then with removal of the stale
    // page.
    void stalePageOfAnEarlierExport()
    {
        QFETCH(QString, earlier);
        QFETCH(bool, found);
        for (const bool remove : {false, true}) {
            QTemporaryDir dir;
            FormDocument doc = mailerDoc();
            MailerExportRequest request;
            request.folder = dir.filePath(QStringLiteral("web"));
            request.phpMailer = fakePhpMailer(dir.filePath(QStringLiteral("phpmailer")));
            QDir().mkpath(request.folder);
            // The "alt" folder exists so that the "alt/formular.html" row can write its file.
            QDir().mkpath(QDir(request.folder).filePath(QStringLiteral("alt")));
            const QString earlierFile = QDir(request.folder).filePath(earlier);
            writeFileAsIs(earlierFile, "<html>früher</html>");
            // The earlier configuration comes from formMailerConfig itself, so configuredPageFile
            // is tested against the writer's real layout.
            writeFileAsIs(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php")),
                          formMailerConfig(contextOf(doc), earlier).toUtf8());
            QCOMPARE(configuredPageFile(QString::fromUtf8(
                         fileBytes(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php"))))),
                     earlier);

            request.pageFileName = QStringLiteral("kontakt.html");
            request.removeStalePage = remove;
            // Only a page directly beside the configuration, ending in ".html" and differing from
            // the new page name, is reported. "it's.html" qualifies, while "../", "alt/", ".php"
            // and ".txt" names do not.
            QCOMPARE(stalePageIn(request.folder, request.pageFileName), found ? earlier : QString());
            MailerExportReport report;
            QVERIFY(exportFormMailer(contextOf(doc), request, &report));
            QCOMPARE(report.stalePage, found ? earlier : QString());
            QCOMPARE(report.stalePageRemoved, found && remove);
            // When the earlier name is the new page or formmailer.php, the export writes that file
            // again, so it exists whatever the removal flag says.
            const bool writtenAnew = earlier == request.pageFileName || earlier == QLatin1String("formmailer.php");
            // Any other earlier file disappears only when it was found and removal was asked for.
            QCOMPARE(QFileInfo::exists(earlierFile), writtenAnew || !(found && remove));
            // The new configuration names the new page.
            QCOMPARE(configuredPageFile(QString::fromUtf8(
                         fileBytes(QDir(request.folder).filePath(QStringLiteral("formmailer-config.php"))))),
                     request.pageFileName);
        }
        // configuredPageFile gives an empty string for this one-line array even though it names
        // "x.html".
        QCOMPARE(configuredPageFile(QStringLiteral("<?php return ['page' => 'x.html'];")), QString());
    }

    // The export names the pages' character set for Apache in an .htaccess
    // of its own, leaves one of the owner's alone, keeps the self-test key
    // of the folder's configuration and closes the data folder.
    void serverFilesOfTheExport_data()
    {
        // Rows give the charset, any .htaccess already present, any self-test key in an earlier
        // configuration, and the charset name expected in the generated .htaccess.
        QTest::addColumn<int>("charset"); // cmb_charset: 0 Windows-1252, 1 UTF-8
        QTest::addColumn<QByteArray>("ownHtaccess");
        QTest::addColumn<QByteArray>("earlierKey");
        QTest::addColumn<QByteArray>("type");
        QTest::newRow("Windows-1252, new folder") << 0 << QByteArray() << QByteArray() << QByteArray("windows-1252");
        QTest::newRow("UTF-8, new folder") << 1 << QByteArray() << QByteArray() << QByteArray("utf-8");
        QTest::newRow("the owner's .htaccess")
            << 0 << QByteArray("RewriteEngine On\n") << QByteArray() << QByteArray("windows-1252");
        // An .htaccess whose first line is the export's marker counts as the export's own, and a
        // 32-character key from the earlier configuration is kept.
        QTest::newRow("an earlier export's .htaccess and key")
            << 1 << QByteArray("# Geschrieben von Quorvant beim Export\n")
            << QByteArray("Ab3dEf6hIj9kLm2nOp5qRs8tUv1wXy4z") << QByteArray("utf-8");
        // A 4-character earlier key is too short, so a new key must be made.
        QTest::newRow("a key too short to keep") << 1 << QByteArray() << QByteArray("kurz") << QByteArray("utf-8");
    }
    // Checks the .htaccess handling, the self-test key, the closed data folder and the readme of
    // one export.
    void serverFilesOfTheExport()
    {
        QFETCH(int, charset);
        QFETCH(QByteArray, ownHtaccess);
        QFETCH(QByteArray, earlierKey);
        QFETCH(QByteArray, type);
        QTemporaryDir dir;
        FormDocument doc = mailerDoc();
        doc.settings.setNumber(Setting::cmb_charset, charset);
        MailerExportRequest request = requestInto(dir, QStringLiteral("web"));
        const QDir web(request.folder);
        QDir().mkpath(request.folder);
        if (!ownHtaccess.isEmpty())
            writeFileAsIs(web.filePath(QStringLiteral(".htaccess")), ownHtaccess);
        // A minimal earlier configuration holding only the page name and the self-test key.
        if (!earlierKey.isEmpty())
            writeFileAsIs(web.filePath(QStringLiteral("formmailer-config.php")),
                          "<?php\nreturn [\n    'page' => 'kontakt.html',\n    'selftest_key' => '" + earlierKey
                              + "',\n];\n");
        // An .htaccess belongs to the owner when it exists and lacks the export's marker.
        const bool owners = !ownHtaccess.isEmpty() && !ownHtaccess.startsWith("# Geschrieben von Quorvant");
        // Only an .htaccess an export wrote is among the files to replace.
        QCOMPARE(mailerFilesToReplace(request.folder, request.pageFileName).contains(QStringLiteral(".htaccess")),
                 !ownHtaccess.isEmpty() && !owners);
        MailerExportReport report;
        Failure failure;
        QVERIFY2(exportFormMailer(contextOf(doc), request, &report, &failure), qPrintable(failure.message));

        QCOMPARE(report.ownHtaccessKept, owners);
        const QByteArray htaccess = fileBytes(web.filePath(QStringLiteral(".htaccess")));
        if (owners) {
            QCOMPARE(htaccess, ownHtaccess);
        } else {
            // A generated .htaccess forces the HTML type with the page charset on both the form
            // page and the thank-you page.
            for (const char *page : {"kontakt.html", "danke.html"})
                QVERIFY2(htaccess.contains(QByteArray("<Files \"") + page
                                           + "\">\n    ForceType \"text/html; charset=" + type + "\"\n</Files>\n"),
                         htaccess.constData());
        }

        const QString config = QString::fromUtf8(fileBytes(web.filePath(QStringLiteral("formmailer-config.php"))));
        // The key PHP reads must match the one in the report and be 32 letters or digits.
        const QString key = phpReads(config)[QStringLiteral("selftest_key")].toString();
        QCOMPARE(key, report.selfTestKey);
        QVERIFY2(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{32}$")).match(key).hasMatch(), qPrintable(key));
        // Earlier keys of at least 16 characters are kept unchanged, and shorter ones are
        // replaced.
        if (earlierKey.size() >= 16)
            QCOMPARE(key, QString::fromLatin1(earlierKey));
        else
            QVERIFY(key != QString::fromLatin1(earlierKey));
        // configuredSelfTestKey must read the same key from the file text without PHP.
        QCOMPARE(configuredSelfTestKey(config), key);
        QCOMPARE(selfTestAddress(key), QStringLiteral("pruefen.php?schluessel=") + key);

        // The data folder denies web access through its own .htaccess and also holds an
        // index.html.
        QVERIFY(fileBytes(web.filePath(QStringLiteral("formmailer-daten/.htaccess"))).contains("Require all denied"));
        QVERIFY(QFileInfo(web.filePath(QStringLiteral("formmailer-daten/index.html"))).isFile());
        QVERIFY(QFileInfo(web.filePath(QStringLiteral("pruefen.php"))).isFile());
        const QByteArray readme = fileBytes(web.filePath(QStringLiteral("LIESMICH.txt")));
        // The readme must mention the self-test script, the key and from_address settings, saving
        // as UTF-8 without BOM, iframes and the thank-you page.
        for (const char *told :
             {"pruefen.php", "'selftest_key'", "'from_address'", "UTF-8 ohne BOM", "iframe", "Dankeseite"})
            QVERIFY2(readme.contains(told), told);
        // The key itself must stay out of the readme, which lies in the same web folder.
        QVERIFY2(!readme.contains(key.toLatin1()), "the public LIESMICH.txt does not hold the key");
    }

    // Two new keys differ: each comes from the system's random source.
    void newKeysDiffer() { QVERIFY(newSelfTestKey() != newSelfTestKey()); }

    // Only the last suffix is replaced by ".html", so "kontakt.v2.qvt" keeps "v2". Without a
    // project path the name is "formular.html".
    void pageFileNames_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("page");
        QTest::newRow("project") << QStringLiteral("/home/u/kontakt.qvt") << QStringLiteral("kontakt.html");
        QTest::newRow("dots") << QStringLiteral("/home/u/kontakt.v2.qvt") << QStringLiteral("kontakt.v2.html");
        QTest::newRow("unsaved") << QString() << QStringLiteral("formular.html");
    }
    void pageFileNames()
    {
        QFETCH(QString, project);
        QTEST(mailerPageFileName(project), "page");
    }
};

// Runs the test slots without a GUI application. The moc include below is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMailer)
#include "tst_mailer.moc"
