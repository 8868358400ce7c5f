#pragma once

#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The height of a text area as the designer first draws it, and the room
// between a positioned text area and its character counter below it (the
// browser draws a border and padding around the height).
constexpr int DefaultTextAreaHeight = 89;
constexpr int CounterGap = 8;
// The positioned page puts every stored left position this many pixels
// further right inside the form box; the designer shows them there too.
constexpr int PositionedLeftShift = 60;

// The arguments of a field's markup: the cells of its row and the mode.
struct MarkupArgs
{
    QString prototype, name, value, size, maxLength, rows, cols, options;
    bool absolute = false;
    QString labelText;        // absolute mode: the label to place with the field
    bool withSize = false;    // absolute mode: apply the stored width and height
    bool preselected = false; // a check box: checked
};

// The arguments the table layout and the code export pass for a slot.
MarkupArgs tableMarkupArgs(const FieldRow &row);
// The arguments the absolute layout passes for a slot.
MarkupArgs absoluteMarkupArgs(const FieldRow &row, bool withSize);

// The HTML of one field: the label part (absolute mode only) followed by
// its form element. One line; empty for an empty prototype.
QString fieldMarkup(const GenerationContext &ctx, const MarkupArgs &args);

// The choices of an options text: the parts between the "#" characters
// ("a##b" gives a, an empty choice and b; "a#" only a).
QStringList splitChoices(const QString &options);
// The choices of a list or drop-down: the lines of the option list file
// its options text names, or the parts between the "#" characters.
QStringList optionChoices(const GenerationContext &ctx, const QString &options);
// The <option> elements of a list or drop-down; an options text naming an
// option list file in the lists folder takes its lines.
QString optionTags(const GenerationContext &ctx, const QString &options);
// The radio buttons of a radio group, each followed by "<br>".
QString radioGroupTags(const QString &name, const QString &options, const QString &classPart);

// A text area that counts its characters: a maximum length that is a whole
// number other than 0, and the count flag.
bool isCountedTextArea(const FieldRow &row);

// The captcha image and its input on an accessible page: the image with its
// alternative text (and `more` attributes), the input with its id, its
// required mark and, when no label text names it (`named`), a name.
QString accessibleCaptchaImage(const GenerationContext &ctx, const QString &more);
QString accessibleCaptchaInput(const GenerationContext &ctx, int slot, bool named, const QString &classAttr);

// The name a field's element sends under: its name, and "[]" after it for
// a multiple list sent to a PHP form mailer, which keeps every choice of
// such a name (and only the last one of a name without it).
QString postedName(const GenerationContext &ctx, const FieldRow &row);

// The first entry of a drop-down whose row asks for it: empty, so that a
// visitor who chooses nothing sends nothing. Nothing for other rows.
QString choicePromptTag(const FieldRow &row);

// The captcha of the form mailer Quorvant exports (the self-hosted
// method): its input takes the whole code and is not filled in by the
// browser, a button beside it draws a new picture, and the picture has an
// id for that. Other methods' pages keep the plain captcha.
bool drawsOwnCaptcha(const GenerationContext &ctx);
// " id=\"sicherheitscode-bild\"" for the own captcha, else empty.
QString captchaImageId(const GenerationContext &ctx);
// The captcha input of a plain page (`classPart` as the field markup has
// it, directly after the attributes).
QString plainCaptchaInput(const GenerationContext &ctx, const QString &classPart);
// The button that draws a new picture, with a blank before it; empty but
// for the own captcha.
QString captchaRefreshButton(const GenerationContext &ctx);

// "<textarea>", with blanks and control characters around it or not.
bool isTextAreaPrototype(const QString &prototype);

} // namespace quorvant
