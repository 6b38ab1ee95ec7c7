// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

/// \file
/// What the clicks of a loop cost, as values: the record of one click, and the summary of a
/// loop's records with its verdict in words.

#include "clickrecord.h"
#include "cyclomat_export.h"

#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

namespace Cyclomat {

class ClickSummaryData;

/// The summary of a loop's click records, with its verdict in words.
class CYCLOMAT_EXPORT ClickSummary {
public:
    /// The summary of a loop with no clicks.
    ClickSummary();
    /// A summary that shares `other`'s values.
    ClickSummary(const ClickSummary& other);
    /// A summary that takes `other`'s values; `other` may only be assigned to or destroyed.
    ClickSummary(ClickSummary&& other) noexcept;
    /// Shares `other`'s values.
    ClickSummary& operator=(const ClickSummary& other);
    /// Takes `other`'s values; `other` may only be assigned to or destroyed.
    ClickSummary& operator=(ClickSummary&& other) noexcept;
    /// Lets go of the values.
    ~ClickSummary();

    /// The clicks recorded in the loop.
    qint64 clicks() const;
    /// The recorded clicks whose handler raised an exception.
    qint64 failures() const;
    /// The median of the click durations, in nanoseconds.
    qint64 durationNsMedian() const;
    /// The 99th percentile of the click durations, in nanoseconds.
    qint64 durationNsP99() const;
    /// The heap's bytes in use that each click adds after the warm-up; NaN with too few clicks.
    double heapBytesPerClick() const;
    /// The live QObjects that each click adds after the warm-up; NaN where not counted.
    double objectsPerClick() const;
    /// The click duration's growth per 1,000 clicks, as a fraction of its median.
    double durationTrendPerThousand() const;
    /// The verdict in words: "flat", or what grows, slows down or failed.
    QString verdict() const;

private:
    friend struct ClickSummaryPrivate;
    explicit ClickSummary(ClickSummaryData* data);
    QSharedDataPointer<ClickSummaryData> d;
};

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::ClickSummary)
