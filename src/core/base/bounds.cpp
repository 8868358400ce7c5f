/*
 * Parses integers written in decimal or with "0x", with an optional sign, and clamps them into
 * ranges. boundedNumber goes through wholeNumber, which trims blanks, to parseInteger. Decimal
 * values outside int are rejected, while hex values up to 32 bits wrap into int.
 */
#include "bounds.h"

#include <limits>

namespace quorvant {

std::optional<int> boundedNumber(const QString &text, NumberRange range)
{
    const std::optional<int> n = wholeNumber(text);
    if (!n)
        return std::nullopt;
    return range.clamp(*n);
}

std::optional<int> wholeNumber(const QString &text)
{
    return parseInteger(text.trimmed());
}

std::optional<int> parseInteger(const QString &text)
{
    QStringView t(text);
    bool negative = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.startsWith(u'-');
        t = t.mid(1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t = t.mid(2);
    }
    // A second sign, an empty rest, or a blank next to the digits makes the text no number, e.g.
    // "- 5" or "0x".
    if (t.isEmpty() || t.startsWith(u'-') || t.startsWith(u'+') || t.front().isSpace() || t.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qlonglong signedValue = negative ? -v : v;
    // Decimal text beyond the int limits gives none instead of wrapping.
    if (base == 10 && (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max()))
        return std::nullopt;
    // Hexadecimal values wrap into the integer range as 32-bit patterns;
    // the sign is applied to the pattern ("-0x80000000" is the lowest int).
    if (base == 16) {
        // For example, "0xFFFFFFFF" gives bits 0xFFFFFFFF, which is int -1, and "-0x1" gives 0u -
        // 1, also -1.
        if (v > 0xFFFFFFFFLL)
            return std::nullopt;
        quint32 bits = quint32(v);
        if (negative)
            bits = 0u - bits;
        return int(bits);
    }
    return int(signedValue);
}

} // namespace quorvant
