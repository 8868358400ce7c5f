#pragma once

#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// The pieces of the table layout that other generators share.
QString tableWidthAttribute(const GenerationContext &ctx); // " width=\"400pt\"" or empty
QString tableWidthStyle(const GenerationContext &ctx);     // "width:400pt;" or empty
QString rowValignAttribute(const GenerationContext &ctx);
QString rowHeightAttribute(const GenerationContext &ctx);
// The hover attributes of table row r (slot r). Stores "0" into an empty
// hover cell; a cell that is not a whole number counts as off.
QString rowHoverAttributes(const GenerationContext &ctx, int r);
QString labelWidthAttribute(const GenerationContext &ctx);
QString labelAlignAttribute(const GenerationContext &ctx);
QString buttonAlignAttribute(const GenerationContext &ctx);
// " role=\"presentation\"" for a layout table on an accessible page.
QString layoutTableRole(const GenerationContext &ctx);

// The buttons of the button row, each on a line of its own, with the class
// the CSS-Style buttons get ("button" on the page, "farbig" in the export).
QStringList buttonLines(const GenerationContext &ctx, const QString &cssClass);

// The table start and the field rows, after the form element.
void tableRows(const GenerationContext &ctx, QStringList &page);
// The button row.
void buttonRow(const GenerationContext &ctx, QStringList &page);

} // namespace quorvant
