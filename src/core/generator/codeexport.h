#pragma once

#include "document/processingmethod.h"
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
// The exported rows hold a file field (the walk stops at the first free
// slot, as the export's does).
bool exportsFileField(const FieldList &fields);
// The form element variant of the export; with a file field it is sent as
// multipart form data.
MethodVisibility exportFormElement(const GenerationContext &ctx, QStringList &lines);

} // namespace quorvant
