#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvant {

// Option lists are files "NAME.men" in the lists folder; a field names one
// in its options cell by the file name, extension included.
inline const char *const OptionListExtension = ".men";

// ListNames(): the file names of the option lists directly in the folder
// (no sub-folders, no folders, no hidden files), sorted by name.
QStringList listNames(const QString &listsFolder);

// The file name of a new list for the name the user typed: blanks around
// it removed, ".men" appended unless it already ends with it (in any case).
// None when nothing usable was typed; `refusal` then says why, or holds no
// message when the name was empty and the command just stops. A list name
// is a plain name inside the lists folder: no "/", no "\", no "..", no
// leading ".".
std::optional<QString> newListFileName(const QString &typed, Failure *refusal);

// A field's options text names an option list only when it is a plain file
// name that ends in ".men" (in any case): no folder part, no path separator
// of either system, not "." or "..". Only such names lead into the lists
// folder; any other options text is read as "#"-separated choices.
bool isOptionListName(const QString &name);

// The file of the option list of that name in the lists folder (which ends
// in "/"); empty when the name is no plain list name.
QString optionListPath(const QString &listsFolder, const QString &name);

// The choices of the option list a field names: one per line, empty lines
// included. None when the name is no plain list name, or no readable text
// file of that name lies in the lists folder.
std::optional<QStringList> readOptionList(const QString &listsFolder, const QString &name);

} // namespace quorvant
