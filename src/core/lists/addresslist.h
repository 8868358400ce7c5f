#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The stored address lists beside the program: one entry per line.
inline const char *const MailerListFile = "scripts.dat";
inline const char *const RecipientListFile = "email_adresses.dat";
inline const char *const CaptchaListFile = "captchas.dat";

// The entries of a list file; a missing file counts as an empty list.
QStringList readAddressList(const QString &path);

} // namespace quorvant
