// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "messageloop_p.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QPointer>
#include <mutex>

namespace Cyclomat {

namespace {

struct Handler {
    std::mutex mutex;
    ExceptionHandler report;
};

Handler& TheHandler()
{
    static Handler handler;
    return handler;
}

// The passes of the message loop of one thread, counted from its first mark on. Every
// dispatcher says it is awake once in each pass, whether the pass waited for messages or not.
class LoopPasses {
public:
    LoopPasses() = default;
    LoopPasses(const LoopPasses&) = delete;
    LoopPasses& operator=(const LoopPasses&) = delete;
    // The thread ends: its dispatcher, if it is still there, counts for nobody.
    ~LoopPasses() { QObject::disconnect(counting_); }

    quint64 Count()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher != watched_) {
            // The first mark, or a new application with a dispatcher of its own.
            QObject::disconnect(counting_);
            watched_ = dispatcher;
            if (dispatcher)
                counting_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                                             dispatcher, [this] { ++count_; });
        }
        return count_;
    }

private:
    QPointer<QAbstractEventDispatcher> watched_;
    QMetaObject::Connection counting_;
    quint64 count_ = 0;
};

// Each thread's own, since each thread has a dispatcher of its own.
LoopPasses& Passes()
{
    thread_local LoopPasses passes;
    return passes;
}

} // namespace

const char* ReportedFailure::what() const noexcept
{
    return "a handler's failure, reported where it happened";
}

void SetExceptionHandler(ExceptionHandler handler)
{
    Handler& current = TheHandler();
    const std::lock_guard lock(current.mutex);
    current.report = std::move(handler);
}

void ReportException(const std::exception& error)
{
    Handler& current = TheHandler();
    ExceptionHandler report;
    {
        const std::lock_guard lock(current.mutex);
        report = current.report;
    }
    if (report)
        report(error);
    else
        qWarning().noquote() << "Cyclomat: a handler raised an exception:" << error.what();
}

TMessageLoopMark::TMessageLoopMark() : passes_(Passes().Count()) {}

bool TMessageLoopMark::LoopRan() const
{
    return Passes().Count() != passes_;
}

} // namespace Cyclomat
