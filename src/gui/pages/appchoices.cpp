/*
 * Writes each listed choice into the settings file in turn; at the first failed write it shows
 * that error and writes none of the later choices.
 */
#include "appchoices.h"

#include "common/dialogs.h"

namespace quorvant {

void writeAppBools(QWidget *owner, const AppSettings &settings, std::initializer_list<AppBool> values)
{
    for (const AppBool &v : values) {
        Failure error;
        if (!settings.writeBool(v.section, v.key, v.value, &error)) {
            showError(owner, error.message);
            return;
        }
    }
}

} // namespace quorvant
