#include "listfile.h"

#include "base/messages.h"
#include "base/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quorvant {

bool readListFile(const QString &path, QStringList *entries, QString *error)
{
    QStringList lines;
    FileProblem problem = FileProblem::None;
    if (readTextLines(path, &lines, &problem)) {
        *entries = lines;
        return true;
    }
    if (problem == FileProblem::Missing) {
        entries->clear();
        return true;
    }
    if (error)
        *error = readProblemMessage(path, problem);
    return false;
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
