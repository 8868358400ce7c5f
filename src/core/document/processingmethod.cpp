/*
 * Derives which setting groups show from the processing method code. Only OwnCgi shows the CGI
 * field names, and every method but Mail shows the mailer settings.
 */
#include "processingmethod.h"

namespace quorvant {

MethodVisibility methodVisibility(int method)
{
    MethodVisibility v;
    v.cgiFieldNames = method == int(ProcessingMethod::OwnCgi);
    v.mailerSettings = method != int(ProcessingMethod::Mail);
    return v;
}

} // namespace quorvant
