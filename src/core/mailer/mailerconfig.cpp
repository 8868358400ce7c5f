/*
 * Builds the PHP configuration file of the self-hosted form mailer from a project's settings and
 * fields, and reads values back out of a configuration written earlier. mailerFields turns each
 * occupied field slot that sends a value into a MailerField, fieldEntry prints it as a PHP array
 * element, and formMailerConfig writes every other key through one helper as a line "    'key' =>
 * value," with its German comment above it. configuredText and carryOwnerSettings find values by
 * matching that same line form, so changing the indent or line ending there would make a later
 * export lose the page file, the self-test key and the owner's transport settings. Project texts
 * reach the file only as literals made by phpString.
 */
#include "mailerconfig.h"

#include "base/textfile.h"
#include "checks/formchecks.h"
#include "document/addresses.h"
#include "document/fieldqueries.h"
#include "document/fieldtype.h"
#include "document/selfhostedmailer.h"
#include "generator/escaping.h"
#include "generator/fieldmarkup.h"
#include "generator/pageassembly.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

namespace quorvant {

namespace {

// What the mailer allows by default: a few mails a minute from one
// visitor. What it takes as attachments its pages state too
// (document/selfhostedmailer.h).
constexpr int CaptchaLifetimeSeconds = 600;
constexpr int RateLimitMails = 5;
// A person needs at least this long from loading the page to sending it,
// filling it by autofill in about three; a program sends at once.
constexpr int MinPageSeconds = 2;
constexpr int RateLimitSeconds = 60;

// PHP's boolean literals, unquoted, so the mailer reads them as booleans and not as the strings
// 'true' or 'false'.
QString phpBool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Each item goes through phpString, so a quote or backslash in a choice cannot end the literal: a
// and b'c give ['a', 'b\'c'], and an empty list gives [].
QString phpList(const QStringList &items)
{
    QStringList quoted;
    for (const QString &i : items)
        quoted << phpString(i);
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

// The type of a field as the mailer knows it, from the markup its page
// has; empty for items that send nothing (free text, the captcha, the
// attachment, markup the program does not know).
QString mailerFieldType(const FieldRow &row)
{
    // The prototype is compared with exact strings, so a difference in spacing or attribute order
    // falls through to the empty type and the row is left out of the mailer's fields; text areas
    // are the one case matched through isTextAreaPrototype instead.
    const QString &p = row.prototype();
    if (p == QLatin1String("<input type=\"text\">"))
        return QStringLiteral("text");
    if (isTextAreaPrototype(p))
        return QStringLiteral("textarea");
    if (p == QLatin1String("<input type=\"password\">"))
        return QStringLiteral("password");
    if (p == QLatin1String("<input type=\"checkbox\">"))
        return QStringLiteral("checkbox");
    if (p == QLatin1String("<input type=\"radio\">"))
        return QStringLiteral("radio");
    // Lists and drop-downs are stored under the plain names Liste and DropdownMenue rather than as
    // markup.
    if (p == QLatin1String("Liste"))
        return QStringLiteral("list");
    if (p == QLatin1String("DropdownMenue"))
        return QStringLiteral("dropdown");
    return QString();
}

// The limit the page sets on a field's length; 0 where it sets none.
int maxLength(const FieldRow &row, const QString &type)
{
    // Only single-line text inputs and the text areas that isCountedTextArea accepts carry a
    // limit; passwords and every other type get 0 even when the row holds a length.
    const bool limited = type == QLatin1String("text") || (type == QLatin1String("textarea") && isCountedTextArea(row));
    if (!limited)
        return 0;
    // A missing, zero or negative length also means no limit, so a row length of -5 is written as
    // 'max_length' => 0.
    const std::optional<int> n = row.maxLength();
    return n && *n > 0 ? *n : 0;
}

QString fieldEntry(const MailerField &f)
{
    // Writes one element over three lines, eight and nine spaces in, ending in "]," and a line
    // break, so the entries can be joined as they are inside the 'fields' array; only check boxes
    // get the extra 'caption' key.
    return QLatin1String("        ['name' => ") + phpString(f.name) + QLatin1String(", 'label' => ")
        + phpString(f.label) + QLatin1String(", 'type' => ") + phpString(f.type)
        + QLatin1String(",\n         'required' => ") + phpBool(f.required) + QLatin1String(", 'email' => ")
        + phpBool(f.email) + QLatin1String(", 'max_length' => ") + QString::number(f.maxLength)
        + QLatin1String(", 'multiple' => ") + phpBool(f.multiple) + QLatin1String(",\n         'value' => ")
        + phpString(f.value)
        // The mail names a ticked box by its caption as text, without the
        // markup the caption may hold (a link to the privacy statement).
        + (f.type == QLatin1String("checkbox") ? QLatin1String(", 'caption' => ") + phpString(plainTextOfHtml(f.value))
                                               : QString())
        + QLatin1String(", 'choices' => ") + phpList(f.choices) + QLatin1String("],\n");
}

// The file input's name as PHP lists its uploads ("upload[]" as "upload").
QString attachmentField(const FieldList &fields)
{
    // Only the first file input is named, and the scan stops at the first unoccupied slot, as
    // every slot loop in this file does, so fields after a gap are never seen.
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot)
        if (fields[slot].prototype() == QLatin1String("<input type=\"file\">")) {
            QString name = fields[slot].name();
            if (name.endsWith(QLatin1String("[]")))
                name.chop(2);
            return name;
        }
    // Empty when there is no file input; formMailerConfig then writes 'attachments' => null.
    return QString();
}

// How many file inputs the page has.
int attachmentInputs(const FieldList &fields)
{
    // Counts every file input in the leading occupied slots, not just the one attachmentField
    // names; the count becomes 'inputs' in the attachments entry.
    int count = 0;
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot)
        if (fields[slot].prototype() == QLatin1String("<input type=\"file\">"))
            ++count;
    return count;
}

// A single-quoted literal at the start of a line "    'KEY' => '...',", as
// formMailerConfig writes it, with "\\" and "\'" as its only escapes.
std::optional<QString> configuredText(const QString &configText, const QString &key)
{
    // The key is escaped so that it matches literally; the capture takes runs of characters that
    // are neither quote nor backslash, or a backslash with the character after it, so "    'page'
    // => 'a\'b.html'," captures a\'b.html. MultilineOption lets ^ and $ anchor at each line of the
    // whole text.
    const QRegularExpression line(QStringLiteral("^    '") + QRegularExpression::escape(key)
                                      + QStringLiteral("' => '((?:[^'\\\\]|\\\\.)*)',$"),
                                  QRegularExpression::MultilineOption);
    // Only the first matching line is used; a key written twice keeps its first value.
    const QRegularExpressionMatch m = line.match(configText);
    // None when no such line exists, and also when the value is not a single-quoted literal, such
    // as a number or an array.
    if (!m.hasMatch())
        return std::nullopt;
    QString out;
    const QString quoted = m.captured(1);
    // Undoes phpString: a backslash is dropped and the character after it kept, so a\'b becomes
    // a'b and a\\b becomes a\b.
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == u'\\' && i + 1 < quoted.size())
            ++i;
        out += quoted[i];
    }
    return out;
}

} // namespace

QString carryOwnerSettings(const QString &configText, const QString &earlierConfig, QStringList *carried)
{
    // What the owner enters by hand after an export (LIESMICH tells how):
    // the mail transport and where the mailer keeps its data. A value is
    // taken only in the plain form formMailerConfig writes it.
    static const QString literal = QStringLiteral("'(?:[^'\\\\]|\\\\.)*'");
    // An SMTP entry is one of the six known keys with a quoted text or a whole number, so 'port'
    // => 587 and 'host' => 'x' both match, while any unknown key keeps the whole 'smtp' array from
    // matching.
    static const QString smtpEntry
        = QStringLiteral("'(?:host|port|encryption|username|password|timeout)' => (?:%1|\\d+)").arg(literal);
    // Four keys are carried: the transport choice, the whole SMTP array, the sender address and
    // the data folder; everything else, recipients and fields included, comes from configText.
    const QList<QPair<QString, QString>> rules{
        {QStringLiteral("transport"), QStringLiteral("'(?:mail|smtp)'")},
        {QStringLiteral("smtp"), QStringLiteral("\\[%1(?:, %1)*\\]").arg(smtpEntry)},
        {QStringLiteral("from_address"), literal},
        {QStringLiteral("data_dir"), literal},
    };
    QString out = configText;
    for (const auto &[key, value] : rules) {
        // The pattern must fill the whole line, four spaces in and ending in a comma, as the line
        // helper in formMailerConfig writes it; group 1 is the value alone, so key and indent stay
        // as in the new text.
        const QRegularExpression line(QStringLiteral("^    '%1' => (%2),$").arg(key, value),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch earlier = line.match(earlierConfig);
        const QRegularExpressionMatch now = line.match(out);
        // A key is carried only when both texts hold it in the plain form and the values differ,
        // so an unchanged default adds nothing to carried; an earlier 'transport' => 'smtp' over a
        // new 'mail' is taken over, and transport joins carried.
        if (!earlier.hasMatch() || !now.hasMatch() || earlier.captured(1) == now.captured(1))
            continue;
        // Replaces only the value span in the text as changed so far; each later rule matches
        // afresh, so the positions this shifts do not matter.
        out.replace(now.capturedStart(1), now.capturedLength(1), earlier.captured(1));
        if (carried)
            *carried << key;
    }
    return out;
}

// Empty when the 'page' line is missing or not a plain single-quoted literal, as in a
// configuration edited into another form.
QString configuredPageFile(const QString &configText)
{
    return configuredText(configText, QStringLiteral("page")).value_or(QString());
}

QString configuredSelfTestKey(const QString &configText)
{
    // Anchored at both ends, so any character outside A to Z, a to z and 0 to 9, or a key of 15 or
    // 129 characters, gives an empty key rather than a partly usable one.
    static const QRegularExpression usable(QStringLiteral("^[A-Za-z0-9]{16,128}$"));
    const QString key = configuredText(configText, QStringLiteral("selftest_key")).value_or(QString());
    return usable.match(key).hasMatch() ? key : QString();
}

QString newSelfTestKey()
{
    // sizeof alphabet counts the closing NUL, so the bound below is 62: bounded(62) gives 0 to 61
    // and the NUL is never picked.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString key;
    // 32 characters from 62 give about 190 bits and lie inside the 16 to 128 range
    // configuredSelfTestKey accepts, so a key made here is recognised in a later export.
    for (int i = 0; i < 32; ++i)
        key += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return key;
}

QString phpString(const QString &text)
{
    // Only backslash and single quote are escaped, the two characters with a meaning inside a PHP
    // single-quoted string; it's becomes 'it\'s', and a line break stays raw inside the literal,
    // which PHP allows.
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return out + u'\'';
}

QList<MailerField> mailerFields(const GenerationContext &ctx)
{
    QList<MailerField> out;
    const FieldList &fields = ctx.fields();
    // Walks the slots from 0 and stops at the first unoccupied one; rows mailerFieldType gives no
    // type are skipped without ending the loop.
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot) {
        const FieldRow &row = fields[slot];
        MailerField f;
        f.type = mailerFieldType(row);
        if (f.type.isEmpty())
            continue;
        f.name = row.name();
        // The label is reduced to its text; a label that is only markup becomes empty and falls
        // back to the field's name.
        f.label = plainTextOfHtml(row.label());
        if (f.label.isEmpty())
            f.label = f.name;
        // Radio groups split their options text directly, while lists and drop-downs go through
        // optionChoices with the context; every other type keeps an empty choices list.
        if (f.type == QLatin1String("radio"))
            f.choices = splitChoices(row.options());
        else if (f.type == QLatin1String("list") || f.type == QLatin1String("dropdown"))
            f.choices = optionChoices(ctx, row.options());
        f.required = row.isRequired();
        f.email = row.isEmail();
        f.maxLength = maxLength(row, f.type);
        // Set only for lists; a drop-down stays single even when its row is marked multi-select.
        f.multiple = f.type == QLatin1String("list") && row.isMultiSelect();
        // The page writes names, choices and the check box's value escaped:
        // the browser sends the owner's text exactly.
        if (f.type == QLatin1String("checkbox"))
            f.value = row.defaultValue();
        out << f;
    }
    return out;
}

QString formMailerConfig(const GenerationContext &ctx, const QString &pageFileName, const QString &selfTestKey)
{
    const FormSettings &s = ctx.settings();
    const FieldList &fields = ctx.fields();
    // Every setting text is read afresh on each call, trimmed and passed through
    // resolveCharacterReferences, so all texts written below are handled alike.
    auto text = [&](Setting setting) { return resolveCharacterReferences(s.text(setting).trimmed()); };

    // The first recipient is always listed, even when empty; the second only when it has text, so
    // the list holds one or two addresses.
    QStringList recipients{text(Setting::ed_empfaenger)};
    if (!text(Setting::ed_empfaenger2).isEmpty())
        recipients << text(Setting::ed_empfaenger2);
    // A thank-you address that isPlaceholderAddress flags is written as empty, which the entry's
    // comment tells the mailer means it thanks the visitor itself.
    QString thanks = text(Setting::ed_dankepage);
    if (isPlaceholderAddress(thanks))
        thanks.clear();
    // A fixed sender at an example domain is none: the mail then comes from
    // the recipient's address rather than in the name of a domain whose
    // mail servers refuse it.
    QString sender = s.flag(Setting::rad_fix_sender) ? text(Setting::ed_sender) : QString();
    if (isPlaceholderMailAddress(sender))
        sender.clear();
    const QString attachments = attachmentField(fields);

    // The field entries are built first so that they go into the 'fields' array in one piece
    // between its opening and closing lines.
    QString fieldLines;
    for (const MailerField &f : mailerFields(ctx))
        fieldLines += fieldEntry(f);

    // No text of the project goes into a comment: a line break or "?>" there
    // would end it. Texts are only ever single-quoted string literals; the
    // comments are the program's own and say what each entry does.
    QString out = QStringLiteral("<?php\n"
                                 "// Konfiguration des Formmailers, geschrieben von Quorvant beim Export des\n"
                                 "// Formmailers. Der Formmailer nimmt Empfänger, Betreff, Absender und\n"
                                 "// Dankeseite nur von hier, nie aus dem, was die Seite sendet.\n"
                                 "//\n"
                                 "// Bearbeiten Sie die Datei mit einem Texteditor und speichern Sie sie als\n"
                                 "// UTF-8 ohne BOM. Texte stehen in einfachen Anführungszeichen; ein\n"
                                 "// Anführungszeichen im Text wird als \\' geschrieben. Ob alles passt, zeigt\n"
                                 "// der Selbsttest pruefen.php (siehe 'selftest_key' unten).\n"
                                 "return [\n");
    // Every entry but 'fields' goes through this helper: its comment lines, then exactly four
    // spaces, the quoted key, " => ", the value and a comma with a line break, the form
    // configuredText and carryOwnerSettings look for.
    auto line = [&](const char *key, const QString &value, const char *comment) {
        out += QString::fromUtf8(comment) + QLatin1String("    '") + QLatin1String(key) + QLatin1String("' => ") + value
            + QLatin1String(",\n");
    };
    line("form_name", phpString(text(Setting::ed_formname)),
         "    // Name des Formulars, der Absendername der E-Mails.\n");
    line("page", phpString(pageFileName),
         "    // Die Formularseite neben den Skripten; die Antworten führen dorthin zurück.\n");
    line("page_charset", phpString(isUtf8Page(s) ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252")),
         "    // Zeichensatz der Seite: 'UTF-8' oder 'Windows-1252'.\n");
    line("recipients", phpList(recipients), "    // Eine oder zwei Empfängeradressen.\n");
    line("subject", phpString(text(Setting::ed_betreff)), "    // Betreff der E-Mails.\n");
    line("thanks_url", phpString(thanks),
         "    // Dankeseite nach dem Absenden: eine Seite neben dem Formular oder eine\n"
         "    // Adresse mit http:// oder https://; leer: der Formmailer dankt selbst.\n");
    line("sender", phpString(sender), "    // Fester Absender der E-Mails; leer: siehe 'from_address'.\n");
    line("sender_field", phpString(visitorAddressField(fields)),
         "    // Das Feld mit der E-Mail-Adresse des Besuchers; Antworten gehen dorthin.\n");
    line("copy_to_visitor", phpBool(s.flag(Setting::chk_copyto_sender)),
         "    // true: eine Kopie an den Besucher (nur bei Formularen mit Sicherheitscode).\n");
    // A mail format setting of 1 means HTML; 0 and every other number give plain text.
    line("mail_format",
         phpString(s.number(Setting::rad_mail_format) == 1 ? QStringLiteral("html") : QStringLiteral("text")),
         "    // Format der E-Mails: 'text' oder 'html'.\n");
    // Follows whether rendersCaptchaInput finds a captcha among the fields, not a setting of its
    // own.
    line("captcha", phpBool(rendersCaptchaInput(fields)),
         "    // true: das Formular hat einen Sicherheitscode (Captcha).\n");
    line("captcha_lifetime", QString::number(CaptchaLifetimeSeconds),
         "    // So viele Sekunden gilt ein Sicherheitscode.\n");
    // 'fields' opens and closes on lines of its own around the entries fieldEntry built, rather
    // than through the line helper.
    out += QStringLiteral("    // Die Felder und ihre Regeln, wie die Seite sie prüft.\n    'fields' => [\n")
        + fieldLines + QLatin1String("    ],\n");
    // Filled in one pass: a "%" in the field's name stays as it is.
    line("attachments",
         attachments.isEmpty() ? QStringLiteral("null")
                               : QStringLiteral("['field' => %1, 'max_files' => %2, 'max_bytes' => %3,\n"
                                                "                    'extensions' => %4, 'inputs' => %5]")
                                     .arg(phpString(attachments), QString::number(MaxAttachmentFiles),
                                          QString::number(MaxAttachmentBytes), phpList(attachmentExtensions()),
                                          QString::number(attachmentInputs(fields))),
         "    // Dateianhänge: höchstens 'max_files' Dateien zu je höchstens 'max_bytes'\n"
         "    // Bytes mit einer der Endungen unter 'extensions'; 'inputs' zählt die\n"
         "    // Dateifelder der Seite. null: das Formular nimmt keine Dateien an.\n");
    // Filled from RateLimitMails and RateLimitSeconds, giving ['max' => 5, 'seconds' => 60].
    line("rate_limit", QStringLiteral("['max' => %1, 'seconds' => %2]").arg(RateLimitMails).arg(RateLimitSeconds),
         "    // Höchstens 'max' Formulare von einer Adresse in 'seconds' Sekunden.\n");
    // Always written as true; an owner who sets it to false in the file loses that on the next
    // export, since carryOwnerSettings carries only four keys.
    line("spam_protection", QStringLiteral("true"),
         "    // Spamschutz ohne Rätsel: ein Feld, das Menschen nicht sehen und Programme\n"
         "    // ausfüllen, muss leer bleiben, und die Seite muss vorher geladen worden sein\n"
         "    // (sie lädt dazu formmailer.php?start). Jede geladene Seite sendet einmal.\n"
         "    // Was er zurückhält, zeigt der Selbsttest 14 Tage lang. false nur, wenn die\n"
         "    // Formularseite nicht von Quorvant stammt.\n");
    // From MinPageSeconds; min_fill_seconds after it is always 0, no limit after the captcha
    // image.
    line("min_page_seconds", QString::number(MinPageSeconds),
         "    // Frühestens so viele Sekunden nach dem Laden der Seite wird gesendet.\n");
    line("min_fill_seconds", QStringLiteral("0"),
         "    // Mit Sicherheitscode: frühestens so viele Sekunden nach dem Bild senden\n"
         "    // (0: ohne Grenze).\n");
    // data_dir, transport, smtp and from_address start as defaults; carryOwnerSettings swaps in an
    // earlier file's values, so each must stay on one line in the plain form its rule expects.
    line("data_dir", QStringLiteral("''"),
         "    // Ordner für Zähler und die letzten Fehler; leer: formmailer-daten neben\n"
         "    // den Skripten. PHP muss ihn beschreiben dürfen.\n");
    line("transport", QStringLiteral("'mail'"),
         "    // Versand: 'mail' nutzt PHPs mail()-Funktion (bei fast allen Webhostern\n"
         "    // vorhanden); 'smtp' sendet über den Mailserver Ihres Postfachs mit den\n"
         "    // Angaben unter 'smtp'.\n");
    // The SMTP array stays on one line with its entries joined by ", ", the form the 'smtp' rule
    // in carryOwnerSettings matches; it starts with port 587, TLS and a 15-second timeout.
    line("smtp",
         QStringLiteral("['host' => '', 'port' => 587, 'encryption' => 'tls', 'username' => '', 'password' => '', "
                        "'timeout' => 15]"),
         "    // SMTP: 'host' der Mailserver (der Name, auf den sein Zertifikat lautet),\n"
         "    // 'port' und 'encryption':\n"
         "    //   'tls'  verschlüsselt nach dem Verbinden (STARTTLS), meist Port 587;\n"
         "    //   'ssl'  verschlüsselt von Anfang an, meist Port 465;\n"
         "    //   'none' unverschlüsselt, nur für den Mailserver des Webspace selbst\n"
         "    //          ('localhost', Port 25).\n"
         "    // 'username' und 'password': die Anmeldung Ihres Postfachs. 'timeout': so\n"
         "    // viele Sekunden wartet der Formmailer höchstens auf den Server.\n");
    line("from_address", QStringLiteral("''"),
         "    // Absenderadresse, die Ihr Mailserver annimmt: meist die Adresse des\n"
         "    // Postfachs, mit dem Sie sich anmelden. Leer: der feste Absender, beim\n"
         "    // Versand über SMTP der Benutzername, wenn er eine E-Mail-Adresse ist,\n"
         "    // sonst der erste Empfänger.\n");
    // An empty selfTestKey is written as '', which configuredSelfTestKey reads back as no usable
    // key.
    line("selftest_key", phpString(selfTestKey),
         "    // Schlüssel des Selbsttests: öffnen Sie pruefen.php?schluessel= und dahinter\n"
         "    // diesen Wert. Wer ihn kennt, sieht die Einstellungen Ihres Webspace und\n"
         "    // kann eine Testnachricht an Sie senden; geben Sie ihn nicht weiter.\n");
    // Closes the array the file returns; the text ends with a line break and no closing ?> tag.
    out += QLatin1String("];\n");
    return out;
}

} // namespace quorvant
