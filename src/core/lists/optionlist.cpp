#include "optionlist.h"

#include "app/textfile.h"

#include <QDir>

namespace quorvant {

bool isOptionListName(const QString &name)
{
    return name.endsWith(QLatin1String(".men"), Qt::CaseInsensitive) && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString optionListPath(const QString &listsFolder, const QString &name)
{
    return isOptionListName(name) && !listsFolder.isEmpty() ? listsFolder + name : QString();
}

QStringList optionListNames(const QString &listsFolder)
{
    const QDir dir(listsFolder);
    QStringList names;
    for (const QString &name : dir.entryList({QStringLiteral("*.men")}, QDir::Files, QDir::Name))
        if (isOptionListName(name))
            names.append(name);
    return names;
}

std::optional<QStringList> readOptionList(const QString &listsFolder, const QString &name)
{
    const QString path = optionListPath(listsFolder, name);
    QStringList lines;
    if (path.isEmpty() || !readTextLines(path, &lines))
        return std::nullopt;
    return lines;
}

} // namespace quorvant
