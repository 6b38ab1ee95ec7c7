// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// How a loop's click records are summed up: the order statistics of the durations, the robust
// slopes of the heap, the live objects and the duration, and the verdict that puts them in
// words.

#include "clickrecord.h"
#include "cyclomatcore_export.h"

#include <QString>
#include <cmath>
#include <span>

namespace Cyclomat {

// The summary of a loop's click records: how many clicks ran and failed, how long they took,
// and how the heap, the live objects and the duration grew per click after a short warm-up, as
// robust slopes that one odd click does not move; NaN where there is too little to tell, and
// all three with fewer than 20 clicks after the warm-up. A default summary is that of a loop
// with no clicks, but for its verdict.
struct LoopSummary {
    qint64 clicks = 0;
    qint64 failures = 0;
    qint64 durationNsMedian = 0;
    qint64 durationNsP99 = 0;
    double heapBytesPerClick = NAN;
    double objectsPerClick = NAN;
    double durationTrendPerThousand = NAN;
    // The recorded clicks after the warm-up, which the slopes read.
    qsizetype measured = 0;
    QString verdict;
};

// What the summary of a loop counts as growth: less than this per click is flat.
struct GrowthThresholds {
    // One object every hundred clicks.
    static constexpr double objectsPerClick = 0.01;
    static constexpr double heapBytesPerClick = 16;
    // A duration trend is a slowdown when, by the trend, the last clicks after the warm-up take
    // at least this fraction of the median longer than the first, and at least durationNs
    // longer: the machine's own moods move a short loop's durations by a third either way.
    static constexpr double durationChange = 0.5;
    static constexpr double durationNs = 10000;
};

// The clicks at the start of a loop that the slopes leave out, while caches fill: a tenth of
// the clicks, at most 100. `clicks` counts the loop's clicks, `records` those still recorded;
// when the oldest records have gone, the warm-up has gone with them.
CYCLOMAT_CORE_EXPORT qsizetype WarmUpClicks(qsizetype records, qint64 clicks);

// The median of the slopes of `values` over consecutive blocks of the points, at most 20 blocks:
// a slope that shows in every block is found, and a one-off jump moves one block alone. `at` are
// the points' places (the click numbers), ascending. NaN for fewer than two points.
CYCLOMAT_CORE_EXPORT double MedianBlockSlope(std::span<const double> at,
                                             std::span<const double> values);

// The growth per click of what `values` hold, such as the heap's bytes: the median block slope
// of their floor, after each point the least that they come down to later. What a cache takes
// and gives back does not raise the floor, nor does a click that takes more for a moment; what
// is never given back does.
CYCLOMAT_CORE_EXPORT double GrowthPerClick(std::span<const double> at,
                                           std::span<const double> values);

// The Theil-Sen slope of the medians of `values` over consecutive blocks of the points, at most
// 20 blocks of at least five points: a rise that comes in steps is a trend, and a few slow
// clicks move no median. NaN for fewer than ten points.
CYCLOMAT_CORE_EXPORT double BlockMedianTrend(std::span<const double> at,
                                             std::span<const double> values);

// The summary of a loop's records, oldest first; `clicks` and `failures` count the loop's
// recorded clicks, also those whose records the ring no longer holds.
CYCLOMAT_CORE_EXPORT LoopSummary Summarize(std::span<const ClickRecord> records, qint64 clicks,
                                           qint64 failures);

// The words of a verdict: each phrase of it (all marked for the catalogs in the context
// "Cyclomat::Verdict") as its reader reads it. Without them the verdict is English, as reports
// store it and programs compare it; a window shows it translated.
using VerdictWords = QString (*)(const char* phrase);

// The verdict on a summary's numbers, after `measured` clicks past the warm-up.
CYCLOMAT_CORE_EXPORT QString Verdict(const LoopSummary& summary, qsizetype measured,
                                     VerdictWords words = nullptr);

// The summary's verdict in its reader's language, from the catalog that the face installed.
CYCLOMAT_CORE_EXPORT QString ShownVerdict(const LoopSummary& summary);

} // namespace Cyclomat
