#include "mailerexport.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "generator/escaping.h"
#include "generator/pageassembly.h"
#include "generator/pagefile.h"
#include "generator/stylesheet.h"
#include "mailer/mailerconfig.h"
#include "positioning/positionedpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace quorvant {

namespace {

// The scripts built into the program, as they go beside the page.
const QString kScriptResources = QStringLiteral(":/quorvant/server");

// The resource folder is listed by both mailerExportFiles and the export itself, so the names
// announced beforehand are the names that get staged.
QStringList scriptNames()
{
    // Sorting by name keeps the order of the list the same from call to call.
    QStringList names = QDir(kScriptResources).entryList(QDir::Files, QDir::Name);
    return names;
}
// Copied into a PHPMailer/ subfolder of the export under these names; mailerExportFiles lists the
// same three.
const char *const kPhpMailerFiles[] = {"PHPMailer.php", "SMTP.php", "Exception.php"};

// The first line of the .htaccess the export writes: a later export
// writes it anew, one of the owner's it leaves alone.
const QString kHtaccessMark = QStringLiteral("# Geschrieben von Quorvant");

// Tells Apache the character set of the pages, which wins over what the
// server names for all pages. Other web servers do not read the file.
QString htaccess(const QStringList &pages, bool windows1252)
{
    // The mark opens the file so that isOwnersHtaccess can tell a later export this file is its
    // own and may be replaced. The mod_mime guard keeps the directives from applying on servers
    // without that module.
    QString out = kHtaccessMark
        + QStringLiteral(" beim Export des Formmailers: nennt dem Webserver (Apache)\n"
                         "# den Zeichensatz der Formularseite, damit Umlaute richtig erscheinen und so\n"
                         "# zurückkommen, wie Besucher sie tippen. Zeigt der Server nach dem Hochladen\n"
                         "# nur \"Internal Server Error\", erlaubt Ihr Anbieter diese Angabe nicht:\n"
                         "# löschen Sie dann diese Datei.\n"
                         "<IfModule mod_mime.c>\n");
    // The caller passes windows1252 when the page is not encoded as UTF-8, so the header the
    // server sends matches the bytes of the page.
    const QString type
        = windows1252 ? QStringLiteral("text/html; charset=windows-1252") : QStringLiteral("text/html; charset=utf-8");
    // Matches control characters, DEL, a double quote and a backslash, which would break the
    // quoted name in the Files directive. For example, a page named a"b.html gets no block at all.
    static const QRegularExpression unsafe(QStringLiteral("[\\x00-\\x1f\\x7f\"\\\\]"));
    // Each safe name gets its own block. For "kontakt.html" on a UTF-8 page this writes <Files
    // "kontakt.html"> with ForceType "text/html; charset=utf-8".
    for (const QString &page : pages)
        if (!page.contains(unsafe)) // a name the file's syntax cannot hold is left to the page's own tag
            out += QStringLiteral("<Files \"%1\">\n    ForceType \"%2\"\n</Files>\n").arg(page, type);
    return out + QStringLiteral("</IfModule>\n");
}

// The data folder's lock for Apache (both generations of its access
// rules); its files end at their first line when requested anyway.
const char kDataHtaccess[] = "# Geschrieben von Quorvant: der Datenordner des Formmailers ist nur für PHP.\n"
                             "<IfModule mod_authz_core.c>\n"
                             "    Require all denied\n"
                             "</IfModule>\n"
                             "<IfModule !mod_authz_core.c>\n"
                             "    Order deny,allow\n"
                             "    Deny from all\n"
                             "</IfModule>\n";
// Placed in the data folder as index.html, so a request for the folder itself returns an empty
// page marked noindex instead of a listing of its files.
const char kDataIndex[] = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\"><title>Nicht "
                          "gefunden</title><meta name=\"robots\" content=\"noindex\"></head><body></body></html>\n";

// Also named in the readme and in the data-folder entries of mailerExportFiles; these must stay in
// step.
const QString kDataFolder = QStringLiteral("formmailer-daten");

// Whether the folder holds an .htaccess an export did not write.
bool isOwnersHtaccess(const QString &folder)
{
    // A missing file counts as not the owner's, so the export writes its own.
    QFile file(QDir(folder).filePath(QStringLiteral(".htaccess")));
    // A file that exists but cannot be opened counts as the owner's, so it is never replaced.
    // Otherwise only the first line is compared as a prefix with the mark, so the trailing text
    // and line end do not matter.
    return file.exists() && (!file.open(QIODevice::ReadOnly) || !file.readLine().startsWith(kHtaccessMark.toUtf8()));
}

// The text uses CRLF line ends throughout. Its placeholders are %1 the page name, %2 the version,
// %3 the character-set note and %4 the page rows. The multi-argument arg() fills them in a single
// pass, so a page name that contains "%2" is not substituted again.
QString readme(const QString &pageFileName, const QString &thanksPage, const QString &versionText, bool windows1252)
{
    // The files in a column; a long name pushes its text along.
    const auto fileLine = [](const QString &file, const QString &what) -> QString {
        // leftJustified pads to 23 characters and never cuts a name. With the two leading spaces
        // and the separating space, the description starts after 26 characters, as in the fixed
        // rows: "kontakt.html" (12 characters) gets 11 spaces of padding plus one.
        return QStringLiteral("  ") + file.leftJustified(23) + u' ' + what + QStringLiteral("\r\n");
    };
    // The thank-you row appears only when a thank-you page is written into the folder.
    const QString pageLines = fileLine(pageFileName, QStringLiteral("die Formularseite"))
        + (thanksPage.isEmpty() ? QString() : fileLine(thanksPage, QStringLiteral("die Dankeseite nach dem Absenden")));
    // Only a Windows-1252 page gets this note; for UTF-8 pages %3 becomes empty and the next
    // section follows directly.
    const QString charsetNote = windows1252
        ? QStringLiteral("Die Seite ist in Windows-1252 geschrieben. Zeigt der Browser Umlaute auf Ihrem\r\n"
                         "Webspace falsch an, liefert der Server alle Seiten als UTF-8 aus: wählen Sie in\r\n"
                         "Quorvant unter \"Einstellungen\" den Zeichensatz UTF-8 und exportieren Sie neu.\r\n"
                         "\r\n")
        : QString();
    return QStringLiteral("Formmailer für Ihr Kontaktformular\r\n"
                          "==================================\r\n"
                          "\r\n"
                          "Dieser Ordner enthält Ihr Formular (%1) und alles, was es braucht, um die\r\n"
                          "Nachrichten Ihrer Besucher per E-Mail an Sie zu senden:\r\n"
                          "\r\n"
                          "%4"
                          "  formmailer.php          nimmt das Formular an und sendet die E-Mail\r\n"
                          "  formmailer-lib.php      Prüfungen und Versand, von formmailer.php benutzt\r\n"
                          "  captcha.php             zeichnet das Bild mit dem Sicherheitscode\r\n"
                          "  formmailer-config.php   Empfänger, Betreff, Dankeseite, Felder, Grenzen\r\n"
                          "  pruefen.php             der Selbsttest: was Ihr Webspace bietet und was fehlt\r\n"
                          "  formmailer-daten/       Zähler, Fehler, zurückgehaltene Nachrichten (nur PHP)\r\n"
                          "  .htaccess               nennt dem Webserver den Zeichensatz der Seite\r\n"
                          "  PHPMailer/              die Versandbibliothek PHPMailer (LGPL 2.1, siehe\r\n"
                          "                          PHPMailer/COPYING und PHPMailer/copyright)\r\n"
                          "\r\n"
                          "So geht es online\r\n"
                          "-----------------\r\n"
                          "1. Laden Sie den ganzen Ordner (mit den Unterordnern PHPMailer und\r\n"
                          "   formmailer-daten und der Datei .htaccess, die manche FTP-Programme erst\r\n"
                          "   zeigen, wenn man versteckte Dateien einblendet) per FTP oder über die\r\n"
                          "   Dateiverwaltung Ihres Anbieters auf Ihren Webspace.\r\n"
                          "2. Öffnen Sie den Selbsttest (siehe unten) und beheben Sie, was er rot zeigt.\r\n"
                          "3. Öffnen Sie die Seite %1 im Browser, füllen Sie das Formular aus und\r\n"
                          "   senden Sie es ab. Die E-Mail kommt an die Adresse, die in Quorvant unter\r\n"
                          "   \"Einstellungen\" als Empfänger steht. Antworten Sie darauf, geht Ihre\r\n"
                          "   Antwort an die E-Mail-Adresse, die der Besucher eingetragen hat.\r\n"
                          "\r\n"
                          "Ihr Webspace braucht PHP 8.0 oder neuer mit den Erweiterungen GD (für das\r\n"
                          "Captcha-Bild), mbstring und Sessions; das bieten fast alle Webhoster.\r\n"
                          "\r\n"
                          "Die Dankeseite\r\n"
                          "--------------\r\n"
                          "Nach dem Absenden sehen Ihre Besucher die Dankeseite, die in Quorvant unter\r\n"
                          "\"Einstellungen\" steht; ohne eine eigene dankt der Formmailer selbst. Eine\r\n"
                          "Dankeseite neben dem Formular muss mit hochgeladen werden, sonst landen Ihre\r\n"
                          "Besucher nach dem Absenden auf einer Fehlerseite.\r\n"
                          "\r\n"
                          "Der Selbsttest\r\n"
                          "--------------\r\n"
                          "Öffnen Sie nach dem Hochladen pruefen.php im Browser, mit dem Schlüssel aus\r\n"
                          "formmailer-config.php (der Wert unter 'selftest_key'), zum Beispiel:\r\n"
                          "  https://www.ihre-seite.de/kontakt/pruefen.php?schluessel=SCHLÜSSEL\r\n"
                          "Quorvant nennt Ihnen die ganze Adresse nach dem Export. Der Selbsttest zeigt,\r\n"
                          "ob PHP, Sitzungen, Dateiuploads und ihre Grenzen, der Zeichensatz und der\r\n"
                          "Versand passen, und die letzten Fehler des Formmailers (etwa warum eine\r\n"
                          "E-Mail nicht gesendet wurde). Eine Schaltfläche sendet eine Testnachricht an\r\n"
                          "Ihre Empfängeradressen. Ohne den Schlüssel zeigt die Seite nichts.\r\n"
                          "\r\n"
                          "Spamschutz\r\n"
                          "----------\r\n"
                          "Der Formmailer hält Spam fern, ohne dass Besucher ein Rätsel lösen: Die\r\n"
                          "Seite enthält ein Feld, das Menschen nicht sehen und nur Programme\r\n"
                          "ausfüllen, und lädt beim Öffnen formmailer.php?start. Gesendet wird nur,\r\n"
                          "was frühestens 2 Sekunden nach dem Laden der Seite kommt, und jede geladene\r\n"
                          "Seite sendet einmal (ein Doppelklick ergibt eine E-Mail). Was er zurückhält,\r\n"
                          "bewahrt er 14 Tage lang in formmailer-daten/zurueckgehalten.php auf\r\n"
                          "(höchstens 20 Nachrichten je Grund); der Selbsttest zeigt, wie viele es\r\n"
                          "waren, und die neuesten davon. Wer zurückgehalten wurde, liest, was er tun\r\n"
                          "kann. Ein Captcha ist nur ein zusätzlicher Schutz.\r\n"
                          "\r\n"
                          "%3"
                          "Versand per SMTP\r\n"
                          "----------------\r\n"
                          "Der Formmailer sendet über PHPs mail()-Funktion. Kommen die E-Mails nicht an\r\n"
                          "(manche Anbieter sperren mail() oder markieren solche E-Mails als Spam),\r\n"
                          "senden Sie über den Mailserver Ihres Postfachs: öffnen Sie\r\n"
                          "formmailer-config.php in einem Texteditor, setzen Sie 'transport' => 'smtp'\r\n"
                          "und tragen Sie unter 'smtp' den Server ('host'), den Port (587 mit 'tls'\r\n"
                          "oder 465 mit 'ssl') sowie Benutzername und Passwort ein. Die meisten\r\n"
                          "Mailserver nehmen nur die Adresse des Postfachs als Absender an, mit dem Sie\r\n"
                          "sich anmelden: ist Ihr Benutzername keine E-Mail-Adresse, tragen Sie diese\r\n"
                          "Adresse unter 'from_address' ein. Der Selbsttest prüft Verbindung,\r\n"
                          "Verschlüsselung, Anmeldung und Absender, ohne etwas zu senden.\r\n"
                          "\r\n"
                          "Speichern Sie formmailer-config.php nach dem Bearbeiten als UTF-8 ohne BOM\r\n"
                          "(in den meisten Editoren unter \"Kodierung\" wählbar).\r\n"
                          "\r\n"
                          "Sicherheit\r\n"
                          "----------\r\n"
                          "Der Formmailer sendet nur an die Empfänger aus formmailer-config.php und\r\n"
                          "leitet nur auf die dort eingetragene Dankeseite weiter; was die Seite in\r\n"
                          "versteckten Feldern mitsendet (Empfänger, Betreff, Absender, Dankeseite),\r\n"
                          "wird nicht verwendet. Pflichtfelder, E-Mail-Adressen und Längen prüft er\r\n"
                          "erneut, den Sicherheitscode nur einmal und nur einige Minuten lang.\r\n"
                          "Dateianhänge nimmt er bis 5 MB als PDF, JPEG, PNG, DOCX oder ODT an und\r\n"
                          "speichert sie nicht. Von einer Adresse nimmt er höchstens 5 Formulare in\r\n"
                          "der Minute an. Eine Kopie an den Absender sendet er nur bei Formularen mit\r\n"
                          "Captcha. Die Grenzen stehen in formmailer-config.php. In formmailer-daten\r\n"
                          "hält er die Zähler (ohne Besucheradressen), die letzten Fehler und was der\r\n"
                          "Spamschutz zurückhält (14 Tage lang); der Ordner ist für Besucher gesperrt.\r\n"
                          "PHP muss in ihn schreiben dürfen; sonst nimmt er einen Ordner im temporären\r\n"
                          "Ordner des Servers (der Selbsttest sagt es).\r\n"
                          "\r\n"
                          "Betten Sie das Formular nicht mit einem iframe in eine Seite einer anderen\r\n"
                          "Adresse ein: dort kann der Browser den Sicherheitscode nicht bestätigen.\r\n"
                          "Verlinken Sie die Seite stattdessen.\r\n"
                          "\r\n"
                          "Ändern Sie das Formular in Quorvant und exportieren Sie den Formmailer neu;\r\n"
                          "laden Sie dann die geänderten Dateien wieder hoch.\r\n"
                          "\r\n"
                          "Geschrieben von Quorvant %2.\r\n")
        .arg(pageFileName, versionText, charsetNote, pageLines);
}

// A page beside the form by a plain name: no folder, not hidden, ending in
// ".html" or ".htm".
bool isPlainPageName(const QString &name)
{
    // The suffix check ignores case, so "Danke.HTM" passes. A name with either kind of slash or a
    // leading dot fails, and so does the empty name, which has no suffix.
    const QString lower = name.toLower();
    return !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.')
        && (lower.endsWith(QLatin1String(".html")) || lower.endsWith(QLatin1String(".htm")));
}

// The first line of a thank-you page the export wrote: a later export
// writes it anew, a page of the owner's it leaves alone.
const QString kThanksMark = QStringLiteral("<!-- Dankeseite, geschrieben von Quorvant -->");

// The thank-you page in the look of the form: its style, colours and
// fonts, the heading and introduction replaced by the thanks, and a link
// back to the form.
QStringList thanksPageLines(const GenerationContext &ctxIn, const QString &pageFileName)
{
    // The document and the context are copied, so the changed form name reaches only the thank-you
    // page's generation and never the caller's document.
    FormDocument doc = *ctxIn.doc;
    doc.settings.setText(Setting::ed_formname, QStringLiteral("Vielen Dank"));
    GenerationContext ctx = ctxIn;
    ctx.doc = &doc;
    // The mark must be the first line: thanksPlan only reads the first line of an existing page to
    // decide whether a later export may overwrite it.
    QStringList page{kThanksMark};
    page << pageHeadLines(ctx) << styleLines(ctx) << QStringLiteral("</head>") << bodyTag(ctx);
    // Accessible pages wrap their content in <main>, just as the same flag is expected to do for
    // the form.
    const bool accessible = ctx.flag(Setting::chk_accessible);
    if (accessible)
        page << QStringLiteral("<main>");
    // The link back is percent-encoded with '/' kept and then escaped for the attribute. For
    // example, "mein formular.html" becomes href="mein%20formular.html".
    page << alignmentStart(ctx) << QStringLiteral("<h1 class=\"farbig\">Vielen Dank!</h1>")
         << QStringLiteral("<p class=\"anno\">Ihre Nachricht wurde gesendet. Wir melden uns so bald wie möglich bei "
                           "Ihnen.</p>")
         << QLatin1String("<p class=\"anno\"><a href=\"")
            + attributeText(QString::fromLatin1(QUrl::toPercentEncoding(pageFileName, "/")))
            + QStringLiteral("\">Zurück zum Formular</a></p>")
         << QStringLiteral("</div>");
    if (accessible)
        page << QStringLiteral("</main>");
    page << QStringLiteral("</body>") << QStringLiteral("</html>");
    return page;
}

// What becomes of the thank-you address of the exported form: empty and
// the example address leave it to the mailer; an address on the web is
// the owner's; a page beside the form is written unless the owner's own
// is there; anything else on the same site is told.
struct ThanksPlan
{
    // Empty when nothing is to be written, either because the mailer or the owner takes care of
    // the page.
    QString write; // the file to write beside the page
    // Set only for an address on the same site that is not a plain page beside the form; it is
    // handed to the owner through MailerExportReport::thanksPageNote.
    QString note;  // what the owner has to see to
};

// The plan as the document alone makes it: the page beside the form it
// names is to be written.
ThanksPlan documentThanksPlan(const FormDocument &doc, const QString &pageFileName)
{
    // Character references are resolved and surrounding blanks trimmed before the address is
    // treated as a path.
    const QString address = resolveCharacterReferences(doc.settings.text(Setting::ed_dankepage).trimmed());
    // Matches a URL scheme such as "https:" or "mailto:"; together with a leading "//", such an
    // address points elsewhere and is left entirely to the owner.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (isPlaceholderAddress(address) || scheme.match(address).hasMatch() || address.startsWith(QLatin1String("//")))
        return {};
    // The fragment is cut first, then the query: "danke.html?x=1#oben" becomes "danke.html".
    QString path = address.section(u'#', 0, 0).section(u'?', 0, 0);
    // The decoded path is the file name on disk, so "danke%20seite.html" is written as "danke
    // seite.html".
    path = QUrl::fromPercentEncoding(path.toUtf8());
    // Addresses such as "../danke.html" or "kontakt/danke.html" are not written. The note quotes
    // the address as the owner entered it.
    if (!isPlainPageName(path))
        return {QString(),
                QCoreApplication::translate("Mailer",
                                            "Die Dankeseite \"%1\" gehört nicht zum exportierten Ordner: Legen Sie "
                                            "sie selbst auf Ihrem Webspace an, sonst landen Ihre Besucher nach dem "
                                            "Absenden auf einer Fehlerseite.")
                    .arg(address)};
    // A thank-you address naming the form page or another file of the export gets no page of its
    // own, so the export never writes two different contents to one file.
    if (path == pageFileName || mailerExportFiles(pageFileName).contains(path))
        return {};
    return {path, QString()};
}

// The plan for a folder: a page of the owner's by that name stays.
ThanksPlan thanksPlan(const FormDocument &doc, const QString &folder, const QString &pageFileName)
{
    // The plan is folder-independent up to here; the check below only ever clears `write` and
    // never adds a note.
    ThanksPlan plan = documentThanksPlan(doc, pageFileName);
    QFile existing(QDir(folder).filePath(plan.write));
    // isEmpty is tested first because filePath of an empty name would give the folder itself. A
    // page that cannot be opened, or whose first line lacks the mark, is kept.
    if (!plan.write.isEmpty() && existing.exists()
        && (!existing.open(QIODevice::ReadOnly) || !existing.readLine().startsWith(kThanksMark.toLatin1())))
        plan.write.clear(); // the owner's own page
    return plan;
}

// Reports `path` as not writable and returns what fail returns, which the callers pass on as their
// own result.
bool cannotWrite(Failure *failure, const QString &path)
{
    return fail(failure, FileProblem::NotWritable, fileCreateError(path));
}

// A file of the staging folder, written whole or reported.
bool stageFile(const QString &staging, const QString &relative, const QByteArray &bytes, QStringList &written,
               Failure *failure)
{
    // mkpath creates subfolders such as PHPMailer/ and formmailer-daten/ inside the staging folder
    // before the file goes in.
    const QString path = QDir(staging).filePath(relative);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !writeBytesAtomically(path, bytes))
        return cannotWrite(failure, path);
    // Only a file that was written completely is recorded; moveIntoPlace moves exactly this list.
    written << relative;
    return true;
}

// Moves the staged files into the folder: the whole staging folder when
// the folder is new, file by file into an existing one.
bool moveIntoPlace(const QString &staging, const QString &folder, const QStringList &files, Failure *failure)
{
    // The target is checked after staging, so a folder that is still missing can be replaced by
    // the staging folder in one rename.
    const QFileInfo target(folder);
    if (!target.exists()) {
        QDir().mkpath(target.absolutePath());
        // The rename succeeds only when the staging folder and the target are on the same file
        // system, which is why the staging folder is placed in the target's parent. If the rename
        // fails, the file-by-file loop below creates the folder instead.
        if (QDir().rename(staging, folder))
            return true;
    }
    // std::rename is used rather than QFile::rename because on POSIX it replaces an existing
    // destination, whereas QFile::rename refuses one. This lets a new export replace the files of
    // an earlier one.
    for (const QString &relative : files) {
        const QString to = QDir(folder).filePath(relative);
        if (!QDir().mkpath(QFileInfo(to).absolutePath())
            || std::rename(QFile::encodeName(QDir(staging).filePath(relative)).constData(),
                           QFile::encodeName(to).constData())
                != 0)
            return cannotWrite(failure, to);
    }
    return true;
}

} // namespace

FormDocument selfHostedMailerDocument(const FormDocument &doc)
{
    // Only the settings of the copy change; the caller's document stays as it is.
    FormDocument out = doc;
    FormSettings &s = out.settings;
    const int method = s.number(Setting::rad_action);
    // Any method other than the two PHP ones, such as sending by mail, is switched to OwnPhp, with
    // the action pointing at the mailer script.
    const bool php = method == int(ProcessingMethod::HostedPhp) || method == int(ProcessingMethod::OwnPhp);
    if (!php) {
        s.setNumber(Setting::rad_action, int(ProcessingMethod::OwnPhp));
        s.setText(Setting::ed_action, selfHostedMailerScript());
    } else if (isPlaceholderAddress(s.text(Setting::ed_action))) {
        s.setText(Setting::ed_action, selfHostedMailerScript());
    }
    // The captcha address is handled separately from the processing method: only a placeholder is
    // replaced.
    if (isPlaceholderAddress(s.text(Setting::cmb_url_captcha)))
        s.setText(Setting::cmb_url_captcha, selfHostedCaptchaScript());
    return out;
}

bool needsSelfHostedSettings(const FormDocument &doc)
{
    // True as soon as the conversion changed any setting.
    return !(selfHostedMailerDocument(doc).settings == doc.settings);
}

PhpMailerSource phpMailerSource()
{
    const QString env = qEnvironmentVariable("QUORVANT_PHPMAILER_DIR");
    PhpMailerSource src;
    src.sourceFolder = env.isEmpty() ? QStringLiteral("/usr/share/php/libphp-phpmailer/src") : env;
    src.copyrightFile = QStringLiteral("/usr/share/doc/libphp-phpmailer/copyright");
    src.licenceFile = QStringLiteral("/usr/share/common-licenses/LGPL-2.1");
    return src;
}

QStringList mailerFilesReadFromFolder(const FormDocument &doc, const QString &pageFileName)
{
    // The configuration and .htaccess are always listed; whether they exist is left to the caller.
    QStringList files{QStringLiteral("formmailer-config.php"), QStringLiteral(".htaccess")};
    // The plan is made from the document alone, since this lists what an export may look at, not
    // what it finds.
    const ThanksPlan thanks = documentThanksPlan(doc, pageFileName);
    if (!thanks.write.isEmpty())
        files << thanks.write;
    return files;
}

QStringList mailerExportFiles(const QString &pageFileName)
{
    // The thank-you page and a copied style sheet are not in this list; documentThanksPlan relies
    // on it to keep a thank-you page from taking the name of an export file.
    QStringList files{pageFileName};
    files << scriptNames() << QStringLiteral("formmailer-config.php");
    for (const char *f : kPhpMailerFiles)
        files << QLatin1String("PHPMailer/") + QLatin1String(f);
    files << QStringLiteral("PHPMailer/COPYING") << QStringLiteral("PHPMailer/copyright")
          << QStringLiteral("LIESMICH.txt") << QStringLiteral(".htaccess") << kDataFolder + QStringLiteral("/.htaccess")
          << kDataFolder + QStringLiteral("/index.html");
    return files;
}

QString stalePageIn(const QString &folder, const QString &pageFileName)
{
    // Without a configuration there was no earlier export here, and so no stale page.
    const std::optional<QByteArray> config
        = readFileBytes(QDir(folder).filePath(QStringLiteral("formmailer-config.php")));
    if (!config)
        return QString();
    // The page name is read from the configuration an earlier export wrote. Example: after an
    // earlier export wrote "kontakt.html", exporting "anfrage.html" returns "kontakt.html" while
    // that file is still there.
    const QString earlier = configuredPageFile(QString::fromUtf8(*config));
    // Only a page beside the configuration, by a plain name, and none of
    // the files the export writes.
    if (earlier == pageFileName || !isPlainPageName(earlier) || !QFileInfo(QDir(folder).filePath(earlier)).isFile())
        return QString();
    return earlier;
}

QStringList mailerFilesToReplace(const QString &folder, const QString &pageFileName)
{
    QStringList present;
    // Entries inside the data folder are checked by their relative paths like the others.
    for (const QString &f : mailerExportFiles(pageFileName))
        if (QFileInfo::exists(QDir(folder).filePath(f))
            && (f != QLatin1String(".htaccess") || !isOwnersHtaccess(folder)))
            present << f;
    return present;
}

QString selfTestAddress(const QString &key)
{
    // The key is appended as it is, and the address is relative to the page. Example: key "abc"
    // gives "pruefen.php?schluessel=abc".
    return QStringLiteral("pruefen.php?schluessel=") + key;
}

QString mailerPageFileName(const QString &projectPath)
{
    // completeBaseName drops only the last suffix: "/daten/kontakt.v2.frm" gives
    // "kontakt.v2.html". An empty path, or one such as ".frm" with an empty base, gives
    // "formular.html".
    const QString base = QFileInfo(projectPath).completeBaseName();
    return (projectPath.isEmpty() || base.isEmpty() ? QStringLiteral("formular") : base) + QStringLiteral(".html");
}

bool exportFormMailer(const GenerationContext &ctxIn, const MailerExportRequest &request, MailerExportReport *report,
                      Failure *failure)
{
    // A local report lets every step below fill in fields without checking for a null pointer.
    MailerExportReport done;
    if (!report)
        report = &done;
    const QString recipient = ctxIn.text(Setting::ed_empfaenger).trimmed();
    // The recipient is checked before anything is read, so an export without a usable address
    // fails without touching the disk or the system's PHPMailer.
    if (!isValidRecipient(recipient) || isPlaceholderMailAddress(recipient))
        return fail(failure, FileProblem::None,
                    QCoreApplication::translate("Mailer",
                                                "Der Formmailer braucht Ihre E-Mail-Adresse als "
                                                "Empfänger: bitte unter \"Einstellungen\" eine gültige "
                                                "Adresse eintragen."));

    // Everything that is read comes first: nothing is written while a part
    // is missing.
    QList<QPair<QString, QByteArray>> files;
    struct Part
    {
        QString from, to;
        // Selects the licence message instead of the library message when the file cannot be read.
        bool licence;
    };
    QList<Part> phpMailer;
    for (const char *f : kPhpMailerFiles)
        phpMailer.append({QDir(request.phpMailer.sourceFolder).filePath(QLatin1String(f)),
                          QLatin1String("PHPMailer/") + QLatin1String(f), false});
    phpMailer.append({request.phpMailer.licenceFile, QStringLiteral("PHPMailer/COPYING"), true});
    phpMailer.append({request.phpMailer.copyrightFile, QStringLiteral("PHPMailer/copyright"), true});
    // The first part that cannot be read ends the export with the problem reported by the read and
    // the source path in the message; no staging folder exists yet.
    for (const Part &part : phpMailer) {
        Failure unread;
        const std::optional<QByteArray> bytes = readFileBytes(part.from, &unread);
        if (!bytes)
            return fail(failure, unread.file,
                        (part.licence ? QCoreApplication::translate("Mailer",
                                                                    "Die Lizenz von PHPMailer fehlt (%1): "
                                                                    "bitte das Debian-Paket "
                                                                    "libphp-phpmailer installieren.")
                                      : QCoreApplication::translate("Mailer",
                                                                    "PHPMailer fehlt (%1): bitte das "
                                                                    "Debian-Paket libphp-phpmailer "
                                                                    "installieren."))
                            .arg(part.from));
        files.append({part.to, *bytes});
    }
    // Each built-in script goes to the top level of the folder under its resource name.
    for (const QString &name : scriptNames())
        files.append({name, readFileBytes(QDir(kScriptResources).filePath(name)).value_or(QByteArray())});

    // The page is generated from the self-hosted document, so its form posts to the mailer script
    // even when the document was set to another method.
    FormDocument doc = selfHostedMailerDocument(*ctxIn.doc);
    GenerationContext ctx = ctxIn;
    ctx.doc = &doc;
    ctx.warnings.clear();
    const PageResult page = request.positioned ? positionedPageOfDocument(ctx) : assemblePage(ctx);
    // The warnings of page generation reach the report even if a later step fails, as the header
    // describes.
    report->warnings = page.warnings;
    // encodePage is given the document's settings, which choose the page's encoding; the readme
    // and .htaccess below follow the same choice through isUtf8Page.
    files.append({request.pageFileName, encodePage(page.lines, doc.settings)});
    // The key stays that of the folder's configuration, so that the owner's
    // link to the self-test keeps working after a new export.
    const QDir folder(request.folder);
    // A missing or unreadable configuration gives empty text; for a new folder this leads to a new
    // key and no owner settings to carry over.
    const QString earlierConfig = QString::fromUtf8(
        readFileBytes(folder.filePath(QStringLiteral("formmailer-config.php"))).value_or(QByteArray()));
    report->selfTestKey = configuredSelfTestKey(earlierConfig);
    if (report->selfTestKey.isEmpty())
        report->selfTestKey = newSelfTestKey();
    // What the owner set by hand in it (the mail server) stays.
    files.append({QStringLiteral("formmailer-config.php"),
                  carryOwnerSettings(formMailerConfig(ctx, request.pageFileName, report->selfTestKey), earlierConfig,
                                     &report->ownerSettingsKept)
                      .toUtf8()});
    // Unlike mailerFilesReadFromFolder, this plan looks at the folder, so an existing page of the
    // owner's clears `write` here.
    const ThanksPlan thanks = thanksPlan(doc, request.folder, request.pageFileName);
    report->thanksPageNote = thanks.note;
    if (!thanks.write.isEmpty())
        files.append({thanks.write, encodePage(thanksPageLines(ctx, request.pageFileName), doc.settings)});
    // This must run before the move: afterwards the new configuration names the new page, and
    // stalePageIn would find nothing.
    const QString stale = stalePageIn(request.folder, request.pageFileName);
    files.append({QStringLiteral("LIESMICH.txt"),
                  readme(request.pageFileName, thanks.write, ctx.versionText, !isUtf8Page(doc.settings)).toUtf8()});
    report->ownHtaccessKept = isOwnersHtaccess(request.folder);
    // The owner's .htaccess is never staged, so it is not in `written` and the move leaves it
    // alone.
    if (!report->ownHtaccessKept) {
        // Both the form and the thank-you page get a character-set block.
        QStringList pages{request.pageFileName};
        if (!thanks.write.isEmpty())
            pages << thanks.write;
        files.append({QStringLiteral(".htaccess"), htaccess(pages, !isUtf8Page(doc.settings)).toUtf8()});
    }
    // The data folder's .htaccess and index.html are always replaced; mailerFilesToReplace lists
    // them whenever they exist.
    files.append({kDataFolder + QStringLiteral("/.htaccess"), QByteArray(kDataHtaccess)});
    files.append({kDataFolder + QStringLiteral("/index.html"), QByteArray(kDataIndex)});

    const QFileInfo target(request.folder);
    // A plain file in place of the target folder ends the export before any staging folder is
    // made.
    if (target.exists() && !target.isDir())
        return cannotWrite(failure, request.folder);
    // The staging folder sits beside the target, on the same file system,
    // so that the files move into place without copying.
    const QString parent = target.absolutePath();
    QDir().mkpath(parent);
    // The staging folder starts with a dot so it stays hidden while being filled. QTemporaryDir
    // removes whatever is left of it when it goes out of scope on any return. After a whole-folder
    // rename nothing is left there to remove.
    QTemporaryDir staging(QDir(parent).filePath(QStringLiteral(".quorvant-mailer-XXXXXX")));
    if (!staging.isValid())
        return fail(failure, FileProblem::NotWritable, fileWriteError(parent));
    // Staging stops at the first file that cannot be written; the target has not been touched at
    // that point.
    for (const auto &[relative, bytes] : files)
        if (!stageFile(staging.path(), relative, bytes, report->written, failure))
            return false;
    // A linked style sheet goes beside the page, as with the HTML export.
    const QStringList before = QDir(staging.path()).entryList(QDir::Files);
    Failure styleSheet;
    // A style sheet that cannot be copied does not fail the export; its failure is only reported.
    if (!copyExternalStyleSheet(doc, staging.path(), &styleSheet))
        report->styleSheet = styleSheet;
    for (const QString &f : QDir(staging.path()).entryList(QDir::Files))
        if (!before.contains(f))
            report->written << f;

    if (!moveIntoPlace(staging.path(), request.folder, report->written, failure))
        return false;
    // These fields are set only once the move has succeeded.
    report->thanksPageWritten = thanks.write;
    report->stalePage = stale;
    // The stale page is removed only on request, and the report records whether QFile::remove
    // succeeded.
    if (!stale.isEmpty() && request.removeStalePage)
        report->stalePageRemoved = QFile::remove(QDir(request.folder).filePath(stale));
    // A new folder was the staging folder, which only its owner could
    // read: the web server must read it too.
    QFile::setPermissions(request.folder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                              | QFile::ReadOther | QFile::ExeOther);
    return true;
}

} // namespace quorvant
