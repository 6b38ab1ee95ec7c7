// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attachprotocol_p.h"
#include "core/meter/clicksummary_p.h"

namespace Cyclomat::Attach {

// The exit code that tells a loop's summary to a script: failed clicks before growth, growth
// before a slowdown, and otherwise flat, also where too few clicks tell no slope. What counts as
// growth or as a slowdown is what the verdict names: each is asked of the verdict alone, on the
// summary without the others. `measured` are the clicks after the warm-up.
ExitCode VerdictCode(const LoopSummary& summary, qsizetype measured);

} // namespace Cyclomat::Attach
