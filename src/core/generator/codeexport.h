#pragma once

#include "document/settingrules.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The head part of the code export: its own style sheet and, when some
// field is required, the submit check script (which sets ONSUBMIT; without
// it ONSUBMIT is empty). Build it before the body part.
QStringList exportHeadPart(GenerationContext &ctx);
// The body part: the form element, the two-column table, the buttons and
// the closing form tag.
QStringList exportBodyPart(const GenerationContext &ctx);
// The form element variant of the export.
MethodVisibility exportFormElement(const GenerationContext &ctx, QStringList &lines);

} // namespace quorvant
