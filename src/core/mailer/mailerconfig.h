#pragma once

#include "generator/generationcontext.h"

#include <QString>

namespace quorvant {

// The configuration of the self-hosted form mailer for one form: a PHP file
// ("formmailer-config.php") that returns an array. The mailer takes
// recipients, subject, sender, thank-you page and the fields' rules from
// it and never from what the page posts. UTF-8 text.
QString formMailerConfig(const GenerationContext &ctx);

// A text as a single-quoted PHP string literal.
QString phpString(const QString &text);

} // namespace quorvant
