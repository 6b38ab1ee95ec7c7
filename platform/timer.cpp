// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "timer.h"

#include "application.h"

#include <QTimer>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace Cyclomat {

// Where the ticks come from. On Linux, a timerfd on the monotonic clock that the event loop
// watches: the loop wakes as soon as a deadline has passed, where it would wait for a QTimer
// until its poll's timeout, counted in whole milliseconds and stretched by the timer slack, ran
// out. The deadlines are absolute, one interval apart, so ticks do not drift. The last stretch
// before each deadline is slept separately: a processor that expects a short sleep stays in a
// shallow idle state, and wakes at the deadline without the long exit of a deep one. Elsewhere,
// or when the system has no timer left to give, a precise QTimer.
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
#ifdef Q_OS_LINUX
        if (Open()) {
            intervalNs_ = interval * 1000000LL;
            deadline_ = Now() + intervalNs_;
            if (WakeAt(deadline_ - kLastStretchNs))
                return;
            Close();
        }
#endif
        fallback_.start(interval);
    }

    void Stop()
    {
#ifdef Q_OS_LINUX
        if (fd_ >= 0) {
            // Disarming also clears a deadline that has passed but not been delivered yet.
            const itimerspec disarmed{};
            timerfd_settime(fd_, 0, &disarmed, nullptr);
            deadline_ = -1;
        }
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

    // A time already past wakes the loop at once.
    bool WakeAt(long long ns)
    {
        const itimerspec spec{{0, 0}, {ns / 1000000000LL, ns % 1000000000LL}};
        return timerfd_settime(fd_, TFD_TIMER_ABSTIME, &spec, nullptr) == 0;
    }

    void Expired()
    {
        std::uint64_t expirations = 0;
        if (read(fd_, &expirations, sizeof expirations) != sizeof expirations || deadline_ < 0)
            return;
        const long long now = Now();
        if (now < deadline_) {
            WakeAt(deadline_);
            return;
        }
        // The next deadline is set before the tick, whose handler may start the timer afresh.
        // Deadlines that passed while the loop was busy make one tick, as the messages of a
        // message timer do.
        do
            deadline_ += intervalNs_;
        while (deadline_ <= now);
        WakeAt(deadline_ - kLastStretchNs);
        owner_.DeliverTick();
    }

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    long long intervalNs_ = 0;
    // The next tick's time on the monotonic clock, or -1 while stopped.
    long long deadline_ = -1;
#else
    void Close() {}
#endif

    TTimer& owner_;
    QTimer fallback_;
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
