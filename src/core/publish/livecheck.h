#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

namespace quorvant {

// One finding of the live test: green, a note, or red with what to do.
struct LiveItem
{
    enum class State {
        Ok,
        Note,
        Problem
    };
    State state = State::Ok;
    QString text; // German; a problem says what to do
};

struct LiveCheckRequest
{
    QString siteAddress;  // the folder's public address, ending in "/"
    QString pageFile;     // "kontakt.html"
    QByteArray pageBytes; // the page as uploaded
    QString charset;      // the character set the page declares ("windows-1252", "utf-8")
    bool captcha = false; // the form shows a captcha
    QString selfTestKey;
    bool testMail = false; // the self-test sends a test mail to the recipients
};

// Tests the published form where visitors meet it: the page answers 200
// with the uploaded bytes and the character set it declares, the form
// mailer runs PHP, the captcha draws a picture, and the mailer's self-test
// (pruefen.php) reports PHP, uploads, limits, sessions and the mail
// transport; on request it sends a test mail.
QList<LiveItem> runLiveCheck(const LiveCheckRequest &request, const std::atomic_bool *cancel = nullptr);

bool hasProblem(const QList<LiveItem> &items);

// The items of a self-test page: each "ok", "warn" or "bad" list item,
// headed by its section; the summary at the top is left out.
QList<LiveItem> selfTestItems(const QString &html);

} // namespace quorvant
