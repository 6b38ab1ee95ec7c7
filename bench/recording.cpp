// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What recording each click costs: the process's CPU per painted step of a loop at Interval 1,
// the paints it causes included, for the steps that record against those that do not, mixed in
// one loop in an order drawn by lot, so that neither the machine's drift nor a rhythm of the
// window system's (a paint every other step) weighs on one kind more than on the other; and what
// one record's clocks and heap reading cost on their own. The object hooks stay installed for both
// kinds of step, as they do while a loop records. Run: build/bench/cyclomat-bench-recording (on
// Qt's offscreen platform unless a display or QT_QPA_PLATFORM is set), or
// `xvfb-run -a build/bench/cyclomat-bench-recording` for xcb.

#include "component/cyclomat_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/meter/objectcounter_p.h"
#include "platform/forms/form_p.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace Cyclomat;

namespace {

constexpr int kRounds = 3;
constexpr int kSteps = 4000;
// The goal: recording costs at most this fraction of a painted step.
constexpr double kGoal = 0.03;

double ProcessCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e9 + double(used.tv_nsec);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The CPU of each step of one loop of kSteps steps, from one step's start to the next, the
// paints between them included: of those that recorded, and of those that did not.
struct Steps {
    std::vector<double> recording;
    std::vector<double> notRecording;
};

Steps RunLoop(TCyclomat& component)
{
    Steps steps;
    component.SetLoopLimit(kSteps);
    QEventLoop loop;
    double started = -1;
    bool recording = false;
    std::minstd_rand lot(2026);
    component.SetOnIterEvent([&](TObject*, TIterState state) {
        if (state == isLoopStop)
            loop.quit();
        if (state != isBeforeClick)
            return;
        const double now = ProcessCpuNs();
        if (started >= 0)
            (recording ? steps.recording : steps.notRecording).push_back(now - started);
        recording = lot() % 2 == 0;
        component.Meter().SetRecording(recording);
        started = ProcessCpuNs();
    });
    QTimer::singleShot(0, &loop, [&] { component.StartLoop(); });
    loop.exec();
    component.SetOnIterEvent({});
    return steps;
}

// Nanoseconds per call of `call`, over many calls.
template <typename F> double NsPerCall(F&& call)
{
    constexpr int kCalls = 20000;
    const qint64 start = ClickMeter::NowNs();
    for (int i = 0; i < kCalls; ++i)
        call();
    return double(ClickMeter::NowNs() - start) / kCalls;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));

    TForm form(nullptr);
    form.SetCaption(QStringLiteral("Recording"));
    form.SetBounds(0, 0, 400, 300);
    auto* component = new TCyclomat(&form);
    component->SetParent(&form);
    component->SetCaption(QStringLiteral("Cyclomat"));
    component->SetBounds(20, 100, 90, 51);
    component->SetInterval(1);
    form.Show();
    const bool exposed = QTest::qWaitForWindowExposed(form.Widget());
    std::printf("Window exposed: %s\n", exposed ? "yes" : "no");
    // The object hooks stay in for every step: switching recording on and off leaves them be.
    ObjectCounter& objects = ObjectCounter::Process();
    objects.Acquire();
    // A first loop fills the caches that all then share.
    RunLoop(*component);

    std::vector<double> on;
    std::vector<double> off;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const Steps steps = RunLoop(*component);
        on.push_back(Median(steps.recording));
        off.push_back(Median(steps.notRecording));
        ratios.push_back(on.back() / off.back());
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    const double ratio = Median(ratios);
    std::printf("Recording: the CPU per painted step at Interval 1, of the steps that record "
                "against those that do not, drawn by lot in %d loops of %d steps\n",
                kRounds, kSteps);
    std::printf("  recording %.1f us, not recording %.1f us per step (medians)\n", Median(on) / 1e3,
                Median(off) / 1e3);
    std::printf("  ratio min %.3f / median %.3f / max %.3f: %+.1f%% of a painted step "
                "(goal at most %.0f%%: %s)\n",
                *low, ratio, *high, (ratio - 1) * 100, kGoal * 100,
                ratio - 1 <= kGoal ? "met" : "not met");

    // One record's readings on their own, on this process's heap as the loops left it.
    const double wall = NsPerCall([] { (void)ClickMeter::NowNs(); });
    const double cpu = NsPerCall([] { (void)ClickMeter::ThreadCpuNs(); });
    const double heap = NsPerCall([] { (void)ClickMeter::HeapInUse(); });
    const double live = NsPerCall([&] { (void)objects.Live(); });
    objects.Release();
    std::printf("One record's readings: %.2f us (the monotonic clock 2 x %.3f us, the thread's "
                "CPU clock 2 x %.3f us, the heap in use %.3f us, the live objects %.3f us)\n",
                (2 * wall + 2 * cpu + heap + live) / 1e3, wall / 1e3, cpu / 1e3, heap / 1e3,
                live / 1e3);
    return 0;
}
