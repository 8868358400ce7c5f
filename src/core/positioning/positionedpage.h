#pragma once

#include "generator/pageassembly.h"
#include "positioning/designermodel.h"

namespace quorvant {

// The style of a positioned button: its designer control's place, the left
// moved 60 pixels to the right, numbers followed by `unit` (none on a plain
// page, "px" on an accessible one); empty when the designer has no control
// for it.
QString positionedButtonStyle(const QVector<DesignerItem> &items, const QString &buttonName,
                              const QString &unit = QString());

// The height part of the container: below the lowest control, plus 10.
QString containerHeight(const QVector<DesignerItem> &items, const QString &unit = QString());

// The page with every field, label and button at its position.
PageResult buildPositionedPage(GenerationContext &ctx, const QVector<DesignerItem> &items);

// What the designer's preview command does: builds the designer controls
// from the document, stores their positions and builds the page from them.
PageResult positionedPageOfDocument(GenerationContext &ctx);

// The positioned form as the code export gives it, for pasting into a page
// of the user's: the head part (style sheet and scripts) and the body part
// (the form in its positioned box), with the fields where the designer
// puts them; the document is not changed.
struct PositionedExport
{
    QStringList head;
    QStringList body;
    QStringList warnings;
};
PositionedExport positionedExportParts(const GenerationContext &ctx);

} // namespace quorvant
