#pragma once

#include "document/formdocument.h"

#include <QObject>

#include <functional>

class QUndoStack;

namespace quorvant {

// The undo history of the open document and its changed state. Every
// change the user makes ends in a commit: when the document differs from
// the last committed state, the change becomes one undoable step holding
// the document before and after. Typing into one text input is one step
// for the whole visit of that input. The document counts as changed while
// the history is away from the state of the last opening or saving.
//
// The history has a memory bound (64 MB by default): each step counts what
// it keeps beyond the step before it (texts are shared between steps where
// they did not change), and when the steps together keep more, the oldest
// go first; the newest step always stays.
class DocumentHistory : public QObject
{
    Q_OBJECT
public:
    // `restore` shows the document in the windows after an undo or redo.
    DocumentHistory(FormDocument *doc, std::function<void()> restore, QObject *parent = nullptr);
    ~DocumentHistory() override;

    QUndoStack *stack() const { return m_stack; }

    // Records the changes since the last commit as one step named `text`.
    // Commits with the same non-empty `typingKey` during one visit of a
    // text input (until the focus moves) join into one step.
    void commit(const QString &text, const QString &typingKey = QString());
    // A key that joins the commits of typing into `what` until the focus
    // moves elsewhere.
    QString typingKey(const QString &what) const;
    // The focus moved: typing from now on is a step of its own.
    void startTypingVisit() { ++m_visit; }

    // The document was opened or newly made: no history, nothing changed.
    void reset();
    // The document was saved: the current state is the unchanged one.
    void markSaved();
    // The document holds changes no file has (a restored recovery copy).
    void markUnsaved();
    bool isModified() const;
    // True while an undo or redo puts a stored state back.
    bool isRestoring() const { return m_restoring; }

    void setMemoryBound(qint64 bytes) { m_bound = bytes; }
    qint64 memoryBound() const { return m_bound; }
    // What the steps keep together, as counted.
    qint64 memoryUsed() const;

    struct Snapshot
    {
        FormSettings settings;
        FieldList fields;
        QStringList styleSheet;
    };

signals:
    void modifiedChanged(bool modified);

private:
    friend class SnapshotCommand;
    Snapshot take() const;
    void apply(const Snapshot &s);
    // Drops the oldest steps until the history fits its bound.
    void keepWithinBound();

    FormDocument *m_doc;
    std::function<void()> m_restore;
    QUndoStack *m_stack;
    Snapshot m_committed;
    int m_visit = 0;
    bool m_restoring = false;
    qint64 m_bound = 64 * 1024 * 1024;
};

} // namespace quorvant
