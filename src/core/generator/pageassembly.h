#pragma once

#include "document/settingrules.h"
#include "generator/generationcontext.h"

#include <QStringList>

namespace quorvant {

// Some slot's name is exactly "upload" or "upload[]".
bool hasUploadField(const FieldList &fields);
// Slot 0 is occupied and some slot's name, in lower case, is "captcha".
bool hasCaptchaField(const FieldList &fields);
// Some slot's name is exactly "SenderMail".
bool hasSenderMailField(const FieldList &fields);
// The dynamic sender is chosen but no field carries the sender's address.
bool lacksSenderField(const FormDocument &doc);

// Some slot's field is required.
bool hasRequiredField(const FieldList &fields);

// Pieces both page generators write: the head lines up to the title, the
// body tag with the background picture, the alignment block's start and
// the hidden upload notice with the start of the form's wrapper.
QStringList pageHeadLines(const GenerationContext &ctx);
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
