// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/runtime/clock_p.h"
#include "core/runtime/messageloop_p.h"
#include "timer_p.h"

namespace Cyclomat {

namespace {
constexpr long long kNsPerMs = 1000000;
} // namespace

TTimer::TTimer(TComponent* owner)
    : TComponent(owner), alarm_(std::make_unique<ClockAlarm>([this] { Ring(); }))
{
    UpdateTimer();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    UpdateTimer();
}

void TTimer::SetInterval(quint16 interval)
{
    if (interval == interval_)
        return;
    interval_ = interval;
    UpdateTimer();
}

int TTimer::RemainingTime() const
{
    if (!Active())
        return -1;
    return int(std::max(0LL, alarm_->Deadline() - MonotonicNs() + kNsPerMs - 1) / kNsPerMs);
}

// The first tick comes one interval from now, then one every interval.
void TTimer::UpdateTimer()
{
    if (Active())
        alarm_->Set(MonotonicNs() + interval_ * kNsPerMs);
    else
        alarm_->Cancel();
}

// The deadlines are absolute, one interval apart, so ticks do not drift. Deadlines that passed
// while the loop was busy make one tick, as the messages of a message timer do. The next is set
// before the handler runs: a handler that stops the timer, or starts it afresh, has its way.
void TTimer::Ring()
{
    const long long now = MonotonicNs();
    long long next = alarm_->Deadline();
    do
        next += interval_ * kNsPerMs;
    while (next <= now);
    alarm_->Set(next);
    DeliverTick();
}

bool TTimer::DeliverTick()
{
    if (!Active())
        return false;
    HandleMessage([this] { OnTimer(this); });
    return true;
}

} // namespace Cyclomat
