#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace quorvant {

// Runs `work` on a thread of its own, then `done` on the thread of
// `context` once the work is over, unless `context` is gone by then. The
// work must not touch `context`; what it finds goes through state both
// share (a std::shared_ptr).
void runInBackground(QObject *context, std::function<void()> work, std::function<void()> done);

// Runs `step` on the main thread soon, unless `context` is gone by then:
// how a worker reports progress. Take the pointer on the main thread.
void postTo(const QPointer<QObject> &context, std::function<void()> step);

} // namespace quorvant
