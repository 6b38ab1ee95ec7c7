// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Measures the component and the demo against references that do the same work, written as a Qt
// expert writes them, in one run: every figure is a ratio to its reference from the same run, over
// rounds in which both sides take turns, given as min / median / max beside its goal. Run:
// build/bench/cyclomat-bench (on Qt's offscreen platform unless a display or QT_QPA_PLATFORM is
// set), or `xvfb-run -a build/bench/cyclomat-bench` for xcb.
//
// The figures of many loops come from a second process, the bench started again with
// kManyArgument: ten thousand components and as many plain-Qt loops leave a heap of their size,
// which a program of a few components does not have, and every click of the others would pay
// for it, since the click meter's reading of the heap walks its free chunks.

#include "children.h"
#include "loops.h"
#include "platform/painting/buttonfaces_p.h"
#include "stats.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

using namespace Bench;

namespace {

constexpr int kRounds = 5;
// The painted step and the clicks per second: a loop at Interval 1 to this many clicks.
constexpr int kLimit = 1000;
constexpr std::array kManyCounts = {1, 10, 100, 1000, 10000};
constexpr int kManyInterval = 10;
constexpr int kManyWindowMs = 500;
constexpr int kFairCount = 1000;
constexpr int kFairWindowMs = 2000;
constexpr std::array kTimerIntervals = {1, 10, 50, 500};
constexpr rlim_t kDescriptorLimit = 1024;
constexpr int kStartsPerRound = 3;
constexpr char kManyArgument[] = "--many-loops";

// Ticks per round at each interval of the timer's figures: half a second or more, at least four.
int TimerTicks(int interval)
{
    return std::max(4, 500 / interval);
}

// The values of one figure on both sides, one per round.
struct Figure {
    std::vector<double> ours;
    std::vector<double> reference;

    void Add(double oursValue, double referenceValue)
    {
        ours.push_back(oursValue);
        reference.push_back(referenceValue);
    }
    std::vector<double> Ratios() const
    {
        std::vector<double> ratios;
        for (size_t i = 0; i < ours.size(); ++i)
            ratios.push_back(ours[i] / reference[i]);
        return ratios;
    }
    std::vector<double> Differences() const
    {
        std::vector<double> differences;
        for (size_t i = 0; i < ours.size(); ++i)
            differences.push_back(ours[i] - reference[i]);
        return differences;
    }
};

// A timer's figures at one interval: its CPU per tick, and its lateness per round and over all.
struct TimerFigures {
    Figure cpu;
    Figure lateness;
    std::vector<double> oursSamples;
    std::vector<double> referenceSamples;
};

// Two runs of one loop as one.
LoopRun Together(const LoopRun& first, const LoopRun& second)
{
    LoopRun both = first;
    both.steps += second.steps;
    both.seconds += second.seconds;
    both.cpuNs += second.cpuNs;
    return both;
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Lowers the soft limit of open files to `limit`, as `ulimit -n` does; returns the limit before.
rlim_t LowerDescriptorLimit(rlim_t limit)
{
    rlimit current{};
    if (getrlimit(RLIMIT_NOFILE, &current) != 0)
        return 0;
    const rlim_t before = current.rlim_cur;
    if (current.rlim_cur > limit) {
        current.rlim_cur = limit;
        setrlimit(RLIMIT_NOFILE, &current);
    }
    return before;
}

// The fewest clicks of any loop over the median of all.
double Fairness(const std::vector<int>& clicks)
{
    std::vector<double> values(clicks.begin(), clicks.end());
    const double median = Median(values);
    return median > 0 ? *std::min_element(values.begin(), values.end()) / median : NAN;
}

void Header(const char* figure, const char* ours, const char* reference)
{
    std::printf("\n%-48s %12s %12s   %-24s %s\n", figure, ours, reference,
                "ratio min / median / max", "goal");
}

const char* Verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// A row with a ratio to the reference; the goal holds when the median ratio is at most `goal`
// (or, with `atLeast`, at least).
void RatioRow(const std::string& name, const Figure& figure, const char* unit, double scale,
              double goal, bool atLeast = false)
{
    const Spread ratio = SpreadOf(figure.Ratios());
    const bool met = atLeast ? ratio.median >= goal : ratio.median <= goal;
    std::printf("%-48s %9.3f %-2s %9.3f %-2s   %5.2f / %5.2f / %5.2f       %s %.2f: %s\n",
                name.c_str(), Median(figure.ours) * scale, unit, Median(figure.reference) * scale,
                unit, ratio.min, ratio.median, ratio.max, atLeast ? ">=" : "<=", goal,
                Verdict(met));
}

// A row of a ratio that is only there for scale, without a goal.
void ScaleRow(const std::string& name, const Figure& figure, const char* unit, double scale)
{
    const Spread ratio = SpreadOf(figure.Ratios());
    std::printf("%-48s %9.3f %-2s %9.3f %-2s   %5.2f / %5.2f / %5.2f       (for scale)\n",
                name.c_str(), Median(figure.ours) * scale, unit, Median(figure.reference) * scale,
                unit, ratio.min, ratio.median, ratio.max);
}

// Runs the component's side and the reference's in the order of `round`: the component first
// in even rounds, the reference first in odd ones.
void InTurn(int round, const std::function<void()>& oursSide,
            const std::function<void()>& referenceSide)
{
    if (round % 2 == 0) {
        oursSide();
        referenceSide();
    } else {
        referenceSide();
        oursSide();
    }
}

// N components against as many plain-Qt loops, and the fairness of a thousand of them: the
// process that the bench starts with kManyArgument measures these and prints their rows.
int RunMany()
{
    const std::unique_ptr<Loops> ours = MakeComponents(kManyCounts.back(), QPoint(0, 0));
    const std::unique_ptr<Loops> expert = MakeExpertLoops(kManyCounts.back(), QPoint(320, 0));
    std::array<Figure, kManyCounts.size()> many;
    Figure fairness;
    int descriptorsHeld = 0;
    bool tenThousandRan = true;
    for (int round = 0; round < kRounds; ++round) {
        // All running at once, each on its timer.
        for (size_t i = 0; i < kManyCounts.size(); ++i) {
            const int count = kManyCounts[i];
            const int settleMs = 100 + count / 20;
            LoopRun oursMany, expertMany;
            InTurn(
                round,
                [&] { oursMany = ours->RunFor(count, kManyInterval, settleMs, kManyWindowMs); },
                [&] {
                    expertMany = expert->RunFor(count, kManyInterval, settleMs, kManyWindowMs);
                });
            many[i].Add(oursMany.CpuNsPerStep(), expertMany.CpuNsPerStep());
            if (count == kManyCounts.back()) {
                descriptorsHeld = std::max(descriptorsHeld, oursMany.timerDescriptors);
                // Every one of them clicked while the window was measured.
                tenThousandRan =
                    tenThousandRan && std::all_of(oursMany.clicks.begin(), oursMany.clicks.end(),
                                                  [](int clicked) { return clicked > 0; });
            }
        }

        // How evenly a thousand loops asked for more clicks than the processor gives share it.
        LoopRun oursFair, expertFair;
        InTurn(
            round, [&] { oursFair = ours->RunFor(kFairCount, 1, 200, kFairWindowMs); },
            [&] { expertFair = expert->RunFor(kFairCount, 1, 200, kFairWindowMs); });
        fairness.Add(Fairness(oursFair.clicks), Fairness(expertFair.clicks));
    }

    Header("N components, Interval 10 (CPU per step)", "ours", "plain Qt");
    for (size_t i = 0; i < kManyCounts.size(); ++i)
        RatioRow("N = " + std::to_string(kManyCounts[i]) + " / as many plain-Qt loops", many[i],
                 "us", 1e-3, 1.0);
    std::printf("%-48s %9d fd %12s   %-24s <= 20: %s\n",
                "  10000 running, descriptors held by the timers", descriptorsHeld, "", "",
                Verdict(tenThousandRan && descriptorsHeld <= 20));
    std::printf("  each loop on a timer of its own, ten to a row and a hundred to a panel, the "
                "first hundred on top;\n  the plain-Qt loop is the expert's step; 10000 ran: %s; "
                "measured in a process\n  of their own, %d rounds\n",
                tenThousandRan ? "yes" : "NO", kRounds);

    Header("fairness, 1000 running at Interval 1", "ours", "plain Qt");
    const Spread fair = SpreadOf(fairness.ours);
    std::printf("%-48s %12.2f %12.2f   %5.2f / %5.2f / %5.2f       >= 0.90: %s\n",
                "fewest clicks / median clicks", fair.median, Median(fairness.reference), fair.min,
                fair.median, fair.max, Verdict(fair.median >= 0.9));
    std::fflush(stdout);
    return 0;
}

// Runs this program again with kManyArgument, its output going to this one's.
bool RunManyApart()
{
    QProcess many;
    many.setProgram(QCoreApplication::applicationFilePath());
    many.setArguments({QString::fromLatin1(kManyArgument)});
    many.setProcessChannelMode(QProcess::ForwardedChannels);
    many.start();
    return many.waitForFinished(-1) && many.exitStatus() == QProcess::NormalExit &&
           many.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The whole bench, its children included, runs as under `ulimit -n 1024`.
    const rlim_t descriptorsBefore = LowerDescriptorLimit(kDescriptorLimit);
    QApplication app(argc, argv);
    if (app.arguments().contains(QLatin1String(kManyArgument)))
        return RunMany();
    const long long benchStart = NowNs();

    const std::unique_ptr<Loops> ours = MakeComponents(1, QPoint(0, 0));
    const std::unique_ptr<Loops> expert = MakeExpertLoops(1, QPoint(320, 0));
    TimerWithLabel timerWithLabel;
    ChildScreen screen;
    const std::vector<std::string> demo = {BENCH_DEMO_PATH};
    const std::vector<std::string> window = {BENCH_WINDOW_PATH};

    std::printf("cyclomat-bench: Qt %s, %s build, %u CPUs, load average %s\n", qVersion(),
                BENCH_BUILD_TYPE, std::thread::hardware_concurrency(), LoadAverage().c_str());
    std::printf("in this process: platform \"%s\", event dispatcher %s; windows shown and "
                "exposed: %s; open files limited to %lu (from %lu)\n",
                qPrintable(QGuiApplication::platformName()),
                QAbstractEventDispatcher::instance()->metaObject()->className(),
                ours->Exposed() && expert->Exposed() && timerWithLabel.Exposed() ? "yes" : "NO",
                static_cast<unsigned long>(kDescriptorLimit),
                static_cast<unsigned long>(descriptorsBefore));
    std::printf("child programs: %s; both fill the screen; first frame reported by a "
                "probe loaded into each\n",
                screen.Description().c_str());
    std::printf("%d rounds; in each, the component and its reference take turns, the first "
                "of them alternating\n",
                kRounds);
    std::fflush(stdout);

    Figure step, stepWithoutFaces, clicks, clicksExpert, startup, memory, cpu500, cpu500Expert;
    std::array<TimerFigures, kTimerIntervals.size()> timers;

    for (int round = 0; round < kRounds; ++round) {
        // Start-up to the first painted frame, and the peak memory on the way: the median of a
        // few starts of each, taking turns, since a start is short beside the machine's moods.
        std::vector<double> demoMs, windowMs, demoMiB, windowMiB;
        const auto startUp = [&](const std::vector<std::string>& command, std::vector<double>& ms,
                                 std::vector<double>& mib) {
            Child child(screen, command);
            ms.push_back(child.WaitForFirstFrame(15000));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            mib.push_back(child.PeakMiB());
        };
        for (int start = 0; start < kStartsPerRound; ++start)
            InTurn(
                round, [&] { startUp(demo, demoMs, demoMiB); },
                [&] { startUp(window, windowMs, windowMiB); });
        startup.Add(Median(demoMs), Median(windowMs));
        memory.Add(Median(demoMiB), Median(windowMiB));

        // The painted step at Interval 1, with kept faces and without, against the expert's:
        // each runs twice, the second time in the mirrored order, so that the machine's speed
        // drifting during the round weighs on all alike.
        LoopRun withFaces, withoutFaces, expertRun;
        const auto runWithFaces = [&] {
            withFaces = Together(withFaces, ours->RunToLimit(1, kLimit));
        };
        const auto runWithoutFaces = [&] {
            Cyclomat::ButtonFaces::SetKeeping(false);
            withoutFaces = Together(withoutFaces, ours->RunToLimit(1, kLimit));
            Cyclomat::ButtonFaces::SetKeeping(true);
        };
        const auto runExpert = [&] {
            expertRun = Together(expertRun, expert->RunToLimit(1, kLimit));
        };
        InTurn(
            round,
            [&] {
                runWithFaces();
                runWithoutFaces();
            },
            runExpert);
        InTurn(round, runExpert, [&] {
            runWithoutFaces();
            runWithFaces();
        });
        const LoopRun bare = RunRearmedBareTimer(1, kLimit);
        step.Add(withFaces.CpuNsPerStep(), expertRun.CpuNsPerStep());
        stepWithoutFaces.Add(withoutFaces.CpuNsPerStep(), expertRun.CpuNsPerStep());
        clicks.Add(withFaces.StepsPerSecond(), bare.StepsPerSecond());
        clicksExpert.Add(withFaces.StepsPerSecond(), expertRun.StepsPerSecond());

        // The timer alone against a bare QTimer of the kind a program asks precise ticks from.
        for (size_t i = 0; i < kTimerIntervals.size(); ++i) {
            const int interval = kTimerIntervals[i];
            LoopRun oursTimer, bareTimer;
            InTurn(
                round, [&] { oursTimer = RunComponentTimer(interval, TimerTicks(interval)); },
                [&] { bareTimer = RunBareTimer(interval, TimerTicks(interval)); });
            TimerFigures& figures = timers[i];
            figures.cpu.Add(oursTimer.CpuNsPerStep(), bareTimer.CpuNsPerStep());
            figures.lateness.Add(Median(oursTimer.latenessMs), Median(bareTimer.latenessMs));
            figures.oursSamples.insert(figures.oursSamples.end(), oursTimer.latenessMs.begin(),
                                       oursTimer.latenessMs.end());
            figures.referenceSamples.insert(figures.referenceSamples.end(),
                                            bareTimer.latenessMs.begin(),
                                            bareTimer.latenessMs.end());
        }

        // The process's CPU over a slow loop against a bare timer that updates a label.
        LoopRun slow, bareLabel, expertSlow;
        InTurn(
            round, [&] { slow = ours->RunFor(1, 500, 100, 2100); },
            [&] { bareLabel = timerWithLabel.RunFor(500, 100, 2100); });
        expertSlow = expert->RunFor(1, 500, 100, 2100);
        cpu500.Add(slow.cpuNs, bareLabel.cpuNs);
        cpu500Expert.Add(slow.cpuNs, expertSlow.cpuNs);

        std::printf("round %d done after %.1f s\n", round + 1, double(NowNs() - benchStart) / 1e9);
        std::fflush(stdout);
    }

    Header("painted step (CPU per step, Interval 1)", "ours", "expert");
    RatioRow("step / the expert's plain-Qt step", step, "us", 1e-3, 0.7);
    RatioRow("  the same without kept button faces", stepWithoutFaces, "us", 1e-3, 1.0);
    std::printf("  the expert's step: a single-shot Qt::PreciseTimer re-armed as the handler "
                "returns, a synchronous\n  press and release of a QPushButton, the count on a "
                "QLabel that paints its own background, yellow\n  while the handler runs, then "
                "white; each side "
                "runs twice a round, the component made afresh for each run\n");

    Header("clicks per second, Interval 1, LoopLimit 1000", "ours", "reference");
    RatioRow("clicks / ticks of a bare re-armed timer", clicks, "/s", 1.0, 0.95, true);
    ScaleRow("clicks / steps of the expert's loop", clicksExpert, "/s", 1.0);

    std::fflush(stdout);
    const bool manyRan = RunManyApart();

    Header("timer alone, against a bare Qt::PreciseTimer", "ours", "bare timer");
    for (size_t i = 0; i < kTimerIntervals.size(); ++i) {
        const TimerFigures& figures = timers[i];
        const std::string interval = "Interval " + std::to_string(kTimerIntervals[i]);
        RatioRow(interval + ": CPU per tick", figures.cpu, "us", 1e-3, 1.1);
        RatioRow("  lateness, median (" + std::to_string(figures.oursSamples.size()) + " ticks)",
                 figures.lateness, "ms", 1.0, 0.2);
        const double p99 = Quantile(figures.oursSamples, 0.99);
        std::printf("%-48s %9.3f ms %9.3f ms   %-24s <= 1 ms: %s\n", "  lateness, p99", p99,
                    Quantile(figures.referenceSamples, 0.99), "", Verdict(p99 <= 1.0));
    }

    Header("process CPU over 2.1 s, Interval 500", "ours", "reference");
    RatioRow("loop / a bare timer with a label", cpu500, "ms", 1e-6, 1.0);
    ScaleRow("loop / the expert's loop", cpu500Expert, "ms", 1e-6);
    std::printf("  a step presses and releases the button through the toolkit's event delivery, "
                "counts, fits the\n  counter to its new text and paints button and counter; "
                "the bare timer only sets a label's text\n");

    Header("demo start to first painted frame", "demo", "minimal");
    RatioRow("start-up / a minimal Qt window with a label", startup, "ms", 1.0, 1.2);
    const Spread extra = SpreadOf(memory.Differences());
    std::printf("%-48s %9.1f Mi %9.1f Mi   %+5.1f / %+5.1f / %+5.1f MiB  <= +4 MiB: %s\n",
                "peak RSS, demo over the minimal window", Median(memory.ours),
                Median(memory.reference), extra.min, extra.median, extra.max,
                Verdict(extra.median <= 4.0));

    std::printf("\nload average at the end %s; whole run %.1f s\n", LoadAverage().c_str(),
                double(NowNs() - benchStart) / 1e9);
    if (!manyRan)
        std::printf("the process of many loops FAILED\n");
    return manyRan ? 0 : 1;
}
