// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The clock of one thread: a queue of deadlines and one wake-up source, a timerfd on Linux while
// the system has one to give, a precise QTimer otherwise.

#include "clock_p.h"
#include "messageloop_p.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <ctime>
#include <thread>
#include <utility>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace Cyclomat {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

namespace {

constexpr long long kNsPerMs = 1000000;

// The window within which the system may wake a sleeping thread late: its timer slack. Deadlines
// that fall within one window share a wake-up.
long long TimerSlackNs()
{
#ifdef Q_OS_LINUX
    const long slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    if (slack >= 0)
        return slack;
#endif
    return 50000;
}

// How late the system wakes a sleeping thread after the time it was asked to: a low quantile of
// what it has done lately after sleeps of about the same length, since a longer sleep lets the
// processor sink into a deeper idle state, which takes longer to leave. A wake-up aimed early by
// this much comes too soon about one time in eight, and then waits out the rest awake.
class Lateness {
public:
    long long Expected(long long sleepNs) const { return recent_[Bucket(sleepNs)].quantile; }
    void Observe(long long sleepNs, long long latenessNs)
    {
        Recent& recent = recent_[Bucket(sleepNs)];
        recent.samples[recent.next] = std::min(latenessNs, kMaxNs);
        recent.next = (recent.next + 1) % kSamples;
        recent.count = std::min(recent.count + 1, kSamples);
        std::array<long long, kSamples> sorted = recent.samples;
        const auto rank = sorted.begin() + recent.count / 8;
        std::nth_element(sorted.begin(), rank, sorted.begin() + recent.count);
        recent.quantile = *rank;
    }
    // The longest that a wake-up aimed early waits awake.
    static constexpr long long kMaxNs = 200000;

private:
    static constexpr int kSamples = 16;
    // Sleeps up to half a millisecond, up to one, two, four and so on to 32 and beyond.
    static constexpr int kBuckets = 8;
    static int Bucket(long long sleepNs)
    {
        int bucket = 0;
        for (long long bound = 500000; sleepNs > bound && bucket < kBuckets - 1; bound *= 2)
            ++bucket;
        return bucket;
    }
    struct Recent {
        std::array<long long, kSamples> samples{};
        int count = 0;
        int next = 0;
        long long quantile = 0;
    };
    std::array<Recent, kBuckets> recent_;
};

} // namespace

// The queue of one thread's deadlines, and what wakes the thread for them. The wake-up is set
// for the latest deadline within one timer-slack window of the earliest, early by as long as the
// system has lately taken to wake the thread, and every deadline that has then passed rings; a
// deadline never rings before its time. A wake-up left set for a deadline since cancelled comes
// and finds nothing to ring: disarming costs a system call that a loop which takes its timer off
// and on again at every step would pay each time.
class ThreadClock {
public:
    static std::shared_ptr<ThreadClock> OfThisThread()
    {
        thread_local std::weak_ptr<ThreadClock> clock;
        std::shared_ptr<ThreadClock> shared = clock.lock();
        if (!shared) {
            shared = std::make_shared<ThreadClock>();
            clock = shared;
        }
        return shared;
    }

    ThreadClock()
    {
        fallback_.setSingleShot(true);
        fallback_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&fallback_, &QTimer::timeout, &context_, [this] { Woken(); });
    }
    ~ThreadClock() { Close(); }
    ThreadClock(const ThreadClock&) = delete;
    ThreadClock& operator=(const ThreadClock&) = delete;

    bool OnThisThread() const { return thread_ == std::this_thread::get_id(); }

    void Add(ClockAlarm& alarm)
    {
        if (alarm.spare_) {
            alarm.spare_.key() = alarm.deadline_;
            alarm.place_ = queue_.insert(std::move(alarm.spare_));
        } else {
            alarm.place_ = queue_.emplace(alarm.deadline_, &alarm);
        }
        if (Deferring())
            return;
        // A wake-up already set for an earlier time comes first; this deadline is seen to then.
        if (armedFor_ == kNone || AimFor(WindowEnd(), MonotonicNs()) < armedFor_)
            Arm();
    }

    void Remove(ClockAlarm& alarm)
    {
        alarm.spare_ = queue_.extract(alarm.place_);
        if (queue_.empty() && !closePending_ && !Deferring()) {
            // Closed once the message being handled is over, unless a deadline comes back by
            // then, as a timer switched off and on again in one step brings its own back.
            closePending_ = true;
            QMetaObject::invokeMethod(
                &context_,
                [this] {
                    closePending_ = false;
                    if (queue_.empty())
                        Close();
                },
                Qt::QueuedConnection);
        }
    }

private:
    static constexpr long long kNone = -1;
    // A wake-up that comes at most this much before its time waits the rest awake: a second
    // sleep would come later than the deadline by as much again.
    static constexpr long long kLongestWaitNs = Lateness::kMaxNs;
    // The longest that one wake-up rings alarms before the thread's other messages, paints and
    // input among them, have their turn; alarms left ring at the next turn, in their order.
    static constexpr long long kLongestTurnNs = 10 * kNsPerMs;

    // Alarms are ringing, and the handlers have not run the message loop meanwhile: deadlines
    // set now are seen to once all have rung, with one setting of the wake-up. A handler that
    // runs the loop, a modal dialog's, needs its wake-ups while it does.
    bool Deferring() const { return ringing_ && !ringing_->LoopRan(); }

    // The latest deadline within one timer-slack window of the earliest.
    long long WindowEnd() const
    {
        const long long first = queue_.begin()->first;
        long long last = first;
        for (auto it = queue_.begin(); it != queue_.end() && it->first <= first + slackNs_; ++it)
            last = it->first;
        return last;
    }

    // When to wake for a window: early by the expected lateness on the timerfd, whose wake-ups
    // come as soon as the time has passed; a QTimer's never come early.
    long long AimFor(long long windowEnd, long long now) const
    {
        return fd_ >= 0 ? windowEnd - lateness_.Expected(windowEnd - now) : windowEnd;
    }

    // Sets the wake-up for the queue's first window.
    void Arm()
    {
        if (queue_.empty()) {
            Close();
            return;
        }
        const long long windowEnd = WindowEnd();
        const long long now = MonotonicNs();
#ifdef Q_OS_LINUX
        if (Open()) {
            const long long aim = AimFor(windowEnd, now);
            if (aim == armedFor_ && windowEnd == armedWindowEnd_)
                return;
            // A descriptor that went off and was not set since still wakes the thread at once:
            // a deadline that is due already needs no new setting.
            if (aim <= now && wentOff_) {
                armedFor_ = aim;
                armedWindowEnd_ = windowEnd;
                sleptFrom_ = kNone;
                return;
            }
            const itimerspec wakeUp{{0, 0}, {aim / 1000000000LL, aim % 1000000000LL}};
            if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &wakeUp, nullptr) == 0) {
                armedFor_ = aim;
                armedWindowEnd_ = windowEnd;
                wentOff_ = false;
                // Only a wake-up aimed ahead of its time tells how late the system wakes.
                sleptFrom_ = aim > now ? now : kNone;
                return;
            }
            Close();
        }
#endif
        armedFor_ = armedWindowEnd_ = windowEnd;
        sleptFrom_ = kNone;
        fallback_.start(int((std::max(0LL, windowEnd - now) + kNsPerMs - 1) / kNsPerMs));
    }

    void Woken()
    {
        // An alarm's handler may free the last timer of the thread, and the clock with it.
        const std::shared_ptr<ThreadClock> keep = OfThisThread();
        const long long windowEnd = armedWindowEnd_;
        const long long aim = armedFor_;
        const long long sleptFrom = std::exchange(sleptFrom_, kNone);
        armedFor_ = armedWindowEnd_ = kNone;
        long long now = MonotonicNs();
        if (sleptFrom != kNone)
            lateness_.Observe(aim - sleptFrom, now - aim);
        if (queue_.empty()) {
            Close();
            return;
        }
        if (now < windowEnd) {
            // Too soon for the wake-up that was set, or one set for deadlines since cancelled.
            if (windowEnd - now > kLongestWaitNs) {
                Arm();
                return;
            }
            while ((now = MonotonicNs()) < windowEnd) {
            }
        }
        // Alarms that their handlers set again have deadlines after this wake-up: they ring at
        // a later one.
        const long long turnEnd = now + kLongestTurnNs;
        const TMessageLoopMark ringing;
        const TMessageLoopMark* const outer = std::exchange(ringing_, &ringing);
        while (!queue_.empty() && queue_.begin()->first <= now) {
            ClockAlarm& alarm = *queue_.begin()->second;
            alarm.spare_ = queue_.extract(queue_.begin());
            alarm.set_ = false;
            alarm.ring_();
            if (MonotonicNs() >= turnEnd)
                break;
        }
        ringing_ = outer;
        Arm();
    }

#ifdef Q_OS_LINUX
    bool Open()
    {
        if (fd_ >= 0)
            return true;
        if (noTimerFd_)
            return false;
        fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd_ < 0) {
            // Out of descriptors, most likely: the precise QTimer until some are free again.
            noTimerFd_ = true;
            QTimer::singleShot(kRetryOpenMs, &context_, [this] { noTimerFd_ = false; });
            return false;
        }
        // Setting the wake-up again resets the descriptor's count, so it is never read.
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, &context_, [this] {
            wentOff_ = true;
            Woken();
        });
        return true;
    }
#endif

    void Close()
    {
#ifdef Q_OS_LINUX
        notifier_.reset();
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
        wentOff_ = false;
#endif
        fallback_.stop();
        armedFor_ = kNone;
    }

    const std::thread::id thread_ = std::this_thread::get_id();
    const long long slackNs_ = TimerSlackNs();
    std::multimap<long long, ClockAlarm*> queue_;
    // When the wake-up is set for, and the end of the window it was set for; kNone while unset.
    long long armedFor_ = kNone;
    long long armedWindowEnd_ = kNone;
    // When the thread was sent to sleep for the wake-up that is set, if it was aimed ahead of its
    // time; kNone otherwise.
    long long sleptFrom_ = kNone;
    // The mark of the innermost wake-up whose alarms are ringing, or null.
    const TMessageLoopMark* ringing_ = nullptr;
    bool closePending_ = false;
    Lateness lateness_;
    QObject context_;
    QTimer fallback_;
#ifdef Q_OS_LINUX
    static constexpr int kRetryOpenMs = 1000;
    int fd_ = -1;
    // Whether the descriptor has gone off since it was last set: it reads as ready until then.
    bool wentOff_ = false;
    bool noTimerFd_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
#else
    static constexpr int fd_ = -1;
#endif
};

ClockAlarm::ClockAlarm(std::function<void()> ring)
    : ring_(std::move(ring)), clock_(ThreadClock::OfThisThread())
{
}

ClockAlarm::~ClockAlarm()
{
    Cancel();
}

void ClockAlarm::Set(long long deadlineNs)
{
    Cancel();
    // An object moved to another thread is woken by that thread's clock.
    if (!clock_->OnThisThread())
        clock_ = ThreadClock::OfThisThread();
    deadline_ = deadlineNs;
    set_ = true;
    clock_->Add(*this);
}

void ClockAlarm::Cancel()
{
    if (!set_)
        return;
    set_ = false;
    clock_->Remove(*this);
}

} // namespace Cyclomat
