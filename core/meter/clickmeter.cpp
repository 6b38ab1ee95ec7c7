// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickmeter_p.h"
#include "objectcounter_p.h"

#include <QObject>
#include <algorithm>
#include <array>
#include <ctime>
#include <exception>
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CYCLOMAT_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define CYCLOMAT_SANITIZED_HEAP 1
#endif
#endif
#ifdef CYCLOMAT_SANITIZED_HEAP
#include <sanitizer/allocator_interface.h>
#endif

namespace Cyclomat {

namespace {
qint64 Nanoseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// The heap as the clicks of all loops of a thread read it. glibc walks its free chunks to count
// the bytes in use, so on a heap of many a reading may cost more than a click: while one costs
// at most kCheapNs, a sixth of a painted step, the heap is read after every click; dearer,
// at most as often as keeps the readings to 1 / kShare of the CPU time that the thread spends,
// so that loops on a heap of many chunks, a form of thousands of them among them, read the heap
// as seldom as it costs. The loops share that budget, since each reading walks the same heap.
class HeapReadings {
public:
    static HeapReadings& OfThisThread()
    {
        thread_local HeapReadings readings;
        return readings;
    }

    // The heap in use at `nowNs`, when the thread has spent `cpuNs`; or -1 where reading it
    // would overdraw the budget.
    qint64 Read(qint64 nowNs, qint64 cpuNs)
    {
        if (costNs_ > kCheapNs && cpuNs - cpuAtLastNs_ < kShare * costNs_)
            return -1;
        const qint64 heap = ClickMeter::HeapInUse();
        // The reading is work of this thread alone: its wall time is its CPU time, unless the
        // system held the thread up. What a reading costs is the least of the last few, so that
        // one that was held up makes the next ones no rarer: the heap is dear once several
        // readings in a row were.
        recentNs_[next_] = ClickMeter::NowNs() - nowNs;
        next_ = (next_ + 1) % recentNs_.size();
        costNs_ = *std::min_element(recentNs_.begin(), recentNs_.end());
        cpuAtLastNs_ = cpuNs + costNs_;
        return heap;
    }

private:
    static constexpr qint64 kCheapNs = 5000;
    static constexpr qint64 kShare = 50;

    qint64 cpuAtLastNs_ = 0;
    qint64 costNs_ = 0;
    std::array<qint64, 4> recentNs_{};
    size_t next_ = 0;
};
} // namespace

qint64 ClickMeter::NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Nanoseconds(now);
}

namespace {
// The thread's CPU clock as the records of its clicks read it: a system call, unlike the
// monotonic clock that the clicks' durations come from. A click shorter than kWindowNs ran all
// through it, but for a hold-up shorter than that, and its duration serves as its CPU time; the
// clock is read at the end of a longer click, and of a short one where the latest reading is
// older than kStaleNs, so that a long click finds a reading from shortly before it began.
class CpuReadings {
public:
    static CpuReadings& OfThisThread()
    {
        thread_local CpuReadings readings;
        return readings;
    }

    // The CPU time at the latest reading; read now where there is none.
    qint64 Latest()
    {
        if (cpuNs_ < 0)
            Take(ClickMeter::NowNs());
        return cpuNs_;
    }
    // The thread's CPU time as far as it is known: the latest reading, and the clicks since.
    qint64 Known() { return Latest() + sinceNs_; }

    // The CPU time of a click of `durationNs` that ended at `nowNs` and began after the reading
    // `cpuBeforeNs`.
    qint64 AtEnd(qint64 nowNs, qint64 durationNs, qint64 cpuBeforeNs)
    {
        if (cpuNs_ >= 0 && durationNs < kWindowNs && nowNs - wallNs_ <= kStaleNs) {
            sinceNs_ += durationNs;
            return durationNs;
        }
        Take(nowNs);
        // A thread that ran all through the click used its whole duration; one that waited or
        // was held up used no more than it has since the reading before the click.
        return std::min(durationNs, cpuNs_ - cpuBeforeNs);
    }

private:
    static constexpr qint64 kWindowNs = 50000;
    static constexpr qint64 kStaleNs = 4000000;

    void Take(qint64 nowNs)
    {
        cpuNs_ = ClickMeter::ThreadCpuNs();
        wallNs_ = nowNs;
        sinceNs_ = 0;
    }

    qint64 cpuNs_ = -1;
    qint64 wallNs_ = 0;
    qint64 sinceNs_ = 0;
};
} // namespace

qint64 ClickMeter::ThreadCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return Nanoseconds(used);
}

qint64 ClickMeter::LatestThreadCpuNs()
{
    return CpuReadings::OfThisThread().Latest();
}

qint64 ClickMeter::HeapInUse()
{
#ifdef CYCLOMAT_SANITIZED_HEAP
    // A sanitizer's allocator takes the place of glibc's, whose arenas then stand still.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // The chunks in use in the arenas, and those mapped apart.
    const struct mallinfo2 heap = mallinfo2();
    return qint64(heap.uordblks + heap.hblkhd);
#endif
}

ClickMeter::ClickMeter(std::function<QString()> name) : name_(std::move(name))
{
    if (ClickReport* report = ClickReport::Process())
        report->Add(*this);
}

ClickMeter::~ClickMeter()
{
    delete window_.data();
    // The component goes: its loop, if one runs, ends here, also from inside a click handler.
    OnSeriesEnded = nullptr;
    running_.clear();
    startPending_ = false;
    if (inLoop_ || endPending_) {
        inLoop_ = false;
        endPending_ = false;
        EndSeries();
    }
    if (ClickReport* report = ClickReport::Process())
        report->Remove(*this);
}

void ClickMeter::SetRecording(bool recording)
{
    if (recording == recording_)
        return;
    recording_ = recording;
    Count(inLoop_ && recording_);
}

void ClickMeter::LoopStarted()
{
    inLoop_ = true;
    // A start from a click's handler: the click ends the series it began in first.
    if (!running_.empty())
        startPending_ = true;
    else
        Begin(true);
}

void ClickMeter::LoopResumed()
{
    inLoop_ = true;
    // Stopped and resumed by one handler: the series goes on, or the one started meanwhile.
    if (!startPending_) {
        endPending_ = false;
        Begin(false);
    }
}

void ClickMeter::Begin(bool newSeries)
{
    if (newSeries) {
        ring_.Clear();
        counted_ = 0;
        clicks_ = 0;
        failures_ = 0;
        ++revision_;
    }
    if (recording_)
        ring_.Prepare();
    // The clicks that run inside each other: a few, whose room is taken before the first.
    running_.reserve(4);
    Count(inLoop_ && recording_);
}

void ClickMeter::LoopStopped()
{
    if (!inLoop_)
        return;
    inLoop_ = false;
    // The click whose handler stopped the loop is still to be recorded, objects and all. A loop
    // that its handler started meanwhile ends with the series it begins once the click is done.
    if (!running_.empty()) {
        endPending_ = endPending_ || !startPending_;
        return;
    }
    const LoopSummary summary = EndSeries();
    if (OnSeriesEnded)
        OnSeriesEnded(summary);
}

// Sums the series up and has the report written; objects are counted on only for a loop that
// goes on.
LoopSummary ClickMeter::EndSeries()
{
    Count(inLoop_ && recording_);
    LoopSummary summary = Summary();
    if (ClickReport* report = ClickReport::Process())
        report->LoopEnded(*this, summary);
    return summary;
}

// The last click measured is done: what its handlers did to the loop takes effect. The series
// that a handler stopped ends, and one that it started begins; a series started and stopped
// again by the same handler ends as it begins, empty.
void ClickMeter::Settle()
{
    std::optional<LoopSummary> ended;
    std::optional<LoopSummary> endedEmpty;
    if (std::exchange(endPending_, false))
        ended = EndSeries();
    if (std::exchange(startPending_, false)) {
        Begin(true);
        if (!inLoop_)
            endedEmpty = EndSeries();
    }
    // The last thing done here: a handler may free the meter.
    if (!OnSeriesEnded || (!ended && !endedEmpty))
        return;
    const auto notify = OnSeriesEnded;
    if (ended)
        notify(*ended);
    if (endedEmpty)
        notify(*endedEmpty);
}

// Objects are counted while this meter's loop records.
void ClickMeter::Count(bool counting)
{
    if (counting == countingObjects_)
        return;
    countingObjects_ = counting;
    if (counting)
        objectsCounted_ = ObjectCounter::Process().Acquire();
    else
        ObjectCounter::Process().Release();
}

void ClickMeter::Pressed()
{
    if (!inLoop_ || !recording_)
        return;
    pressMark_.emplace();
    pressCpuBeforeNs_ = LatestThreadCpuNs();
    pressNs_ = NowNs();
}

ClickMeter::Measurement ClickMeter::Measure(const QObject& owner)
{
    // A click inside the handler that started a new loop waits for that loop's series.
    return Measurement(inLoop_ && !startPending_ ? this : nullptr, owner);
}

qint64 ClickMeter::CurrentClick() const
{
    return running_.empty() ? counted_ : running_.back().number;
}

void ClickMeter::MarkFailed()
{
    if (!running_.empty())
        running_.back().failed = true;
}

void ClickMeter::Record(const Measurement& measurement, const RunningClick& click)
{
    const qint64 endNs = NowNs();
    const qint64 durationNs = endNs - measurement.startNs_;
    // The heap first, timed from the click's end, within a budget of the thread's CPU time as
    // far as it is known; then the CPU clock, whose reading the heap's adds to the thread's, not
    // the click's.
    CpuReadings& cpu = CpuReadings::OfThisThread();
    const qint64 heap = HeapReadings::OfThisThread().Read(endNs, cpu.Known());
    const qint64 cpuNs = cpu.AtEnd(endNs, durationNs, measurement.cpuBeforeNs_);
    const qint64 objects = objectsCounted_ ? ObjectCounter::Process().Live() : -1;
    ++clicks_;
    if (click.failed)
        ++failures_;
    ring_.Push({click.number, durationNs, cpuNs, heap, objects, click.failed});
    ++revision_;
    if (ClickReport* report = ClickReport::Process())
        report->Changed();
}

LoopSummary ClickMeter::Summary() const
{
    const QList<ClickRecord> records = ring_.Records();
    return Summarize(records, clicks_, failures_);
}

namespace {
ClickMeter::Viewer& TheViewer()
{
    static ClickMeter::Viewer viewer;
    return viewer;
}
} // namespace

void ClickMeter::SetViewer(Viewer viewer)
{
    TheViewer() = std::move(viewer);
}

void ClickMeter::Show(QObject& near, bool activate)
{
    if (const Viewer& viewer = TheViewer())
        viewer(*this, near, activate);
}

QObject* ClickMeter::Window() const
{
    return window_;
}

void ClickMeter::SetWindow(QObject* window)
{
    window_ = window;
}

// --- Measurement ------------------------------------------------------------------------------

ClickMeter::Measurement::Measurement(ClickMeter* meter, const QObject& owner)
    : meter_(meter), owner_(&owner), exceptions_(std::uncaught_exceptions())
{
    if (!meter_)
        return;
    meter_->running_.push_back({++meter_->counted_, false});
    recorded_ = meter_->recording_;
    if (recorded_) {
        // The loop's own click began at its press, if the press came in this same message.
        if (meter_->pressMark_ && !meter_->pressMark_->LoopRan()) {
            startNs_ = meter_->pressNs_;
            cpuBeforeNs_ = meter_->pressCpuBeforeNs_;
        } else {
            cpuBeforeNs_ = LatestThreadCpuNs();
            startNs_ = NowNs();
        }
    }
    meter_->pressMark_.reset();
}

ClickMeter::Measurement::Measurement(Measurement&& other) noexcept
    : meter_(std::exchange(other.meter_, nullptr)), owner_(std::move(other.owner_)),
      startNs_(other.startNs_), cpuBeforeNs_(other.cpuBeforeNs_), exceptions_(other.exceptions_),
      recorded_(other.recorded_)
{
}

ClickMeter::Measurement::~Measurement()
{
    // An exception from a handler is passing through.
    End(std::uncaught_exceptions() > exceptions_);
}

void ClickMeter::Measurement::Finish()
{
    End(false);
}

void ClickMeter::Measurement::End(bool failed)
{
    ClickMeter* const meter = std::exchange(meter_, nullptr);
    // The component, and its meter with it, may have gone in a handler.
    if (!meter || !owner_ || meter->running_.empty())
        return;
    RunningClick click = meter->running_.back();
    meter->running_.pop_back();
    click.failed = click.failed || failed;
    if (recorded_)
        meter->Record(*this, click);
    if (meter->running_.empty())
        meter->Settle();
}

} // namespace Cyclomat
