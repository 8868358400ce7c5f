#pragma once

#include "document/formdocument.h"
#include "program/programfolders.h"

#include <QStringList>

namespace quorvant {

// The lines of the style sheet template "css_temp.dat"; the copy built into
// the program when the file is missing or unreadable.
QStringList styleSheetTemplate(const ProgramFolders &folders);

// What "Neu" reads from the program folder: the stored lists and the
// style sheet template.
NewDocumentSources newDocumentSources(const ProgramFolders &folders);

} // namespace quorvant
