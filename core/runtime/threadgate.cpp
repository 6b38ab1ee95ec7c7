// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "messageloop_p.h"
#include "threadgate_p.h"

#include <QPointer>
#include <QThread>
#include <set>
#include <string>

namespace Cyclomat {

namespace {

// Whether `call` is reported for the first time; any thread may ask.
bool FirstReport(const char* call)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::lock_guard lock(mutex);
    return reported.insert(call).second;
}

} // namespace

void ThreadGate::Post(std::function<void()> call)
{
    {
        const std::lock_guard lock(mutex_);
        pending_.push_back(std::move(call));
        if (std::exchange(posted_, true))
            return;
    }
    // By name: nothing that this thread writes goes with it.
    QMetaObject::invokeMethod(this, "RunPending", Qt::QueuedConnection);
}

void ThreadGate::RunPending()
{
    // A call may free the object, and its gate with it.
    const QPointer<ThreadGate> alive(this);
    while (alive) {
        std::function<void()> call;
        {
            const std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                posted_ = false;
                return;
            }
            call = std::move(pending_.front());
            pending_.pop_front();
        }
        HandleMessage(call);
    }
}

bool ThreadGate::CalledFromElsewhere(const char* call, bool queued) const
{
    if (QThread::currentThread() == thread())
        return false;
    if (FirstReport(call))
        qWarning("%s was called from a thread other than the one its object lives in; %s. Later "
                 "calls of it from other threads are not reported.",
                 call,
                 queued ? "it is queued to run on the object's thread"
                        : "it is refused, since it would have to answer at once");
    return true;
}

} // namespace Cyclomat
