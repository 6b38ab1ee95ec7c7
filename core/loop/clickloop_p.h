// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/meter/clickmeter_p.h"
#include "core/runtime/messagetimer_p.h"
#include "cyclomatcore_export.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace Cyclomat {

// What a loop reports, in the order of the component's iteration states: a loop started (the
// count reset) or resumed, the loop stopped, a simulated click about to be sent, and that click
// processed.
enum class LoopEvent : quint8 { Start, Resume, Stop, BeforeClick, AfterClick };

// How the counter shows the loop: idle below the limit, idle at or beyond it, running, and while
// the handlers of a click run.
enum class CounterLook : quint8 { Idle, AtLimit, Running, Clicking };

// What the panel that starts and stops the loop says: that a click starts it, stops it, or that
// the loop waits while the property dialog is open.
enum class PanelCaption : quint8 { Start, Stop, Suspend };

// What a loop needs of the face that shows it and clicks for it. A call that runs a program's
// handlers (SendClick, IterEvent, Clicked, Changed) may free the face, and the loop with it: the
// loop touches nothing of itself afterwards unless it still exists. A handler may raise an
// exception, which travels on through the loop to the message that started the work.
class CYCLOMAT_CORE_EXPORT ClickLoopFace {
public:
    // Presses and releases the face's button at its origin, at once and through the button's
    // normal click processing: its click reaches ClickLoop::CountClick before this returns, and
    // the button's own mouse events come as for a real click.
    virtual void SendClick() = 0;
    // What the panel says, the count, and the counter's look, each time they change.
    virtual void ShowCaption(PanelCaption caption) = 0;
    virtual void ShowCount(qint32 count) = 0;
    virtual void ShowCounter(CounterLook look) = 0;
    // Paints the counter now, before the next frame: the handlers about to run are slow enough
    // for its look to be seen.
    virtual void PaintCounterNow() = 0;
    // The loop's events, the handlers of a counted click, and a change of the interval or the
    // loop limit, as the face raises them to the program.
    virtual void IterEvent(LoopEvent event) = 0;
    virtual void Clicked() = 0;
    virtual void Changed() = 0;

protected:
    ~ClickLoopFace() = default;
};

// The loop that clicks a button by itself: a timer clicks it every Interval milliseconds, each
// click of the button is counted, whatever made it, and the loop stops by itself once the count
// is no longer below LoopLimit. Its face clicks the button and shows the loop; the loop owns the
// count, the limit, the timer and the meter that records what each click cost. It lives on one
// thread, the one whose message loop runs its timer.
//
// One step: the loop reports BeforeClick, has the face send a click, and reports AfterClick.
// Inside the click the timer waits, the count goes up, the counter looks Clicking while the
// click's handlers run, and the timer starts afresh once they return, so the next step comes
// one full Interval after them. One step runs at a time: a tick that comes while a handler runs
// the message loop (a message box's) is dropped.
class CYCLOMAT_CORE_EXPORT ClickLoop : public QObject {
    Q_OBJECT
public:
    // `name` gives the loop's name as the click report shows it.
    ClickLoop(ClickLoopFace& face, std::function<QString()> name);
    ~ClickLoop() override;

    // Sets the count to 0 and starts; the first step comes at once.
    void Start();
    // Goes on with the count, unless it is at the limit: then nothing happens at all.
    void Resume();
    // Stops, also when no loop runs, which reports the stop all the same.
    void Stop();
    // Sets the count back to 0; leaves the loop as it is and reports nothing.
    void ResetCount();
    // What a click on the panel does: stops a running loop, or else starts one.
    void StartOrStop();
    // What a click on the counter does: stops a running loop, or else resumes.
    void ResumeOrStop();
    // Counts a click of the face's button, whatever made it, and runs its handlers.
    void CountClick();

    // The clicks counted since the last reset, which wrap from the largest value to the
    // smallest, and whether a loop is running (also while it is suspended).
    qint32 Count() const { return count_; }
    bool Looping() const { return looping_; }
    bool BelowLimit() const { return count_ < loopLimit_; }
    CounterLook Look() const;
    PanelCaption Caption() const { return looping_ ? PanelCaption::Stop : PanelCaption::Start; }

    // Milliseconds between steps; 0 stops the timer. Default 3000. The count at which the loop
    // stops by itself. Default 1000000. Each reports Changed when it changes.
    quint16 Interval() const { return timer_.Interval(); }
    void SetInterval(quint16 interval);
    qint32 LoopLimit() const { return loopLimit_; }
    void SetLoopLimit(qint32 loopLimit);

    // The count as the property dialog's exchange sets it: shown, and reported by no event.
    void SetCount(qint32 count);

    // While one lives, a running loop waits and the panel says so; as it ends, however that
    // comes, the panel and the counter show the loop again, and a running loop goes on, its next
    // step one Interval later. Nothing happens at its end once the loop has gone.
    class CYCLOMAT_CORE_EXPORT Suspension {
    public:
        explicit Suspension(ClickLoop& loop);
        ~Suspension();
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;

    private:
        QPointer<ClickLoop> loop_;
    };

    ClickMeter& Meter() { return meter_; }
    const ClickMeter& Meter() const { return meter_; }
    // The timer that runs the steps, which tests drive by its ticks.
    MessageTimer& Timer() { return timer_; }
    const MessageTimer& Timer() const { return timer_; }

private:
    enum class Display : quint8 { Idle, Running, Clicking };

    void Iterate();
    // A start or a resume has been reported: the timer goes on and the first step runs.
    void BeginLooping();
    // Switches the timer on afresh: its next tick comes one full Interval from now.
    void RestartTimer();
    // Reports `event`; returns whether the loop still exists afterwards.
    bool Notify(LoopEvent event);
    void ShowCaption() { face_.ShowCaption(Caption()); }
    void ShowCounter() { face_.ShowCounter(Look()); }

    ClickLoopFace& face_;
    bool looping_ = false;
    Display display_ = Display::Idle;
    qint32 count_ = 0;
    qint32 loopLimit_ = 1000000;
    // Steps and click accountings now running, nested.
    int busy_ = 0;
    // Whether the last click's handlers ran long enough for its counter's look to be seen.
    bool slowHandlers_ = true;
    MessageTimer timer_;
    ClickMeter meter_;
};

} // namespace Cyclomat
