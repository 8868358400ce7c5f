/*
 * Gathers what a new document starts from: three address lists read from the program folder and
 * the style sheet template, whose built-in resource copy is used when the folder's file cannot be
 * read.
 */
#include "programdata.h"

#include "base/textfile.h"
#include "lists/addresslist.h"

namespace quorvant {

QStringList styleSheetTemplate(const ProgramFolders &folders)
{
    QStringList lines;
    // The resource copy is read only when reading the folder's file reports failure.
    if (!readTextLines(folders.file(QStringLiteral("css_temp.dat")), &lines))
        readTextLines(QStringLiteral(":/quorvant/css_temp.dat"), &lines);
    return lines;
}

NewDocumentSources newDocumentSources(const ProgramFolders &folders)
{
    NewDocumentSources s;
    s.mailerUrls = readAddressList(folders.file(QLatin1String(MailerListFile)));
    s.captchaUrls = readAddressList(folders.file(QLatin1String(CaptchaListFile)));
    s.recipients = readAddressList(folders.file(QLatin1String(RecipientListFile)));
    s.styleSheetTemplate = styleSheetTemplate(folders);
    return s;
}

} // namespace quorvant
