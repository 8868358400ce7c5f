// A document-layer file must not see the page generator above it: this
// include has to fail to compile.
#include "document/formdocument.h"
#include "generator/pageassembly.h"

int layeringProbe()
{
    return 0;
}
