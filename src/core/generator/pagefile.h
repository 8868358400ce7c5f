#pragma once

#include "document/formsettings.h"

#include <QByteArray>
#include <QStringList>

namespace quorvant {

// The bytes of a page as its character set says, CR LF after every line;
// a UTF-8 page writes referenced characters as themselves.
QByteArray encodePage(const QStringList &lines, const FormSettings &s);
// Writes a page through a save file; false when it cannot be written.
bool writePageFile(const QString &path, const QStringList &lines, const FormSettings &s);

} // namespace quorvant
