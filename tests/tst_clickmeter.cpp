// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What each click of a loop cost: the slopes and the verdict that sum a loop's records up, the
// records that a loop leaves, Qt's object hooks as the count borrows them, the report that
// CYCLOMAT_REPORT asks for, the widget's share of it all, the statistics window as the keyboard,
// a screen reader and the palette meet it, and the menu that a right-click on the button opens.

#include "core/meter/clickexport_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/meter/clickreport_p.h"
#include "core/meter/clicksummary_p.h"
#include "core/meter/objectcounter_p.h"
#include "demo/mainform.h"
#include "platform/base/exception_p.h"
#include "platform/controls/image_p.h"
#include "platform/controls/menu_p.h"
#include "statistics/clickplot_p.h"
#include "statistics/clickstatisticswindow_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

using namespace Cyclomat;

// Qt's table of object hooks, which QtCore exports.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

namespace {

// The points of a series: click numbers from 1, and the value that `value` gives each.
struct Series {
    std::vector<double> at;
    std::vector<double> values;
};

} // namespace

Q_DECLARE_METATYPE(Series)

namespace {

Series MakeSeries(int clicks, const std::function<double(int)>& value)
{
    Series series;
    for (int click = 1; click <= clicks; ++click) {
        series.at.push_back(click);
        series.values.push_back(value(click));
    }
    return series;
}

// Noise that looks random but is the same in every run: -1 to 1.
double Noise(int click)
{
    return std::sin(click * 12.9898) * 0.5 + std::sin(click * 78.233) * 0.5;
}

// A hook that another tool might have installed before the component counts objects.
int toolAdds = 0;
int toolRemoves = 0;
void ToolAdded(QObject*)
{
    ++toolAdds;
}
void ToolRemoved(QObject*)
{
    ++toolRemoves;
}

// A tool's hooks installed over those found in `table`, calling them on, as such tools do.
quintptr* chainedTable = nullptr;
quintptr chainedAdd = 0;
quintptr chainedRemove = 0;
void ChainedAdded(QObject* object)
{
    ++toolAdds;
    reinterpret_cast<void (*)(QObject*)>(chainedAdd)(object);
}
void ChainedRemoved(QObject* object)
{
    ++toolRemoves;
    reinterpret_cast<void (*)(QObject*)>(chainedRemove)(object);
}

// Calls the object hooks that `table` holds, as a QObject's constructor and destructor do.
void ObjectMade(const quintptr* table)
{
    reinterpret_cast<void (*)(QObject*)>(table[3])(nullptr);
}
void ObjectGone(const quintptr* table)
{
    reinterpret_cast<void (*)(QObject*)>(table[4])(nullptr);
}

// A running loop of the fixture's component, `clicks` long, driven by its timer.
void RunLoop(CyclomatFixture& f, int clicks)
{
    f.cyclomat->SetLoopLimit(clicks);
    f.cyclomat->StartLoop();
    while (f.timer->DeliverTick()) {
    }
}

ClickRecord Record(qint64 index, qint64 durationNs, qint64 heapBytes, qint64 objects, bool failed)
{
    return {index, durationNs, durationNs / 2, heapBytes, objects, failed};
}

QJsonObject ReportComponent(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    if (report.value(QLatin1String("version")).toInt() != 1)
        return {};
    QJsonObject found;
    for (const QJsonValue& component : report.value(QLatin1String("components")).toArray())
        if (component.toObject().value(QLatin1String("name")).toString() == name)
            found = component.toObject();
    return found;
}

// The click statistics window titled `title`, or any one.
ClickStatisticsWindow* StatisticsWindow(const QString& title = QString())
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ClickStatisticsWindow*>(widget))
            if (title.isEmpty() || window->windowTitle() == title)
                return window;
    return nullptr;
}

} // namespace

class TestClickMeter : public QObject {
    Q_OBJECT
public:
    explicit TestClickMeter(QString reportPath) : reportPath_(std::move(reportPath)) {}

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY2(qtHookData[3] == 0 && qtHookData[4] == 0, "Qt's object hooks were not put back");
    }

    void growthResistsWhatIsGivenBack_data();
    void growthResistsWhatIsGivenBack();
    void durationTrendFollowsSteps_data();
    void durationTrendFollowsSteps();
    void verdictInWords_data();
    void verdictInWords();
    void summaryOfRecords();
    void warmUpIsLeftOut();
    void ringKeepsTheLastHundredThousand();

    void loopClicksAreRecordedOthersAreNot();
    void recordSpansThePressAndNotWhatCameBefore();
    void failingHandlerIsRecorded();
    void clickThatStopsTheLoopIsInItsSummary();
    void startBeginsAfreshResumeGoesOn();
    void leakingHandlerShowsInTheRecords();
    void recordingOffRecordsNothingAndCountsNoObjects();

    void hooksFoundAreCalledOnAndPutBack();
    void lastLoopToStopPutsTheHooksBack();
    void toolThatHookedInAfterKeepsItsHooks();
    void objectsAreNotCountedWithoutHooks_data();
    void objectsAreNotCountedWithoutHooks();

    void reportIsWrittenWholeAsALoopStops();
    void reportKeepsComponentsThatHaveGone();
    void unwritableReportWarnsOnceAndGoesOn();
    void reportPathIsTakenAsItIs();
    void filesSayWhatWasNotMeasured();

    void widgetGivesRecordsSummaryAndSignal();
    void widgetRecordingSwitch();
    void windowIsOneAndFollowsTheLoop();
    void windowIsReachableByKeyboardAndScreenReader();
    void windowFollowsThePalette();
    void windowSavesCsvAndJson();

    void demoShowsWhatTheClicksCostAfterEachExample();

    void rightClickOnTheButtonOpensTheMenu();
    void programsMenuTakesThePlaceOfTheComponents_data();
    void programsMenuTakesThePlaceOfTheComponents();

    // Last: after it, the heap of the test's thread is read rarely for a while, as after any
    // heap that was dear to read.
    void heapIsReadWithinItsShareOfTheLoop();

private:
    QString reportPath_;
    ModalScript modals;
};

// --- The statistics ---------------------------------------------------------------------------

void TestClickMeter::growthResistsWhatIsGivenBack_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    QTest::newRow("one object left behind per click is 1 per click")
        << MakeSeries(500, [](int click) { return 80.0 + click; }) << 1.0 << 0.0;
    QTest::newRow("4 KiB per click under the allocator's noise is 4 KiB per click")
        << MakeSeries(2000, [](int click) { return 4096.0 * click + 3000 * Noise(click); })
        << 4096.0 << 4096 * 0.02;
    QTest::newRow("a cache that fills and is trimmed every 300 clicks does not grow")
        << MakeSeries(2000, [](int click) { return 1e6 + 100.0 * (click % 300); }) << 0.0 << 1.0;
    QTest::newRow("one click that keeps a megabyte for good is no growth per click")
        << MakeSeries(2000, [](int click) { return 1e6 + (click > 1000 ? 1048576.0 : 0.0); }) << 0.0
        << 0.0;
    QTest::newRow("one click that takes a megabyte for a moment is no growth")
        << MakeSeries(2000, [](int click) { return 1e6 + (click == 700 ? 1048576.0 : 0.0); }) << 0.0
        << 0.0;
    QTest::newRow("a leak of 100 bytes under a sawtooth of caches still shows")
        << MakeSeries(2000, [](int click) { return 100.0 * click + 5000.0 * (click % 250 < 5); })
        << 100.0 << 1.0;
}

void TestClickMeter::growthResistsWhatIsGivenBack()
{
    QFETCH(Series, series);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double growth = GrowthPerClick(series.at, series.values);
    QVERIFY2(std::abs(growth - expected) <= tolerance, qPrintable(QString::number(growth)));
}

void TestClickMeter::durationTrendFollowsSteps_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("nsPerClick");
    QTest::addColumn<double>("tolerance");

    // 50 µs and 1 ms more every 500 clicks: 2 µs per click.
    QTest::newRow("a sleep 1 ms longer every 500 clicks is 2 µs per click")
        << MakeSeries(1900, [](int click) { return 50e3 + 1e6 * ((click + 100) / 500); }) << 2000.0
        << 300.0;
    QTest::newRow("a steady rise of 3 ns per click is 3 ns per click")
        << MakeSeries(20000, [](int click) { return 100e3 + 3.0 * click + 2e3 * Noise(click); })
        << 3.0 << 0.3;
    QTest::newRow("a few clicks a hundred times slower make no trend")
        << MakeSeries(2000, [](int click) { return click % 97 == 0 ? 5e6 : 50e3; }) << 0.0 << 0.0;
    QTest::newRow("too few clicks for a trend")
        << MakeSeries(9, [](int) { return 50e3; }) << double(NAN) << 0.0;
}

void TestClickMeter::durationTrendFollowsSteps()
{
    QFETCH(Series, series);
    QFETCH(double, nsPerClick);
    QFETCH(double, tolerance);
    const double trend = BlockMedianTrend(series.at, series.values);
    if (std::isnan(nsPerClick))
        QVERIFY(std::isnan(trend));
    else
        QVERIFY2(std::abs(trend - nsPerClick) <= tolerance, qPrintable(QString::number(trend)));
}

void TestClickMeter::verdictInWords_data()
{
    QTest::addColumn<double>("objects");
    QTest::addColumn<double>("heap");
    QTest::addColumn<double>("trend");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("nothing grows: flat") << 0.0 << 3.0 << 0.01 << 0 << 2000 << "flat";
    QTest::newRow("an object and 1.2 KiB per click")
        << 1.0 << 1228.8 << 0.0 << 0 << 2000 << "grows about 1 object and 1.2 KiB per click";
    QTest::newRow("4 KiB per click alone")
        << 0.0 << 4112.0 << 0.0 << 0 << 2000 << "grows about 4 KiB per click";
    QTest::newRow("two and a half objects and a few bytes")
        << 2.5 << 180.0 << 0.0 << 0 << 2000 << "grows about 2.5 objects and 180 bytes per click";
    QTest::newRow("an object every twenty clicks")
        << 0.05 << 0.0 << 0.0 << 0 << 2000 << "grows about 0.1 objects per click";
    QTest::newRow("objects that were not counted say nothing")
        << double(NAN) << 0.0 << 0.0 << 0 << 2000 << "flat";
    QTest::newRow("a heap that shrinks is flat") << 0.0 << -500.0 << 0.0 << 0 << 2000 << "flat";
    QTest::newRow("3% slower per 1,000 over 20,000 clicks")
        << 0.0 << 0.0 << 0.03 << 0 << 20000 << "clicks slow down by 3% per 1,000";
    QTest::newRow("20% per 1,000 over 2,000 clicks is within a short loop's moods")
        << 0.0 << 0.0 << 0.2 << 0 << 2000 << "flat";
    QTest::newRow("failures are counted")
        << 0.0 << 0.0 << 0.0 << 2 << 2000 << "2 of 2,000 clicks failed";
    QTest::newRow("growth, slowdown and failures together")
        << 1.0 << 0.0 << 0.5 << 1 << 2000
        << "grows about 1 object per click; clicks slow down by 50% per 1,000; 1 of 2,000 "
           "clicks failed";
    QTest::newRow("fewer than 20 clicks after the warm-up")
        << 1.0 << 4096.0 << 0.0 << 0 << 19 << "too few clicks to judge";
    QTest::newRow("no clicks") << double(NAN) << double(NAN) << double(NAN) << 0 << 0
                               << "no clicks recorded";
}

void TestClickMeter::verdictInWords()
{
    QFETCH(double, objects);
    QFETCH(double, heap);
    QFETCH(double, trend);
    QFETCH(int, failures);
    QFETCH(int, clicks);
    QFETCH(QString, verdict);
    LoopSummary summary;
    summary.clicks = clicks;
    summary.failures = failures;
    summary.durationNsMedian = 100000;
    summary.objectsPerClick = objects;
    summary.heapBytesPerClick = heap;
    summary.durationTrendPerThousand = trend;
    QCOMPARE(Verdict(summary, clicks), verdict);
}

void TestClickMeter::summaryOfRecords()
{
    // Durations of 1 to 100 µs, click 50 failed, a heap and objects that leak steadily.
    QList<ClickRecord> records;
    for (int click = 1; click <= 100; ++click)
        records << Record(click, (101 - click) * 1000, 1000000 + 64 * click, 200 + 2 * click,
                          click == 50);
    const LoopSummary summary = Summarize(records, 100, 1);

    QCOMPARE(summary.clicks, 100);
    QCOMPARE(summary.failures, 1);
    // Ranks of durations that occurred: the 50th and the 99th of 100.
    QCOMPARE(summary.durationNsMedian, 50000);
    QCOMPARE(summary.durationNsP99, 99000);
    QCOMPARE(summary.heapBytesPerClick, 64.0);
    QCOMPARE(summary.objectsPerClick, 2.0);
    QVERIFY(summary.durationTrendPerThousand < 0);
    QCOMPARE(summary.verdict,
             "grows about 2 objects and 64 bytes per click; 1 of 100 clicks failed");

    const ClickSummary none;
    QCOMPARE(none.clicks(), 0);
    QVERIFY(std::isnan(none.heapBytesPerClick()));
    QCOMPARE(none.verdict(), "no clicks recorded");
}

void TestClickMeter::warmUpIsLeftOut()
{
    // The first 10% of the clicks fill caches: 100 of 1,000, then nothing grows.
    QList<ClickRecord> records;
    for (int click = 1; click <= 1000; ++click)
        records << Record(click, 40000, 1000000 + 10000 * std::min(click, 100),
                          100 + std::min(click, 100), false);
    QCOMPARE(Summarize(records, 1000, 0).verdict, "flat");

    QCOMPARE(WarmUpClicks(2000, 2000), 100);
    QCOMPARE(WarmUpClicks(500, 500), 50);
    QCOMPARE(WarmUpClicks(7, 7), 0);
    // The ring no longer holds the loop's first clicks, nor their warm-up.
    QCOMPARE(WarmUpClicks(ClickRing::Capacity, 250000), 0);
}

void TestClickMeter::ringKeepsTheLastHundredThousand()
{
    ClickRing ring;
    for (qint64 click = 1; click <= ClickRing::Capacity + 5; ++click)
        ring.Push(Record(click, click, 0, -1, click % 2));
    QCOMPARE(ring.Size(), ClickRing::Capacity);
    const QList<ClickRecord> records = ring.Records();
    QCOMPARE(records.size(), ClickRing::Capacity);
    QCOMPARE(records.first().index, 6);
    QCOMPARE(records.first().durationNs, 6);
    QVERIFY(!records.first().failed);
    QCOMPARE(records.last().index, ClickRing::Capacity + 5);
    QVERIFY(records.last().failed);
    QCOMPARE(records.last().objects, -1);

    ring.Clear();
    QCOMPARE(ring.Records().size(), 0);
}

// --- The records of a loop --------------------------------------------------------------------

void TestClickMeter::loopClicksAreRecordedOthersAreNot()
{
    CyclomatFixture f;
    CyclomatFixture::ClickWidget(f.button);
    QVERIFY(f.cyclomat->Meter().Records().isEmpty());

    RunLoop(f, 3);
    // A click while idle is no click of the loop.
    CyclomatFixture::ClickWidget(f.button);

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 3);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ClickRecord& record = records.at(i);
        QCOMPARE(record.index, i + 1);
        QVERIFY(record.durationNs > 0);
        QVERIFY(record.cpuNs >= 0);
        QVERIFY(record.heapBytes > 0);
        QVERIFY(record.objects > 0);
        QVERIFY(!record.failed);
    }
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, 3);
    QCOMPARE(f.cyclomat->Meter().Summary().verdict, "too few clicks to judge");
}

void TestClickMeter::recordSpansThePressAndNotWhatCameBefore()
{
    // Waits on the clock for `ns`, and says how long it waited.
    const auto wait = [](qint64 ns) {
        const qint64 start = ClickMeter::NowNs();
        while (ClickMeter::NowNs() - start < ns) {
        }
        return ClickMeter::NowNs() - start;
    };
    CyclomatFixture f;
    qint64 pressed = 0;
    f.cyclomat->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        pressed = wait(2000000);
    };
    f.onIterEvent = [&](TIterState state) {
        if (state == isBeforeClick)
            wait(50000000);
    };
    RunLoop(f, 1);

    const qint64 duration = f.cyclomat->Meter().Records().value(0).durationNs;
    QVERIFY2(duration >= pressed, qPrintable(QString::number(duration)));
    QVERIFY2(duration < 50000000, qPrintable(QString::number(duration)));
}

void TestClickMeter::failingHandlerIsRecorded()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(5);
    f.onClick = [&] {
        if (f.cyclomat->Count() == 2)
            throw Exception(QStringLiteral("Rabbit met the fox"));
    };
    modals.AnswerBox(idOk);

    f.cyclomat->StartLoop();
    QVERIFY(f.timer->DeliverTick());
    // The failure halts the loop; the user stops it.
    QVERIFY(!f.timer->DeliverTick());
    f.cyclomat->StopLoop();

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 2);
    QVERIFY(!records.at(0).failed);
    QVERIFY(records.at(1).failed);
    QVERIFY(records.at(1).durationNs > 0);
    QCOMPARE(f.cyclomat->Meter().Summary().failures, 1);
}

void TestClickMeter::clickThatStopsTheLoopIsInItsSummary()
{
    CyclomatFixture f;
    QList<LoopSummary> summaries;
    f.cyclomat->Meter().OnSeriesEnded = [&](const LoopSummary& summary) { summaries << summary; };
    f.onClick = [&] {
        new QObject(f.form.get());
        if (f.cyclomat->Count() == 3)
            f.cyclomat->StopLoop();
    };
    RunLoop(f, 10);

    QCOMPARE(summaries.size(), 1);
    QCOMPARE(summaries.first().clicks, 3);
    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 3);
    // The objects of the last click are counted too.
    QCOMPARE(records.at(2).objects - records.at(1).objects, 1);

    // A stop while idle ends no loop.
    f.cyclomat->StopLoop();
    QCOMPARE(summaries.size(), 1);
}

void TestClickMeter::startBeginsAfreshResumeGoesOn()
{
    CyclomatFixture f;
    RunLoop(f, 2);
    f.cyclomat->SetLoopLimit(4);
    f.cyclomat->ResumeLoop();
    while (f.timer->DeliverTick()) {
    }
    QList<qint64> indexes;
    for (const ClickRecord& record : f.cyclomat->Meter().Records())
        indexes << record.index;
    QCOMPARE(indexes, (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, 4);

    RunLoop(f, 1);
    QCOMPARE(f.cyclomat->Meter().Records().size(), 1);
    QCOMPARE(f.cyclomat->Meter().Records().first().index, 1);
}

void TestClickMeter::leakingHandlerShowsInTheRecords()
{
    CyclomatFixture f;
    std::vector<std::unique_ptr<char[]>> kept;
    f.onClick = [&] {
        new QObject(f.form.get());
        kept.push_back(std::make_unique<char[]>(65536));
    };
    kept.reserve(40);
    RunLoop(f, 40);

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 40);
    for (qsizetype i = 1; i < records.size(); ++i)
        QCOMPARE(records.at(i).objects - records.at(i - 1).objects, 1);
    const LoopSummary summary = f.cyclomat->Meter().Summary();
    QCOMPARE(summary.objectsPerClick, 1.0);
    QVERIFY2(std::abs(summary.heapBytesPerClick - 65536) < 65536 * 0.1,
             qPrintable(QString::number(summary.heapBytesPerClick)));
    // The allocator's own bookkeeping and Qt's may add a little to each click's 64 KiB.
    QVERIFY2(QRegularExpression(QStringLiteral("^grows about 1 object and 6[3-6] KiB per click"))
                 .match(summary.verdict)
                 .hasMatch(),
             qPrintable(summary.verdict));
}

void TestClickMeter::recordingOffRecordsNothingAndCountsNoObjects()
{
    CyclomatFixture f;
    QVERIFY(f.cyclomat->Meter().Recording());
    f.cyclomat->Meter().SetRecording(false);
    f.onClick = [] { QCOMPARE(qtHookData[3], quintptr(0)); };
    RunLoop(f, 3);
    QVERIFY(f.cyclomat->Meter().Records().isEmpty());
    QCOMPARE(f.cyclomat->Meter().Summary().verdict, "no clicks recorded");

    // Switched on while the loop runs, from the next click on.
    f.onClick = nullptr;
    f.cyclomat->SetLoopLimit(5);
    f.cyclomat->StartLoop();
    f.cyclomat->Meter().SetRecording(true);
    while (f.timer->DeliverTick()) {
    }
    QCOMPARE(f.cyclomat->Meter().Records().size(), 4);
}

// --- Qt's object hooks ------------------------------------------------------------------------

void TestClickMeter::hooksFoundAreCalledOnAndPutBack()
{
    qtHookData[3] = quintptr(&ToolAdded);
    qtHookData[4] = quintptr(&ToolRemoved);
    toolAdds = toolRemoves = 0;
    const auto putBack = qScopeGuard([] { qtHookData[3] = qtHookData[4] = 0; });
    {
        CyclomatFixture f;
        f.onClick = [&] {
            QCOMPARE_NE(qtHookData[3], quintptr(&ToolAdded));
            const int adds = toolAdds;
            const int removes = toolRemoves;
            delete new QObject;
            QCOMPARE(toolAdds, adds + 1);
            QCOMPARE(toolRemoves, removes + 1);
        };
        RunLoop(f, 3);
        QVERIFY(toolAdds >= 3);
        QVERIFY(toolRemoves >= 3);
        QCOMPARE(qtHookData[3], quintptr(&ToolAdded));
        QCOMPARE(qtHookData[4], quintptr(&ToolRemoved));
        const QList<ClickRecord> records = f.cyclomat->Meter().Records();
        QCOMPARE(records.first().objects, records.last().objects);
    }
}

void TestClickMeter::lastLoopToStopPutsTheHooksBack()
{
    CyclomatFixture first;
    CyclomatFixture second;
    first.cyclomat->SetLoopLimit(10);
    second.cyclomat->SetLoopLimit(10);
    first.cyclomat->StartLoop();
    second.cyclomat->StartLoop();
    QVERIFY(qtHookData[3] != 0);
    first.cyclomat->StopLoop();
    QVERIFY(qtHookData[3] != 0);
    QVERIFY(second.timer->DeliverTick());
    QVERIFY(second.cyclomat->Meter().Records().last().objects > 0);
    second.cyclomat->StopLoop();
    QCOMPARE(qtHookData[3], quintptr(0));
    QCOMPARE(qtHookData[4], quintptr(0));

    // A component that goes while its loop runs stops counting with it.
    auto* third = new TCyclomat(first.form.get());
    third->SetLoopLimit(10);
    third->StartLoop();
    QVERIFY(qtHookData[3] != 0);
    delete third;
}

void TestClickMeter::toolThatHookedInAfterKeepsItsHooks()
{
    quintptr table[7] = {3, 7, 0x060402, 0, 0, 0, 22};
    ObjectCounter counter(table);
    QVERIFY(counter.Acquire());
    const qint64 start = counter.Live();
    ObjectMade(table);
    QCOMPARE(counter.Live(), start + 1);

    // A tool hooks in over ours and calls them on.
    chainedTable = table;
    chainedAdd = table[3];
    chainedRemove = table[4];
    table[3] = quintptr(&ChainedAdded);
    table[4] = quintptr(&ChainedRemoved);
    toolAdds = toolRemoves = 0;
    counter.Release();
    QCOMPARE(table[3], quintptr(&ChainedAdded));
    QCOMPARE(counter.Live(), -1);
    ObjectMade(table);
    QCOMPARE(toolAdds, 1);

    // Counting again through the tool's chain: ours are not installed a second time.
    QVERIFY(counter.Acquire());
    const qint64 again = counter.Live();
    ObjectMade(table);
    ObjectGone(table);
    ObjectGone(table);
    QCOMPARE(counter.Live(), again - 1);
    QCOMPARE(toolAdds, 2);
    QCOMPARE(toolRemoves, 2);
    QCOMPARE(table[3], quintptr(&ChainedAdded));
    // The tool goes and puts ours back; the last user then puts back what it found.
    table[3] = chainedAdd;
    table[4] = chainedRemove;
    counter.Release();
    QCOMPARE(table[3], quintptr(0));
    QCOMPARE(table[4], quintptr(0));
}

void TestClickMeter::objectsAreNotCountedWithoutHooks_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("table");

    QTest::newRow("no table: Qt exports none") << 0 << 0 << false;
    QTest::newRow("a table without a version") << 0 << 7 << true;
    QTest::newRow("a table too short to hold the object hooks") << 1 << 4 << true;
}

void TestClickMeter::objectsAreNotCountedWithoutHooks()
{
    QFETCH(int, version);
    QFETCH(int, size);
    QFETCH(bool, table);
    quintptr hooks[7] = {quintptr(version), quintptr(size), 0, 0, 0, 0, 0};
    ObjectCounter counter(table ? hooks : nullptr);
    QVERIFY(!counter.Acquire());
    QCOMPARE(counter.Live(), -1);
    QCOMPARE(hooks[3], quintptr(0));
    counter.Release();
}

// --- The report -------------------------------------------------------------------------------

void TestClickMeter::reportIsWrittenWholeAsALoopStops()
{
    QCOMPARE(ClickReport::Process()->Path(), reportPath_);
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Reported"));
    RunLoop(f, 3);

    const QJsonObject entry = ReportComponent(reportPath_, QStringLiteral("Reported"));
    QCOMPARE(entry.value(QLatin1String("clicks")).toInt(), 3);
    QCOMPARE(entry.value(QLatin1String("failures")).toInt(), 0);
    QVERIFY(entry.value(QLatin1String("durationNsMedian")).toInteger() > 0);
    QVERIFY(entry.value(QLatin1String("durationNsP99")).toInteger() > 0);
    QCOMPARE(entry.value(QLatin1String("verdict")).toString(), "too few clicks to judge");
    QVERIFY(entry.value(QLatin1String("heapBytesPerClick")).isDouble());
    QVERIFY(entry.value(QLatin1String("objectsPerClick")).isDouble());
    const QJsonArray samples = entry.value(QLatin1String("samples")).toArray();
    QCOMPARE(samples.size(), 3);
    const QJsonObject last = samples.last().toObject();
    QCOMPARE(last.value(QLatin1String("index")).toInt(), 3);
    for (const char* field : {"durationNs", "cpuNs", "heapBytes", "objects"})
        QVERIFY2(last.value(QLatin1String(field)).isDouble(), field);
    QCOMPARE(last.value(QLatin1String("failed")), QJsonValue(false));
    // Written through a file that took its place: nothing else is left beside it.
    QCOMPARE(QFileInfo(reportPath_).dir().entryList(QDir::Files), QStringList{"report.json"});
}

void TestClickMeter::reportKeepsComponentsThatHaveGone()
{
    {
        CyclomatFixture gone;
        gone.cyclomat->SetName(QStringLiteral("Gone"));
        RunLoop(gone, 2);
    }
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Staying"));
    RunLoop(f, 1);
    QCOMPARE(ReportComponent(reportPath_, QStringLiteral("Gone"))
                 .value(QLatin1String("samples"))
                 .toArray()
                 .size(),
             2);
    QCOMPARE(ReportComponent(reportPath_, QStringLiteral("Staying"))
                 .value(QLatin1String("clicks"))
                 .toInt(),
             1);
}

void TestClickMeter::unwritableReportWarnsOnceAndGoesOn()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such directory/report.json"));
    ClickReport report(path);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cyclomat: the click report .*cannot "
                                                           "be written to \".*no such "
                                                           "directory/report.json\": .+")));
    QVERIFY(!report.Write());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!report.Write());
    QVERIFY(!QFile::exists(path));
}

void TestClickMeter::reportPathIsTakenAsItIs()
{
    const QTemporaryDir dir;
    // Nothing is expanded: the name holds what it says.
    const QString name = QStringLiteral("$HOME~%s ${USER}.json");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    ClickReport report(name);
    QCOMPARE(report.Path(), dir.filePath(name));
    QVERIFY(report.Write());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(
        QJsonDocument::fromJson(file.readAll()).object(),
        (QJsonObject{{QLatin1String("version"), 1}, {QLatin1String("components"), QJsonArray()}}));

    // A report with no file writes none.
    ClickReport none{QString()};
    QVERIFY(!none.Write());
}

void TestClickMeter::filesSayWhatWasNotMeasured()
{
    const QList<ClickRecord> records{Record(1, 5000, 1024, -1, false),
                                     Record(2, 7000, -1, -1, true)};
    QCOMPARE(RecordsCsv(records), "index,durationNs,cpuNs,failed,heapBytes,objects\n"
                                  "1,5000,2500,0,1024,\n"
                                  "2,7000,3500,1,,\n");
    const QJsonObject entry =
        QJsonDocument::fromJson(
            ReportEntry(QStringLiteral("Step"), Summarize(records, 2, 1), records))
            .object();
    QCOMPARE(entry.value(QLatin1String("name")).toString(), "Step");
    QVERIFY(entry.value(QLatin1String("objectsPerClick")).isNull());
    QVERIFY(entry.value(QLatin1String("samples"))
                .toArray()
                .at(0)
                .toObject()
                .value(QLatin1String("objects"))
                .isNull());
    const QJsonObject second = entry.value(QLatin1String("samples")).toArray().at(1).toObject();
    QCOMPARE(second.value(QLatin1String("failed")), QJsonValue(true));
    QVERIFY(second.value(QLatin1String("heapBytes")).isNull());
    QCOMPARE(entry.value(QLatin1String("verdict")).toString(),
             "too few clicks to judge; 1 of 2 clicks failed");
}

// --- The widget and the window ----------------------------------------------------------------

void TestClickMeter::widgetGivesRecordsSummaryAndSignal()
{
    CyclomatWidget widget;
    widget.setObjectName(QStringLiteral("Stepper"));
    widget.setLoopLimit(3);
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    QCOMPARE(cyclomat.Meter().Name(), "Stepper");
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy summaries(&widget, &CyclomatWidget::clickSummaryReady);
    bool signalInsideTheStop = false;
    connect(&widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        if (state == isLoopStop)
            signalInsideTheStop = !summaries.isEmpty();
    });

    widget.startLoop();
    while (cyclomat.Loop().Timer().DeliverTick()) {
    }
    // From the event loop, once the stop is over.
    QCOMPARE(summaries.size(), 0);
    QVERIFY(summaries.wait(1000));
    QVERIFY(!signalInsideTheStop);
    QCOMPARE(summaries.size(), 1);
    const auto summary = qvariant_cast<ClickSummary>(summaries.first().first());
    QCOMPARE(summary.clicks(), 3);
    QCOMPARE(summary.verdict(), widget.clickSummary().verdict());
    QCOMPARE(widget.clickRecords().size(), 3);
    QCOMPARE(widget.clickRecords().last().index, 3);
}

void TestClickMeter::widgetRecordingSwitch()
{
    CyclomatWidget widget;
    QVERIFY(widget.isRecording());
    QCOMPARE(widget.property("recording"), QVariant(true));
    QSignalSpy changes(&widget, &CyclomatWidget::recordingChanged);
    widget.setRecording(false);
    widget.setRecording(false);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first(), QVariant(false));
    QVERIFY(!CyclomatWidgetPrivate::get(&widget)->cyclomat()->Meter().Recording());
    widget.setLoopLimit(2);
    widget.startLoop();
    QVERIFY(widget.clickRecords().isEmpty());
}

void TestClickMeter::windowIsOneAndFollowsTheLoop()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Story"));
    f.cyclomat->ShowClickStatistics(false);
    f.cyclomat->ShowClickStatistics(false);
    ClickStatisticsWindow* window = StatisticsWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), "Story click statistics");
    QCOMPARE(window->Verdict(), "no clicks recorded");
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<ClickStatisticsWindow*>(widget) != nullptr;
    QCOMPARE(windows, 1);

    f.onClick = [&] { new QObject(f.form.get()); };
    f.cyclomat->SetLoopLimit(40);
    f.cyclomat->StartLoop();
    for (int tick = 0; tick < 29; ++tick)
        QVERIFY(f.timer->DeliverTick());
    window->Refresh();
    QCOMPARE(window->Summary().clicks, 30);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Clicks"))->text(), "30");
    while (f.timer->DeliverTick()) {
    }
    window->Refresh();
    QCOMPARE(window->Verdict(), f.cyclomat->Meter().Summary().verdict);
    QVERIFY(window->Verdict().startsWith("grows about 1 object"));
    const QList<ClickPlot*> plots = window->findChildren<ClickPlot*>();
    QCOMPARE(plots.size(), 3);
    for (const ClickPlot* plot : plots)
        QCOMPARE(plot->Values().size(), 40);

    // The window goes with its component.
    const QPointer<ClickStatisticsWindow> alive(window);
    delete f.cyclomat;
    QVERIFY(!alive);
}

void TestClickMeter::windowIsReachableByKeyboardAndScreenReader()
{
    CyclomatFixture f;
    RunLoop(f, 3);
    f.cyclomat->ShowClickStatistics();
    ClickStatisticsWindow* window = StatisticsWindow();
    QTRY_VERIFY(window->isActiveWindow());

    // Tab goes round the plots and the buttons.
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    do {
        QWidget* focused = QApplication::focusWidget();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(accessible);
        visited << accessible->text(QAccessible::Name);
        QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && visited.size() < 20);
    visited.sort();
    QCOMPARE(visited, (QStringList{"Click duration", "Close", "Heap in use", "Live objects",
                                   "Save as CSV…", "Save as JSON…"}));

    for (ClickPlot* plot : window->findChildren<ClickPlot*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QVERIFY2(accessible->text(QAccessible::Description).contains("clicks 1 to 3"),
                 qPrintable(accessible->text(QAccessible::Description)));
    }
    QAccessibleInterface* clicks =
        QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("Clicks")));
    QCOMPARE(clicks->text(QAccessible::Name), "Clicks: 3");
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
        window->findChild<QLabel*>(QStringLiteral("Verdict")));
    QCOMPARE(verdict->text(QAccessible::Name), "Verdict: too few clicks to judge");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestClickMeter::windowFollowsThePalette()
{
    const QPalette previous = QApplication::palette();
    const auto back = qScopeGuard([&] { QApplication::setPalette(previous); });
    CyclomatFixture f;
    RunLoop(f, 3);
    f.cyclomat->ShowClickStatistics(false);
    ClickPlot* plot = StatisticsWindow()->findChild<ClickPlot*>();

    QPalette dark;
    dark.setColor(QPalette::Base, QColor(20, 24, 28));
    dark.setColor(QPalette::Window, QColor(40, 44, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QImage image = plot->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(20, 24, 28));
    QVERIFY(image.pixelColor(image.width() / 2, image.height() - 3) !=
            previous.color(QPalette::Base));
    QCOMPARE(StatisticsWindow()->palette().color(QPalette::Window), QColor(40, 44, 48));
}

void TestClickMeter::windowSavesCsvAndJson()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Saved"));
    RunLoop(f, 4);
    f.cyclomat->ShowClickStatistics(false);
    const ClickStatisticsWindow& window = *StatisticsWindow();
    const QTemporaryDir dir;

    QString error;
    QVERIFY(window.SaveCsv(dir.filePath(QStringLiteral("clicks.csv")), &error));
    QFile csv(dir.filePath(QStringLiteral("clicks.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), "index,durationNs,cpuNs,failed,heapBytes,objects");
    QVERIFY(lines.last().startsWith("4,"));

    QVERIFY(window.SaveJson(dir.filePath(QStringLiteral("clicks.json")), &error));
    const QJsonObject entry =
        ReportComponent(dir.filePath(QStringLiteral("clicks.json")), QStringLiteral("Saved"));
    QCOMPARE(entry.value(QLatin1String("samples")).toArray().size(), 4);

    QVERIFY(!window.SaveCsv(dir.filePath(QStringLiteral("none/clicks.csv")), &error));
    QVERIFY(!error.isEmpty());
}

void TestClickMeter::demoShowsWhatTheClicksCostAfterEachExample()
{
    const QTemporaryDir windows;
    for (const char* name : {"one.ini", "two.ini"}) {
        QFile file(windows.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("WINDIR", QFile::encodeName(windows.path()));
    const auto forget = qScopeGuard([] { qunsetenv("WINDIR"); });
    TForm1 form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const auto runToTheEnd = [](TCyclomat& cyclomat) {
        cyclomat.StartLoop();
        while (cyclomat.Loop().Timer().DeliverTick()) {
        }
    };

    // The story, which ends by itself on its seventh click, and then the walk, past its last file.
    runToTheEnd(form.Cyclomat1());
    QVERIFY(!StatisticsWindow());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat1 click statistics")));
    ClickStatisticsWindow* story = StatisticsWindow(QStringLiteral("Cyclomat1 click statistics"));
    QCOMPARE(story->Summary().clicks, 7);
    QVERIFY(story->testAttribute(Qt::WA_ShowWithoutActivating));
    runToTheEnd(form.Cyclomat2());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics")));
    QCOMPARE(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics"))->Summary().clicks, 3);

    // A story that ends under the user's own clicks, with no loop running, shows nothing.
    story->close();
    form.ButtonResetClick(nullptr);
    auto* button = form.Cyclomat1().findChild<TButton*>(QStringLiteral("Button"));
    for (int click = 0; click < 7; ++click)
        QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!form.ImageRabbit().Visible());
    QCoreApplication::processEvents();
    QVERIFY(!story->isVisible());
}

// --- The component's menu ---------------------------------------------------------------------

void TestClickMeter::rightClickOnTheButtonOpensTheMenu()
{
    CyclomatFixture f;
    RunLoop(f, 2);
    f.log.clear();
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    // Still passed on, and no click; no dialog opens.
    QCOMPARE(f.log, (QStringList{"down 5,24", "up 5,24"}));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "CyclomatMenu");
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"Click &statistics…", "&Properties…"}));

    menu->actions().first()->trigger();
    menu->close();
    QVERIFY(!StatisticsWindow());
    // The choice runs once the menu's own work is over.
    QTRY_VERIFY(StatisticsWindow());
    QCOMPARE(StatisticsWindow()->Summary().clicks, 2);
}

void TestClickMeter::programsMenuTakesThePlaceOfTheComponents_data()
{
    QTest::addColumn<bool>("programsMenu");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("a PopupMenu of the program's") << true << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+right-click hides the panel, and opens no menu")
        << false << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestClickMeter::programsMenuTakesThePlaceOfTheComponents()
{
    QFETCH(bool, programsMenu);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CyclomatFixture f;
    auto* menu = new TPopupMenu(f.form.get());
    menu->Menu()->addAction(QStringLiteral("The program's"));
    if (programsMenu)
        f.cyclomat->SetPopupMenu(menu);
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, modifiers, QPoint(5, 6));
    QWidget* popup = QApplication::activePopupWidget();
    QCOMPARE(popup, programsMenu ? menu->Menu() : nullptr);
    if (popup)
        popup->close();
    QVERIFY(!f.button->Widget()->findChild<QMenu*>(QStringLiteral("CyclomatMenu")));
}

// glibc counts the heap in use by walking its free chunks: on a heap of many, as a program that
// has run for long has, one reading costs more than a click. The loop then reads the heap only
// now and then, and still finds the leak.
void TestClickMeter::heapIsReadWithinItsShareOfTheLoop()
{
    std::vector<void*> chunks(60000);
    for (size_t i = 0; i < chunks.size(); ++i)
        chunks[i] = std::malloc(64 + i % 8 * 16);
    const auto freeChunks = qScopeGuard([&] {
        for (size_t i = 0; i < chunks.size(); i += 2)
            std::free(chunks[i]);
    });
    // Every other chunk freed, so that none merges with its neighbours.
    for (size_t i = 1; i < chunks.size(); i += 2)
        std::free(std::exchange(chunks[i], nullptr));
    qint64 readNs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        const qint64 before = ClickMeter::NowNs();
        ClickMeter::HeapInUse();
        readNs = std::min(readNs, ClickMeter::NowNs() - before);
    }
    if (readNs < 100000)
        QSKIP("this allocator counts its heap without walking it");

    // Clicks of half a millisecond each, which a reading of the heap outlasts.
    constexpr int kClicks = 1000;
    CyclomatFixture f;
    std::vector<std::unique_ptr<char[]>> kept;
    kept.reserve(kClicks);
    f.onClick = [&] {
        kept.push_back(std::make_unique<char[]>(4096));
        const qint64 until = ClickMeter::NowNs() + 500000;
        while (ClickMeter::NowNs() < until) {
        }
    };
    const qint64 startNs = ClickMeter::NowNs();
    RunLoop(f, kClicks);
    const qint64 loopNs = ClickMeter::NowNs() - startNs;

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), kClicks);
    const auto read =
        std::count_if(records.cbegin(), records.cend(),
                      [](const ClickRecord& record) { return record.heapBytes >= 0; });
    QVERIFY2(read * readNs <= loopNs / 10,
             qPrintable(QStringLiteral("%1 readings of %2 µs in a loop of %3 ms")
                            .arg(read)
                            .arg(readNs / 1000)
                            .arg(loopNs / 1000000)));
    const double perClick = f.cyclomat->Meter().Summary().heapBytesPerClick;
    QVERIFY2(std::abs(perClick - 4096) < 4096 * 0.1, qPrintable(QString::number(perClick)));
}

int main(int argc, char* argv[])
{
    // The process's report, which the tests of the report read.
    const QTemporaryDir reportDir;
    const QString reportPath = reportDir.filePath(QStringLiteral("report.json"));
    qputenv("CYCLOMAT_REPORT", QFile::encodeName(reportPath));
    QApplication app(argc, argv);
    TestClickMeter test(reportPath);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clickmeter.moc"
