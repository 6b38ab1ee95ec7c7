// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickreport_p.h"
#include "clickring_p.h"
#include "clicksummary_p.h"
#include "core/runtime/messageloop_p.h"
#include "cyclomatcore_export.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace Cyclomat {

// What each click of a component's loop cost. While a loop runs and recording is on, the meter
// makes a record of every click as its handlers return: the wall time from the press, the GUI
// thread's CPU time, whether a handler raised an exception, the heap in use and the live
// QObjects. A loop's start begins a new series of records and its resume goes on with it; its
// stop sums the series up and has the process's report written. Every click of a loop is
// counted, recorded or not, and its record bears its number. A stop or a start from a click's
// handler takes effect once that click has been recorded: the click belongs to the series it
// began in. The records live in a fixed ring.
class CYCLOMAT_CORE_EXPORT ClickMeter final : public ClickReport::Source {
public:
    // `name` gives the component's name as the report shows it.
    explicit ClickMeter(std::function<QString()> name);
    ~ClickMeter();
    ClickMeter(const ClickMeter&) = delete;
    ClickMeter& operator=(const ClickMeter&) = delete;

    // Whether the loop's clicks are recorded. On by default; switched while a loop runs, it
    // takes effect with the next click.
    bool Recording() const { return recording_; }
    void SetRecording(bool recording);

    // The loop, as the component runs it.
    void LoopStarted();
    void LoopResumed();
    void LoopStopped();

    // The loop is about to press the button: the click that the press makes starts here.
    void Pressed();

    // The number in its loop of the click being measured now, or else of the last click counted;
    // 0 before any.
    qint64 CurrentClick() const;
    // Marks the click being measured now as failed, although its handlers return: a face that
    // catches a handler's exception itself and lets the loop go on says so. Outside a
    // measurement it does nothing.
    void MarkFailed();

    // The measurement of one click, from the loop's press (Pressed), or else from the start of
    // the click's accounting, to the end of its handlers (Finish) or to an exception that ends
    // them. A measurement outside a loop records nothing and counts no click; with recording off
    // it counts the click and records nothing; one whose component has gone does nothing.
    class Measurement {
    public:
        Measurement(Measurement&& other) noexcept;
        Measurement(const Measurement&) = delete;
        Measurement& operator=(const Measurement&) = delete;
        Measurement& operator=(Measurement&&) = delete;
        ~Measurement();

        // The click handlers have returned.
        void Finish();

    private:
        friend class ClickMeter;
        Measurement(ClickMeter* meter, const QObject& owner);
        void End(bool failed);

        ClickMeter* meter_;
        QPointer<const QObject> owner_;
        qint64 startNs_ = 0;
        // The thread's CPU time at the latest reading before the start.
        qint64 cpuBeforeNs_ = 0;
        int exceptions_ = 0;
        bool recorded_ = false;
    };
    // Starts measuring a click of the component `owner`.
    Measurement Measure(const QObject& owner);

    // The name of the component, as the report and the window show it.
    QString Name() const override { return name_(); }
    void SetName(std::function<QString()> name) { name_ = std::move(name); }
    // The records of the current or the last series, oldest first, and their summary.
    QList<ClickRecord> Records() const { return ring_.Records(); }
    QList<ClickRecord> NewestRecords(qsizetype count) const override
    {
        return ring_.Records(count);
    }
    LoopSummary Summary() const override;
    // Grows with every record and every new series, so that a view knows when to look again.
    quint64 Revision() const { return revision_; }

    // Called with the summary of each series, once it has ended: inside the loop's stop, or
    // after the click whose handler stopped the loop.
    std::function<void(const LoopSummary&)> OnSeriesEnded;

    // How a meter's records are shown: the window that the widget library registers, opened
    // near the object `near` (a widget) and given the focus when `activate` holds.
    using Viewer = std::function<void(ClickMeter& meter, QObject& near, bool activate)>;
    static void SetViewer(Viewer viewer);
    // Shows the records as the viewer does; nothing without one.
    void Show(QObject& near, bool activate);
    // The window that shows the records, if one is open; the meter closes it when it goes.
    QObject* Window() const;
    void SetWindow(QObject* window);

    // The clock that both ends of a click are read from, and the GUI thread's CPU clock.
    static qint64 NowNs();
    static qint64 ThreadCpuNs();
    // The thread's CPU clock at its latest reading for a record, or as read now where none
    // has: a system call, unlike the clock, so read at most once a click.
    static qint64 LatestThreadCpuNs();
    // The heap's bytes in use, as the allocator counts them.
    static qint64 HeapInUse();

private:
    // A click of the loop being measured now.
    struct RunningClick {
        qint64 number;
        bool failed;
    };

    void Begin(bool newSeries);
    LoopSummary EndSeries();
    void Settle();
    void Count(bool counting);
    void Record(const Measurement& measurement, const RunningClick& click);

    std::function<QString()> name_;
    bool recording_ = true;
    bool inLoop_ = false;
    bool countingObjects_ = false;
    bool objectsCounted_ = false;
    // The clicks of the loop being measured now, nested, the innermost last. A stop inside one
    // ends its series once they are done, and a start begins a new series only then.
    std::vector<RunningClick> running_;
    bool endPending_ = false;
    bool startPending_ = false;
    quint64 revision_ = 0;
    // The clicks of the series counted, recorded or not; and those recorded, and failed.
    qint64 counted_ = 0;
    qint64 clicks_ = 0;
    qint64 failures_ = 0;
    ClickRing ring_;
    // The press of the loop's click, while that click's message is handled.
    std::optional<TMessageLoopMark> pressMark_;
    qint64 pressNs_ = 0;
    qint64 pressCpuBeforeNs_ = 0;
    QPointer<QObject> window_;
};

} // namespace Cyclomat
