#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace quorvant {

// A font setting holds either one family name ("Arial", "Nimbus Sans") or
// a CSS font stack that ends in a generic family ("Arial, Helvetica,
// sans-serif"): the browser takes the first family the visitor has, and
// the generic one when none of them.

// The fonts nearly every visitor has, each with the stack a pick of it
// stores: its name first, then close relatives, then the generic family.
struct WebFont
{
    QString name;
    QString stack;
};
const QVector<WebFont> &webFonts();

// Whether a value is such a stack: at least two families separated by
// commas, the last a generic family (serif, sans-serif, monospace, cursive,
// fantasy, system-ui), each a name of letters, digits, spaces, "-" and "_",
// bare or in quotes. Anything else is one family name.
bool isFontStack(const QString &value);

// The value as the style sheet writes it after "font-family:": a stack or
// a family name already in quotes as it is, any other family name in
// double quotes, its own quotes and backslashes escaped.
QString cssFontFamily(const QString &value);

// The family the program draws and measures a value in: the first family
// of a stack or a quoted family name (without its quotes), a family name
// as it is.
QString primaryFontFamily(const QString &value);

// The installed families as the font lists offer them after the web
// fonts: without the foundry Qt appends to a family several foundries
// provide ("Nimbus Sans [urw]" is "Nimbus Sans"), each once, without the
// web fonts, sorted alphabetically regardless of case.
QStringList installedFontChoices(const QStringList &families);

} // namespace quorvant
