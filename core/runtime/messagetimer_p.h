// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomatcore_export.h"

#include <QtGlobal>
#include <functional>
#include <memory>

namespace Cyclomat {

class ClockAlarm;

// A message timer: while enabled with a nonzero interval, it calls OnTimer every Interval
// milliseconds on its thread, each tick the handling of one message. An interval of 0 never
// ticks; a new interval while enabled restarts the count, so the next tick comes one full new
// interval later. All timers of a thread share that thread's clock.
class CYCLOMAT_CORE_EXPORT MessageTimer {
public:
    MessageTimer();
    ~MessageTimer();
    MessageTimer(const MessageTimer&) = delete;
    MessageTimer& operator=(const MessageTimer&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    quint16 Interval() const { return interval_; }
    void SetInterval(quint16 interval);

    // Whether ticks are coming: enabled, with a nonzero interval.
    bool Active() const { return enabled_ && interval_ != 0; }
    // Milliseconds until the next tick, or -1 when none is coming.
    int RemainingTime() const;

    // Delivers one tick now, as the elapsed interval would, if the timer is active; returns
    // whether it did. Lets tests drive the timer without waiting on the clock.
    bool DeliverTick();

    std::function<void()> OnTimer;

private:
    void UpdateTimer();
    void Ring();

    // The timer's place on its thread's clock, set while ticks are coming.
    std::unique_ptr<ClockAlarm> alarm_;
    bool enabled_ = true;
    quint16 interval_ = 1000;
};

} // namespace Cyclomat
