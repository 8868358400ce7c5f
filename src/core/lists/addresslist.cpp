/*
 * Reads stored address lists through readListFile and holds the two rules for recipient addresses:
 * which ones may be added and which characters may be typed.
 */
#include "addresslist.h"

#include "lists/listfile.h"

namespace quorvant {

QStringList readAddressList(const QString &path, Failure *failure)
{
    QStringList entries;
    // On failure readListFile leaves entries as they were, here still empty.
    readListFile(path, &entries, failure);
    return entries;
}

bool isRecipientAddress(const QString &text)
{
    return !text.isEmpty() && text.contains(u'@') && text.contains(u'.');
}

bool acceptsRecipientCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'@' || u == u'_'
        || u == u'-' || u == u'.' || u == u'\b';
}

} // namespace quorvant
