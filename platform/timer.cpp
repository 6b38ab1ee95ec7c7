// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "timer.h"

#include "application.h"

namespace Cyclomat {

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { DeliverTick(); });
    UpdateTimer();
}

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

void TTimer::UpdateTimer()
{
    timer_.stop();
    if (Active())
        timer_.start(interval_);
}

bool TTimer::DeliverTick()
{
    if (!Active())
        return false;
    HandleMessage([this] { OnTimer(this); });
    return true;
}

} // namespace Cyclomat
