#pragma once

#include <QString>
#include <QStringList>

class QsciLexer;
class QsciScintilla;

namespace quorvant {

// A code editor with line numbers in the fixed-pitch font, highlighted by
// the lexer, which it takes over.
void setUpCodeEditor(QsciScintilla *editor, QsciLexer *lexer);
// The same editor showing HTML.
void setUpHtmlEditor(QsciScintilla *editor);
// The text an editor shows for lines (no lines: an empty text).
QString editorText(const QStringList &lines);

} // namespace quorvant
