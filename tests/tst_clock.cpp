// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The clock that the timers of a thread share: deadlines that fall together wake the thread once
// and ring in their order, a clock holds a descriptor only while a deadline is set, each thread
// has its own, and ten thousand running components fit in a process that may open 1024 files.

#include "component/cyclomat_p.h"
#include "core/runtime/clock_p.h"
#include "platform/base/timer_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/form_p.h"
#include "support/descriptors.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <functional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace Cyclomat;

namespace {

constexpr rlim_t kDescriptorLimit = 1024;

// Counts the passes of this thread's message loop: every dispatcher says it is awake once in
// each pass.
class LoopPasses {
public:
    LoopPasses()
    {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                         &context_, [this] { ++passes_; });
    }
    int Count() const { return passes_; }

private:
    QObject context_;
    int passes_ = 0;
};

} // namespace

class TestClock : public QObject {
    Q_OBJECT

private slots:
    void deadlinesOfOneSlackWindowWakeOnceInTheirOrder();
    void deadlineDueWhenSetRingsAtTheNextPass();
    void descriptorIsHeldOnlyWhileADeadlineIsSet();
    void timerStartedInAHandlersModalLoopTicksInIt();
    void tenThousandComponentsRunUnderTheDescriptorLimit();
    void eachThreadHasAClockOfItsOwn();
};

// Five deadlines closer together than the thread's timer slack, set out of order, ring in the
// order of their deadlines within one pass of the loop, none before its time; one a tenth of a
// second later rings in a pass of its own.
void TestClock::deadlinesOfOneSlackWindowWakeOnceInTheirOrder()
{
    const long long slackNs = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    if (slackNs < 10)
        QSKIP("this thread has no timer slack to share wake-ups within");
    const LoopPasses passes;
    struct Rung {
        int index;
        long long at;
        int pass;
    };
    std::vector<Rung> rung;
    const long long base = MonotonicNs() + 20000000LL;
    const std::vector<long long> offsets = {
        slackNs * 4 / 5, 0, slackNs * 3 / 5, slackNs / 5, slackNs * 2 / 5, 100000000LL};
    std::vector<std::unique_ptr<ClockAlarm>> alarms;
    for (size_t i = 0; i < offsets.size(); ++i)
        alarms.push_back(std::make_unique<ClockAlarm>([&, i] {
            rung.push_back({int(i), MonotonicNs(), passes.Count()});
        }));
    for (size_t i = 0; i < offsets.size(); ++i)
        alarms[i]->Set(base + offsets[i]);

    QTRY_COMPARE(rung.size(), offsets.size());
    const std::vector<int> order = {1, 3, 4, 2, 0, 5};
    for (size_t i = 0; i < rung.size(); ++i) {
        QCOMPARE(rung[i].index, order[i]);
        QVERIFY2(rung[i].at >= base + offsets[size_t(rung[i].index)], "an alarm rang too soon");
        QVERIFY(!alarms[size_t(rung[i].index)]->IsSet());
    }
    for (size_t i = 1; i < 5; ++i)
        QCOMPARE(rung[i].pass, rung[0].pass);
    QVERIFY(rung[5].pass != rung[0].pass);
}

// A deadline that passes while the handlers of a wake-up run, as a handler slower than its
// interval lets its next one pass, rings at the next pass of the loop, and not in the pass that
// set it.
void TestClock::deadlineDueWhenSetRingsAtTheNextPass()
{
    const LoopPasses passes;
    int setIn = -1;
    int rungIn = -1;
    ClockAlarm due([&] { rungIn = passes.Count(); });
    ClockAlarm first([&] {
        setIn = passes.Count();
        due.Set(MonotonicNs() + 1000000);
        const long long until = MonotonicNs() + 3000000;
        while (MonotonicNs() < until) {
        }
    });
    first.Set(MonotonicNs() + 2000000);

    QTRY_VERIFY(rungIn >= 0);
    QVERIFY(rungIn > setIn);
}

// However many timers run, the thread's clock holds one descriptor, and none once they are all
// off and the message that switched the last one off is over; a timer switched off and on again
// within one message keeps it.
void TestClock::descriptorIsHeldOnlyWhileADeadlineIsSet()
{
    QCOMPARE(OpenTimerDescriptors(), 0);
    std::vector<std::unique_ptr<TTimer>> timers;
    for (int i = 0; i < 100; ++i) {
        timers.push_back(std::make_unique<TTimer>(nullptr));
        timers.back()->SetInterval(quint16(1000 + i));
    }
    QCOMPARE(OpenTimerDescriptors(), 1);
    for (auto& timer : timers)
        timer->SetEnabled(false);
    QCoreApplication::processEvents();
    QCOMPARE(OpenTimerDescriptors(), 0);

    // A timer that stops itself from its handler leaves nothing open behind it.
    TTimer& ticking = *timers.front();
    int ticks = 0;
    int heldInHandler = -1;
    ticking.OnTimer = [&](TObject*) {
        ticking.SetEnabled(false);
        if (++ticks < 3) {
            ticking.SetEnabled(true);
            heldInHandler = OpenTimerDescriptors();
        }
    };
    ticking.SetInterval(1);
    ticking.SetEnabled(true);
    QTRY_COMPARE(ticks, 3);
    QCOMPARE(heldInHandler, 1);
    QCoreApplication::processEvents();
    QCOMPARE(OpenTimerDescriptors(), 0);
}

// A tick's handler that runs a message loop, as a modal dialog does, and starts a timer from
// inside it: that timer ticks in the loop, while the tick that runs it is not over.
void TestClock::timerStartedInAHandlersModalLoopTicksInIt()
{
    TTimer outer(nullptr);
    TTimer inner(nullptr);
    inner.SetEnabled(false);
    inner.SetInterval(1);
    QEventLoop modal;
    int innerTicks = 0;
    inner.OnTimer = [&](TObject*) {
        if (++innerTicks == 3) {
            inner.SetEnabled(false);
            modal.quit();
        }
    };
    bool finished = false;
    outer.OnTimer = [&](TObject*) {
        outer.SetEnabled(false);
        QTimer::singleShot(0, &modal, [&] { inner.SetEnabled(true); });
        QTimer::singleShot(5000, &modal, &QEventLoop::quit);
        modal.exec();
        finished = true;
    };
    outer.SetInterval(1);
    QTRY_VERIFY(finished);
    QCOMPARE(innerTicks, 3);
}

// A timer made on another thread ticks there, from that thread's clock, while this thread's
// timers tick here.
void TestClock::eachThreadHasAClockOfItsOwn()
{
    std::atomic<int> workerTicks = 0;
    std::atomic<bool> tickedOnWorker = true;
    std::thread worker([&] {
        const std::thread::id self = std::this_thread::get_id();
        QEventLoop loop;
        TTimer timer(nullptr);
        timer.OnTimer = [&](TObject*) {
            tickedOnWorker = tickedOnWorker && std::this_thread::get_id() == self;
            if (++workerTicks == 5)
                loop.quit();
        };
        timer.SetInterval(1);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    });

    TTimer here(nullptr);
    int ticksHere = 0;
    here.OnTimer = [&](TObject*) {
        if (++ticksHere == 5)
            here.SetEnabled(false);
    };
    here.SetInterval(1);
    QTRY_COMPARE(ticksHere, 5);
    worker.join();
    QCOMPARE(workerTicks.load(), 5);
    QVERIFY(tickedOnWorker);
}

// Ten thousand components, each with its own timer, loop to their limit at Interval 1 on a shown
// form, a hundred to each of its panels, with the clock driven for real: each counts every one
// of its clicks, and the timers hold one descriptor among them. The test may open 1024 files
// meanwhile, as a process under `ulimit -n 1024` may.
void TestClock::tenThousandComponentsRunUnderTheDescriptorLimit()
{
    rlimit limit{};
    QVERIFY(getrlimit(RLIMIT_NOFILE, &limit) == 0);
    const rlimit before = limit;
    limit.rlim_cur = std::min(limit.rlim_cur, kDescriptorLimit);
    QVERIFY(setrlimit(RLIMIT_NOFILE, &limit) == 0);
    const auto restoreLimit = qScopeGuard([&] { setrlimit(RLIMIT_NOFILE, &before); });

    constexpr int kComponents = 10000;
    constexpr int kPerPanel = 100;
    constexpr int kClicks = 3;
    TForm form(nullptr);
    form.SetBounds(0, 0, 960, 600);
    std::vector<TPanel*> panels;
    for (int i = 0; i < kComponents / kPerPanel; ++i) {
        panels.push_back(new TPanel(&form));
        panels.back()->SetParent(&form);
        panels.back()->SetBounds(0, 0, 960, 600);
    }
    std::vector<int> clicks(kComponents, 0);
    int stopped = 0;
    int descriptorsWhileRunning = -1;
    QEventLoop running;
    std::vector<TCyclomat*> components;
    for (int i = 0; i < kComponents; ++i) {
        auto* component = new TCyclomat(&form);
        component->SetParent(panels[size_t(i / kPerPanel)]);
        component->SetBounds(8 + i % 10 * 94, 8 + i % kPerPanel / 10 * 55, 90, 51);
        component->SetInterval(1);
        component->SetLoopLimit(kClicks);
        component->OnClick = [&, i](TObject*) {
            if (++clicks[size_t(i)] == 2 && i == kComponents / 2)
                descriptorsWhileRunning = OpenTimerDescriptors();
        };
        component->SetOnIterEvent([&](TObject*, TIterState state) {
            if (state == isLoopStop && ++stopped == kComponents)
                running.quit();
        });
        components.push_back(component);
    }
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));

    QTimer::singleShot(0, &running, [&] {
        for (TCyclomat* component : components)
            component->StartLoop();
    });
    QTimer::singleShot(60000, &running, &QEventLoop::quit);
    running.exec();

    QCOMPARE(stopped, kComponents);
    QCOMPARE(descriptorsWhileRunning, 1);
    for (int i = 0; i < kComponents; ++i)
        QVERIFY2(
            clicks[size_t(i)] == kClicks && components[size_t(i)]->Count() == kClicks,
            qPrintable(
                QStringLiteral("component %1 counted %2 clicks").arg(i).arg(clicks[size_t(i)])));
    QCoreApplication::processEvents();
    QCOMPARE(OpenTimerDescriptors(), 0);
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
