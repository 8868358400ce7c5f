#pragma once

#include "document/settingrules.h"
#include "generator/accessibility.h"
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
// The table layout writes a captcha input: some slot before the first free
// one has the captcha prototype.
bool rendersCaptchaInput(const FieldList &fields);

// The page is written in UTF-8 (the setting "Zeichensatz der Seite"), not
// in Windows-1252.
bool isUtf8Page(const FormSettings &s);
// Numeric character references ("&#20013;") of characters beyond Latin-1,
// which the program's files write for what Windows-1252 lacks, as the
// characters themselves.
QString resolveCharacterReferences(const QString &text);
// The bytes of a page as its character set says, CR LF after every line;
// a UTF-8 page writes referenced characters as themselves.
QByteArray encodePage(const QStringList &lines, const FormSettings &s);
// Writes a page through a save file; false when it cannot be written.
bool writePageFile(const QString &path, const QStringList &lines, const FormSettings &s);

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
