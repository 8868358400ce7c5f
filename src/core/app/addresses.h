#pragma once

#include <QString>

namespace quorvant {

// The maker's fixed addresses: the hosted form-mailer and captcha scripts,
// the home page (also the default thank-you page) and the webmaster address
// (a recipient equal to it is not the user's own).
inline QString defaultMailerUrl() { return QStringLiteral("http://www.example.com/formmailer/formmailer.php"); }
inline QString defaultCaptchaUrl() { return QStringLiteral("http://www.example.com/formmailer/captcha.php"); }
inline QString makerHomeUrl() { return QStringLiteral("http://www.example.com/"); }
inline QString webmasterAddress() { return QStringLiteral("webmaster@example.com"); }

} // namespace quorvant
