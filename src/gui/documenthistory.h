#pragma once

#include "document/formdocument.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QUndoStack;
class QWidget;

namespace quorvant {

// The undo history of the open document and its changed state. Every
// change the user makes ends in a commit: when the document differs from
// the last committed state, the change becomes one undoable step holding
// the document before and after. Typing into one text input is one step
// for the whole visit of that input. The document counts as changed while
// the history is away from the state of the last opening or saving.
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

    // The document was opened or newly made: no history, nothing changed.
    void reset();
    // The document was saved: the current state is the unchanged one.
    void markSaved();
    // The document holds changes no file has (a restored recovery copy).
    void markUnsaved();
    bool isModified() const;
    // True while an undo or redo puts a stored state back.
    bool isRestoring() const { return m_restoring; }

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

    FormDocument *m_doc;
    std::function<void()> m_restore;
    QUndoStack *m_stack;
    Snapshot m_committed;
    int m_visit = 0;
    bool m_restoring = false;
};

// Keeps a recovery copy of the document in the program folder while it has
// unsaved changes: written at most every 30 seconds, each write whole or
// not at all, removed when the document is saved or the program ends
// normally.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    RecoveryKeeper(FormDocument *doc, DocumentHistory *history, const QString &programFolder,
                   QString versionText, QObject *parent = nullptr);

    QString recoveryFile() const { return m_folder + QStringLiteral("recovery.qvt"); }
    // Where the recovered document came from (empty: a new document).
    QString recoveryOriginFile() const { return m_folder + QStringLiteral("recovery.origin"); }
    bool hasRecovery() const;
    // The project the recovery copy belongs to; empty for a new document.
    QString recoveredProjectPath() const;
    // Until armed (after start-up has offered an old copy) the keeper
    // leaves the files alone.
    void arm() { m_armed = true; }
    // Writes the copy now (when there are unsaved changes).
    void writeNow();
    void discard();
    // The shortest time between two writes (30 seconds).
    void setInterval(int ms);

private:
    void changed();

    FormDocument *m_doc;
    DocumentHistory *m_history;
    QString m_folder;
    QString m_versionText;
    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    int m_interval = 30000;
    bool m_armed = false;
};

} // namespace quorvant
