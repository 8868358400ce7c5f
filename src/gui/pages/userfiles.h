#pragma once

#include "document/formsettings.h"

#include <QString>

#include <optional>

class QWidget;

namespace quorvant {

class DocumentController;
struct ProgramFolders;

// A picture for a setting (background picture, button picture): the page
// names it without a folder, and a copy beside the preview lets the
// preview show it.
void chooseProgramPicture(QWidget *owner, DocumentController &document, const ProgramFolders &folders, Setting setting);

// A text file chosen by the user: UTF-8 when it is valid UTF-8, otherwise
// Windows-1252 as the program's own files.
std::optional<QString> readUserTextFile(const QString &path);

} // namespace quorvant
