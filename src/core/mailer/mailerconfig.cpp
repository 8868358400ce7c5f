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

#include <QRegularExpression>

namespace quorvant {

namespace {

// What the mailer allows by default: a few mails a minute from one
// visitor. What it takes as attachments its pages state too
// (document/selfhostedmailer.h).
constexpr int CaptchaLifetimeSeconds = 600;
constexpr int RateLimitMails = 5;
constexpr int RateLimitSeconds = 60;

QString phpBool(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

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
    if (p == QLatin1String("Liste"))
        return QStringLiteral("list");
    if (p == QLatin1String("DropdownMenue"))
        return QStringLiteral("dropdown");
    return QString();
}

// The limit the page sets on a field's length; 0 where it sets none.
int maxLength(const FieldRow &row, const QString &type)
{
    const bool limited = type == QLatin1String("text") || (type == QLatin1String("textarea") && isCountedTextArea(row));
    if (!limited)
        return 0;
    const std::optional<int> n = row.maxLength();
    return n && *n > 0 ? *n : 0;
}

QString fieldEntry(const GenerationContext &ctx, const FieldRow &row, const QString &type)
{
    const QString name = row.name();
    QString label = plainTextOfHtml(row.label());
    if (label.isEmpty())
        label = name;
    QStringList choices;
    if (type == QLatin1String("radio"))
        choices = splitChoices(row.options());
    else if (type == QLatin1String("list") || type == QLatin1String("dropdown"))
        choices = optionChoices(ctx, row.options());
    // The page writes names, choices and the check box's value escaped:
    // the browser sends the owner's text exactly.
    const bool checkbox = type == QLatin1String("checkbox");
    const QString value = checkbox ? row.defaultValue() : QString();
    return QLatin1String("        ['name' => ") + phpString(name) + QLatin1String(", 'label' => ") + phpString(label)
        + QLatin1String(", 'type' => ") + phpString(type) + QLatin1String(",\n         'required' => ")
        + phpBool(row.isRequired()) + QLatin1String(", 'email' => ") + phpBool(row.isEmail())
        + QLatin1String(", 'max_length' => ") + QString::number(maxLength(row, type))
        + QLatin1String(", 'multiple' => ") + phpBool(type == QLatin1String("list") && row.isMultiSelect())
        + QLatin1String(",\n         'value' => ")
        + phpString(value)
        // The mail names a ticked box by its caption as text, without the
        // markup the caption may hold (a link to the privacy statement).
        + (checkbox ? QLatin1String(", 'caption' => ") + phpString(plainTextOfHtml(value)) : QString())
        + QLatin1String(", 'choices' => ") + phpList(choices) + QLatin1String("],\n");
}

// The file input's name as PHP lists its uploads ("upload[]" as "upload").
QString attachmentField(const FieldList &fields)
{
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot)
        if (fields[slot].prototype() == QLatin1String("<input type=\"file\">")) {
            QString name = fields[slot].name();
            if (name.endsWith(QLatin1String("[]")))
                name.chop(2);
            return name;
        }
    return QString();
}

} // namespace

QString configuredPageFile(const QString &configText)
{
    // The line as formMailerConfig writes it: a single-quoted literal with
    // "\\" and "\'" as its only escapes.
    static const QRegularExpression line(QStringLiteral("^    'page' => '((?:[^'\\\\]|\\\\.)*)',$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(configText);
    if (!m.hasMatch())
        return QString();
    QString out;
    const QString quoted = m.captured(1);
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == u'\\' && i + 1 < quoted.size())
            ++i;
        out += quoted[i];
    }
    return out;
}

QString phpString(const QString &text)
{
    QString out = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'\'')
            out += u'\\';
        out += c;
    }
    return out + u'\'';
}

QString formMailerConfig(const GenerationContext &ctx, const QString &pageFileName)
{
    const FormSettings &s = ctx.settings();
    const FieldList &fields = ctx.fields();
    auto text = [&](Setting setting) { return resolveCharacterReferences(s.text(setting).trimmed()); };

    QStringList recipients{text(Setting::ed_empfaenger)};
    if (!text(Setting::ed_empfaenger2).isEmpty())
        recipients << text(Setting::ed_empfaenger2);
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

    QString fieldLines;
    for (int slot = 0; slot < SlotCount && fields[slot].isOccupied(); ++slot) {
        const QString type = mailerFieldType(fields[slot]);
        if (!type.isEmpty())
            fieldLines += fieldEntry(ctx, fields[slot], type);
    }

    // No text of the project goes into a comment: a line break or "?>" there
    // would end it. Texts are only ever single-quoted string literals.
    QString out = QStringLiteral("<?php\n"
                                 "// Konfiguration des Formmailers, geschrieben von Quorvant beim Export des\n"
                                 "// Formmailers. Der Formmailer nimmt Empfänger, Betreff, Absender und\n"
                                 "// Dankeseite nur von hier, nie aus dem, was die Seite sendet.\n"
                                 "//\n"
                                 "// Versand: 'transport' => 'mail' nutzt PHPs mail()-Funktion (bei fast allen\n"
                                 "// Webhostern vorhanden). Für den Versand über den Mailserver Ihres Anbieters\n"
                                 "// setzen Sie 'transport' => 'smtp' und tragen unter 'smtp' Server ('host'),\n"
                                 "// Port (587 mit 'tls' oder 465 mit 'ssl'), Benutzername und Passwort Ihres\n"
                                 "// Postfachs ein.\n"
                                 "return [\n");
    auto line = [&](const char *key, const QString &value) {
        out += QLatin1String("    '") + QLatin1String(key) + QLatin1String("' => ") + value + QLatin1String(",\n");
    };
    line("form_name", phpString(text(Setting::ed_formname)));
    line("page", phpString(pageFileName));
    line("page_charset", phpString(isUtf8Page(s) ? QStringLiteral("UTF-8") : QStringLiteral("Windows-1252")));
    line("recipients", phpList(recipients));
    line("subject", phpString(text(Setting::ed_betreff)));
    line("thanks_url", phpString(thanks));
    line("sender", phpString(sender));
    line("sender_field", phpString(visitorAddressField(fields)));
    line("copy_to_visitor", phpBool(s.flag(Setting::chk_copyto_sender)));
    line("mail_format",
         phpString(s.number(Setting::rad_mail_format) == 1 ? QStringLiteral("html") : QStringLiteral("text")));
    line("captcha", phpBool(rendersCaptchaInput(fields)));
    line("captcha_lifetime", QString::number(CaptchaLifetimeSeconds));
    out += QLatin1String("    'fields' => [\n") + fieldLines + QLatin1String("    ],\n");
    // Filled in one pass: a "%" in the field's name stays as it is.
    line("attachments",
         attachments.isEmpty() ? QStringLiteral("null")
                               : QStringLiteral("['field' => %1, 'max_files' => %2, 'max_bytes' => %3,\n"
                                                "                    'extensions' => %4]")
                                     .arg(phpString(attachments), QString::number(MaxAttachmentFiles),
                                          QString::number(MaxAttachmentBytes), phpList(attachmentExtensions())));
    line("rate_limit", QStringLiteral("['max' => %1, 'seconds' => %2]").arg(RateLimitMails).arg(RateLimitSeconds));
    line("min_fill_seconds", QStringLiteral("0"));
    line("data_dir", QStringLiteral("''"));
    line("transport", QStringLiteral("'mail'"));
    line("smtp",
         QStringLiteral("['host' => '', 'port' => 587, 'encryption' => 'tls', 'username' => '', 'password' => '']"));
    line("from_address", QStringLiteral("''"));
    out += QLatin1String("];\n");
    return out;
}

} // namespace quorvant
