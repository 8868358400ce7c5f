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
