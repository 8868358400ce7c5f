/*
 * Builds undo on whole-document snapshots. DocumentHistory keeps the last committed settings,
 * fields and style sheet; commit compares the document against them and pushes a SnapshotCommand
 * holding before and after onto a QUndoStack. Undo and redo go back through apply, which writes a
 * snapshot into the document, makes it the committed state and calls the restore callback, with
 * m_restoring set so that commits raised meanwhile are ignored. RecoveryKeeper follows the stack's
 * index and the modified signal to write, delay or delete the recovery copy.
 */
#include "documenthistory.h"

#include "app/textfile.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QFile>
#include <QUndoStack>
#include <QWidget>

namespace quorvant {

namespace {

// The table layout writes "0" into an empty hover cell of the rows it lays
// out: that is no change of the user's.
bool noHover(const QString &cell)
{
    return cell.isEmpty() || cell == QLatin1String("0");
}

bool sameRow(const FieldRow &a, const FieldRow &b)
{
    // Rows differing only in HoverEffect, "" against "0", count as the same; "" against "1"
    // differ.
    for (int c = 0; c < CellCount; ++c) {
        if (a[c] != b[c] && !(c == HoverEffect && noHover(a[c]) && noHover(b[c])))
            return false;
    }
    return true;
}

bool sameDocument(const DocumentHistory::Snapshot &a, const DocumentHistory::Snapshot &b)
{
    if (a.settings != b.settings || a.styleSheet != b.styleSheet)
        return false;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (!sameRow(a.fields[slot], b.fields[slot]))
            return false;
    return true;
}

} // namespace

// One step: the document before and after a change.
class SnapshotCommand : public QUndoCommand
{
public:
    SnapshotCommand(DocumentHistory *history, DocumentHistory::Snapshot before, DocumentHistory::Snapshot after,
                    const QString &text, QString typingKey)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_typingKey(std::move(typingKey))
    {
    }

    // Every typed step shares id 1, and -1 turns merging off. The stack offers mergeWith only to
    // the newest command with the same id, and a different key makes it return false, so a new
    // step is pushed.
    int id() const override { return m_typingKey.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *o = static_cast<const SnapshotCommand *>(other);
        if (o->m_typingKey != m_typingKey)
            return false;
        // The merged step keeps its first `before` and takes the newest `after`.
        m_after = o->m_after;
        // Typed and typed away again: no step at all.
        setObsolete(sameDocument(m_before, m_after));
        return true;
    }

    void redo() override
    {
        // The change is already in the document when the step is made.
        if (m_done) {
            m_history->apply(m_after);
            return;
        }
        m_done = true;
    }

    void undo() override { m_history->apply(m_before); }

private:
    DocumentHistory *m_history;
    DocumentHistory::Snapshot m_before;
    DocumentHistory::Snapshot m_after;
    QString m_typingKey;
    bool m_done = false;
};

DocumentHistory::DocumentHistory(FormDocument *doc, std::function<void()> restore, QObject *parent)
    : QObject(parent), m_doc(doc), m_restore(std::move(restore)), m_stack(new QUndoStack(this))
{
    // The document as given is the starting point for comparisons.
    m_committed = take();
    connect(m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
    // A new visit of a text input starts a new typing step.
    connect(qApp, &QApplication::focusChanged, this, [this] { ++m_visit; });
}

DocumentHistory::~DocumentHistory() = default;

DocumentHistory::Snapshot DocumentHistory::take() const
{
    return {m_doc->settings, m_doc->fields, m_doc->styleSheet};
}

void DocumentHistory::apply(const Snapshot &s)
{
    m_restoring = true;
    m_doc->settings = s.settings;
    m_doc->fields = s.fields;
    m_doc->styleSheet = s.styleSheet;
    // The next commit then compares against the restored state rather than the state before the
    // undo.
    m_committed = s;
    if (m_restore)
        m_restore();
    m_restoring = false;
}

void DocumentHistory::commit(const QString &text, const QString &typingKey)
{
    // Ignores the commits the restore callback causes.
    if (m_restoring)
        return;
    Snapshot now = take();
    // Without a difference there is no step, so re-entering the same value adds nothing to the
    // history.
    if (sameDocument(now, m_committed))
        return;
    Snapshot before = std::move(m_committed);
    m_committed = now;
    m_stack->push(new SnapshotCommand(this, std::move(before), std::move(now), text, typingKey));
}

QString DocumentHistory::typingKey(const QString &what) const
{
    // Typing into "title" during visit 7 gives the key "title/7".
    return what + u'/' + QString::number(m_visit);
}

void DocumentHistory::reset()
{
    m_stack->clear();
    // After clearing, the current document becomes the committed state.
    m_committed = take();
    emit modifiedChanged(false);
}

void DocumentHistory::markSaved()
{
    m_stack->setClean();
    emit modifiedChanged(false);
}

void DocumentHistory::markUnsaved()
{
    m_stack->resetClean();
    emit modifiedChanged(true);
}

bool DocumentHistory::isModified() const
{
    return !m_stack->isClean();
}

RecoveryKeeper::RecoveryKeeper(FormDocument *doc, DocumentHistory *history, const QString &programFolder,
                               QString versionText, QObject *parent)
    : QObject(parent), m_doc(doc), m_history(history), m_folder(programFolder), m_versionText(std::move(versionText))
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    // Both an undo or redo and a change of the saved state call changed.
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::changed);
    connect(m_history, &DocumentHistory::modifiedChanged, this, &RecoveryKeeper::changed);
}

bool RecoveryKeeper::hasRecovery() const
{
    return QFile::exists(recoveryFile());
}

QString RecoveryKeeper::recoveredProjectPath() const
{
    QFile f(recoveryOriginFile());
    // With no origin file the result is empty, the same as for a new document.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}

void RecoveryKeeper::setInterval(int ms)
{
    m_interval = ms;
    // A pending write is rescheduled against the new interval, measured from the last write: 20 s
    // after a write, a 30 s interval fires in 10 s, and an interval already past fires at once.
    if (m_timer.isActive())
        m_timer.start(int(qMax<qint64>(0, m_interval - m_sinceWrite.elapsed())));
}

void RecoveryKeeper::changed()
{
    if (!m_armed)
        return;
    // Back at the saved state, by saving or undoing, the copy is deleted.
    if (!m_history->isModified()) {
        discard();
        return;
    }
    if (m_timer.isActive())
        return;
    // The first change, or one after the interval has passed, writes at once; 12 s after a write
    // with 30 s set, the timer waits 18 s.
    if (!m_sinceWrite.isValid() || m_sinceWrite.elapsed() >= m_interval)
        writeNow();
    else
        m_timer.start(int(m_interval - m_sinceWrite.elapsed()));
}

void RecoveryKeeper::writeNow()
{
    if (!m_armed || !m_history->isModified())
        return;
    // A failed write leaves the last copy as it was; the document itself is
    // not touched, so nothing is reported.
    QString error;
    // The origin file is written only after the project file succeeded.
    if (writeProjectFile(recoveryFile(), *m_doc, m_versionText, &error))
        writeBytesAtomically(recoveryOriginFile(), m_doc->currentFileName.toUtf8());
    // Restarted even after a failure, so retries are delayed by the interval too.
    m_sinceWrite.restart();
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    // Invalidated so that the next change writes at once.
    m_sinceWrite.invalidate();
    QFile::remove(recoveryFile());
    QFile::remove(recoveryOriginFile());
}

} // namespace quorvant
