#include "listfile.h"

#include "app/stringtable.h"
#include "app/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quorvant {

bool readListFile(const QString &path, QStringList *entries)
{
    if (!QFileInfo::exists(path)) {
        entries->clear();
        return true;
    }
    QStringList lines;
    if (!QFileInfo(path).isFile() || !readTextLines(path, &lines))
        return false;
    *entries = lines;
    return true;
}

bool writeListFile(const QString &path, const QStringList &entries, QString *error)
{
    if (writeTextLines(path, entries))
        return true;
    if (error)
        *error = fileCreateError(path);
    return false;
}

bool removeListFile(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    if (error)
        *error = QCoreApplication::translate("Files", "Datei %1 kann nicht gelöscht werden").arg(path);
    return false;
}

bool exchangeEntries(QStringList &entries, int index, int step)
{
    const int other = index + step;
    if (index < 0 || index >= entries.size() || other < 0 || other >= entries.size() || other == index)
        return false;
    entries.swapItemsAt(index, other);
    return true;
}

} // namespace quorvant
