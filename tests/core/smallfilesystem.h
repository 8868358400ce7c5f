#pragma once

// Fault injection for file writes: a small tmpfs of 64 KiB mounted on a
// temporary folder, which a test fills up or turns read-only. Mounting
// needs root (CI runs as root); tests skip with the reason otherwise.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace quorvant::test {

class SmallFileSystem
{
public:
    SmallFileSystem()
    {
        if (geteuid() != 0) {
            m_why = QStringLiteral("mounting a small tmpfs needs root (CI runs the tests as root)");
            return;
        }
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=64k"),
                     QStringLiteral("tmpfs"), m_dir.path()});
        mount.waitForFinished();
        m_mounted = mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
        if (!m_mounted)
            m_why
                = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(mount.readAllStandardError());
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free byte: the next write of any size fails for want of
    // space, while creating an empty file still works.
    void fill()
    {
        QFile f(m_dir.filePath(QStringLiteral(".filler")));
        f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        const QByteArray block(512, 'x');
        while (f.write(block) == block.size()) {
        }
        for (int i = 0; i < 512 && f.write("x", 1) == 1; ++i) {
        }
    }

    // Mounts the file system read-only: nothing can be created or replaced.
    bool makeReadOnly()
    {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()})
            == 0;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

} // namespace quorvant::test

// Skips the test when no small file system can be had.
#define QUORVANT_REQUIRE_MOUNTED(fs)                                                                                   \
    do {                                                                                                               \
        if (!(fs).isMounted())                                                                                         \
            QSKIP(qPrintable(QStringLiteral("full-disk test skipped: ") + (fs).why()));                                \
    } while (false)
