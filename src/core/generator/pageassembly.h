#pragma once

#include "document/processingmethod.h"
#include "generator/accessibility.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// Pieces both page generators write: the head lines up to the title, the
// body tag with the background picture, the alignment block's start and
// the hidden upload notice with the start of the form's wrapper.
QStringList pageHeadLines(const GenerationContext &ctx);
// After the style sheet lines: the narrow-screen rule of an accessible page.
QStringList pageStyleEnd(const GenerationContext &ctx, LayoutKind kind);
QString bodyTag(const GenerationContext &ctx);
QString alignmentStart(const GenerationContext &ctx);
QStringList uploadNoticeLines(const GenerationContext &ctx);

// The user's code block wrapped in its markers, with an empty line after.
QStringList ownCodeBlock(const QStringList &block);

struct PageResult
{
    QStringList lines;
    QStringList warnings;          // messages the program shows during the run
    MethodVisibility visibility{}; // the settings the processing method shows
};

// The whole page in table layout.
PageResult assemblePage(GenerationContext &ctx);

} // namespace quorvant
