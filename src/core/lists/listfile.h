#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The program's list files (address lists, option lists, recently used
// projects): one entry per line, Windows-1252, CR LF after every line, no
// header. An empty line is an empty entry.

// Reads a list file for editing. A missing file is an empty list. A file
// that is there but cannot be read (not a regular file, too large, no
// permission) or that holds binary data: false, the entries untouched, and
// `failure` tells why (see readTextLines).
bool readListFile(const QString &path, QStringList *entries, Failure *failure = nullptr);

// Replaces the file with the entries through a save file: the old file is
// replaced only when the whole list was written, otherwise it stays as it
// was. A failure says "Datei %1 kann nicht erstellt werden".
bool writeListFile(const QString &path, const QStringList &entries, Failure *failure = nullptr);

// Deletes a list file; a file that is already gone counts as deleted. A
// failure says "Datei %1 kann nicht gelöscht werden".
bool removeListFile(const QString &path, Failure *failure);

// Exchanges the entry at `index` with its neighbour `step` places away
// (-1: the one above, 1: the one below). False, with nothing changed, when
// the index or the neighbour is outside the list.
bool exchangeEntries(QStringList &entries, int index, int step);

} // namespace quorvant
