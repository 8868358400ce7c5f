/*
 * Parses trimmed text as a whole number and clamps it into the range; unparsable text gives none.
 */
#include "bounds.h"

#include "project/inifile.h"

namespace quorvant {

std::optional<int> boundedNumber(const QString &text, NumberRange range)
{
    const std::optional<int> n = parseInteger(text.trimmed());
    if (!n)
        return std::nullopt;
    return range.clamp(*n);
}

} // namespace quorvant
