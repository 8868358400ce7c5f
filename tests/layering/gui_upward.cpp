// A dialog must not see the pages of the main window, which use the
// dialogs: this include has to fail to compile.
#include "common/controlhelpers.h"
#include "pages/settingspage.h"

int guiLayeringProbe()
{
    return 0;
}
