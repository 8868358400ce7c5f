#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvant {

// A field names an option list by a plain file name that ends in ".men"
// (in any case): no folder part, no path separator of either system, not
// "." or "..". Only such names lead into the lists folder; any other
// options text is read as "#"-separated choices.
bool isOptionListName(const QString &name);

// The file of the option list of that name in the lists folder (which ends
// in "/"); empty when the name is no plain list name.
QString optionListPath(const QString &listsFolder, const QString &name);

// The names of the option lists: the regular files matching "*.men"
// directly in the lists folder, sorted.
QStringList optionListNames(const QString &listsFolder);

// The choices of the option list a field names: one per line, empty lines
// included. None when the name is no plain list name, or no readable text
// file of that name lies in the lists folder.
std::optional<QStringList> readOptionList(const QString &listsFolder, const QString &name);

} // namespace quorvant
