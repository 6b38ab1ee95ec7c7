// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// An alarm on the clock that all message timers of one thread share: the clock keeps one queue
// of deadlines and wakes its thread once for each group of them, so that a thousand timers cost
// one wake-up source, not a thousand.

#include "cyclomatcore_export.h"

#include <functional>
#include <map>
#include <memory>

namespace Cyclomat {

class ThreadClock;

// Nanoseconds on the monotonic clock.
CYCLOMAT_CORE_EXPORT long long MonotonicNs();

// One deadline in the queue of the clock of the thread that sets it. Once the deadline has
// passed, the clock takes the alarm out of its queue and rings it, on that thread; deadlines
// ring in their order, and deadlines that fall together ring in the order they were set.
class CYCLOMAT_CORE_EXPORT ClockAlarm {
public:
    explicit ClockAlarm(std::function<void()> ring);
    ~ClockAlarm();
    ClockAlarm(const ClockAlarm&) = delete;
    ClockAlarm& operator=(const ClockAlarm&) = delete;

    // Sets the alarm for `deadlineNs` on the monotonic clock, in place of any deadline before.
    void Set(long long deadlineNs);
    void Cancel();
    bool IsSet() const { return set_; }
    // The deadline last set; it stays readable while the alarm rings.
    long long Deadline() const { return deadline_; }

private:
    friend class ThreadClock;

    std::function<void()> ring_;
    std::shared_ptr<ThreadClock> clock_;
    std::multimap<long long, ClockAlarm*>::iterator place_;
    // The alarm's entry while it is out of the queue, kept for its next deadline: a timer set
    // again at every tick allocates none.
    std::multimap<long long, ClockAlarm*>::node_type spare_;
    long long deadline_ = 0;
    bool set_ = false;
};

} // namespace Cyclomat
