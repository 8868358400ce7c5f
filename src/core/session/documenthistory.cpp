#include "documenthistory.h"

#include <QSignalBlocker>
#include <QUndoStack>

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

qint64 textBytes(const QString &t)
{
    return t.isEmpty() ? 0 : qint64(t.capacity()) * 2 + 32;
}

bool sharesData(const QString &a, const QString &b)
{
    return a.constData() == b.constData();
}

// What a snapshot keeps that the one before it does not: its own arrays,
// and every text not shared with the same place of the one before.
qint64 keptBeyond(const DocumentHistory::Snapshot &before, const DocumentHistory::Snapshot &after)
{
    qint64 n = qint64(sizeof(DocumentHistory::Snapshot)) + SettingCount * 64;
    for (int slot = 0; slot < SlotCount; ++slot)
        for (int c = 0; c < CellCount; ++c)
            if (!sharesData(after.fields[slot][c], before.fields[slot][c]))
                n += textBytes(after.fields[slot][c]);
    for (const SettingDef &d : settingDefs()) {
        if (d.kind == SettingKind::Lines) {
            const QStringList a = after.settings.lines(d.id), b = before.settings.lines(d.id);
            if (a.constData() != b.constData())
                for (const QString &line : a)
                    n += textBytes(line) + qint64(sizeof(QString));
        } else if (!sharesData(after.settings.text(d.id), before.settings.text(d.id))) {
            n += textBytes(after.settings.text(d.id));
        }
    }
    const QStringList &a = after.styleSheet, &b = before.styleSheet;
    if (a.constData() != b.constData()) {
        n += a.size() * qint64(sizeof(QString));
        const qsizetype from_end = a.size() - b.size();
        for (qsizetype i = 0; i < a.size(); ++i) {
            const bool samePlace = i < b.size() && sharesData(a[i], b[i]);
            const bool sameFromEnd = i - from_end >= 0 && i - from_end < b.size() && sharesData(a[i], b[i - from_end]);
            if (!samePlace && !sameFromEnd)
                n += textBytes(a[i]);
        }
    }
    return n;
}

// Lines of the new style sheet that equal lines of the last one share
// their text: the lines before and after the changed part.
QStringList sharedLines(const QStringList &now, const QStringList &last)
{
    if (now.constData() == last.constData())
        return now;
    QStringList out = now;
    const qsizetype common = qMin(now.size(), last.size());
    qsizetype head = 0;
    while (head < common && now[head] == last[head]) {
        out[head] = last[head];
        ++head;
    }
    qsizetype tail = 0;
    while (tail < common - head && now[now.size() - 1 - tail] == last[last.size() - 1 - tail]) {
        out[now.size() - 1 - tail] = last[last.size() - 1 - tail];
        ++tail;
    }
    return out;
}

} // namespace

// One step: the document before and after a change.
class SnapshotCommand : public QUndoCommand
{
public:
    SnapshotCommand(DocumentHistory *history, DocumentHistory::Snapshot before, DocumentHistory::Snapshot after,
                    const QString &text, QString typingKey)
        : QUndoCommand(text), m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_typingKey(std::move(typingKey)), m_bytes(keptBeyond(m_before, m_after))
    {}
    // The same step again, for a history rebuilt without its oldest steps.
    SnapshotCommand *clone() const
    {
        auto *c = new SnapshotCommand(m_history, m_before, m_after, text(), m_typingKey);
        c->m_bytes = m_bytes;
        return c;
    }
    qint64 bytes() const { return m_bytes; }

    int id() const override { return m_typingKey.isEmpty() ? -1 : 1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *o = static_cast<const SnapshotCommand *>(other);
        if (o->m_typingKey != m_typingKey)
            return false;
        m_after = o->m_after;
        m_bytes = keptBeyond(m_before, m_after);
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
    qint64 m_bytes = 0;
    bool m_done = false;
};

DocumentHistory::DocumentHistory(FormDocument *doc, std::function<void()> restore, QObject *parent)
    : QObject(parent), m_doc(doc), m_restore(std::move(restore)), m_stack(new QUndoStack(this))
{
    m_committed = take();
    connect(m_stack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

DocumentHistory::~DocumentHistory() = default;

DocumentHistory::Snapshot DocumentHistory::take() const
{
    return {m_doc->settings, m_doc->fields, sharedLines(m_doc->styleSheet, m_committed.styleSheet)};
}

void DocumentHistory::apply(const Snapshot &s)
{
    m_restoring = true;
    m_doc->settings = s.settings;
    m_doc->fields = s.fields;
    m_doc->styleSheet = s.styleSheet;
    m_committed = s;
    if (m_restore)
        m_restore();
    m_restoring = false;
}

void DocumentHistory::commit(const QString &text, const QString &typingKey)
{
    if (m_restoring)
        return;
    Snapshot now = take();
    if (sameDocument(now, m_committed))
        return;
    Snapshot before = std::move(m_committed);
    m_committed = now;
    m_stack->push(new SnapshotCommand(this, std::move(before), std::move(now), text, typingKey));
    keepWithinBound();
}

qint64 DocumentHistory::memoryUsed() const
{
    qint64 n = 0;
    for (int i = 0; i < m_stack->count(); ++i)
        n += static_cast<const SnapshotCommand *>(m_stack->command(i))->bytes();
    return n;
}

void DocumentHistory::keepWithinBound()
{
    const int count = m_stack->count();
    // Only when the newest step is the current one (right after a commit);
    // the steps that can be redone would be lost otherwise.
    if (count < 2 || m_stack->index() != count)
        return;
    qint64 used = memoryUsed();
    int drop = 0;
    while (used > m_bound && drop < count - 1)
        used -= static_cast<const SnapshotCommand *>(m_stack->command(drop++))->bytes();
    if (drop == 0)
        return;
    std::vector<SnapshotCommand *> kept;
    for (int i = drop; i < count; ++i)
        kept.push_back(static_cast<const SnapshotCommand *>(m_stack->command(i))->clone());
    const int clean = m_stack->cleanIndex();
    const bool wasClean = m_stack->isClean();
    // The stack is built anew from the kept steps; its observers see the
    // same state before and after.
    const QSignalBlocker block(m_stack);
    m_stack->clear();
    for (int i = 0; i < int(kept.size()); ++i) {
        if (clean - drop == i)
            m_stack->setClean();
        m_stack->push(kept[size_t(i)]); // the first redo of a step changes nothing
    }
    if (wasClean)
        m_stack->setClean();
    else if (clean < drop)
        m_stack->resetClean();
}

QString DocumentHistory::typingKey(const QString &what) const
{
    return what + u'/' + QString::number(m_visit);
}

void DocumentHistory::reset()
{
    m_stack->clear();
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

} // namespace quorvant
