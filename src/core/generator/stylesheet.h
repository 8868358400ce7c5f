#pragma once

#include "base/failure.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The style lines of the page head, by the style sheet source: the block
// generated from the settings, the document's style sheet text, or a link
// to the external file (which the caller copies beside the page, see
// copyExternalStyleSheet).
QStringList styleLines(const GenerationContext &ctx);
QStringList generatedStyleBlock(const GenerationContext &ctx);
// Writes a "<" inside the rules of a generated style block (not in its
// tags) as the CSS escape "\3C ", so that no setting ends the block.
void guardStyleRules(QStringList &block);
// The width in pixels of the widest label, measured in the form row font
// at the form row size in points; 0 when that size is not a whole number.
int labelTextWidth(const GenerationContext &ctx);
QString buttonImageRule(const GenerationContext &ctx);

// With the style sheet taken from a file that exists, copies it into the
// folder (the preview folder, or the folder of an exported page), replacing
// a file of that name unless it is an up-to-date copy already. Only a
// regular, readable file whose name ends in ".css" is copied: any other
// path the project names is refused. Returns false when the path was
// refused or the copy failed, and `failure` then tells why; the page's
// link line stays as written either way.
bool copyExternalStyleSheet(const FormDocument &doc, const QString &folder, Failure *failure = nullptr);

// The row colour parts of the style rules.
QString rowBackgroundPart(const GenerationContext &ctx);
QString rowColourPart(const GenerationContext &ctx);

} // namespace quorvant
