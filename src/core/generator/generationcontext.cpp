/*
 * Measures text with Qt's font metrics and supplies two helpers for the generators: the bounded
 * column count and the file name part of a path.
 */
#include "generationcontext.h"

#include "base/bounds.h"

#include <QFont>
#include <QFontMetrics>

namespace quorvant {

int FontMetricsMeasurer::textWidth(const QString &family, int pointSize, const QString &text) const
{
    // A size of 0 or below, or an empty text, measures 0 without building a font.
    if (pointSize <= 0 || text.isEmpty())
        return 0;
    QFont font(family);
    font.setPointSize(pointSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

int FontMetricsMeasurer::textHeight(const QString &family, int pointSize) const
{
    if (pointSize <= 0)
        return 0;
    QFont font(family);
    font.setPointSize(pointSize);
    return QFontMetrics(font).height();
}

int columnCount(const GenerationContext &ctx)
{
    return bounds::Columns.clamp(ctx.number(Setting::spn_col_count));
}

QString fileNamePart(const QString &path)
{
    // lastIndexOf gives -1 when a separator is absent, so a bare name keeps every character;
    // "C:\a/b.htm" cuts after the later "/" and gives "b.htm".
    const qsizetype cut = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

} // namespace quorvant
