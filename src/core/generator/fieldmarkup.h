#pragma once

#include "generator/generationcontext.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The arguments of a field's markup: the cells of its row and the mode.
struct MarkupArgs
{
    QString prototype, name, value, size, maxLength, rows, cols, options;
    bool absolute = false;
    QString labelText;     // absolute mode: the label to place with the field
    bool withSize = false; // absolute mode: apply the stored width and height
    QString preselected;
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
// The <option> elements of a list or drop-down; an options text naming an
// option list file in the lists folder takes its lines.
QString optionTags(const GenerationContext &ctx, const QString &options);
// The radio buttons of a radio group, each followed by "<br>".
QString radioGroupTags(const QString &name, const QString &options, const QString &classPart);

// A text area that counts its characters: a maximum length that is a whole
// number other than 0, and the count flag.
bool isCountedTextArea(const FieldRow &row);

inline const QString &captchaPrototype()
{
    static const QString p = QStringLiteral("<input type=\"text\" name=\"sicherheitscode\" size=\"4\">");
    return p;
}

} // namespace quorvant
