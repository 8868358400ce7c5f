// A dialog may use the preview and the shared helpers below it.
#include "common/controlhelpers.h"
#include "preview/previewsandbox.h"

bool guiLayeringProbe()
{
    return quorvant::PreviewSandbox::allowsRequest(QUrl(QStringLiteral("https://example.org/")));
}
