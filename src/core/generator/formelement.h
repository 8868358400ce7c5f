#pragma once

#include "document/settingrules.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The hidden field line <input type="hidden" name="NAME" value="VALUE">.
QString hiddenField(const QString &name, const QString &value);

// The form tag, an empty line and the hidden mailer fields of the chosen
// processing method. Returns which settings the method shows, for the main
// window to apply.
MethodVisibility formElement(const GenerationContext &ctx, QStringList &page);

} // namespace quorvant
