/*
 * Gives QScintilla editors a shared look: a fixed-pitch font, a line-number margin, Unix line
 * ends, and no folding or wrapping.
 */
#include "codeeditor.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>

namespace quorvant {

void setUpCodeEditor(QsciScintilla *editor, QsciLexer *lexer)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The lexer's default and every one of its styles get the fixed-pitch font, because the
    // lexer's styles decide how the text is drawn.
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    editor->setLexer(lexer);
    editor->setUtf8(true);
    editor->setEolMode(QsciScintilla::EolUnix);
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginLineNumbers(0, true);
    // The margin is as wide as five digits in the margin font.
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
    setUpCodeEditor(editor, new QsciLexerHTML(editor));
}

QString editorText(const QStringList &lines)
{
    return lines.join(u'\n');
}

} // namespace quorvant
