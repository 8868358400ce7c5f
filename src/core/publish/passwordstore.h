#pragma once

#include "document/publishplace.h"

#include <QString>

namespace quorvant {

// The password of a publishing place in the desktop's keyring (Secret
// Service or KWallet through QtKeychain), under the service "Quorvant" and
// the place's passwordKey: never in a project or the settings file.
struct KeyringAnswer
{
    enum class Result {
        Found,
        NotStored, // the keyring runs and has none for the place
        NoKeyring  // no keyring is running, or it refused
    };
    Result result = Result::NoKeyring;
    QString password;
    QString why; // for NoKeyring: what the keyring said
};

KeyringAnswer readStoredPassword(const PublishPlace &place);
// False (and `why`) where no keyring takes it.
bool storePassword(const PublishPlace &place, const QString &password, QString *why = nullptr);

// Where the window keeps passwords: the desktop's keyring, or in tests a
// stand-in.
class PasswordKeeper
{
public:
    virtual ~PasswordKeeper() = default;
    virtual KeyringAnswer read(const PublishPlace &place) = 0;
    virtual bool store(const PublishPlace &place, const QString &password, QString *why) = 0;
};
PasswordKeeper &desktopKeyring();

} // namespace quorvant
