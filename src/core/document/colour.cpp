/*
 * Converts colours between the "#RRGGBB" text form and QColor. It also writes a swatch in the
 * toolkit notation of the project file, using a name when the colour is a standard one.
 */
#include "colour.h"

namespace quorvant {

QString colourText(const QColor &c)
{
    return QStringLiteral("#%1%2%3")
        .arg(c.red(), 2, 16, QLatin1Char('0'))
        .arg(c.green(), 2, 16, QLatin1Char('0'))
        .arg(c.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> colourFromText(const QString &text)
{
    QString rest = text;
    rest.remove(u'#');
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const QString part = rest.mid(i * 2, 2);
        bool ok = false;
        // A leading sign is refused before toInt, which could otherwise read it. An empty part
        // means fewer than six digits remain. Characters after the sixth are ignored, so
        // "#1A2B3C4" gives 26, 43, 60.
        parts[i] = part.isEmpty() || part.startsWith(u'+') || part.startsWith(u'-') ? -1 : part.toInt(&ok, 16);
        if (!ok || parts[i] < 0)
            return std::nullopt;
    }
    return QColor(parts[0], parts[1], parts[2]);
}

QString toolkitColourNotation(const Swatch &swatch)
{
    if (swatch.systemMenu)
        return QStringLiteral("clMenu");
    struct Named
    {
        QRgb rgb;
        const char *name;
    };
    static const Named named[] = {
        {0x000000, "clBlack"},      {0x800000, "clMaroon"},  {0x008000, "clGreen"}, {0x808000, "clOlive"},
        {0x000080, "clNavy"},       {0x800080, "clPurple"},  {0x008080, "clTeal"},  {0x808080, "clGray"},
        {0xC0C0C0, "clSilver"},     {0xFF0000, "clRed"},     {0x00FF00, "clLime"},  {0xFFFF00, "clYellow"},
        {0x0000FF, "clBlue"},       {0xFF00FF, "clFuchsia"}, {0x00FFFF, "clAqua"},  {0xFFFFFF, "clWhite"},
        {0xC0DCC0, "clMoneyGreen"}, {0xA6CAF0, "clSkyBlue"}, {0xFFFBF0, "clCream"}, {0xA0A0A4, "clMedGray"},
    };
    // Alpha is masked off, so only the red, green and blue parts are compared against the table.
    const QRgb rgb = swatch.color.rgb() & 0xFFFFFF;
    for (const Named &n : named)
        if (n.rgb == rgb)
            return QLatin1String(n.name);
    // The fallback writes blue first: red 0x12, green 0x34 and blue 0x56 give "$00563412".
    return QStringLiteral("$00%1%2%3")
        .arg(swatch.color.blue(), 2, 16, QLatin1Char('0'))
        .arg(swatch.color.green(), 2, 16, QLatin1Char('0'))
        .arg(swatch.color.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace quorvant
