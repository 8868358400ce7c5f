#pragma once

#include "document/formsettings.h"

#include <QColor>
#include <QString>

namespace quorvant {

// What a change of a setting does to the page.
enum class OnChange {
    Nothing,                 // no control: the command that sets it rebuilds the page
    Rebuild,                 // rebuilt when control is back in the event loop, however
                             // the control changed (typed, clicked, a dialog)
    RefreshNow,              // rebuilt at once, whatever page is showing
    RefreshWhenUpdateBefore, // at once while "chk_update_bef" is on
    RefreshWhenUpdateAfter,  // at once while "chk_update_aft" is on
};

// Which characters typing into a setting's edit field takes.
enum class TypingFilter {
    None,
    FormName, // letters and "_"
    Address,  // letters, digits and "@_-."
};

// How the window edits one setting: the control (by objectName; none for a
// setting that only the designer writes), what a change does to the page,
// and the typing filter. The binder of the settings controls and the regeneration read this
// table and nothing else.
struct SettingControl
{
    Setting setting;
    const char *control;
    OnChange onChange;
    TypingFilter filter;
};

// The row of a setting; every setting has one.
const SettingControl &settingControl(Setting s);

// Whether a typed character is taken into a setting's edit field.
// Backspace is always taken; text the program sets is not filtered.
bool hasTypingFilter(Setting s);
bool acceptsTypedCharacter(Setting s, QChar c);
// The background of a settings control whose setting is a problem of the
// form.
inline QColor lightRed()
{
    return QColor(255, 113, 113);
}

} // namespace quorvant
