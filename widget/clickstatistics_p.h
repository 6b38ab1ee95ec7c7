// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickstatistics.h"
#include "core/meter/clicksummary_p.h"

#include <QSharedData>

namespace Cyclomat {

// What a ClickSummary shares between its copies: the meter's summary of a loop.
class ClickSummaryData : public QSharedData, public LoopSummary {
public:
    ClickSummaryData() = default;
    explicit ClickSummaryData(const LoopSummary& summary) : LoopSummary(summary) {}
};

// The public summary of what the meter summed up.
struct ClickSummaryPrivate {
    static ClickSummary Make(const LoopSummary& summary)
    {
        return ClickSummary(new ClickSummaryData(summary));
    }
};

} // namespace Cyclomat
