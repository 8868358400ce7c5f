#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The program's list files (address lists, option lists): one entry per
// line, Windows-1252, CR LF after every line, no header. An empty line is
// an empty entry.

// Reads a list file for editing. A missing file is an empty list; false
// (and the entries untouched) when the file is there but cannot be read.
bool readListFile(const QString &path, QStringList *entries);

// Replaces the file with the entries through a save file, so a failed write
// leaves the old file as it was. On failure `error` gets the text of the
// error box ("Datei %s kann nicht erstellt werden").
bool writeListFile(const QString &path, const QStringList &entries, QString *error);

// Deletes a list file; a file that is already gone counts as deleted.
bool removeListFile(const QString &path, QString *error);

// Exchanges the entry at `index` with its neighbour `step` places away
// (-1: the one above, 1: the one below). False, with nothing changed, when
// the index or the neighbour is outside the list.
bool exchangeEntries(QStringList &entries, int index, int step);

} // namespace quorvant
