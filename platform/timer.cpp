// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The message timer, and the clock beneath it that wakes the message loop at each tick's
// deadline: a timerfd on Linux while the system has one to give, a precise QTimer otherwise.

#include "guard_p.h"
#include "messageloop_p.h"
#include "timer_p.h"

#include <QTimer>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace Cyclomat {

#ifdef Q_OS_LINUX
namespace {

// How late the system wakes the loop after the time it was asked to, as a low quantile of what
// it has lately done. A wake-up aimed at a deadline that comes before it costs a pass of the
// loop, one that comes after makes the tick late. Each moves the estimate by a small step, four
// times as far down as up, so that it settles where one wake-up in five comes too soon. It is the
// system's, not one timer's: every timer learns it, and a new one starts with it.
class Lateness {
public:
    long long Expected() const { return expectedNs_.load(std::memory_order_relaxed); }
    void Learn(bool cameTooSoon)
    {
        const long long expected = Expected();
        expectedNs_.store(cameTooSoon ? std::max(expected - kStepDownNs, 0LL)
                                      : std::min(expected + kStepUpNs, kMaxNs),
                          std::memory_order_relaxed);
    }

private:
    static constexpr long long kStepUpNs = 1000;
    static constexpr long long kStepDownNs = 4 * kStepUpNs;
    // Well inside the last stretch and the shortest interval.
    static constexpr long long kMaxNs = 200000;
    std::atomic<long long> expectedNs_{0};
};

Lateness& WakeLateness()
{
    static Lateness lateness;
    return lateness;
}

} // namespace
#endif

// Where the ticks come from. On Linux, a timerfd on the monotonic clock that the event loop
// watches: the loop wakes as soon as a deadline has passed, where it would wait for a QTimer
// until its poll's timeout, counted in whole milliseconds and stretched by the timer slack, ran
// out. The deadlines are absolute, one interval apart, so ticks do not drift. Of a sleep longer
// than a millisecond, the last stretch before the deadline is slept separately: a processor that
// expects a short sleep stays in a shallow idle state, and wakes at the deadline without the long
// exit of a deep one. The wake-up aimed at a deadline is set early by as long as the system has
// lately taken to wake the loop, so that it comes as the deadline passes; a tick never comes
// before its deadline. Elsewhere, or when the system has no timer left to give, a precise QTimer.
class TTimer::Clock {
public:
    explicit Clock(TTimer& owner) : owner_(owner)
    {
        fallback_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&fallback_, &QTimer::timeout, &owner, [this] { owner_.DeliverTick(); });
    }
    ~Clock() { Close(); }
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // The first tick comes one interval from now, then one every interval.
    void Start(int interval)
    {
        ++starts_;
#ifdef Q_OS_LINUX
        if (Open()) {
            intervalNs_ = interval * 1000000LL;
            deadline_ = Now() + intervalNs_;
            if (Arm())
                return;
            Close();
        }
#endif
        fallback_.start(interval);
    }

    void Stop()
    {
        ++starts_;
#ifdef Q_OS_LINUX
        // The wake-up already set is left to come: it finds no deadline and goes. Disarming
        // would cost a system call on every step of a loop that stops its timer and starts it
        // again each time.
        deadline_ = -1;
#endif
        fallback_.stop();
    }

    int RemainingTime() const
    {
#ifdef Q_OS_LINUX
        if (deadline_ >= 0)
            return int(std::max(0LL, deadline_ - Now() + 999999) / 1000000);
#endif
        return fallback_.remainingTime();
    }

private:
#ifdef Q_OS_LINUX
    static constexpr long long kLastStretchNs = 300000;
    static constexpr long long kShortSleepNs = 1000000;

    // What a wake-up was set for: the start of a long sleep's last stretch; the deadline, early
    // by the expected lateness; or the deadline itself.
    enum class Wake { LastStretch, Aimed, AtDeadline };

    static long long Now()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return now.tv_sec * 1000000000LL + now.tv_nsec;
    }

    bool Open()
    {
        if (fd_ >= 0)
            return true;
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0)
            return false;
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, &owner_,
                         [this] { Expired(); });
        return true;
    }

    void Close()
    {
        notifier_.reset();
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
        deadline_ = -1;
    }

    // Sets the wake-up for the deadline: before it, by the last stretch, when the sleep is long.
    bool Arm()
    {
        if (intervalNs_ > kShortSleepNs)
            return WakeAt(deadline_ - kLastStretchNs, Wake::LastStretch);
        return AimAtDeadline(Now());
    }

    // Sets the wake-up for the deadline, early by the expected lateness while that time is
    // still to come.
    bool AimAtDeadline(long long now)
    {
        const long long aimed = deadline_ - WakeLateness().Expected();
        return aimed > now ? WakeAt(aimed, Wake::Aimed) : WakeAt(deadline_, Wake::AtDeadline);
    }

    // A time already past wakes the loop at once.
    bool WakeAt(long long ns, Wake wake)
    {
        wake_ = wake;
        const itimerspec wakeUp{{0, 0}, {ns / 1000000000LL, ns % 1000000000LL}};
        return timerfd_settime(fd_, TFD_TIMER_ABSTIME, &wakeUp, nullptr) == 0;
    }

    void Expired()
    {
        std::uint64_t expirations = 0;
        if (read(fd_, &expirations, sizeof expirations) != sizeof expirations || deadline_ < 0)
            return;
        const long long now = Now();
        if (wake_ == Wake::Aimed)
            WakeLateness().Learn(now < deadline_);
        if (now < deadline_) {
            // The rest of the sleep: aimed at the deadline after a long sleep's stretch, and to
            // the deadline itself after an aimed wake-up that came too soon.
            if (wake_ == Wake::LastStretch)
                AimAtDeadline(now);
            else
                WakeAt(deadline_, Wake::AtDeadline);
            return;
        }
        // Deadlines that passed while the loop was busy make one tick, as the messages of a
        // message timer do.
        do
            deadline_ += intervalNs_;
        while (deadline_ <= now);
        const unsigned starts = starts_;
        // A handler that freed the timer, stopped it or started it afresh has had its way.
        if (Survives(owner_, [this] { owner_.DeliverTick(); }) && starts_ == starts)
            Arm();
    }

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    long long intervalNs_ = 0;
    // The next tick's time on the monotonic clock, or -1 while stopped.
    long long deadline_ = -1;
    // What the wake-up last set was for.
    Wake wake_ = Wake::AtDeadline;
#else
    void Close() {}
#endif

    TTimer& owner_;
    QTimer fallback_;
    // Counts the starts and stops, so that a tick can tell whether its handler did either.
    unsigned starts_ = 0;
};

TTimer::TTimer(TComponent* owner) : TComponent(owner), clock_(std::make_unique<Clock>(*this))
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
    return Active() ? clock_->RemainingTime() : -1;
}

void TTimer::UpdateTimer()
{
    clock_->Stop();
    if (Active())
        clock_->Start(interval_);
}

bool TTimer::DeliverTick()
{
    if (!Active())
        return false;
    HandleMessage([this] { OnTimer(this); });
    return true;
}

} // namespace Cyclomat
