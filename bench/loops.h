// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The loops that the benchmark runs inside its own process, each on windows that are shown,
// exposed and painted: the component, the same step written in plain Qt, a bare re-armed
// Qt::PreciseTimer and a bare timer that updates a label. Every step is started by a real timer
// tick of the event loop.

#include "component/cyclomat_p.h"
#include "platform/form_p.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

// What one run of a loop cost and how its steps kept time.
struct LoopRun {
    int steps = 0;
    // From the start to the last step's handler.
    double seconds = 0;
    // The process's CPU over the run, the paints that the steps left behind included.
    double cpuNs = 0;
    // For each step after the first: from the return of the previous step's handler to this
    // step's start, less the interval.
    std::vector<double> latenessMs;
    // For each step of the component: from its start to its end, in microseconds.
    std::vector<double> insideUs;

    double CpuNsPerStep() const { return steps ? cpuNs / steps : 0; }
    double StepsPerSecond() const { return seconds > 0 ? steps / seconds : 0; }
};

// Counts the paint events of chosen widgets.
class PaintCounter : public QObject {
public:
    void Watch(QWidget* widget, const std::string& name);
    void Forget();
    void Reset();
    // Name and paints of each watched widget, in the order they were watched.
    std::vector<std::pair<std::string, int>> Counts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::pair<QObject*, std::string>> watched_;
    std::map<QObject*, int> paints_;
};

// Forms of the component: one with a single component, one with a grid of many.
class ComponentSide {
public:
    explicit ComponentSide(int gridCount);
    ~ComponentSide();

    bool Exposed() const { return exposed_; }
    PaintCounter& Paints() { return paints_; }

    // A fresh single component loops at `interval` until it reaches `limit` clicks: its counter
    // has measured none of its texts before.
    LoopRun RunToLimit(int interval, int limit);
    // The first `running` components of the grid (or the single one, when `running` is 1)
    // loop at `interval`; measures `windowMs` of steady looping after `settleMs`.
    LoopRun RunFor(int running, int interval, int settleMs, int windowMs);

private:
    void RenewComponent();

    std::unique_ptr<Cyclomat::TForm> single_;
    std::unique_ptr<Cyclomat::TForm> grid_;
    Cyclomat::TCyclomat* component_ = nullptr;
    std::vector<Cyclomat::TCyclomat*> gridComponents_;
    PaintCounter paints_;
    bool exposed_ = false;
};

// The component's step written in plain Qt: a QTimer tick presses and releases a QPushButton
// synchronously; its click stops the timer, shows the count on a QLabel turned yellow, runs the
// handler, turns the label white and re-arms the timer.
class PlainQtSide {
public:
    PlainQtSide();

    bool Exposed() const { return exposed_; }
    PaintCounter& Paints() { return paints_; }

    LoopRun RunToLimit(int interval, int limit);
    LoopRun RunFor(int interval, int settleMs, int windowMs);

private:
    class Step;
    QWidget window_;
    QPushButton* button_ = nullptr;
    QLabel* label_ = nullptr;
    PaintCounter paints_;
    bool exposed_ = false;
};

// A bare Qt::PreciseTimer, re-armed as its tick's handler returns.
LoopRun RunBareTimer(int interval, int ticks);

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
