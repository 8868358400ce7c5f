#pragma once

#include "document/processingmethod.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The hidden field line <input type="hidden" name="NAME" value="VALUE">.
QString hiddenField(const QString &name, const QString &value);

// The start of the form tag up to the action address: the form's name and,
// on a UTF-8 page, the character set the form is sent in.
QString formTagStart(const GenerationContext &ctx);

// The form tag, an empty line and the hidden mailer fields of the chosen
// processing method. Returns which settings the method shows, for the main
// window to apply.
MethodVisibility formElement(const GenerationContext &ctx, QStringList &page);

// What a page of the self-hosted mailer carries for its spam protection:
// the mailer's style sheet, whose loading the mailer remembers in a cookie
// as proof that the page was opened before it is sent, and a trap field
// that people never meet (hidden from sight, from the Tab key and from
// screen readers, ignored by autofill) and form-filling programs fill.
QStringList spamProtectionLines();

} // namespace quorvant
