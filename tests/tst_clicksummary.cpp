// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What sums a loop's records up: the robust slopes of the heap, the live objects and the
// duration, the verdict in words, the warm-up that is left out, and the ring that keeps the
// records.

#include "core/meter/clickring_p.h"
#include "core/meter/clicksummary_p.h"
#include "support/meterfixture.h"
#include "widget/clickstatistics.h"

#include <QTest>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Cyclomat;

namespace {

// The points of a series: click numbers from 1, and the value that `value` gives each.
struct Series {
    // Click numbers, index-parallel to `values`: MakeSeries pushes one entry to both in the same
    // turn, so the two stay equal in length.
    std::vector<double> at;
    std::vector<double> values;
};

} // namespace

// Stands between two halves of the unnamed namespace because the macro specialises a Qt template
// and has to be used at global scope, after Series is complete. Without it Series could not be a
// column type for addColumn and QFETCH.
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
    // Two sines of half weight keep the sum within -1 to 1, so `3000 * Noise(click)` moves a value
    // by at most 3000 either way. With no random seed, the tolerances below meet the same numbers
    // in every run.
    return std::sin(click * 12.9898) * 0.5 + std::sin(click * 78.233) * 0.5;
}

} // namespace

// Qt Test calls the private slots as test functions. A slot ending in _data runs first and fills
// the table for its namesake, which then runs once per row. QFETCH finds a column by its name and
// type, so both must match the addColumn call.
class TestClickSummary : public QObject {
    Q_OBJECT

private slots:
    void growthResistsWhatIsGivenBack_data();
    void growthResistsWhatIsGivenBack();
    void durationTrendFollowsSteps_data();
    void durationTrendFollowsSteps();
    void verdictInWords_data();
    void verdictInWords();
    void summaryOfRecords();
    void tooFewClicksTellNoSlope_data();
    void tooFewClicksTellNoSlope();
    void warmUpIsLeftOut();
    void ringKeepsTheLastHundredThousand();
};

// --- The statistics ---------------------------------------------------------------------------

void TestClickSummary::growthResistsWhatIsGivenBack_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");

    // Two points of this series, whichever they are, lie on a slope of exactly 1, so the row can
    // ask for no tolerance.
    QTest::newRow("one object left behind per click is 1 per click")
        << MakeSeries(500, [](int click) { return 80.0 + click; }) << 1.0 << 0.0;
    // The tolerance is 2% of the slope, about 82 bytes per click, while the noise moves single
    // points by up to 3000 bytes.
    QTest::newRow("4 KiB per click under the allocator's noise is 4 KiB per click")
        << MakeSeries(2000, [](int click) { return 4096.0 * click + 3000 * Noise(click); })
        << 4096.0 << 4096 * 0.02;
    // The value climbs 100 bytes per click and falls back by 29,900 at each multiple of 300. The
    // local slope of 100 must not be taken for growth of the whole series.
    QTest::newRow("a cache that fills and is trimmed every 300 clicks does not grow")
        << MakeSeries(2000, [](int click) { return 1e6 + 100.0 * (click % 300); }) << 0.0 << 1.0;
    // The step comes halfway. A least-squares line would spread it over the series and report
    // about 1.5 * 1048576 / 2000 = 786 bytes per click; the robust slope has to be exactly 0.
    QTest::newRow("one click that keeps a megabyte for good is no growth per click")
        << MakeSeries(2000, [](int click) { return 1e6 + (click > 1000 ? 1048576.0 : 0.0); }) << 0.0
        << 0.0;
    QTest::newRow("one click that takes a megabyte for a moment is no growth")
        << MakeSeries(2000, [](int click) { return 1e6 + (click == 700 ? 1048576.0 : 0.0); }) << 0.0
        << 0.0;
    // The comparison counts as 0 or 1, so 5000 bytes are added on only about 5 clicks in 250.
    // These 2% of the points may shift the slope by no more than 1 byte.
    QTest::newRow("a leak of 100 bytes under a sawtooth of caches still shows")
        << MakeSeries(2000, [](int click) { return 100.0 * click + 5000.0 * (click % 250 < 5); })
        << 100.0 << 1.0;
}

void TestClickSummary::growthResistsWhatIsGivenBack()
{
    QFETCH(Series, series);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double growth = GrowthPerClick(series.at, series.values);
    // The bound is inclusive, so rows with tolerance 0 demand equality. A NaN result fails here
    // too, since comparisons with NaN are false.
    QVERIFY2(std::abs(growth - expected) <= tolerance, qPrintable(QString::number(growth)));
}

void TestClickSummary::durationTrendFollowsSteps_data()
{
    QTest::addColumn<Series>("series");
    QTest::addColumn<double>("nsPerClick");
    QTest::addColumn<double>("tolerance");

    // 50 µs and 1 ms more every 500 clicks: 2 µs per click.
    QTest::newRow("a sleep 1 ms longer every 500 clicks is 2 µs per click")
        << MakeSeries(1900, [](int click) { return 50e3 + 1e6 * ((click + 100) / 500); }) << 2000.0
        << 300.0;
    // Noise of up to 2 µs dwarfs the 3 ns between neighbouring clicks; only over the long series,
    // which rises by 60 µs in total, does the slope stand out.
    QTest::newRow("a steady rise of 3 ns per click is 3 ns per click")
        << MakeSeries(20000, [](int click) { return 100e3 + 3.0 * click + 2e3 * Noise(click); })
        << 3.0 << 0.3;
    // Clicks 97, 194 and so on take 5 ms instead of 50 µs, 20 of the 2000. A block's median
    // ignores them while they are a minority in the block, where a mean would not.
    QTest::newRow("a few clicks a hundred times slower make no trend")
        << MakeSeries(2000, [](int click) { return click % 97 == 0 ? 5e6 : 50e3; }) << 0.0 << 0.0;
    QTest::newRow("too few clicks for a trend")
        << MakeSeries(9, [](int) { return 50e3; }) << double(NAN) << 0.0;
}

void TestClickSummary::durationTrendFollowsSteps()
{
    QFETCH(Series, series);
    QFETCH(double, nsPerClick);
    QFETCH(double, tolerance);
    const double trend = BlockMedianTrend(series.at, series.values);
    // NaN stands for "no trend" and compares unequal even to itself, so it needs a check of its
    // own; the tolerance of that row is not used.
    if (std::isnan(nsPerClick))
        QVERIFY(std::isnan(trend));
    else
        QVERIFY2(std::abs(trend - nsPerClick) <= tolerance, qPrintable(QString::number(trend)));
}

void TestClickSummary::verdictInWords_data()
{
    // Objects and heap bytes are per click; the trend is a fraction per 1,000 clicks, so 0.03
    // reads as 3%.
    QTest::addColumn<double>("objects");
    QTest::addColumn<double>("heap");
    QTest::addColumn<double>("trend");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("nothing grows: flat") << 0.0 << 3.0 << 0.01 << 0 << 2000 << "flat";
    QTest::newRow("an object and 1.2 KiB per click")
        << 1.0 << 1228.8 << 0.0 << 0 << 2000 << "grows about 1 object and 1.2 KiB per click";
    // 4112 / 1024 is 4.016: the figure is rounded to one decimal, and a zero decimal is dropped.
    QTest::newRow("4 KiB per click alone")
        << 0.0 << 4112.0 << 0.0 << 0 << 2000 << "grows about 4 KiB per click";
    QTest::newRow("two and a half objects and a few bytes")
        << 2.5 << 180.0 << 0.0 << 0 << 2000 << "grows about 2.5 objects and 180 bytes per click";
    // 0.05 rounds up to 0.1 at one decimal, and the noun is plural for anything but exactly 1, as
    // the first rows show.
    QTest::newRow("an object every twenty clicks")
        << 0.05 << 0.0 << 0.0 << 0 << 2000 << "grows about 0.1 objects per click";
    QTest::newRow("objects that were not counted say nothing")
        << double(NAN) << 0.0 << 0.0 << 0 << 2000 << "flat";
    QTest::newRow("a heap that shrinks is flat") << 0.0 << -500.0 << 0.0 << 0 << 2000 << "flat";
    // Over 20,000 clicks 3% per 1,000 adds up to 60%; in the next row 20% per 1,000 adds up to
    // only 40%. The steeper slope is the one that stays flat, so the slope alone does not decide.
    QTest::newRow("3% slower per 1,000 over 20,000 clicks")
        << 0.0 << 0.0 << 0.03 << 0 << 20000 << "clicks slow down by 3% per 1,000";
    QTest::newRow("20% per 1,000 over 2,000 clicks is within a short loop's moods")
        << 0.0 << 0.0 << 0.2 << 0 << 2000 << "flat";
    QTest::newRow("failures are counted")
        << 0.0 << 0.0 << 0.0 << 2 << 2000 << "2 of 2,000 clicks failed";
    // Pins the order of the parts, growth, slowdown, failures, and the semicolons between them.
    QTest::newRow("growth, slowdown and failures together")
        << 1.0 << 0.0 << 0.5 << 1 << 2000
        << "grows about 1 object per click; clicks slow down by 50% per 1,000; 1 of 2,000 "
           "clicks failed";
    // The growth figures are set on purpose: with so few clicks they must not reach the verdict.
    QTest::newRow("fewer than 20 clicks after the warm-up")
        << 1.0 << 4096.0 << 0.0 << 0 << 19 << "too few clicks to judge";
    QTest::newRow("no clicks") << double(NAN) << double(NAN) << double(NAN) << 0 << 0
                               << "no clicks recorded";
}

void TestClickSummary::verdictInWords()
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
    // The row's count goes in both as the field and as the argument, so this table cannot tell the
    // two apart.
    QCOMPARE(Verdict(summary, clicks), verdict);
}

void TestClickSummary::summaryOfRecords()
{
    // Durations of 1 to 100 µs, click 50 failed, a heap and objects that leak steadily.
    QList<ClickRecord> records;
    // Durations fall from 100 µs at click 1 to 1 µs at click 100, so each whole microsecond value
    // occurs once and a rank can be read off directly.
    for (int click = 1; click <= 100; ++click)
        records << Record(click, (101 - click) * 1000, 1000000 + 64 * click, 200 + 2 * click,
                          click == 50);
    const LoopSummary summary = Summarize(records, 100, 1);

    QCOMPARE(summary.clicks, 100);
    QCOMPARE(summary.failures, 1);
    // Ranks of durations that occurred: the 50th and the 99th of 100.
    QCOMPARE(summary.durationNsMedian, 50000);
    // The ranks cover all 100 records. Without the first ten clicks, the slowest ones here, the
    // median would be 45 µs instead of 50.
    QCOMPARE(summary.durationNsP99, 99000);
    QCOMPARE(summary.heapBytesPerClick, 64.0);
    QCOMPARE(summary.objectsPerClick, 2.0);
    // Clicks that get faster give a negative trend, and the verdict below says nothing about it.
    QVERIFY(summary.durationTrendPerThousand < 0);
    QCOMPARE(summary.verdict,
             "grows about 2 objects and 64 bytes per click; 1 of 100 clicks failed");

    const ClickSummary none;
    QCOMPARE(none.clicks(), 0);
    QVERIFY(std::isnan(none.heapBytesPerClick()));
    QCOMPARE(none.verdict(), "no clicks recorded");
}

void TestClickSummary::tooFewClicksTellNoSlope_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("told");

    QTest::newRow("7 clicks: no slope") << 7 << false;
    QTest::newRow("21 clicks, 19 after the warm-up: no slope") << 21 << false;
    // A tenth of 22, rounded down, is 2, which leaves 20 clicks, the fewest that are judged; 21
    // also loses 2 and leaves 19.
    QTest::newRow("22 clicks, 20 after the warm-up: the slopes are told") << 22 << true;
}

void TestClickSummary::tooFewClicksTellNoSlope()
{
    QFETCH(int, clicks);
    QFETCH(bool, told);
    // A steady leak of an object and 64 bytes per click, at a steady duration.
    QList<ClickRecord> records;
    for (int click = 1; click <= clicks; ++click)
        records << Record(click, 40000, 1000000 + 64 * click, 100 + click, false);
    const LoopSummary summary = Summarize(records, clicks, 0);

    QCOMPARE(summary.clicks, clicks);
    QCOMPARE(summary.durationNsMedian, 40000);
    if (told) {
        QCOMPARE(summary.heapBytesPerClick, 64.0);
        QCOMPARE(summary.objectsPerClick, 1.0);
        QCOMPARE(summary.durationTrendPerThousand, 0.0);
        QCOMPARE(summary.verdict, "grows about 1 object and 64 bytes per click");
    } else {
        // NaN keeps "not known" apart from a measured slope of 0, which would read as flat.
        QVERIFY(std::isnan(summary.heapBytesPerClick));
        QVERIFY(std::isnan(summary.objectsPerClick));
        QVERIFY(std::isnan(summary.durationTrendPerThousand));
        QCOMPARE(summary.verdict, "too few clicks to judge");
    }
}

void TestClickSummary::warmUpIsLeftOut()
{
    // The first 10% of the clicks fill caches: 100 of 1,000, then nothing grows.
    QList<ClickRecord> records;
    // Heap and objects climb up to click 100 and then stay at 2,000,000 bytes and 200 objects, so
    // a slope appears only if warm-up clicks are let in.
    for (int click = 1; click <= 1000; ++click)
        records << Record(click, 40000, 1000000 + 10000 * std::min(click, 100),
                          100 + std::min(click, 100), false);
    QCOMPARE(Summarize(records, 1000, 0).verdict, "flat");

    // A tenth of 2000 would be 200, but the warm-up is capped at 100 clicks; 500 stays under the
    // cap, and 7 rounds down to none.
    QCOMPARE(WarmUpClicks(2000, 2000), 100);
    QCOMPARE(WarmUpClicks(500, 500), 50);
    QCOMPARE(WarmUpClicks(7, 7), 0);
    // The ring no longer holds the loop's first clicks, nor their warm-up.
    QCOMPARE(WarmUpClicks(ClickRing::Capacity, 250000), 0);
}

void TestClickSummary::ringKeepsTheLastHundredThousand()
{
    ClickRing ring;
    // Five pushes beyond the capacity overwrite clicks 1 to 5, so click 6 is the oldest left. The
    // duration repeats the index and odd clicks count as failed, which shows that a record's
    // fields stay together.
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
    // The newest few, oldest first, across the place where the ring wraps.
    const QList<ClickRecord> newest = ring.Records(7);
    QCOMPARE(newest.size(), 7);
    // Seven records back from Capacity + 5 start at Capacity - 1: two from before the wrap and
    // five from after it.
    QCOMPARE(newest.first().index, ClickRing::Capacity - 1);
    QCOMPARE(newest.last().index, ClickRing::Capacity + 5);
    // Asking for more records than the ring holds gives what it holds.
    QCOMPARE(ring.Records(ClickRing::Capacity + 1).size(), ClickRing::Capacity);

    ring.Clear();
    QCOMPARE(ring.Records().size(), 0);
}

// Runs under a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestClickSummary)
#include "tst_clicksummary.moc"
