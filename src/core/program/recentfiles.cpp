/*
 * Keeps the recent projects in a text file that is read again on each call, so the file path is
 * the only state. add trims the list, skips paths it cannot or need not list, and prepends the new
 * path; rebuild drops vanished files, writes the list back and maps the entries to menu items.
 */
#include "recentfiles.h"

#include <algorithm>

#include "base/messages.h"
#include "base/textfile.h"

#include <QFileInfo>

namespace quorvant {

namespace {
constexpr int MaxEntries = 10;
}

QStringList RecentFiles::entries() const
{
    QStringList lines;
    readTextLines(m_file, &lines);
    return lines;
}

bool RecentFiles::add(const QString &projectPath, Failure *failure) const
{
    QStringList list = entries();
    // The list is trimmed to nine before the checks, so at most ten remain after prepending; the
    // trimmed list is written only when a path is added.
    while (list.size() >= MaxEntries)
        list.removeLast();
    // One line per entry: a path with a line break (or another control
    // character) cannot be listed, and is left out rather than split.
    const bool oneLine = std::none_of(projectPath.cbegin(), projectPath.cend(),
                                      [](QChar c) { return c.category() == QChar::Other_Control; });
    // Skipping a path is not a failure, so it returns true without writing.
    if (!oneLine || !QFileInfo::exists(projectPath) || list.contains(projectPath))
        return true;
    list.prepend(projectPath);
    return writeTextLines(m_file, list) || fail(failure, FileProblem::NotWritable, fileCreateError(m_file));
}

std::optional<QVector<RecentEntry>> RecentFiles::rebuild(const QString &lastOpened, Failure *failure) const
{
    if (!QFileInfo::exists(m_file))
        return std::nullopt;
    QStringList list = entries();
    // Walks backwards so that removeAt does not shift entries not yet checked.
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (!QFileInfo::exists(list[i]))
            list.removeAt(i);
    // A failed write is recorded, but the pruned entries are still returned.
    if (!writeTextLines(m_file, list))
        fail(failure, FileProblem::NotWritable, fileCreateError(m_file));
    QVector<RecentEntry> items;
    const QString opened = lastOpened.toLower();
    for (qsizetype i = 0; i < list.size(); ++i)
        items.append(RecentEntry{list[i], int(i), opened.isEmpty() || list[i].toLower() != opened});
    return items;
}

} // namespace quorvant
