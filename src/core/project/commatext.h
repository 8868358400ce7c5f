#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The comma text that holds the lines of a code block in one value.
QString toCommaText(const QStringList &lines);
QStringList fromCommaText(const QString &text);

} // namespace quorvant
