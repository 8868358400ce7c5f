#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The program's list files (address lists, option lists, recently used
// projects): one entry per line, Windows-1252, CR LF after every line.

// Reads the entries of a list file. A missing file is an empty list. A file
// that cannot be read (not a regular file, too large, no permission) or
// that holds binary data gives no entries: the function returns false and
// `error` holds the message for the user.
bool readListFile(const QString &path, QStringList *entries, QString *error = nullptr);

// Writes the entries. The old file is replaced only when the whole list was
// written; otherwise it stays as it was, the function returns false and
// `error` holds "Datei %s kann nicht erstellt werden".
bool writeListFile(const QString &path, const QStringList &entries, QString *error = nullptr);

} // namespace quorvant
