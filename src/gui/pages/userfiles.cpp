/*
 * Helpers for files the user picks. One copies a picture into the preview folder and stores only
 * its name in a setting. The other reads a text file as UTF-8 and falls back to decodeTextFile
 * when the bytes are not valid UTF-8.
 */
#include "userfiles.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "common/dialogs.h"
#include "program/programfolders.h"
#include "session/documentcontroller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringDecoder>

namespace quorvant {

namespace {
// The context "Pictures" matches the QCoreApplication::translate calls below.
const char *const kPictureFilter
    = QT_TRANSLATE_NOOP("Pictures", "Gif-Dateien|*.gif|JPEG-Dateien|*.jpg|Alle Dateien|*.*");
}

void chooseProgramPicture(QWidget *owner, DocumentController &document, const ProgramFolders &folders, Setting setting)
{
    const QString path
        = dialogs().openFileName(owner, QCoreApplication::translate("Pictures", "Bild wählen"), QString(),
                                 qtFileFilter(QCoreApplication::translate("Pictures", kPictureFilter)));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const QString copy = folders.preview + name;
    // Skips the copy when the chosen file already is the copy; otherwise the file would be copied
    // onto itself. A failed copy shows an error, but the setting still takes the name.
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(copy).absoluteFilePath() && !copyFileAtomically(path, copy))
        showError(owner, fileCreateError(copy));
    // Only the file name goes into the setting: for /home/x/bg.gif the setting gets bg.gif, and
    // the copy is folders.preview + bg.gif.
    document.setSettingText(setting, name);
}

std::optional<QString> readUserTextFile(const QString &path)
{
    // Regular files of a sane size only: a project may name any path.
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*bytes);
    // Any invalid sequence anywhere sets the error, and the whole file is then decoded again from
    // the bytes.
    if (!utf8.hasError())
        return text;
    return decodeTextFile(*bytes);
}

} // namespace quorvant
