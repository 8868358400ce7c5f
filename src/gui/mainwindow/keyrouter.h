#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quorvant {

// Watches the keys typed anywhere in one window (an application-wide event
// filter). Undo and redo go to a focused text input first while it has its
// own typing to undo; only then do they reach the document's history
// through the window's actions. Ctrl+X cuts in a text input that has
// selected text to cut; anywhere else it reaches the window's action
// (the code export).
class KeyRouter : public QObject
{
    Q_OBJECT
public:
    explicit KeyRouter(QWidget *window);
    ~KeyRouter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool routeUndoKey(QWidget *focus, QKeyEvent *event);
    static bool routeCutKey(QWidget *focus, QKeyEvent *event);

    QWidget *m_window;
};

} // namespace quorvant
