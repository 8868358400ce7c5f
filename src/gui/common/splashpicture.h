#pragma once

#include <QPixmap>
#include <QSize>

namespace quorvant {

// The program's picture: the start-up window shows it, and the about box.
QPixmap splashPicture(const QSize &size);

} // namespace quorvant
