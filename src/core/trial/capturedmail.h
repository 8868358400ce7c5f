#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quorvant {

// A mail as it arrives, read by a MIME parser: what a mail program shows
// of it. Header texts are decoded (encoded words, their character sets);
// text parts are decoded from their transfer encoding and character set.
struct CapturedMail
{
    struct Attachment
    {
        QString name;
        QString type;    // "application/pdf"
        qint64 size = 0; // decoded bytes
    };
    bool readable = false; // false: not a mail the parser takes
    QString from;
    QString replyTo;
    QStringList to;
    QStringList cc;
    QStringList bcc;
    QString subject;
    QString date;
    QString text; // the plain-text part; empty where there is none
    QString html; // the HTML part, as markup
    QList<Attachment> attachments;
    QByteArray raw;
};

CapturedMail readCapturedMail(const QByteArray &raw);

} // namespace quorvant
