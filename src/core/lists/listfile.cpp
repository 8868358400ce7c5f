/*
 * Reads, writes and deletes the program's one-entry-per-line list files on top of the shared
 * text-file helpers, and swaps neighbouring entries for moving an entry up or down. Each failure
 * is reported through fail into the caller's Failure.
 */
#include "listfile.h"

#include "base/messages.h"
#include "base/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace quorvant {

bool readListFile(const QString &path, QStringList *entries, Failure *failure)
{
    QStringList lines;
    Failure why;
    // A local Failure lets a missing file be told apart even when the caller passes no failure.
    if (readTextLines(path, &lines, &why)) {
        *entries = lines;
        return true;
    }
    if (why.file == FileProblem::Missing) {
        entries->clear();
        return true;
    }
    return fail(failure, why.file, why.message);
}

bool writeListFile(const QString &path, const QStringList &entries, Failure *failure)
{
    return writeTextLines(path, entries) || fail(failure, FileProblem::NotWritable, fileCreateError(path));
}

bool removeListFile(const QString &path, Failure *failure)
{
    // A file that does not exist is never passed to QFile::remove.
    return !QFileInfo::exists(path) || QFile::remove(path)
        || fail(failure, FileProblem::NotWritable,
                QCoreApplication::translate("Files", "Datei %1 kann nicht gelöscht werden").arg(path));
}

bool exchangeEntries(QStringList &entries, int index, int step)
{
    const int other = index + step;
    // other == index catches a step of 0; with three entries, index 2 and step 1 give other 3 and
    // false.
    if (index < 0 || index >= entries.size() || other < 0 || other >= entries.size() || other == index)
        return false;
    entries.swapItemsAt(index, other);
    return true;
}

} // namespace quorvant
