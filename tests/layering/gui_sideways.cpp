// The designer and the pages do not know each other (the main window wires
// them): this include has to fail to compile.
#include "designer/designerwindow.h"
#include "pages/previewpage.h"

int guiLayeringProbe()
{
    return 0;
}
