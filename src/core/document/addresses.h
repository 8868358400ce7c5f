#pragma once

#include <QString>

namespace quorvant {

// The maker's fixed addresses: the hosted form-mailer and captcha scripts,
// the home page (also the default thank-you page) and the webmaster address
// (a recipient equal to it is not the user's own).
inline QString defaultMailerUrl()
{
    return QStringLiteral("http://www.example.com/formmailer/formmailer.php");
}
inline QString defaultCaptchaUrl()
{
    return QStringLiteral("http://www.example.com/formmailer/captcha.php");
}
inline QString makerHomeUrl()
{
    return QStringLiteral("http://www.example.com/");
}
inline QString webmasterAddress()
{
    return QStringLiteral("webmaster@example.com");
}

// The scripts of the self-hosted form mailer, addressed from the page that
// is exported beside them.
inline QString selfHostedMailerScript()
{
    return QStringLiteral("formmailer.php");
}
inline QString selfHostedCaptchaScript()
{
    return QStringLiteral("captcha.php");
}

// An address that cannot serve a real form: empty (or blanks only), or an
// address on one of the example domains the defaults use (example.com,
// example.org, example.net and their sub-domains).
bool isPlaceholderAddress(const QString &address);
// An e-mail address at one of those example domains (or none at all):
// no mail can reach it, and none may be sent in its name.
inline bool isPlaceholderMailAddress(const QString &address)
{
    return isPlaceholderAddress(address.trimmed().section(u'@', 1));
}

} // namespace quorvant
