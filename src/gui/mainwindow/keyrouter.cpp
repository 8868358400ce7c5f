#include "keyrouter.h"

#include <Qsci/qsciscintilla.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace quorvant {

KeyRouter::KeyRouter(QWidget *window) : QObject(window), m_window(window)
{
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter()
{
    qApp->removeEventFilter(this);
}

bool KeyRouter::routeUndoKey(QWidget *focus, QKeyEvent *event)
{
    const bool undo = event->matches(QKeySequence::Undo);
    const bool redo = event->matches(QKeySequence::Redo)
        || (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier);
    if (!undo && !redo)
        return false;
    // A text input undoes its own typing first; when it has nothing left,
    // the key undoes the last change of the document.
    bool own = false;
    if (auto *edit = qobject_cast<QLineEdit *>(focus))
        own = !edit->isReadOnly() && (undo ? edit->isUndoAvailable() : edit->isRedoAvailable());
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        own = !plain->isReadOnly()
            && (undo ? plain->document()->isUndoAvailable() : plain->document()->isRedoAvailable());
    else if (auto *sci = qobject_cast<QsciScintilla *>(focus))
        own = !sci->isReadOnly() && (undo ? sci->isUndoAvailable() : sci->isRedoAvailable());
    if (own)
        event->accept();
    else
        event->ignore();
    return true;
}

bool KeyRouter::routeCutKey(QWidget *focus, QKeyEvent *event)
{
    if (event->keyCombination() != QKeyCombination(Qt::ControlModifier, Qt::Key_X))
        return false;
    // The text input that takes the key: an editable combo box and a spin
    // box hand it to their line edit.
    QWidget *input = focus;
    if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
        input = combo->lineEdit();
    else if (auto *spin = qobject_cast<QAbstractSpinBox *>(focus); spin && spin->findChild<QLineEdit *>())
        input = spin->findChild<QLineEdit *>();
    bool cuts = false;
    if (auto *edit = qobject_cast<QLineEdit *>(input))
        cuts = !edit->isReadOnly() && edit->hasSelectedText() && edit->echoMode() == QLineEdit::Normal;
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(input))
        cuts = !plain->isReadOnly() && plain->textCursor().hasSelection();
    else if (auto *rich = qobject_cast<QTextEdit *>(input))
        cuts = !rich->isReadOnly() && rich->textCursor().hasSelection();
    else if (auto *sci = qobject_cast<QsciScintilla *>(input))
        cuts = !sci->isReadOnly() && sci->hasSelectedText();
    // Accepted, the key goes to the input, which cuts; ignored, it is the
    // shortcut of the window's action.
    if (cuts)
        event->accept();
    else
        event->ignore();
    return true;
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    if (event->type() == QEvent::ShortcutOverride
        && (routeUndoKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event))
            || routeCutKey(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event))))
        return true;
    return false;
}

} // namespace quorvant
