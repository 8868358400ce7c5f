/*
 * Connects worker threads with the GUI thread through queued calls, each guarded by the lifetime
 * of a context object.
 */
#include "common/background.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace quorvant {

void runInBackground(QObject *context, std::function<void()> work, std::function<void()> done)
{
    QThread *thread = QThread::create(std::move(work));
    // With context as the receiver, done runs on context's thread and is dropped if context is
    // destroyed first.
    QObject::connect(thread, &QThread::finished, context, std::move(done));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void postTo(const QPointer<QObject> &context, std::function<void()> step)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target = context, step = std::move(step)] {
            if (target)
                step();
        },
        Qt::QueuedConnection);
}

} // namespace quorvant
