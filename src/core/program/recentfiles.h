#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace quorvant {

// One entry of the submenu "Erneut öffnen".
struct RecentEntry
{
    QString path; // caption and hint
    int tag = 0;  // its index in the list
    bool enabled = true;
};

// The recently used projects in "mrulist.dat": one full path per line,
// newest first, at most ten after an addition, unique by exact comparison.
class RecentFiles
{
public:
    explicit RecentFiles(const QString &listFile) : m_file(listFile) {}

    // Adds an opened or saved project. Nothing is written when the project
    // file does not exist, is already listed (it keeps its place) or has a
    // line break in its path (a line of the list could not hold it).
    // A failed write says "Datei %1 kann nicht erstellt werden".
    bool add(const QString &projectPath, Failure *failure = nullptr) const;

    // Drops the entries whose files are gone, writes the list back and
    // returns the entries for the submenu; an entry equal to the project
    // last opened (without regard to case) is disabled. None when the list
    // file does not exist: the submenu then keeps what it shows. A list
    // that cannot be written back still gives its entries; `failure` then
    // says "Datei %1 kann nicht erstellt werden".
    std::optional<QVector<RecentEntry>> rebuild(const QString &lastOpened, Failure *failure = nullptr) const;

    QStringList entries() const;

private:
    QString m_file;
};

} // namespace quorvant
