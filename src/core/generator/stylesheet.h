#pragma once

#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The style lines of the page head, by the style sheet source: the block
// generated from the settings, the document's style sheet text, or a link
// to the external file (which the caller copies beside the page, see
// copyExternalStyleSheet).
QStringList styleLines(const GenerationContext &ctx);
QStringList generatedStyleBlock(const GenerationContext &ctx);
// The width in pixels of the widest label, measured in the form row font
// at the form row size in points; 0 when that size is not a whole number.
int labelTextWidth(const GenerationContext &ctx);
QString buttonImageRule(const GenerationContext &ctx);

// With the style sheet taken from a file that exists, copies it into the
// folder (the preview folder, or the folder of an exported page), replacing
// a file of that name unless it is an up-to-date copy already. Returns false
// when a copy was due and failed.
bool copyExternalStyleSheet(const FormDocument &doc, const QString &folder);

// The row colour parts of the style rules.
QString rowBackgroundPart(const GenerationContext &ctx);
QString rowColourPart(const GenerationContext &ctx);

} // namespace quorvant
