// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/meter/clicksummary_p.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <utility>

namespace Cyclomat {

// The summary of a loop's clicks as QML reads it, a value: how many clicks ran and failed, the
// median and the 99th percentile of their durations, the growth per click of the heap and of the
// live objects and the duration's trend (NaN where there is too little to tell), and the verdict
// in words ("flat", "grows about 1 object and 1.2 KiB per click"...).
class ClickSummaryValue {
    Q_GADGET
    QML_VALUE_TYPE(clickSummary)
    Q_PROPERTY(double clicks READ clicks CONSTANT)
    Q_PROPERTY(double failures READ failures CONSTANT)
    Q_PROPERTY(double durationNsMedian READ durationNsMedian CONSTANT)
    Q_PROPERTY(double durationNsP99 READ durationNsP99 CONSTANT)
    Q_PROPERTY(double heapBytesPerClick READ heapBytesPerClick CONSTANT)
    Q_PROPERTY(double objectsPerClick READ objectsPerClick CONSTANT)
    Q_PROPERTY(double durationTrendPerThousand READ durationTrendPerThousand CONSTANT)
    Q_PROPERTY(QString verdict READ verdict CONSTANT)
    Q_PROPERTY(QString shownVerdict READ shownVerdict CONSTANT)
public:
    ClickSummaryValue() = default;
    ClickSummaryValue(const LoopSummary& summary, QString shownVerdict)
        : summary_(summary), shownVerdict_(std::move(shownVerdict))
    {
    }

    // Counts and nanoseconds as numbers, which hold them exactly up to 2^53.
    double clicks() const { return double(summary_.clicks); }
    double failures() const { return double(summary_.failures); }
    double durationNsMedian() const { return double(summary_.durationNsMedian); }
    double durationNsP99() const { return double(summary_.durationNsP99); }
    double heapBytesPerClick() const { return summary_.heapBytesPerClick; }
    double objectsPerClick() const { return summary_.objectsPerClick; }
    double durationTrendPerThousand() const { return summary_.durationTrendPerThousand; }
    QString verdict() const { return summary_.verdict; }
    // The verdict in the user's language, as the view shows it.
    QString shownVerdict() const { return shownVerdict_; }

private:
    LoopSummary summary_;
    QString shownVerdict_;
};

} // namespace Cyclomat
