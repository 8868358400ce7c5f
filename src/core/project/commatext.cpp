/*
 * Joins a list of lines into one comma-separated text and splits it back. Items holding a quote, a
 * comma or a character up to code 32 are put in double quotes, with inner quotes doubled; the
 * reader undoes the quoting, splits on commas outside quotes and skips blanks around items.
 */
#include "commatext.h"

namespace quorvant {

namespace {

bool needsQuotes(const QString &line)
{
    // Code 32 and below covers the space, control characters and NUL.
    for (const QChar c : line)
        if (c == u'"' || c == u',' || c.unicode() <= 32)
            return true;
    return false;
}

bool isBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= 32;
}

} // namespace

QString toCommaText(const QStringList &lines)
{
    // A single empty line is written as "" so that it reads back as [""], while an empty list
    // gives an empty text, which reads back as no lines.
    if (lines.size() == 1 && lines.first().isEmpty())
        return QStringLiteral("\"\"");
    QString out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u',';
        const QString &line = lines[i];
        if (needsQuotes(line)) {
            QString q = line;
            // For example a"b is written as "a""b".
            q.replace(QLatin1String("\""), QLatin1String("\"\""));
            out += u'"' + q + u'"';
        } else {
            out += line;
        }
    }
    return out;
}

QStringList fromCommaText(const QString &value)
{
    QStringList lines;
    // A NUL character ends the value, as it ends a C string.
    const qsizetype nul = value.indexOf(QChar(0));
    const QString text = nul < 0 ? value : value.left(nul);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    while (i < n) {
        QString item;
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const qsizetype start = i;
            // An unquoted item ends at a comma or at any blank, so "a b" reads back as the two
            // items "a" and "b".
            while (i < n && text[i] != u',' && text[i].unicode() > 32)
                ++i;
            item = text.mid(start, i - start);
        }
        lines.append(item);
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            // A comma that is the very last character adds an empty item: "a," gives ["a", ""],
            // while "a, " gives only ["a"].
            if (i == n - 1)
                lines.append(QString());
            ++i;
            while (i < n && isBlank(text[i]))
                ++i;
        }
    }
    return lines;
}

} // namespace quorvant
