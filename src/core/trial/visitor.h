#pragma once

#include "mailer/mailerconfig.h"
#include "trial/testserver.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace quorvant {

// What the visitor enters: values by field name (a name given more than
// once selects more than one entry of a list), and files for file inputs.
// The captcha's field ("sicherheitscode") given here is sent as typed;
// otherwise the code the server drew is read from the session.
struct VisitorEntries
{
    QList<QPair<QString, QString>> values;
    QList<QPair<QString, QString>> files; // field name, path of the file
};

struct VisitorResult
{
    enum class Outcome {
        Accepted, // the mailer took the form and handed its mail over
        Refused,  // the mailer answered with a refusal (`answer`)
        Failed    // the visit could not be made (`problem`)
    };
    Outcome outcome = Outcome::Failed;
    QString problem;    // one line
    long status = 0;    // the HTTP status of the mailer's answer
    QString location;   // where the answer leads (the thank-you page)
    QStringList answer; // the mailer's answer page as text, a line each
    QList<QByteArray> mails;
};

// Sends the form the server shows as a browser would after a person
// filled it in: loads the page, its captcha picture and its proof of a
// load, waits as long as a person at least takes, and posts every control
// the page has (hidden fields included) with the entries given and, for
// every other field the visitor must fill in (`fields`), a plausible
// sample. The entries must name the page's fields and their choices.
VisitorResult sendAsVisitor(const TestServer &server, const QList<MailerField> &fields, const VisitorEntries &entries);

// The text of an answer page of the mailer, a line per paragraph and per
// listed reason; links back to the form left out.
QStringList answerLines(const QString &html);

} // namespace quorvant
