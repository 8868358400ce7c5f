#pragma once

#include "generator/generationcontext.h"

#include <QString>

namespace quorvant {

// The configuration of the self-hosted form mailer for one form: a PHP file
// ("formmailer-config.php") that returns an array. The mailer takes
// recipients, subject, sender, thank-you page and the fields' rules from
// it and never from what the page posts. `pageFileName` is the page
// exported beside it, which the mailer's answers link back to and a later
// export recognises as its own. UTF-8 text.
QString formMailerConfig(const GenerationContext &ctx, const QString &pageFileName = QString());

// The page file a configuration names (its 'page' entry); empty when it
// names none or is no configuration Quorvant wrote.
QString configuredPageFile(const QString &configText);

// A text as a single-quoted PHP string literal.
QString phpString(const QString &text);

} // namespace quorvant
