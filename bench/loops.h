// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The loops that the benchmark runs inside its own process, each on windows that are shown,
// exposed and painted, and each step started by a real timer tick of the event loop: the
// component, the same step written as a Qt expert writes it, the component's timer and a bare
// QTimer, and a bare timer that updates a label.

#include "component/cyclomat_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/form_p.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace Bench {

// What one run of a loop cost and how its steps kept time.
struct LoopRun {
    int steps = 0;
    // From the start to the last step's handler.
    double seconds = 0;
    // The process's CPU over the run, the paints that the steps left behind included.
    double cpuNs = 0;
    // For each tick of a timer, how long after its deadline it came.
    std::vector<double> latenessMs;
    // The clicks of each loop of a run of many.
    std::vector<int> clicks;
    // The timerfd descriptors that the process held while the loops ran.
    int timerDescriptors = 0;

    double CpuNsPerStep() const { return steps ? cpuNs / steps : 0; }
    double StepsPerSecond() const { return seconds > 0 ? steps / seconds : 0; }
};

// Where a run of many loops puts its windows on the screen.
constexpr int kGridWidth = 310;
constexpr int kGridHeight = 220;

// Loops of one kind on a shown window, ten to a row and a hundred to a panel, as a generated form
// of many buttons would hold them; the panel of the first hundred lies on top.
class Loops {
public:
    virtual ~Loops() = default;
    virtual bool Exposed() const = 0;
    // The first `running` loops loop at `interval`; measures `windowMs` of steady looping after
    // `settleMs`.
    virtual LoopRun RunFor(int running, int interval, int settleMs, int windowMs) = 0;
    // A loop made afresh for the run loops at `interval` until it has made `limit` steps: its
    // label has shown none of its texts before.
    virtual LoopRun RunToLimit(int interval, int limit) = 0;
};

// `count` components on a form, and one made afresh for each run to a limit on a form of its own.
std::unique_ptr<Loops> MakeComponents(int count, QPoint at);
// As many loops written as a Qt expert writes the component's step.
std::unique_ptr<Loops> MakeExpertLoops(int count, QPoint at);

// A timer ticking `ticks` times at `interval`, armed again as each tick's handler returns, as
// the component arms its own, the handler doing nothing else: the component's timer, or a bare
// single-shot QTimer of the kind that a Qt program asks precise ticks from. A tick's lateness is
// counted from one interval after the timer was armed.
enum class TimerKind { Component, Bare };
LoopRun RunTimer(TimerKind kind, int interval, int ticks);
// The same bare timer, for its ticks per second: the most that a loop at `interval` can make.
LoopRun RunRearmedBareTimer(int interval, int ticks);

// A bare timer that shows its count on a label of a shown window.
class TimerWithLabel {
public:
    TimerWithLabel();
    bool Exposed() const { return exposed_; }
    LoopRun RunFor(int interval, int settleMs, int windowMs);

private:
    QWidget window_;
    QLabel* label_ = nullptr;
    bool exposed_ = false;
};

} // namespace Bench
