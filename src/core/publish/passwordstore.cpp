/*
 * Reads and stores publishing passwords in the desktop keyring through QtKeychain, running each
 * job synchronously in a local event loop limited to 15 seconds. desktopKeyring offers both calls
 * through the PasswordKeeper interface.
 */
#include "publish/passwordstore.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace quorvant {

namespace {

const QString kService = QStringLiteral("Quorvant");

// Runs a keyring job to its end; a keyring that does not answer within
// 15 seconds counts as none.
bool runJob(QKeychain::Job &job)
{
    // The jobs live on the caller's stack, so they must not delete themselves; the insecure
    // fallback is off so no password is written outside the keyring.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    job.start();
    // A job that already finished within start() has quit the loop before it ran, so exec is
    // skipped instead of waiting for the timeout.
    if (!finished)
        loop.exec();
    return finished;
}

} // namespace

KeyringAnswer readStoredPassword(const PublishPlace &place)
{
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(passwordKey(place));
    // A timed-out read reports no keyring, with the reason "timeout".
    if (!runJob(job))
        return {KeyringAnswer::Result::NoKeyring, QString(), QStringLiteral("timeout")};
    if (job.error() == QKeychain::NoError)
        return {KeyringAnswer::Result::Found, job.textData(), QString()};
    if (job.error() == QKeychain::EntryNotFound)
        return {KeyringAnswer::Result::NotStored, QString(), QString()};
    return {KeyringAnswer::Result::NoKeyring, QString(), job.errorString()};
}

bool storePassword(const PublishPlace &place, const QString &password, QString *why)
{
    QKeychain::WritePasswordJob job(kService);
    job.setKey(passwordKey(place));
    job.setTextData(password);
    if (runJob(job) && job.error() == QKeychain::NoError)
        return true;
    if (why)
        *why = job.errorString();
    return false;
}

PasswordKeeper &desktopKeyring()
{
    struct Keyring : PasswordKeeper
    {
        KeyringAnswer read(const PublishPlace &place) override { return readStoredPassword(place); }
        bool store(const PublishPlace &place, const QString &password, QString *why) override
        {
            return storePassword(place, password, why);
        }
    };
    // One instance, built on the first call and shared by all callers.
    static Keyring keyring;
    return keyring;
}

} // namespace quorvant
