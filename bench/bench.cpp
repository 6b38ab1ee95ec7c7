// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Measures the component and the demo against plain-Qt references in one run: every figure is a
// ratio to its reference from the same run, over rounds in which both sides take turns, given
// as min / median / max. Run: build/bench/cyclomat-bench (on Qt's offscreen platform unless a
// display or QT_QPA_PLATFORM is set), or `xvfb-run -a build/bench/cyclomat-bench` for xcb.

#include "children.h"
#include "loops.h"
#include "stats.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Bench;

namespace {

constexpr int kRounds = 5;
constexpr int kLimit = 1000;
constexpr int kManyComponents = 100;
constexpr int kManyWindowMs = 500;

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

struct Lateness {
    Figure medians;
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
    both.latenessMs.insert(both.latenessMs.end(), second.latenessMs.begin(),
                           second.latenessMs.end());
    both.insideUs.insert(both.insideUs.end(), second.insideUs.begin(), second.insideUs.end());
    return both;
}

const int kLatenessIntervals[] = {1, 10, 50};
// Steps per round at each interval of the lateness figure: about half a second each.
int LatenessSteps(int interval)
{
    return interval == 1 ? kLimit : interval == 10 ? 50 : 10;
}

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void Header(const char* figure, const char* ours, const char* reference)
{
    std::printf("\n%-46s %12s %12s   %-24s %s\n", figure, ours, reference,
                "ratio min / median / max", "goal");
}

const char* Verdict(bool met)
{
    return met ? "met" : "NOT met";
}

// A row with a ratio to the reference; the goal holds when the median ratio is at most
// `goal` (or, with `atLeast`, at least).
void RatioRow(const char* name, const Figure& figure, const char* unit, double scale, double goal,
              bool atLeast = false)
{
    const Spread ratio = SpreadOf(figure.Ratios());
    const bool met = atLeast ? ratio.median >= goal : ratio.median <= goal;
    std::printf("%-46s %9.3f %-2s %9.3f %-2s   %5.2f / %5.2f / %5.2f       %s %.2f: %s\n", name,
                Median(figure.ours) * scale, unit, Median(figure.reference) * scale, unit,
                ratio.min, ratio.median, ratio.max, atLeast ? ">=" : "<=", goal, Verdict(met));
}

void PrintPaints(const char* side, const std::vector<std::pair<std::string, int>>& counts,
                 int steps)
{
    std::printf("  paints per step, %s:", side);
    for (const auto& [name, paints] : counts)
        std::printf(" %s %.2f", name.c_str(), double(paints) / steps);
    std::printf("\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long long benchStart = NowNs();

    ComponentSide ours(kManyComponents);
    PlainQtSide plain;
    TimerWithLabel timerWithLabel;
    ChildScreen screen;
    const std::vector<std::string> demo = {BENCH_DEMO_PATH};
    const std::vector<std::string> window = {BENCH_WINDOW_PATH};
    // An idle demo and an idle minimal window, running through the whole bench.
    Child idleDemo(screen, demo);
    Child idleWindow(screen, window);
    const bool idleStarted = !std::isnan(idleDemo.WaitForFirstFrame(15000)) &&
                             !std::isnan(idleWindow.WaitForFirstFrame(15000));

    std::printf("cyclomat-bench: Qt %s, %s build, %u CPUs, load average %s\n", qVersion(),
                BENCH_BUILD_TYPE, std::thread::hardware_concurrency(), LoadAverage().c_str());
    std::printf("in this process: platform \"%s\", event dispatcher %s; windows shown and "
                "exposed: %s\n",
                qPrintable(QGuiApplication::platformName()),
                QAbstractEventDispatcher::instance()->metaObject()->className(),
                ours.Exposed() && plain.Exposed() && timerWithLabel.Exposed() ? "yes" : "NO");
    std::printf("child programs: %s; both fill the screen; first frame reported by a "
                "probe loaded into each\n",
                screen.Description().c_str());
    std::printf("%d rounds; in each, the component and its reference take turns, the first "
                "of them alternating\n",
                kRounds);
    std::fflush(stdout);

    Figure step, clicks, startup, memory, many, manyInside, manyRate, cpu500, cpu500Plain, idleCpu;
    Lateness lateness[std::size(kLatenessIntervals)];
    int paintedSteps = 0;
    int plainPaintedSteps = 0;
    std::vector<std::pair<std::string, int>> oursPaints, plainPaints;

    for (int round = 0; round < kRounds; ++round) {
        const bool oursFirst = round % 2 == 0;
        // Runs the component's side and the reference's in this round's order.
        const auto inTurn = [&](const std::function<void()>& oursSide,
                                const std::function<void()>& referenceSide) {
            if (oursFirst) {
                oursSide();
                referenceSide();
            } else {
                referenceSide();
                oursSide();
            }
        };

        // Start-up to the first painted frame, and the peak memory on the way.
        double demoMs = NAN, windowMs = NAN, demoMiB = NAN, windowMiB = NAN;
        const auto startUp = [&](const std::vector<std::string>& command, double& ms, double& mib) {
            Child child(screen, command);
            ms = child.WaitForFirstFrame(15000);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            mib = child.PeakMiB();
        };
        inTurn([&] { startUp(demo, demoMs, demoMiB); },
               [&] { startUp(window, windowMs, windowMiB); });
        startup.Add(demoMs, windowMs);
        memory.Add(demoMiB, windowMiB);

        // The painted step at Interval 1: its CPU, its lateness and the clicks per second. Each
        // side runs twice, the second time in the mirrored order, so that the machine's speed
        // drifting during the round weighs on both alike.
        LoopRun oursRun, plainRun, bareRun;
        for (const bool mirrored : {false, true}) {
            LoopRun oursHalf, plainHalf;
            plain.Paints().Reset();
            const auto runOurs = [&] { oursHalf = ours.RunToLimit(1, kLimit); };
            const auto runPlain = [&] { plainHalf = plain.RunToLimit(1, kLimit); };
            if (mirrored)
                inTurn(runPlain, runOurs);
            else
                inTurn(runOurs, runPlain);
            oursRun = Together(oursRun, oursHalf);
            plainRun = Together(plainRun, plainHalf);
            oursPaints = ours.Paints().Counts();
            plainPaints = plain.Paints().Counts();
            paintedSteps = oursHalf.steps;
            plainPaintedSteps = plainHalf.steps;
        }
        bareRun = RunBareTimer(1, kLimit);
        step.Add(oursRun.CpuNsPerStep(), plainRun.CpuNsPerStep());
        clicks.Add(oursRun.StepsPerSecond(), bareRun.StepsPerSecond());

        for (size_t i = 0; i < std::size(kLatenessIntervals); ++i) {
            const int interval = kLatenessIntervals[i];
            LoopRun oursTimed = oursRun, bareTimed = bareRun;
            if (interval != 1)
                inTurn([&] { oursTimed = ours.RunToLimit(interval, LatenessSteps(interval)); },
                       [&] { bareTimed = RunBareTimer(interval, LatenessSteps(interval)); });
            lateness[i].medians.Add(Median(oursTimed.latenessMs), Median(bareTimed.latenessMs));
            lateness[i].oursSamples.insert(lateness[i].oursSamples.end(),
                                           oursTimed.latenessMs.begin(),
                                           oursTimed.latenessMs.end());
            lateness[i].referenceSamples.insert(lateness[i].referenceSamples.end(),
                                                bareTimed.latenessMs.begin(),
                                                bareTimed.latenessMs.end());
        }

        // A step with many components running, against one.
        LoopRun manyRun, oneRun;
        inTurn([&] { manyRun = ours.RunFor(kManyComponents, 10, 50, kManyWindowMs); },
               [&] { oneRun = ours.RunFor(1, 10, 50, kManyWindowMs); });
        many.Add(manyRun.CpuNsPerStep(), oneRun.CpuNsPerStep());
        manyInside.Add(Median(manyRun.insideUs), Median(oneRun.insideUs));
        manyRate.Add(manyRun.steps * 1000.0 / kManyWindowMs, oneRun.steps * 1000.0 / kManyWindowMs);

        // The CPU of a slow loop against a bare timer with a label, while the idle children's
        // CPU is measured over the same time.
        const long long demoCpu = idleDemo.CpuNs();
        const long long windowCpu = idleWindow.CpuNs();
        const long long idleStart = NowNs();
        LoopRun slow, bareLabel, plainSlow;
        inTurn([&] { slow = ours.RunFor(1, 500, 50, 1100); },
               [&] { bareLabel = timerWithLabel.RunFor(500, 50, 1100); });
        plainSlow = plain.RunFor(500, 50, 1100);
        cpu500.Add(slow.cpuNs, bareLabel.cpuNs);
        cpu500Plain.Add(slow.cpuNs, plainSlow.cpuNs);
        const double idleSeconds = double(NowNs() - idleStart) / 1e9;
        idleCpu.Add(double(idleDemo.CpuNs() - demoCpu) / idleSeconds,
                    double(idleWindow.CpuNs() - windowCpu) / idleSeconds);

        std::printf("round %d done after %.1f s\n", round + 1, double(NowNs() - benchStart) / 1e9);
        std::fflush(stdout);
    }

    Header("painted step (CPU per step, Interval 1)", "ours", "plain Qt");
    RatioRow("step / the same step in plain Qt", step, "us", 1e-3, 1.0);
    PrintPaints("ours", oursPaints, paintedSteps);
    PrintPaints("plain Qt", plainPaints, plainPaintedSteps);
    std::printf("  both sides paint the button on press and on release and their counter "
                "label once; the CPU includes those paints;\n  each run has a fresh component, "
                "whose counter has measured none of its texts before; each side\n  runs twice a "
                "round, in the order A B B A\n");

    Header("timer lateness (handler return to next step)", "ours", "bare timer");
    for (size_t i = 0; i < std::size(kLatenessIntervals); ++i) {
        const std::string name = "median at Interval " + std::to_string(kLatenessIntervals[i]) +
                                 " (" + std::to_string(lateness[i].oursSamples.size()) + " steps)";
        RatioRow(name.c_str(), lateness[i].medians, "ms", 1.0, 0.5);
        const double p99 = Quantile(lateness[i].oursSamples, 0.99);
        std::printf("%-46s %9.3f ms %9.3f ms   %-24s <= 1 ms: %s\n", "  p99 over all rounds", p99,
                    Quantile(lateness[i].referenceSamples, 0.99), "", Verdict(p99 <= 1.0));
        std::printf("%-46s %9.3f ms %9.3f ms\n", "  earliest (below 0: a step came too soon)",
                    Quantile(lateness[i].oursSamples, 0.0),
                    Quantile(lateness[i].referenceSamples, 0.0));
    }

    Header("clicks per second, Interval 1, LoopLimit 1000", "ours", "bare timer");
    RatioRow("clicks / ticks of a bare timer", clicks, "/s", 1.0, 850.0 / Median(clicks.reference),
             true);
    std::printf("  goal: at least 850 clicks per second: %s (median %.0f)\n",
                Verdict(Median(clicks.ours) >= 850), Median(clicks.ours));

    Header("demo start to first painted frame", "demo", "minimal");
    RatioRow("start-up / a minimal Qt window with a label", startup, "ms", 1.0, 1.2);
    const Spread extra = SpreadOf(memory.Differences());
    std::printf("%-46s %9.1f Mi %9.1f Mi   %+5.1f / %+5.1f / %+5.1f MiB  <= +4 MiB: %s\n",
                "peak RSS, demo over the minimal window", Median(memory.ours),
                Median(memory.reference), extra.min, extra.median, extra.max,
                Verdict(extra.median <= 4.0));

    Header("step cost, Interval 10 (CPU per step)", "100 run", "1 runs");
    RatioRow("100 running components / 1", many, "us", 1e-3, 1.2);
    RatioRow("  time inside a step, median", manyInside, "us", 1.0, 1.2);
    std::printf("  steps per second: %.0f with 100 running (of %d asked), %.0f with one (of 100)\n",
                Median(manyRate.ours), kManyComponents * 100, Median(manyRate.reference));
    std::printf("  one component sleeps between its steps and starts each on cold caches; a\n"
                "  hundred keep them warm, and their steps' synchronous repaints also paint what\n"
                "  the other components left to paint\n");

    Header("CPU over 1.1 s of looping at Interval 500", "ours", "reference");
    RatioRow("loop / a bare timer with a label", cpu500, "ms", 1e-6, 1.2);
    RatioRow("loop / the plain-Qt step (for scale)", cpu500Plain, "ms", 1e-6, 1.2);
    std::printf("  each step of the loop presses and releases its button synchronously, and the\n"
                "  button repaints on both; the bare timer only sets a label's text, so the\n"
                "  plain-Qt step, which does what the loop does, is the fair scale\n");
    std::printf("%-46s %9.3f ms %9.3f ms   %-24s ~0: %s\n", "idle demo, CPU per second (minimal)",
                Median(idleCpu.ours) * 1e-6, Median(idleCpu.reference) * 1e-6,
                idleStarted ? "" : "(children did not start)",
                Verdict(idleStarted && Median(idleCpu.ours) * 1e-6 < 1.0));

    std::printf("\nload average at the end %s; whole run %.1f s\n", LoadAverage().c_str(),
                double(NowNs() - benchStart) / 1e9);
    return 0;
}
