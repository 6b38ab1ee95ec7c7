// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "verdictcode_p.h"

namespace Cyclomat::Attach {

ExitCode VerdictCode(const LoopSummary& summary, qsizetype measured)
{
    if (summary.failures > 0)
        return ExitCode::Failures;
    // A summary of clicks that neither grow nor slow down.
    LoopSummary none;
    none.clicks = summary.clicks;
    const QString flat = Verdict(none, measured);
    LoopSummary growth = summary;
    growth.durationTrendPerThousand = NAN;
    if (Verdict(growth, measured) != flat)
        return ExitCode::Growth;
    LoopSummary slowdown = summary;
    slowdown.heapBytesPerClick = NAN;
    slowdown.objectsPerClick = NAN;
    if (Verdict(slowdown, measured) != flat)
        return ExitCode::Slowdown;
    return ExitCode::Flat;
}

} // namespace Cyclomat::Attach
