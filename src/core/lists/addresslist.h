#pragma once

#include <QString>
#include <QStringList>

namespace quorvant {

// The stored address lists beside the program: one entry per line.
inline const char *const MailerListFile = "scripts.dat";
inline const char *const RecipientListFile = "email_adresses.dat";
inline const char *const CaptchaListFile = "captchas.dat";

// The entries of a list file; a missing or unreadable file counts as an
// empty list.
QStringList readAddressList(const QString &path);

// The add rule of the recipient list: not empty, with an "@" and a "."
// somewhere in it.
bool isRecipientAddress(const QString &text);

// The characters typed into a new recipient address: letters a to z and A
// to Z, digits, "@", "_", "-", "." and backspace.
bool acceptsRecipientCharacter(QChar c);

} // namespace quorvant
