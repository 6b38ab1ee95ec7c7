// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Measures the component and the demo against references that do the same work, written as a Qt
// expert writes them, in one run: every figure is a row of a table, a ratio to its reference from
// the same run (or a difference, or a value of its own), over rounds in which both sides take
// turns, given as min / median / max beside its goal. Run: build/bench/cyclomat-bench (on Qt's
// offscreen platform unless a display or QT_QPA_PLATFORM is set), or `xvfb-run -a
// build/bench/cyclomat-bench` for xcb; `--only NAME[,NAME]` runs the rows named, `--json PATH`
// writes every row measured with the platform it ran on, `--list` names the rows.
//
// The rows of many loops come from a second process, the bench started again with
// kManyArgument: ten thousand components and as many plain-Qt loops leave a heap of their size,
// which a program of a few components does not have, and every click of the others would pay
// for it, since the click meter's reading of the heap walks its free chunks.

#include "children.h"
#include "core/meter/clickmeter_p.h"
#include "core/meter/objectcounter_p.h"
#include "loops.h"
#include "platform/painting/buttonfaces_p.h"
#include "stats.h"
#include "table.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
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
constexpr int kRecordingSteps = 2000;
constexpr rlim_t kDescriptorLimit = 1024;
constexpr int kStartsPerRound = 3;
constexpr char kManyArgument[] = "many-loops";

// Ticks per round at each interval of the timer's rows: two seconds, at least four. A tick's CPU
// is mostly the system's waking of the thread, which varies from one tick to the next: the
// median of a round wants a few dozen of them.
int TimerTicks(int interval)
{
    return std::max(4, 2000 / interval);
}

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

// Nanoseconds per call of `call`, over many calls.
template <typename F> double NsPerCall(F&& call)
{
    constexpr int kCalls = 20000;
    const long long start = NowNs();
    for (int i = 0; i < kCalls; ++i)
        call();
    return double(NowNs() - start) / kCalls;
}

// The rows of a run, by name, and which of them it was asked for.
class Table {
public:
    explicit Table(std::set<std::string> only) : only_(std::move(only)) {}

    bool Wanted(const std::string& name) const { return only_.empty() || only_.count(name) > 0; }
    bool AnyWanted(const std::vector<std::string>& names) const
    {
        return std::any_of(names.begin(), names.end(), [this](const auto& n) { return Wanted(n); });
    }
    // The row `name`, made as `blueprint` says the first time.
    Row& operator()(const Row& blueprint)
    {
        auto [place, made] = rows_.try_emplace(blueprint.name, blueprint);
        if (made)
            order_.push_back(blueprint.name);
        return place->second;
    }
    void Merge(const Row& row) { (*this)(row) = row; }
    std::vector<const Row*> Measured() const
    {
        std::vector<const Row*> measured;
        for (const std::string& name : order_)
            if (Wanted(name) && rows_.at(name).Measured())
                measured.push_back(&rows_.at(name));
        return measured;
    }

private:
    std::set<std::string> only_;
    std::map<std::string, Row> rows_;
    std::vector<std::string> order_;
};

// What the bench measures in its own process, made once for all rounds.
struct Subjects {
    std::unique_ptr<Loops> ours = MakeComponents(1, QPoint(0, 0));
    std::unique_ptr<Loops> expert = MakeExpertLoops(1, QPoint(320, 0));
    TimerWithLabel timerWithLabel;
    ChildScreen screen;
    std::string platform = QGuiApplication::platformName().toStdString();
};

// A group of rows that are measured together, one round at a time.
struct Case {
    std::vector<std::string> rows;
    std::function<void(Subjects&, Table&, int round)> round;
};

bool UnderX11(const Subjects& subjects)
{
    return subjects.platform == "xcb";
}

Row RatioRow(const std::string& name, const std::string& title, Goal goal, const char* unit,
             double scale)
{
    Row row;
    row.name = name;
    row.title = title;
    row.measure = Measure::Ratio;
    row.goal = goal;
    row.unit = unit;
    row.scale = scale;
    return row;
}

Row ValueRow(const std::string& name, const std::string& title, Goal goal, const char* unit)
{
    Row row = RatioRow(name, title, goal, unit, 1);
    row.measure = Measure::Value;
    return row;
}

// Start-up to the first painted frame, and the peak memory on the way: the median of a few
// starts of each, taking turns, since a start is short beside the machine's moods.
void StartUp(Subjects& s, Table& table, int round)
{
    std::vector<double> demoMs, windowMs, demoMiB, windowMiB;
    const auto startUp = [&](const char* program, std::vector<double>& ms,
                             std::vector<double>& mib) {
        Child child(s.screen, {program});
        ms.push_back(child.WaitForFirstFrame(15000));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        mib.push_back(child.PeakMiB());
    };
    for (int start = 0; start < kStartsPerRound; ++start)
        InTurn(
            round, [&] { startUp(BENCH_DEMO_PATH, demoMs, demoMiB); },
            [&] { startUp(BENCH_WINDOW_PATH, windowMs, windowMiB); });
    table(RatioRow("startup", "demo's first frame / a minimal window with a label",
                   {Goal::AtMost, 1.1}, "ms", 1))
        .Add(Median(demoMs), Median(windowMs));
    Row rss = RatioRow("startup-rss", "peak RSS, demo over the minimal window (MiB)",
                       {Goal::AtMost, 3.0}, "MiB", 1);
    rss.measure = Measure::Difference;
    table(rss).Add(Median(demoMiB), Median(windowMiB));
}

// The painted step at Interval 1, with kept faces and without, against the expert's: each runs
// twice, the second time in the mirrored order, so that the machine's speed drifting during the
// round weighs on all alike. And the clicks per second of the same loop.
void PaintedStep(Subjects& s, Table& table, int round)
{
    const bool withoutFacesWanted = table.Wanted("painted-step-no-faces");
    LoopRun withFaces, withoutFaces, expertRun;
    const auto runWithFaces = [&] {
        withFaces = Together(withFaces, s.ours->RunToLimit(1, kLimit));
    };
    const auto runWithoutFaces = [&] {
        if (!withoutFacesWanted)
            return;
        Cyclomat::ButtonFaces::SetKeeping(false);
        withoutFaces = Together(withoutFaces, s.ours->RunToLimit(1, kLimit));
        Cyclomat::ButtonFaces::SetKeeping(true);
    };
    const auto runExpert = [&] {
        expertRun = Together(expertRun, s.expert->RunToLimit(1, kLimit));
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
    const double goal = UnderX11(s) ? 0.5 : 0.7;
    table(RatioRow("painted-step", "painted step / the expert's plain-Qt step",
                   {Goal::AtMost, goal}, "us", 1e-3))
        .Add(withFaces.CpuNsPerStep(), expertRun.CpuNsPerStep());
    if (withoutFacesWanted)
        table(RatioRow("painted-step-no-faces", "  the same without kept button faces",
                       {Goal::AtMost, 1.0}, "us", 1e-3))
            .Add(withoutFaces.CpuNsPerStep(), expertRun.CpuNsPerStep());
    if (table.AnyWanted({"clicks-per-second", "clicks-per-second-expert"})) {
        const LoopRun bare = RunRearmedBareTimer(1, kLimit);
        table(RatioRow("clicks-per-second", "clicks/s at Interval 1 / a bare re-armed timer's",
                       {Goal::AtLeast, 0.95}, "/s", 1))
            .Add(withFaces.StepsPerSecond(), bare.StepsPerSecond());
        table(RatioRow("clicks-per-second-expert", "  clicks/s / the expert's loop's", {}, "/s", 1))
            .Add(withFaces.StepsPerSecond(), expertRun.StepsPerSecond());
    }
}

// The timer alone against a bare QTimer of the kind a program asks precise ticks from: its CPU
// per tick, and how late each tick comes after its deadline.
void TimerAlone(Subjects&, Table& table, int round)
{
    for (const int interval : kTimerIntervals) {
        const std::string at = std::to_string(interval);
        if (!table.AnyWanted({"timer-cpu-" + at, "timer-lateness-" + at, "timer-p99-" + at}))
            continue;
        LoopRun ours, bare;
        InTurn(
            round, [&] { ours = RunTimer(TimerKind::Component, interval, TimerTicks(interval)); },
            [&] { bare = RunTimer(TimerKind::Bare, interval, TimerTicks(interval)); });
        table(RatioRow("timer-cpu-" + at, "timer CPU per tick / a bare timer's, Interval " + at,
                       {Goal::AtMost, 1.1}, "us", 1e-3))
            .Add(ours.CpuNsPerStep(), bare.CpuNsPerStep());
        table(RatioRow("timer-lateness-" + at, "  lateness, median / a bare timer's",
                       {Goal::AtMost, 0.2}, "ms", 1))
            .Add(Median(ours.latenessMs), Median(bare.latenessMs));
        table(ValueRow("timer-p99-" + at, "  lateness, 99th percentile of a round",
                       {Goal::AtMost, 1.0}, "ms"))
            .Add(Quantile(ours.latenessMs, 0.99));
    }
}

// The process's CPU over a slow loop against a bare timer that updates a label.
void SlowLoop(Subjects& s, Table& table, int round)
{
    LoopRun slow, bareLabel;
    InTurn(
        round, [&] { slow = s.ours->RunFor(1, 500, 100, 2100); },
        [&] { bareLabel = s.timerWithLabel.RunFor(500, 100, 2100); });
    table(RatioRow("slow-loop", "CPU over 2.1 s at Interval 500 / a bare timer with a label",
                   {Goal::AtMost, 1.0}, "ms", 1e-6))
        .Add(slow.cpuNs, bareLabel.cpuNs);
    if (table.Wanted("slow-loop-expert")) {
        const LoopRun expertSlow = s.expert->RunFor(1, 500, 100, 2100);
        table(RatioRow("slow-loop-expert", "  the same / the expert's loop", {}, "ms", 1e-6))
            .Add(slow.cpuNs, expertSlow.cpuNs);
    }
}

// What recording costs a painted step: the steps of one loop at Interval 1 that record against
// those that do not, mixed in an order drawn by lot, so that neither the machine's drift nor a
// rhythm of the window system's weighs on one kind more than on the other. The object hooks stay
// in for both kinds, as they do while a loop records. And what each reading costs on its own.
void Recording(Subjects&, Table& table, int round)
{
    Cyclomat::TForm form(nullptr);
    form.SetCaption(QStringLiteral("Recording"));
    form.SetBounds(0, 600, 300, 160);
    auto* component = new Cyclomat::TCyclomat(&form);
    component->SetParent(&form);
    component->SetCaption(QStringLiteral("Cyclomat"));
    component->SetBounds(20, 60, 90, 51);
    component->SetInterval(1);
    component->SetLoopLimit(kRecordingSteps);
    form.Show();
    QCoreApplication::processEvents();
    Cyclomat::ObjectCounter& objects = Cyclomat::ObjectCounter::Process();
    objects.Acquire();
    std::vector<double> recording, notRecording;
    QEventLoop loop;
    long long started = -1;
    bool recorded = false;
    std::minstd_rand lot(2026 + round);
    component->SetOnIterEvent([&](Cyclomat::TObject*, Cyclomat::TIterState state) {
        if (state == Cyclomat::isLoopStop)
            loop.quit();
        if (state != Cyclomat::isBeforeClick)
            return;
        const long long now = ProcessCpuNs();
        if (started >= 0)
            (recorded ? recording : notRecording).push_back(double(now - started));
        recorded = lot() % 2 == 0;
        component->Meter().SetRecording(recorded);
        started = ProcessCpuNs();
    });
    QTimer::singleShot(0, &loop, [&] { component->StartLoop(); });
    loop.exec();
    table(RatioRow("recording", "a step that records / one that does not", {Goal::AtMost, 1.03},
                   "us", 1e-3))
        .Add(Median(recording), Median(notRecording));

    // One record's readings on their own, on this process's heap as the loop left it.
    using Cyclomat::ClickMeter;
    table(ValueRow("reading-clock", "  a reading of the monotonic clock", {}, "ns"))
        .Add(NsPerCall([] { (void)ClickMeter::NowNs(); }));
    table(ValueRow("reading-thread-cpu", "  a reading of the thread's CPU clock", {}, "ns"))
        .Add(NsPerCall([] { (void)ClickMeter::ThreadCpuNs(); }));
    table(ValueRow("reading-heap", "  a reading of the heap in use", {}, "ns")).Add(NsPerCall([] {
        (void)ClickMeter::HeapInUse();
    }));
    table(ValueRow("reading-objects", "  a reading of the live objects", {}, "ns"))
        .Add(NsPerCall([&] { (void)objects.Live(); }));
    objects.Release();
    // What a record reads: the clock at the press, at the end and after the heap, the thread's
    // CPU clock, the heap and the objects.
    const auto last = [&](const char* name) {
        return table(ValueRow(name, "", {}, "")).ours.back();
    };
    const double readingsNs = 3 * last("reading-clock") + last("reading-thread-cpu") +
                              last("reading-heap") + last("reading-objects");
    table(RatioRow("recording-readings", "  one record's readings / a step that does not record",
                   {}, "us", 1e-3))
        .Add(readingsNs, Median(notRecording));
}

// N components against as many plain-Qt loops, and the fairness of a thousand of them: the
// process that the bench starts with kManyArgument measures these.
void ManyLoops(Table& table)
{
    const std::unique_ptr<Loops> ours = MakeComponents(kManyCounts.back(), QPoint(0, 0));
    const std::unique_ptr<Loops> expert = MakeExpertLoops(kManyCounts.back(), QPoint(320, 0));
    for (int round = 0; round < kRounds; ++round) {
        for (const int count : kManyCounts) {
            const std::string name = "many-" + std::to_string(count);
            const bool descriptors =
                count == kManyCounts.back() && table.Wanted("many-descriptors");
            if (!table.Wanted(name) && !descriptors)
                continue;
            const int settleMs = 100 + count / 20;
            LoopRun oursMany, expertMany;
            InTurn(
                round,
                [&] { oursMany = ours->RunFor(count, kManyInterval, settleMs, kManyWindowMs); },
                [&] {
                    expertMany = expert->RunFor(count, kManyInterval, settleMs, kManyWindowMs);
                });
            table(RatioRow(name,
                           "N = " + std::to_string(count) + ", CPU per step / as many expert loops",
                           {Goal::AtMost, 1.0}, "us", 1e-3))
                .Add(oursMany.CpuNsPerStep(), expertMany.CpuNsPerStep());
            if (descriptors) {
                // Every one of them clicked while the window was measured.
                const bool allRan = std::all_of(oursMany.clicks.begin(), oursMany.clicks.end(),
                                                [](int clicked) { return clicked > 0; });
                table(ValueRow("many-descriptors",
                               "  with 10,000 running, timerfd descriptors (NaN: some never "
                               "clicked)",
                               {Goal::AtMost, 20}, "fd"))
                    .Add(allRan ? oursMany.timerDescriptors : NAN);
            }
        }
        if (table.Wanted("fairness")) {
            // How evenly a thousand loops asked for more clicks than the processor gives share it.
            LoopRun oursFair;
            oursFair = ours->RunFor(kFairCount, 1, 200, kFairWindowMs);
            table(ValueRow("fairness", "1,000 at Interval 1: fewest clicks / median clicks",
                           {Goal::AtLeast, 0.9}, ""))
                .Add(Fairness(oursFair.clicks));
        }
    }
}

const std::vector<std::string> kManyRows = {
    "many-1", "many-10", "many-100", "many-1000", "many-10000", "many-descriptors", "fairness"};

// The cases of this process, in the order they run in each round.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {{"startup", "startup-rss"}, StartUp},
        {{"painted-step", "painted-step-no-faces", "clicks-per-second", "clicks-per-second-expert"},
         PaintedStep},
        {[] {
             std::vector<std::string> rows;
             for (const int interval : kTimerIntervals)
                 for (const char* row : {"timer-cpu-", "timer-lateness-", "timer-p99-"})
                     rows.push_back(row + std::to_string(interval));
             return rows;
         }(),
         TimerAlone},
        {{"slow-loop", "slow-loop-expert"}, SlowLoop},
        {{"recording", "reading-clock", "reading-thread-cpu", "reading-heap", "reading-objects",
          "recording-readings"},
         Recording},
    };
    return cases;
}

// Runs this program again with kManyArgument for the rows of many loops that `table` wants, its
// output going to this one's, and merges the rows that it writes.
bool RunManyApart(Table& table, const std::string& only)
{
    const QTemporaryDir dir;
    const QString json = dir.filePath(QStringLiteral("many.json"));
    QProcess many;
    many.setProgram(QCoreApplication::applicationFilePath());
    many.setArguments({QStringLiteral("--") + QLatin1String(kManyArgument),
                       QStringLiteral("--only"), QString::fromStdString(only),
                       QStringLiteral("--json"), json});
    many.setProcessChannelMode(QProcess::ForwardedChannels);
    many.start();
    if (!many.waitForFinished(-1) || many.exitStatus() != QProcess::NormalExit ||
        many.exitCode() != 0)
        return false;
    QFile file(json);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QJsonValue& row :
         QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("rows")).toArray())
        table.Merge(Row::FromJson(row.toObject()));
    return true;
}

bool WriteJson(const QString& path, const Table& table, const QJsonObject& run)
{
    QJsonArray rows;
    for (const Row* row : table.Measured())
        rows.append(row->Json());
    QJsonObject document = run;
    document.insert(QLatin1String("rows"), rows);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(QJsonDocument(document).toJson()) > 0;
}

std::vector<std::string> AllRows()
{
    std::vector<std::string> rows;
    for (const Case& c : Cases())
        rows.insert(rows.end(), c.rows.begin(), c.rows.end());
    rows.insert(rows.end(), kManyRows.begin(), kManyRows.end());
    return rows;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The whole bench, its children included, runs as under `ulimit -n 1024`.
    const rlim_t descriptorsBefore = LowerDescriptorLimit(kDescriptorLimit);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The component against plain-Qt references."));
    parser.addHelpOption();
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Runs the rows named, separated by commas."),
                                  QStringLiteral("NAME[,NAME]"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Writes every row measured to PATH as JSON."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Names the rows."));
    QCommandLineOption many(QLatin1String(kManyArgument),
                            QStringLiteral("Measures the rows of many loops alone."));
    many.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({only, json, list, many});
    parser.process(app);
    if (parser.isSet(list)) {
        for (const std::string& row : AllRows())
            std::printf("%s\n", row.c_str());
        return 0;
    }
    std::set<std::string> selected;
    for (const QString& name : parser.value(only).split(QLatin1Char(','), Qt::SkipEmptyParts))
        selected.insert(name.trimmed().toStdString());
    const std::vector<std::string> known = AllRows();
    for (const std::string& name : selected)
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::fprintf(stderr, "cyclomat-bench: no row named '%s' (--list names them)\n",
                         name.c_str());
            return 2;
        }
    Table table(selected);
    const QJsonObject run{{QLatin1String("platform"), QGuiApplication::platformName()},
                          {QLatin1String("qt"), QLatin1String(qVersion())},
                          {QLatin1String("build"), QLatin1String(BENCH_BUILD_TYPE)},
                          {QLatin1String("cpus"), int(std::thread::hardware_concurrency())},
                          {QLatin1String("rounds"), kRounds},
                          {QLatin1String("loadBefore"), QString::fromStdString(LoadAverage())}};

    if (parser.isSet(many)) {
        ManyLoops(table);
        return parser.isSet(json) && !WriteJson(parser.value(json), table, run) ? 1 : 0;
    }

    const long long benchStart = NowNs();
    std::vector<const Case*> cases;
    for (const Case& c : Cases())
        if (table.AnyWanted(c.rows))
            cases.push_back(&c);
    std::printf("cyclomat-bench: Qt %s, %s build, %u CPUs, load average %s\n", qVersion(),
                BENCH_BUILD_TYPE, std::thread::hardware_concurrency(), LoadAverage().c_str());
    Subjects subjects;
    std::printf(
        "in this process: platform \"%s\", event dispatcher %s; windows shown and "
        "exposed: %s; open files limited to %lu (from %lu)\n",
        subjects.platform.c_str(), QAbstractEventDispatcher::instance()->metaObject()->className(),
        subjects.ours->Exposed() && subjects.expert->Exposed() && subjects.timerWithLabel.Exposed()
            ? "yes"
            : "NO",
        static_cast<unsigned long>(kDescriptorLimit),
        static_cast<unsigned long>(descriptorsBefore));
    std::printf("child programs: %s; both fill the screen; first frame reported by a probe "
                "loaded into each\n",
                subjects.screen.Description().c_str());
    std::printf("%d rounds; in each, ours and the reference take turns, the first of them "
                "alternating\n",
                kRounds);
    std::fflush(stdout);
    for (int round = 0; round < kRounds && !cases.empty(); ++round) {
        for (const Case* c : cases)
            c->round(subjects, table, round);
        std::printf("round %d done after %.1f s\n", round + 1, double(NowNs() - benchStart) / 1e9);
        std::fflush(stdout);
    }

    bool manyRan = true;
    std::string manyOnly;
    for (const std::string& row : kManyRows)
        if (table.Wanted(row))
            manyOnly += (manyOnly.empty() ? "" : ",") + row;
    if (!manyOnly.empty())
        manyRan = RunManyApart(table, manyOnly);

    std::printf("\n%-24s %-50s %-32s %s\n", "row", "figure", "min / median / max", "goal");
    for (const Row* row : table.Measured())
        row->Print();
    std::printf("\nload average at the end %s; whole run %.1f s\n", LoadAverage().c_str(),
                double(NowNs() - benchStart) / 1e9);
    if (!manyRan)
        std::printf("the process of many loops FAILED\n");
    QJsonObject finished = run;
    finished.insert(QLatin1String("loadAfter"), QString::fromStdString(LoadAverage()));
    if (parser.isSet(json) && !WriteJson(parser.value(json), table, finished)) {
        std::fprintf(stderr, "cyclomat-bench: cannot write %s\n", qPrintable(parser.value(json)));
        return 1;
    }
    return manyRan ? 0 : 1;
}
