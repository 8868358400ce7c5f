// A document-layer file may use the layers below it.
#include "base/textfile.h"
#include "document/formdocument.h"

int layeringProbe()
{
    return quorvant::splitLines(u"a\nb").size();
}
