// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// What the clicks of a loop cost, as values: the record of one click, and the summary of a
// loop's records with its verdict in words.

#include "clickrecord.h"
#include "cyclomat_export.h"

#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

namespace Cyclomat {

class ClickSummaryData;

// The summary of a loop's click records: how many clicks ran and failed, how long they took,
// and how the heap, the live objects and the duration grew per click after a short warm-up,
// as robust slopes that one odd click does not move. A default-constructed summary is that of
// a loop with no clicks.
class CYCLOMAT_EXPORT ClickSummary {
public:
    ClickSummary();
    ClickSummary(const ClickSummary& other);
    ClickSummary(ClickSummary&& other) noexcept;
    ClickSummary& operator=(const ClickSummary& other);
    ClickSummary& operator=(ClickSummary&& other) noexcept;
    ~ClickSummary();

    // The clicks recorded in the loop, and those of them whose handler raised an exception.
    qint64 clicks() const;
    qint64 failures() const;
    // The median and the 99th percentile of the click durations, in nanoseconds.
    qint64 durationNsMedian() const;
    qint64 durationNsP99() const;
    // Growth per click after the warm-up: of the heap's bytes in use, of the live QObjects (NaN
    // where they were not counted), and of the click duration as a fraction of its median per
    // 1,000 clicks (0.03: 3% slower every 1,000 clicks). NaN with too few clicks to tell.
    double heapBytesPerClick() const;
    double objectsPerClick() const;
    double durationTrendPerThousand() const;
    // The verdict in words: "flat", or what grows, such as "grows about 1 object and 1.2 KiB per
    // click" or "clicks slow down by 3% per 1,000", and how many clicks failed.
    QString verdict() const;

private:
    friend struct ClickSummaryPrivate;
    explicit ClickSummary(ClickSummaryData* data);
    QSharedDataPointer<ClickSummaryData> d;
};

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::ClickSummary)
