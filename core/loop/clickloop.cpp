// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickloop_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"

#include <chrono>

namespace Cyclomat {

namespace {
// One frame of a 60 Hz screen: a look shown for less is not seen.
constexpr std::chrono::milliseconds kFrame(16);
} // namespace

ClickLoop::ClickLoop(ClickLoopFace& face, std::function<QString()> name)
    : face_(face), meter_(std::move(name))
{
    timer_.SetEnabled(false);
    timer_.OnTimer = [this] { Iterate(); };
    timer_.SetInterval(3000);
}

ClickLoop::~ClickLoop() = default;

CounterLook ClickLoop::Look() const
{
    switch (display_) {
    case Display::Idle:
        return BelowLimit() ? CounterLook::Idle : CounterLook::AtLimit;
    case Display::Running:
        return CounterLook::Running;
    default:
        return CounterLook::Clicking;
    }
}

void ClickLoop::Start()
{
    looping_ = true;
    count_ = 0;
    display_ = Display::Running;
    ShowCaption();
    ShowCounter();
    face_.ShowCount(count_);
    meter_.LoopStarted();
    if (Notify(LoopEvent::Start))
        BeginLooping();
}

void ClickLoop::Resume()
{
    if (!BelowLimit())
        return;
    looping_ = true;
    display_ = Display::Running;
    ShowCaption();
    ShowCounter();
    face_.ShowCount(count_);
    meter_.LoopResumed();
    if (Notify(LoopEvent::Resume))
        BeginLooping();
}

// Unless the handler of the start stopped the loop again.
void ClickLoop::BeginLooping()
{
    if (!looping_)
        return;
    timer_.SetEnabled(true);
    Iterate();
}

void ClickLoop::Stop()
{
    timer_.SetEnabled(false);
    looping_ = false;
    display_ = Display::Idle;
    ShowCaption();
    ShowCounter();
    face_.ShowCount(count_);
    meter_.LoopStopped();
    // The last thing done here: a handler may free the loop.
    face_.IterEvent(LoopEvent::Stop);
}

void ClickLoop::ResetCount()
{
    count_ = 0;
    ShowCaption();
    ShowCounter();
    face_.ShowCount(count_);
}

void ClickLoop::StartOrStop()
{
    if (looping_)
        Stop();
    else
        Start();
}

void ClickLoop::ResumeOrStop()
{
    if (looping_)
        Stop();
    else
        Resume();
}

void ClickLoop::Iterate()
{
    // One step at a time. A handler's message box runs the message loop inside a step: a tick
    // that comes meanwhile is dropped, and a start made from a handler leaves its first step to
    // the timer.
    if (busy_ > 0)
        return;
    ++busy_;
    const TStateGuard done(*this, [this] { --busy_; });
    const TMessageLoopMark mark;
    if (!BelowLimit()) {
        Stop();
        return;
    }
    if (!Notify(LoopEvent::BeforeClick))
        return;
    // The click's record starts at the press.
    meter_.Pressed();
    if (!Survives(*this, [this] { face_.SendClick(); }) || !Notify(LoopEvent::AfterClick))
        return;
    // The click switched the timer on as its handler returned. A handler that ran the message
    // loop meanwhile, a message box's, had the ticks of that time dropped: the next step then
    // comes one full Interval after this one ended.
    if (mark.LoopRan() && timer_.Enabled())
        RestartTimer();
}

void ClickLoop::CountClick()
{
    ++busy_;
    const TStateGuard done(*this, [this] { --busy_; });
    ClickMeter::Measurement measured = meter_.Measure(*this);
    if (looping_)
        timer_.SetEnabled(false);
    // The count wraps from the largest value to the smallest without error.
    count_ = static_cast<qint32>(static_cast<quint32>(count_) + 1U);
    face_.ShowCount(count_);
    display_ = Display::Clicking;
    ShowCounter();
    // The next frame comes only after the handlers: painted now, the counter shows its look for
    // as long as they run, and the next look comes with the next frame. Handlers that last less
    // than a frame would show it for less than that, and a loop at a short interval would pay a
    // paint and a flush of the window at every step for it: it is painted at once while the
    // handlers take a frame or more, as the last ones did, or as the first may.
    if (slowHandlers_)
        face_.PaintCounterNow();
    const auto handlersStart = std::chrono::steady_clock::now();
    if (!Survives(*this, [this] { face_.Clicked(); }))
        return;
    slowHandlers_ = std::chrono::steady_clock::now() - handlersStart >= kFrame;
    measured.Finish();
    // A handler may have stopped the loop: read looping_ again.
    display_ = looping_ ? Display::Running : Display::Idle;
    ShowCounter();
    if (looping_) {
        if (!BelowLimit())
            Stop();
        else
            RestartTimer();
    }
}

void ClickLoop::RestartTimer()
{
    timer_.SetEnabled(false);
    timer_.SetEnabled(true);
}

bool ClickLoop::Notify(LoopEvent event)
{
    return Survives(*this, [&] { face_.IterEvent(event); });
}

void ClickLoop::SetInterval(quint16 interval)
{
    if (interval == timer_.Interval())
        return;
    timer_.SetInterval(interval);
    face_.Changed();
}

void ClickLoop::SetLoopLimit(qint32 loopLimit)
{
    if (loopLimit == loopLimit_)
        return;
    loopLimit_ = loopLimit;
    ShowCounter();
    ShowCaption();
    face_.Changed();
}

void ClickLoop::SetCount(qint32 count)
{
    count_ = count;
    face_.ShowCount(count_);
}

ClickLoop::Suspension::Suspension(ClickLoop& loop) : loop_(&loop)
{
    if (!loop.looping_)
        return;
    loop.timer_.SetEnabled(false);
    loop.face_.ShowCaption(PanelCaption::Suspend);
}

ClickLoop::Suspension::~Suspension()
{
    if (!loop_)
        return;
    loop_->ShowCounter();
    loop_->ShowCaption();
    // The next step, one Interval from now, checks the loop limit as it may be now.
    if (loop_->looping_)
        loop_->timer_.SetEnabled(true);
}

} // namespace Cyclomat
