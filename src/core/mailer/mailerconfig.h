#pragma once

#include "generator/generationcontext.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvant {

// A field of the form as the mailer checks it: the items that send a
// value (text inputs, text areas, passwords, check boxes, radio groups,
// lists, drop-downs), in the form's order.
struct MailerField
{
    QString name;
    QString label; // as plain text; the name where the label is empty
    QString type;  // text, textarea, password, checkbox, radio, list, dropdown
    bool required = false;
    bool email = false;
    int maxLength = 0;     // 0: no limit
    bool multiple = false; // a list with more than one choice
    QString value;         // a check box's value (its caption)
    QStringList choices;   // of a radio group, list or drop-down
};
QList<MailerField> mailerFields(const GenerationContext &ctx);

// The configuration of the self-hosted form mailer for one form: a PHP file
// ("formmailer-config.php") that returns an array. The mailer takes
// recipients, subject, sender, thank-you page and the fields' rules from
// it and never from what the page posts. `pageFileName` is the page
// exported beside it, which the mailer's answers link back to and a later
// export recognises as its own. `selfTestKey` opens the self-test page
// (pruefen.php); empty, the self-test shows nothing. UTF-8 text.
QString formMailerConfig(const GenerationContext &ctx, const QString &pageFileName = QString(),
                         const QString &selfTestKey = QString());

// The configuration with what the owner set by hand in an earlier one
// carried over: 'transport', 'smtp', 'from_address' and 'data_dir', each
// where it stands in the earlier one as Quorvant writes it (one line, plain
// values). `carried` gets the keys taken over.
QString carryOwnerSettings(const QString &configText, const QString &earlierConfig, QStringList *carried = nullptr);

// The page file a configuration names (its 'page' entry); empty when it
// names none or is no configuration Quorvant wrote.
QString configuredPageFile(const QString &configText);

// The self-test key of a configuration Quorvant wrote; empty when it has
// none fit for use (16 to 128 letters and digits).
QString configuredSelfTestKey(const QString &configText);

// A new self-test key: 32 letters and digits from the system's random source.
QString newSelfTestKey();

// A text as a single-quoted PHP string literal.
QString phpString(const QString &text);

} // namespace quorvant
