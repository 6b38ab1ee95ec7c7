// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component_p.h"
#include "cyclomat_export.h"

#include <memory>

namespace Cyclomat {

// A message timer: while enabled with a nonzero interval, it raises OnTimer every Interval
// milliseconds on the GUI thread. An interval of 0 never ticks; a new interval while enabled
// restarts the count, so the next tick comes one full new interval later.
class CYCLOMAT_EXPORT TTimer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(quint16 Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(TNotifyEvent OnTimer MEMBER OnTimer)
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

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

    TNotifyEvent OnTimer;

private:
    class Clock;

    void UpdateTimer();

    std::unique_ptr<Clock> clock_;
    bool enabled_ = true;
    quint16 interval_ = 1000;
};

} // namespace Cyclomat
