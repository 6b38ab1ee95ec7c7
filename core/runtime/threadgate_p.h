// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomatcore_export.h"

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>
#include <type_traits>
#include <utility>

namespace Cyclomat {

// The rule on threads for the entry points of an object that lives on one thread, as Qt's
// objects and ours do: the gate belongs to the thread that made it, and each entry point of the
// object goes through it. A call from another thread is named in a warning, once for each entry
// point in the program's life, and is then queued to the gate's thread, where it runs in order
// with that thread's other events, or refused where it would have to answer at once. What lies
// behind the entry points is for the gate's thread alone.
class CYCLOMAT_CORE_EXPORT ThreadGate : public QObject {
    Q_OBJECT
public:
    ThreadGate() = default;

    // Runs `call` at once on the gate's thread. From another thread it warns, once for `name`
    // ("Class::name()"), and queues `call` there: queued calls run one message each, in the order
    // they came, and those still waiting when the gate goes are dropped.
    template <typename F> void Run(const char* name, F&& call)
    {
        if (CalledFromElsewhere(name, true))
            Post(std::forward<F>(call));
        else
            std::forward<F>(call)();
    }

    // What `read` answers on the gate's thread; from another thread, a default-constructed value,
    // the call refused with one warning for `name`.
    template <typename F> auto Answer(const char* name, F&& read) const
    {
        using Result = std::invoke_result_t<F>;
        if (Refuses(name))
            return Result();
        return std::forward<F>(read)();
    }

    // Whether a call that has to answer at once comes from another thread, and is refused: then
    // it warns, once for `name`.
    [[nodiscard]] bool Refuses(const char* name) const { return CalledFromElsewhere(name, false); }

private Q_SLOTS:
    void RunPending();

private:
    bool CalledFromElsewhere(const char* name, bool queued) const;
    void Post(std::function<void()> call);

    // The calls that other threads queued, handed over under a lock of the standard library's,
    // whose order ThreadSanitizer follows, where Qt's own event queue takes locks that it cannot
    // see.
    std::mutex mutex_;
    std::deque<std::function<void()>> pending_;
    bool posted_ = false; // a RunPending is on its way
};

} // namespace Cyclomat
