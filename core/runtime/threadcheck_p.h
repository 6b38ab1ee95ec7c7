// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Calls from a thread other than an object's own. Qt's objects, and ours, are used from the
// thread they live in; an entry point that a program may call from anywhere checks that first.
// A call from elsewhere is named in a warning, once for each entry point in the program's life,
// and is then queued to the object's thread, where it runs in order with the object's own
// events, or refused, when it has to answer at once.

#include "cyclomatcore_export.h"

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace Cyclomat {

// Calls for the thread that made the queue, which any thread may post: they run there, one
// message each, in the order they came, once that thread's event loop gets to them; those still
// waiting when the queue goes are dropped. They are handed over under a lock of the standard
// library's, whose order ThreadSanitizer follows, where Qt's own event queue takes locks that it
// cannot see.
class CYCLOMAT_CORE_EXPORT TCallQueue : public QObject {
    Q_OBJECT
public:
    TCallQueue() = default;

    void Post(std::function<void()> call);

private Q_SLOTS:
    void RunPending();

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
    bool posted_ = false; // a RunPending is on its way
};

// Whether the calling thread is not `object`'s. If so, warns, once for `call` ("Class::name()"),
// that the call is queued or refused.
CYCLOMAT_CORE_EXPORT bool CalledFromElsewhere(const QObject& object, const char* call, bool queued);

// Posts `call` to `queue`, which lives on its object's thread, when the calling thread is another;
// returns whether it did, and then the caller goes no further.
template <typename F>
[[nodiscard]] bool QueuedFromElsewhere(TCallQueue& queue, const char* name, F&& call)
{
    if (!CalledFromElsewhere(queue, name, true))
        return false;
    queue.Post(std::forward<F>(call));
    return true;
}

// Whether the call is refused: it comes from a thread other than `object`'s.
[[nodiscard]] inline bool RefusedFromElsewhere(const QObject& object, const char* name)
{
    return CalledFromElsewhere(object, name, false);
}

} // namespace Cyclomat
