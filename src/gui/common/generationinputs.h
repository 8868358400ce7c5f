#pragma once

#include "generator/generationcontext.h"
#include "session/documentcontroller.h"

namespace quorvant {

// What building a page from the open document takes besides the document:
// the version text, the folder of the option lists and the measurer of the
// screen font.
struct GenerationInputs
{
    DocumentController *document = nullptr;
    QString versionText;
    QString listsFolder;
    const TextMeasurer *measurer = nullptr;

    GenerationContext context() const
    {
        GenerationContext ctx;
        ctx.doc = document->generationDocument();
        ctx.versionText = versionText;
        ctx.listsFolder = listsFolder;
        ctx.measurer = measurer;
        return ctx;
    }
};

} // namespace quorvant
