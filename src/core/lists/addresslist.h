#pragma once

#include "base/failure.h"

#include <QString>
#include <QStringList>

namespace quorvant {

// The stored address lists beside the program: one entry per line.
inline const char *const MailerListFile = "scripts.dat";
inline const char *const RecipientListFile = "email_adresses.dat";
inline const char *const CaptchaListFile = "captchas.dat";

// The entries of an address list; a missing file counts as an empty list.
// A file that cannot be read or holds binary data is an empty list too,
// and `failure` then tells why (see readListFile).
QStringList readAddressList(const QString &path, Failure *failure = nullptr);

// The add rule of the recipient list: not empty, with an "@" and a "."
// somewhere in it.
bool isRecipientAddress(const QString &text);

// The characters typed into a new recipient address: letters a to z and A
// to Z, digits, "@", "_", "-", "." and backspace.
bool acceptsRecipientCharacter(QChar c);

} // namespace quorvant
