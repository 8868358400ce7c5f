#pragma once

#include "document/formsettings.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// A page sent to the form mailer Quorvant exports beside it: one of the two
// PHP processing methods and, blanks around it aside, exactly that mailer's
// script as the form's address. New forms and every page of the mailer
// export are such pages. The mailer takes recipients, subject and limits
// from its configuration only.
bool targetsSelfHostedMailer(const FormSettings &s);

// Whether the form's mailer takes only forms with a captcha: the maker's
// hosted mailer does. The self-hosted one keeps spam out without asking
// the visitor anything; a captcha there is an extra.
bool mailerRequiresCaptcha(const FormSettings &s);

// What the self-hosted mailer takes as attachments: at most this many
// files, each of at most this many bytes, with one of the extensions of
// attachmentExtensions(). Its configuration and the file input of its
// pages say the same.
constexpr int MaxAttachmentFiles = 3;
constexpr int MaxAttachmentBytes = 5 * 1024 * 1024;

// The extensions of the attachments the mailer takes, lower case and
// without the dot: pdf, jpg, jpeg, png, docx, odt.
QStringList attachmentExtensions();
// The same as a file input's accept attribute wants them: ".pdf,.jpg,...".
QString attachmentAcceptList();
// The short note a page shows with its file input: the kinds (one name for
// the two spellings of JPEG) and the size per file, in German as every
// text of a page.
QString attachmentLimitsNote();

} // namespace quorvant
