#pragma once

#include "base/language.h"

#include <QString>

namespace quorvant {

// The numbered messages of the program from the German block, cut to 254
// characters; an unknown id gives an empty text. The texts that go into
// generated pages always come from here.
QString message(int id);
// The English entry of a message (id + 1000).
QString englishMessage(int id);
// A message in the interface language: the English block with an English
// interface (the German entry where there is no English one).
QString interfaceMessage(int id);

// Texts a window supplies by name (`str_no_captcha`, `str_err_miss_name`,
// ...) in the interface language, through the installed translation.
// Empty for an unknown name.
QString namedString(const QString &window, const QString &name);

// The captions and button texts of message boxes in the interface
// language.
enum class BoxText {
    Warning,
    Error,
    Information,
    Confirmation,
    Yes,
    No,
    Ok,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help
};
QString boxText(BoxText item);

// The error box texts for files, with the file's path inserted, in the
// interface language.
QString fileOpenError(const QString &path);   // "Datei %1 kann nicht geöffnet werden"
QString fileCreateError(const QString &path); // "Datei %1 kann nicht erstellt werden"
QString fileWriteError(const QString &path);  // "In %1 kann nicht geschrieben werden"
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
