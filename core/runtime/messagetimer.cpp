// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clock_p.h"
#include "messageloop_p.h"
#include "messagetimer_p.h"

namespace Cyclomat {

namespace {
constexpr long long kNsPerMs = 1000000;
} // namespace

MessageTimer::MessageTimer() : alarm_(std::make_unique<ClockAlarm>([this] { Ring(); }))
{
    UpdateTimer();
}

MessageTimer::~MessageTimer() = default;

void MessageTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    UpdateTimer();
}

void MessageTimer::SetInterval(quint16 interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    UpdateTimer();
}

int MessageTimer::RemainingTime() const
{
    if (!Active())
        return -1;
    return int(std::max(0LL, alarm_->Deadline() - MonotonicNs() + kNsPerMs - 1) / kNsPerMs);
}

// The first tick comes one interval from now, then one every interval.
void MessageTimer::UpdateTimer()
{
    if (Active())
        alarm_->Set(MonotonicNs() + interval_ * kNsPerMs);
    else
        alarm_->Cancel();
}

// The deadlines are absolute, one interval apart, so ticks do not drift. Deadlines that passed
// while the loop was busy make one tick, as the messages of a message timer do. The next is set
// before the handler runs: a handler that stops the timer, or starts it afresh, has its way.
void MessageTimer::Ring()
{
    const long long now = MonotonicNs();
    long long next = alarm_->Deadline();
    do
        next += interval_ * kNsPerMs;
    while (next <= now);
    alarm_->Set(next);
    DeliverTick();
}

bool MessageTimer::DeliverTick()
{
    if (!Active())
        return false;
    HandleMessage([this] {
        if (OnTimer)
            OnTimer();
    });
    return true;
}

} // namespace Cyclomat
