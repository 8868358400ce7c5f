#pragma once

namespace quorvant {

// The processing methods and which settings they show.
enum class ProcessingMethod {
    Mail = 0,
    OwnCgi = 1,
    HostedPhp = 2,
    OwnPhp = 3
};
struct MethodVisibility
{
    bool cgiFieldNames = false;  // ed_hd_empfaenger .. ed_hd_formname
    bool mailerSettings = false; // thank-you page, script addresses, sender group, 2nd recipient
};
MethodVisibility methodVisibility(int method);

// The form is sent to a PHP form mailer: the maker's (2) or the one
// Quorvant exports beside the page (3).
inline bool sendsToPhpMailer(int method)
{
    return method == int(ProcessingMethod::HostedPhp) || method == int(ProcessingMethod::OwnPhp);
}

} // namespace quorvant
