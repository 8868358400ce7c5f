#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvant {

// A closed range of whole numbers.
struct NumberRange
{
    int min;
    int max;
    constexpr int clamp(int v) const { return v < min ? min : (v > max ? max : v); }
};

// The limits for everything the program reads from files. A number from a
// project (or any other file) is brought into its range before the program
// computes with it, so that no value, however large or small, overflows or
// makes a generator run for ever; a value inside its range is used as it
// is. A file larger than the byte limit is not read at all.
namespace bounds {

// Item indexes of drop-downs and radio groups (-1: none chosen).
inline constexpr NumberRange ItemIndex{-1, 1000};
// Counts of the settings (border, spacing, padding, columns).
inline constexpr NumberRange SettingCount{-100000, 100000};
// Columns of the multi-column table: never more than there are slots.
inline constexpr NumberRange Columns{1, 100};
// Left and top positions of fields, labels and buttons in pixels.
inline constexpr NumberRange Position{-100000, 100000};
// Widths and heights in pixels (fields, labels, buttons, the form).
inline constexpr NumberRange Extent{0, 100000};
// Visible rows of a list field.
inline constexpr NumberRange ListRows{0, 10000};
// Font sizes in points.
inline constexpr NumberRange FontPoints{0, 1000};

// Lines of a project's style sheet text ("row_count").
inline constexpr int StyleSheetLines = 1000000;
// The largest file the program reads: projects, settings, lists,
// templates and style sheets.
inline constexpr qint64 FileBytes = 64 * 1024 * 1024;

} // namespace bounds

// Reads an integer the way the project and settings readers do: decimal,
// or hexadecimal after "0x"/"0X", with an optional sign.
std::optional<int> parseInteger(const QString &text);

// A whole number of a cell or setting text: decimal or "0x" hexadecimal,
// blanks around it ignored; none when the text is not a whole number.
std::optional<int> wholeNumber(const QString &text);

// A whole number of a cell or setting text (decimal or "0x" hexadecimal,
// blanks around it ignored) brought into the range; none when the text is
// not a whole number.
std::optional<int> boundedNumber(const QString &text, NumberRange range);

// The same with a value for a text that is not a whole number.
inline int boundedNumberOr(const QString &text, NumberRange range, int fallback)
{
    return boundedNumber(text, range).value_or(fallback);
}

} // namespace quorvant
