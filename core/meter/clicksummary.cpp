// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clicksummary_p.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace Cyclomat {

namespace {

// Bounds the work of both slope functions: BlockMedianTrend compares every pair of blocks, so 20
// blocks give at most 190 slopes.
constexpr qsizetype kMaxBlocks = 20;
// Fewer clicks after the warm-up than this give no slopes and no verdict.
constexpr qsizetype kJudgedClicks = 20;

// The value of rank ceil(q * n) among `values`, which it reorders: a value that occurred.
template <typename T> T NearestRank(std::vector<T>& values, double q)
{
    // With 150 values and q = 0.99 the rank is ceil(148.5) = 149, which is index 148. `values`
    // must not be empty, as the clamp needs an upper bound of at least 1; Summarize returns early
    // when there are no records.
    const auto rank = qsizetype(std::ceil(q * double(values.size())));
    const auto at = values.begin() + std::clamp<qsizetype>(rank, 1, qsizetype(values.size())) - 1;
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Takes a copy because nth_element reorders it. NaN for no values, which the slope functions pass
// on when no block gave a slope.
double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    const auto middle = values.begin() + qsizetype(values.size()) / 2;
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2)
        return *middle;
    // nth_element leaves nothing greater before `middle`, so the largest value there is the lower
    // of the two middle ones: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

// A number for the verdict: tenths below ten, whole numbers above, without a trailing ".0".
QString Amount(double value)
{
    if (value >= 9.95)
        return QString::number(std::llround(value));
    QString text = QString::number(value, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

QString English(const char* phrase)
{
    return QString::fromUtf8(phrase);
}

// The context must be the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the
// English phrase comes back.
QString Translated(const char* phrase)
{
    return QCoreApplication::translate("Cyclomat::Verdict", phrase);
}

QString Objects(double perClick, VerdictWords words)
{
    // The singular is chosen by the rounded text, not the number, so 0.96 and 1.04 both read "1
    // object".
    const QString amount = Amount(perClick);
    return amount == QLatin1String("1")
               ? words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "1 object"))
               : words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "%1 objects")).arg(amount);
}

QString Bytes(double perClick, VerdictWords words)
{
    if (perClick < 1024)
        return words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "%1 bytes"))
            .arg(std::llround(perClick));
    if (perClick < 1024 * 1024)
        return words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "%1 KiB")).arg(Amount(perClick / 1024));
    return words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "%1 MiB"))
        .arg(Amount(perClick / (1024 * 1024)));
}

QString Grouped(qint64 number)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(number);
}

} // namespace

qsizetype WarmUpClicks(qsizetype records, qint64 clicks)
{
    // More clicks than records means that the oldest records have been dropped. Otherwise 250
    // records leave out 25, and 5000 leave out 100.
    if (clicks > records)
        return 0;
    return std::min<qsizetype>(100, records / 10);
}

double MedianBlockSlope(std::span<const double> at, std::span<const double> values)
{
    const auto points = qsizetype(values.size());
    if (points < 2)
        return NAN;
    // Blocks are counted in intervals between points, so each spans at least one and neighbours
    // share an end point: 101 points make 20 blocks of five intervals, 0 to 5, 5 to 10 and so on.
    const qsizetype blocks = std::min(kMaxBlocks, points - 1);
    std::vector<double> slopes;
    slopes.reserve(size_t(blocks));
    for (qsizetype block = 0; block < blocks; ++block) {
        const auto first = size_t(block * (points - 1) / blocks);
        const auto last = size_t((block + 1) * (points - 1) / blocks);
        // Points at the same place would divide by zero, so such a block gives no slope.
        if (at[last] > at[first])
            slopes.push_back((values[last] - values[first]) / (at[last] - at[first]));
    }
    return Median(std::move(slopes));
}

double GrowthPerClick(std::span<const double> at, std::span<const double> values)
{
    std::vector<double> floor(values.begin(), values.end());
    // Goes from the end backwards, so that each point takes the least of itself and all later
    // ones: 5, 9, 6, 8, 7 becomes 5, 6, 6, 7, 7. The floor never falls, so with ascending places
    // the slope is never negative.
    for (size_t i = floor.size(); i-- > 1;)
        floor[i - 1] = std::min(floor[i - 1], floor[i]);
    return MedianBlockSlope(at, floor);
}

double BlockMedianTrend(std::span<const double> at, std::span<const double> values)
{
    constexpr qsizetype kBlockPoints = 5;
    const auto points = qsizetype(values.size());
    const qsizetype blocks = std::min(kMaxBlocks, points / kBlockPoints);
    if (blocks < 2)
        return NAN;
    std::vector<double> places;
    std::vector<double> medians;
    for (qsizetype block = 0; block < blocks; ++block) {
        // Unlike in MedianBlockSlope the blocks share no points. The division spreads the
        // remainder: 23 points make four blocks that start at 0, 5, 11 and 17.
        const auto first = size_t(block * points / blocks);
        const auto last = size_t((block + 1) * points / blocks);
        places.push_back(Median(std::vector<double>(at.begin() + first, at.begin() + last)));
        medians.push_back(
            Median(std::vector<double>(values.begin() + first, values.begin() + last)));
    }
    std::vector<double> slopes;
    // Compares all pairs, not just neighbours, so that a step counts in every pair across it.
    // Medians 1, 1, 3, 3 at places 0 to 3 have neighbouring slopes 0, 2, 0 with median 0, but all
    // six pairs give about 0.83.
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (places[j] > places[i])
                slopes.push_back((medians[j] - medians[i]) / (places[j] - places[i]));
    return Median(std::move(slopes));
}

LoopSummary Summarize(std::span<const ClickRecord> records, qint64 clicks, qint64 failures)
{
    LoopSummary summary;
    summary.clicks = clicks;
    summary.failures = failures;
    if (records.empty()) {
        summary.verdict = Verdict(summary, 0);
        return summary;
    }

    std::vector<qint64> durations;
    durations.reserve(records.size());
    for (const ClickRecord& record : records)
        durations.push_back(record.durationNs);
    // The order statistics read every record, including the warm-up that the slopes leave out. The
    // second call may reuse the vector that the first reordered.
    summary.durationNsMedian = NearestRank(durations, 0.5);
    summary.durationNsP99 = NearestRank(durations, 0.99);

    const std::span<const ClickRecord> measured =
        records.subspan(size_t(WarmUpClicks(qsizetype(records.size()), clicks)));
    summary.measured = qsizetype(measured.size());
    // Too few clicks tell no slope: a few clicks' noise would read as growth or as none.
    if (summary.measured < kJudgedClicks) {
        summary.verdict = Verdict(summary, summary.measured);
        return summary;
    }
    std::vector<double> at;
    std::vector<double> duration;
    std::vector<double> heapAt;
    std::vector<double> heap;
    std::vector<double> objectsAt;
    std::vector<double> objects;
    for (const ClickRecord& record : measured) {
        at.push_back(double(record.index));
        duration.push_back(double(record.durationNs));
        // A negative reading stands for no measurement, as ObjectCounter::Live gives -1 when it is
        // not counting. Its click number is left out too, which keeps places and values paired.
        if (record.heapBytes >= 0) {
            heapAt.push_back(double(record.index));
            heap.push_back(double(record.heapBytes));
        }
        if (record.objects >= 0) {
            objectsAt.push_back(double(record.index));
            objects.push_back(double(record.objects));
        }
    }
    summary.heapBytesPerClick = GrowthPerClick(heapAt, heap);
    summary.objectsPerClick = GrowthPerClick(objectsAt, objects);
    // Turns nanoseconds per click into a fraction of the median per thousand clicks: 2 ns at a
    // median of 10000 ns is 0.2. With a zero median the trend stays NaN.
    if (summary.durationNsMedian > 0)
        summary.durationTrendPerThousand =
            BlockMedianTrend(at, duration) * 1000 / double(summary.durationNsMedian);
    // Comes last, because Verdict reads the fields set above.
    summary.verdict = Verdict(summary, summary.measured);
    return summary;
}

QString Verdict(const LoopSummary& summary, qsizetype measured, VerdictWords words)
{
    if (!words)
        words = &English;
    if (summary.clicks == 0)
        return words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "no clicks recorded"));
    QStringList parts;
    if (measured < kJudgedClicks) {
        parts << words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "too few clicks to judge"));
    } else {
        QStringList growth;
        // A NaN slope fails this comparison and those below, so a figure that could not be told
        // adds no phrase.
        if (summary.objectsPerClick >= GrowthThresholds::objectsPerClick)
            growth << Objects(summary.objectsPerClick, words);
        if (summary.heapBytesPerClick >= GrowthThresholds::heapBytesPerClick)
            growth << Bytes(summary.heapBytesPerClick, words);
        if (!growth.isEmpty())
            parts << words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "grows about %1 per click"))
                         .arg(growth.join(words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", " and "))));
        // How much slower the last measured clicks are than the first, by the trend.
        const double change = summary.durationTrendPerThousand * double(measured) / 1000;
        // Both limits must be met. A trend of 0.2 over 4000 clicks is a change of 0.8: at a median
        // of 10000 ns that is only 8000 ns and is not reported, at 20000 ns it is 16000 ns and is.
        if (change >= GrowthThresholds::durationChange &&
            change * double(summary.durationNsMedian) >= GrowthThresholds::durationNs)
            parts << words(QT_TRANSLATE_NOOP("Cyclomat::Verdict",
                                             "clicks slow down by %1% per 1,000"))
                         .arg(Amount(summary.durationTrendPerThousand * 100));
    }
    // Failures are told even when there are too few clicks to judge growth.
    if (summary.failures > 0)
        parts << words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "%1 of %2 clicks failed"))
                     .arg(Grouped(summary.failures), Grouped(summary.clicks));
    return parts.isEmpty() ? words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "flat"))
                           : parts.join(words(QT_TRANSLATE_NOOP("Cyclomat::Verdict", "; ")));
}

QString ShownVerdict(const LoopSummary& summary)
{
    // Builds the verdict anew from the numbers rather than translating the stored English text;
    // `measured` must be the stored count for both to take the same branches.
    return Verdict(summary, summary.measured, &Translated);
}

} // namespace Cyclomat
