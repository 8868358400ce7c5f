/*
 * Helpers shared by the pages of the main window, each reaching the window, document, folders,
 * settings file and binder through a MainContext. Choosing or clearing a picture follows one
 * order: store the setting's text in the document, reload that setting's control through the
 * binder, then call the context's settingChanged callback. readUserTextFile and the editor set-up
 * need no context.
 */
#include "maincontext.h"

#include "base/messages.h"
#include "base/textfile.h"
#include "dialogs.h"
#include "document/formdocument.h"
#include "settingsbinder.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringDecoder>

namespace quorvant {

namespace {
// Description and pattern pairs separated by '|'; only marked for translation in the "Pictures"
// context, and translated where the dialog is opened.
const char *const kPictureFilter = QT_TRANSLATE_NOOP("Pictures", "Gif-Dateien|*.gif|JPEG-Dateien|*.jpg|Alle Dateien|*.*");
}

// Writes in the order given; the first failed write shows its message over the context's window,
// and the values after it are not written.
void writeAppBools(const MainContext &ctx, std::initializer_list<AppBool> values)
{
    for (const AppBool &v : values) {
        Failure error;
        if (!ctx.appSettings->writeBool(v.section, v.key, v.value, &error)) {
            showError(ctx.window, error.message);
            return;
        }
    }
}

void chooseProgramPicture(const MainContext &ctx, Setting setting)
{
    const QString path = dialogs().openFileName(ctx.window, QCoreApplication::translate("Pictures", "Bild wählen"), QString(),
                                                qtFileFilter(QCoreApplication::translate("Pictures", kPictureFilter)));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const QString copy = ctx.folders->preview + name;
    // The copy is skipped when the chosen file already is the copy, e.g. a picture picked from the
    // preview folder itself. A failed copy is shown, but the name is still stored.
    if (QFileInfo(path).absoluteFilePath() != QFileInfo(copy).absoluteFilePath() && !copyFileAtomically(path, copy))
        showError(ctx.window, fileCreateError(copy));
    // The document is changed first so the binder loads the new text into the control, and only
    // then is the change reported.
    ctx.doc->settings.setText(setting, name);
    ctx.binder->loadSetting(setting);
    ctx.settingChanged(setting);
}

void clearSetting(const MainContext &ctx, Setting setting)
{
    // An empty text stands for no picture; the control and the listeners follow in the same order
    // as after a choice.
    ctx.doc->settings.setText(setting, QString());
    ctx.binder->loadSetting(setting);
    ctx.settingChanged(setting);
}

std::optional<QString> readUserTextFile(const QString &path)
{
    // Regular files of a sane size only: a project may name any path.
    const std::optional<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(*bytes);
    // The whole buffer is decoded at once: one invalid sequence anywhere sends all the bytes to
    // decodeTextFile instead.
    if (!utf8.hasError())
        return text;
    return decodeTextFile(*bytes);
}

void setUpCodeEditor(QsciScintilla *editor, QsciLexer *lexer)
{
    // Lexer, editor text and margin all use the system fixed-pitch font, so the line numbers line
    // up with the code.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    editor->setLexer(lexer);
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(0, true);
    // The line number margin is as wide as five digits.
    editor->setMarginWidth(0, QStringLiteral("00000"));
    editor->setMarginsFont(font);
    editor->setFolding(QsciScintilla::NoFoldStyle);
    editor->setWrapMode(QsciScintilla::WrapNone);
    // The horizontal scroll bar follows the longest line shown.
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    editor->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
}

void setUpHtmlEditor(QsciScintilla *editor)
{
    // The lexer gets the editor as its QObject parent.
    setUpCodeEditor(editor, new QsciLexerHTML(editor));
}

} // namespace quorvant
