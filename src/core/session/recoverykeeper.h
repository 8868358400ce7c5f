#pragma once

#include "document/formdocument.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

namespace quorvant {

class DocumentHistory;

// Keeps a recovery copy of the document in the program folder while it has
// unsaved changes: about two seconds after the last change, and at least
// every 30 seconds while changes go on; each write whole or not at all;
// removed when the document is saved or the program ends normally.
//
// Every running window of the program has a copy of its own, held by a lock
// file: "recovery.qvt" for the first, "recovery-2.qvt", ... for the others.
// At start-up only the copies of instances that ended are offered; a copy
// another running instance holds is never read, overwritten or removed.
// The copy carries the project it belongs to and a closing mark; a copy
// that is no complete project is set aside, never restored.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    RecoveryKeeper(FormDocument *doc, DocumentHistory *history, const QString &programFolder, QString versionText,
                   QObject *parent = nullptr);
    ~RecoveryKeeper() override;

    // This instance's copy; empty when the program folder takes none.
    QString recoveryFile() const;
    bool hasRecovery() const;
    // Until armed (after start-up has offered an old copy) the keeper
    // writes nothing.
    void arm() { m_armed = true; }
    // Writes the copy now (when there are unsaved changes).
    void writeNow();
    void discard();
    // The longest time between two writes while changes go on (30 s), and
    // the pause after the last change that writes the copy (2 s).
    void setInterval(int ms);
    void setIdleDelay(int ms) { m_idle.setInterval(ms); }

    // A copy left by an instance that ended, now held by this one.
    struct LeftCopy
    {
        QString file;
        bool readable = false;
        QString origin;        // the project it belongs to; empty: a new document
        FormDocument document; // what it holds, when readable
    };
    // The first copy of an ended instance, if there is one; it stays held
    // until it is taken over or removed.
    std::optional<LeftCopy> takeLeftCopy();
    // The held copy becomes this instance's copy (it was restored).
    void adoptLeftCopy();
    // The held copy goes (it was declined).
    void removeLeftCopy();
    // An unreadable held copy is renamed so that it is never offered again
    // and nothing of it is lost; returns its new path.
    QString setLeftCopyAside();

signals:
    // The copy cannot be kept here (told once per run).
    void cannotKeepCopies(const QString &folder);

private:
    void changed();
    void claimSlot();
    QString slotFile(int slot, const QString &suffix) const;

    FormDocument *m_doc;
    DocumentHistory *m_history;
    QString m_folder;
    QString m_versionText;
    QTimer m_timer; // the longest wait while changes go on
    QTimer m_idle;  // the pause after the last change
    QElapsedTimer m_sinceWrite;
    int m_interval = 30000;
    bool m_armed = false;
    bool m_told = false;
    int m_slot = -1;
    std::unique_ptr<QLockFile> m_lock;
    int m_leftSlot = -1;
    std::unique_ptr<QLockFile> m_leftLock;
};

} // namespace quorvant
