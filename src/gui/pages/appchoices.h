#pragma once

#include "program/appsettings.h"

#include <QString>

#include <initializer_list>

class QWidget;

namespace quorvant {

// One choice kept in the settings file.
struct AppBool
{
    QString section;
    QString key;
    bool value;
};

// Writes choices into the settings file at once; a failed write is told
// once (in a box owned by `owner`), and the choice still holds while the
// program runs.
void writeAppBools(QWidget *owner, const AppSettings &settings, std::initializer_list<AppBool> values);

} // namespace quorvant
