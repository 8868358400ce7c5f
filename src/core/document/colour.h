#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace quorvant {

// The display colour kept beside a colour text. A new document shows the
// system's menu colour on two swatches; that is a colour of its own kind.
struct Swatch
{
    QColor color;
    bool systemMenu = false;

    static Swatch of(const QColor &c) { return Swatch{c, false}; }
    static Swatch menu() { return Swatch{QColor(0xF0, 0xF0, 0xF0), true}; }
    bool operator==(const Swatch &o) const
    {
        return systemMenu == o.systemMenu && (systemMenu || color.rgb() == o.color.rgb());
    }
    bool operator!=(const Swatch &o) const { return !(*this == o); }
};

// "#" and the red, green and blue parts as two upper-case hex digits each.
QString colourText(const QColor &c);

// Every "#" removed, then characters 1-2, 3-4 and 5-6 of the rest read as
// the red, green and blue parts in hexadecimal. None when a part is missing
// or not hexadecimal.
std::optional<QColor> colourFromText(const QString &text);

// The toolkit colour notation the project file writes for swatches: a
// standard colour's name, "clMenu" for the menu colour, else "$00BBGGRR".
QString toolkitColourNotation(const Swatch &swatch);

} // namespace quorvant
