#include "recoverykeeper.h"

#include "session/documenthistory.h"

#include "base/textfile.h"
#include "project/inifile.h"
#include "project/projectfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoStack>

namespace quorvant {

namespace {

// The copy carries the project it belongs to and, as its last key, the mark
// that it was written whole.
const QString kRecoverySection = QStringLiteral("Recovery");
const QString kOriginKey = QStringLiteral("Origin");
const QString kCompleteKey = QStringLiteral("Complete");
// Instances that may keep copies side by side.
constexpr int MaxSlots = 50;

} // namespace

RecoveryKeeper::RecoveryKeeper(FormDocument *doc, DocumentHistory *history, const QString &programFolder,
                               QString versionText, QObject *parent)
    : QObject(parent), m_doc(doc), m_history(history), m_folder(programFolder), m_versionText(std::move(versionText))
{
    m_timer.setSingleShot(true);
    m_idle.setSingleShot(true);
    m_idle.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&m_idle, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(m_history->stack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::changed);
    connect(m_history, &DocumentHistory::modifiedChanged, this, &RecoveryKeeper::changed);
    claimSlot();
}

RecoveryKeeper::~RecoveryKeeper() = default;

QString RecoveryKeeper::slotFile(int slot, const QString &suffix) const
{
    return m_folder + (slot == 0 ? QStringLiteral("recovery") : QStringLiteral("recovery-%1").arg(slot + 1)) + suffix;
}

void RecoveryKeeper::claimSlot()
{
    // The first slot no running instance holds and no ended instance's copy
    // waits in.
    for (int slot = 0; slot < MaxSlots; ++slot) {
        auto lock = std::make_unique<QLockFile>(slotFile(slot, QStringLiteral(".lock")));
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::PermissionError || lock->error() == QLockFile::UnknownError)
                return; // a folder that takes no files
            continue;
        }
        if (QFileInfo::exists(slotFile(slot, QStringLiteral(".qvt"))))
            continue; // unlocks: a copy to be offered
        m_slot = slot;
        m_lock = std::move(lock);
        return;
    }
}

QString RecoveryKeeper::recoveryFile() const
{
    return m_slot < 0 ? QString() : slotFile(m_slot, QStringLiteral(".qvt"));
}

bool RecoveryKeeper::hasRecovery() const
{
    return m_slot >= 0 && QFile::exists(recoveryFile());
}

void RecoveryKeeper::setInterval(int ms)
{
    m_interval = ms;
    if (m_timer.isActive())
        m_timer.start(int(qMax<qint64>(0, m_interval - m_sinceWrite.elapsed())));
}

void RecoveryKeeper::changed()
{
    if (!m_armed)
        return;
    if (!m_history->isModified()) {
        discard();
        return;
    }
    // A pause in typing writes the copy; so does the end of the interval
    // while the changes go on.
    m_idle.start();
    if (m_timer.isActive())
        return;
    if (!m_sinceWrite.isValid() || m_sinceWrite.elapsed() >= m_interval)
        writeNow();
    else
        m_timer.start(int(m_interval - m_sinceWrite.elapsed()));
}

void RecoveryKeeper::writeNow()
{
    if (!m_armed || !m_history->isModified())
        return;
    m_timer.stop();
    m_idle.stop();
    m_sinceWrite.restart();
    bool written = false;
    if (m_slot >= 0) {
        IniFile ini = IniFile::parse(QByteArray());
        writeProject(ini, *m_doc, m_versionText);
        ini.setValue(kRecoverySection, kOriginKey, QString::fromLatin1(m_doc->currentFileName.toUtf8().toBase64()));
        ini.setValue(kRecoverySection, kCompleteKey, QStringLiteral("1"));
        written = ini.save(recoveryFile());
    }
    // The document itself is untouched: a copy that cannot be kept is told
    // once, and work goes on.
    if (!written && !m_told) {
        m_told = true;
        emit cannotKeepCopies(m_folder);
    }
}

void RecoveryKeeper::discard()
{
    m_timer.stop();
    m_idle.stop();
    m_sinceWrite.invalidate();
    if (m_slot >= 0)
        QFile::remove(recoveryFile());
}

std::optional<RecoveryKeeper::LeftCopy> RecoveryKeeper::takeLeftCopy()
{
    for (int slot = 0; slot < MaxSlots; ++slot) {
        if (slot == m_slot || !QFileInfo::exists(slotFile(slot, QStringLiteral(".qvt"))))
            continue;
        auto lock = std::make_unique<QLockFile>(slotFile(slot, QStringLiteral(".lock")));
        if (!lock->tryLock(0))
            continue; // its instance still runs
        LeftCopy copy;
        copy.file = slotFile(slot, QStringLiteral(".qvt"));
        // Read as any project is, and only when it was written whole.
        const std::optional<IniFile> ini = IniFile::read(copy.file);
        if (ini && isProject(*ini) && ini->value(kRecoverySection, kCompleteKey) == QLatin1String("1")) {
            copy.readable = true;
            copy.document = *m_doc;
            readProject(*ini, copy.document);
            copy.origin = QString::fromUtf8(
                QByteArray::fromBase64(ini->value(kRecoverySection, kOriginKey, QString()).toLatin1()));
        }
        m_leftSlot = slot;
        m_leftLock = std::move(lock);
        return copy;
    }
    return std::nullopt;
}

void RecoveryKeeper::adoptLeftCopy()
{
    if (m_leftSlot < 0)
        return;
    // This instance's own slot goes; the restored copy's is kept.
    if (m_slot >= 0)
        QFile::remove(recoveryFile());
    m_slot = m_leftSlot;
    m_lock = std::move(m_leftLock);
    m_leftSlot = -1;
}

void RecoveryKeeper::removeLeftCopy()
{
    if (m_leftSlot < 0)
        return;
    QFile::remove(slotFile(m_leftSlot, QStringLiteral(".qvt")));
    m_leftLock.reset();
    m_leftSlot = -1;
}

QString RecoveryKeeper::setLeftCopyAside()
{
    if (m_leftSlot < 0)
        return QString();
    const QString from = slotFile(m_leftSlot, QStringLiteral(".qvt"));
    const QString stem = m_folder + QStringLiteral("recovery-unlesbar-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString to = stem + QStringLiteral(".qvt");
    for (int n = 2; QFileInfo::exists(to); ++n)
        to = stem + QStringLiteral("-%1.qvt").arg(n);
    // A name that is no file (a pipe, a folder) is moved all the same.
    if (!QFile::rename(from, to) && !QDir().rename(from, to))
        to = from;
    m_leftLock.reset();
    m_leftSlot = -1;
    return to;
}

} // namespace quorvant
