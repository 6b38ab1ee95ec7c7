// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <utility>

namespace Cyclomat {

// What the window of the click statistics measures, each written with a unit of its own: a
// duration in nanoseconds, a size in bytes, or a count.
enum class Quantity { Duration, Bytes, Count };

// `value` with its unit, to three significant digits; nanoseconds, bytes and counts in whole
// numbers.
CYCLOMAT_EXPORT QString WriteQuantity(Quantity quantity, double value);

// The two ends of a range, `low` and `high`, each in the unit that suits it, with as many more
// digits as tell them apart: two values that differ never read the same.
CYCLOMAT_EXPORT std::pair<QString, QString> WriteRange(Quantity quantity, double low, double high);

} // namespace Cyclomat
