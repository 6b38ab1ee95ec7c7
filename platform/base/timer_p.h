// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component_p.h"
#include "core/runtime/messagetimer_p.h"
#include "cyclomat_export.h"

namespace Cyclomat {

// A message timer as a component: while enabled with a nonzero interval, it raises OnTimer every
// Interval milliseconds on its thread. An interval of 0 never ticks; a new interval while
// enabled restarts the count, so the next tick comes one full new interval later.
class CYCLOMAT_EXPORT TTimer : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(quint16 Interval READ Interval WRITE SetInterval)
    Q_PROPERTY(TNotifyEvent OnTimer MEMBER OnTimer)
public:
    explicit TTimer(TComponent* owner);

    bool Enabled() const { return timer_.Enabled(); }
    void SetEnabled(bool enabled) { timer_.SetEnabled(enabled); }
    quint16 Interval() const { return timer_.Interval(); }
    void SetInterval(quint16 interval) { timer_.SetInterval(interval); }

    // Whether ticks are coming, and milliseconds until the next or -1.
    bool Active() const { return timer_.Active(); }
    int RemainingTime() const { return timer_.RemainingTime(); }
    // Delivers one tick now, if the timer is active; returns whether it did.
    bool DeliverTick() { return timer_.DeliverTick(); }

    TNotifyEvent OnTimer;

private:
    MessageTimer timer_;
};

} // namespace Cyclomat
