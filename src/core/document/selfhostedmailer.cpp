#include "selfhostedmailer.h"

#include "document/addresses.h"
#include "document/processingmethod.h"

namespace quorvant {

namespace {

constexpr int BytesPerMegabyte = 1024 * 1024;
static_assert(MaxAttachmentBytes % BytesPerMegabyte == 0, "the note names the size in whole megabytes");

// The extensions in the order the configuration lists them; a note names
// the kind of each once (jpeg is another spelling of jpg).
struct AttachmentExtension
{
    const char *extension;
    bool named;
};
constexpr AttachmentExtension kExtensions[]
    = {{"pdf", true}, {"jpg", true}, {"jpeg", false}, {"png", true}, {"docx", true}, {"odt", true}};

} // namespace

bool targetsSelfHostedMailer(const FormSettings &s)
{
    return sendsToPhpMailer(s.number(Setting::rad_action))
        && s.text(Setting::ed_action).trimmed() == selfHostedMailerScript();
}

bool mailerRequiresCaptcha(const FormSettings &s)
{
    return s.number(Setting::rad_action) == int(ProcessingMethod::HostedPhp) && !targetsSelfHostedMailer(s);
}

QStringList attachmentExtensions()
{
    QStringList out;
    for (const AttachmentExtension &e : kExtensions)
        out << QLatin1String(e.extension);
    return out;
}

QString attachmentAcceptList()
{
    QStringList out;
    for (const QString &e : attachmentExtensions())
        out << u'.' + e;
    return out.join(u',');
}

QString attachmentLimitsNote()
{
    QStringList kinds;
    for (const AttachmentExtension &e : kExtensions)
        if (e.named)
            kinds << QString::fromLatin1(e.extension).toUpper();
    // The size keeps to its unit on one line.
    return QStringLiteral("Erlaubt: %1, höchstens %2\u00A0MB je Datei")
        .arg(kinds.join(QStringLiteral(", ")))
        .arg(MaxAttachmentBytes / BytesPerMegabyte);
}

} // namespace quorvant
