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

// "<textarea>", with blanks and control characters around it or not.
bool isTextAreaPrototype(const QString &prototype);

} // namespace quorvant
