#pragma once

#include <QString>

namespace quorvant {

// The numbered messages of the program, always from the German block and
// cut to 254 characters; an unknown id gives an empty text.
QString message(int id);
// The English entry of a message (id + 1000), which the interface does not
// select; kept for completeness.
QString englishMessage(int id);

enum class Language { German = 1, English = 2 };

// Texts a window supplies by name in its interface language
// (`str_no_captcha`, `str_err_miss_name`, ...). Empty for an unknown name.
QString namedString(const QString &window, const QString &name, Language language);

// The captions and button texts of message boxes.
enum class BoxText { Warning, Error, Information, Confirmation, Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };
QString boxText(BoxText item, Language language);

// The error box texts for files, with the file's path inserted.
QString fileOpenError(const QString &path);   // "Datei %s kann nicht geöffnet werden"
QString fileCreateError(const QString &path); // "Datei %s kann nicht erstellt werden"
QString fileWriteError(const QString &path);  // "In %s kann nicht geschrieben werden"
// A file that holds binary data where text is expected.
QString notTextError(const QString &path);
// A file opened as a project that is plainly none.
QString notAProjectError(const QString &path);
// A linked style sheet that is not copied beside a page.
QString styleSheetRefusedError(const QString &path);
// A folder of the program that cannot be created.
QString folderCreateError(const QString &path);
// A program folder without the data files.
QString missingDataFilesError(const QString &path);

} // namespace quorvant
