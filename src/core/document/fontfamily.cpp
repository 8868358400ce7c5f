#include "fontfamily.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace quorvant {

namespace {

bool isGenericFamily(const QString &name)
{
    static const QStringList generic{QStringLiteral("serif"),     QStringLiteral("sans-serif"),
                                     QStringLiteral("monospace"), QStringLiteral("cursive"),
                                     QStringLiteral("fantasy"),   QStringLiteral("system-ui")};
    return generic.contains(name, Qt::CaseInsensitive);
}

bool isQuoted(const QString &entry)
{
    return entry.size() >= 2 && (entry.front() == u'"' || entry.front() == u'\'') && entry.back() == entry.front();
}

// One family of a stack: a name of letters, digits, spaces, "-" and "_",
// bare or in quotes.
bool isFamilyEntry(const QString &entry)
{
    const QString name = isQuoted(entry) ? entry.mid(1, entry.size() - 2) : entry;
    if (name.trimmed().isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_'; });
}

// One family name already in quotes, as CSS writes it ("Open Sans").
bool isQuotedFamily(const QString &value)
{
    return isQuoted(value) && isFamilyEntry(value);
}

} // namespace

const QVector<WebFont> &webFonts()
{
    // A stored stack is written into the page as it is: entries are added
    // here, never changed.
    static const QVector<WebFont> fonts{
        {QStringLiteral("Arial"), QStringLiteral("Arial, Helvetica, sans-serif")},
        {QStringLiteral("Helvetica"), QStringLiteral("Helvetica, Arial, sans-serif")},
        {QStringLiteral("Verdana"), QStringLiteral("Verdana, Geneva, sans-serif")},
        {QStringLiteral("Tahoma"), QStringLiteral("Tahoma, Verdana, sans-serif")},
        {QStringLiteral("Trebuchet MS"), QStringLiteral("\"Trebuchet MS\", Helvetica, sans-serif")},
        {QStringLiteral("Georgia"), QStringLiteral("Georgia, \"Times New Roman\", serif")},
        {QStringLiteral("Times New Roman"), QStringLiteral("\"Times New Roman\", Times, serif")},
        {QStringLiteral("Courier New"), QStringLiteral("\"Courier New\", Courier, monospace")},
    };
    return fonts;
}

bool isFontStack(const QString &value)
{
    const QStringList entries = value.split(u',');
    if (entries.size() < 2 || !isGenericFamily(entries.constLast().trimmed()))
        return false;
    return std::all_of(entries.begin(), entries.end(), [](const QString &e) { return isFamilyEntry(e.trimmed()); });
}

QString cssFontFamily(const QString &value)
{
    if (isFontStack(value) || isQuotedFamily(value))
        return value;
    // Inside the CSS string a quote or a backslash of the name is escaped:
    // unescaped, it would end the string and take the rules after it along.
    QString name = value;
    name.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + name + u'"';
}

QString primaryFontFamily(const QString &value)
{
    if (isQuotedFamily(value))
        return value.mid(1, value.size() - 2);
    if (!isFontStack(value))
        return value;
    const QString first = value.section(u',', 0, 0).trimmed();
    return isQuoted(first) ? first.mid(1, first.size() - 2) : first;
}

QStringList installedFontChoices(const QStringList &families)
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    QSet<QString> web;
    for (const WebFont &f : webFonts())
        web.insert(f.name.toCaseFolded());
    QStringList out;
    QSet<QString> seen;
    for (const QString &family : families) {
        QString name = family;
        name.remove(foundry);
        name = name.trimmed();
        if (name.isEmpty() || web.contains(name.toCaseFolded()) || seen.contains(name))
            continue;
        seen.insert(name);
        out << name;
    }
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return out;
}

} // namespace quorvant
