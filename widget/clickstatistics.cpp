// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickstatistics_p.h"

namespace Cyclomat {

ClickSummary::ClickSummary() : d(new ClickSummaryData)
{
    // The verdict is worked out from the new, still unshared data, so an empty summary also has
    // its words ready and verdict() only reads them.
    d->verdict = Verdict(*d, 0);
}

// Takes ownership of `data`: the shared pointer counts the references, and the last copy to go
// deletes it.
ClickSummary::ClickSummary(ClickSummaryData* data) : d(data) {}
// Defaulted here, not in the header, because copying and destroying the pointer need
// ClickSummaryData complete, and the header only declares it.
ClickSummary::ClickSummary(const ClickSummary& other) = default;
// Leaves `other` with a null pointer, so its getters must not be called until it is assigned to
// again.
ClickSummary::ClickSummary(ClickSummary&& other) noexcept = default;
ClickSummary& ClickSummary::operator=(const ClickSummary& other) = default;
ClickSummary& ClickSummary::operator=(ClickSummary&& other) noexcept = default;
ClickSummary::~ClickSummary() = default;

qint64 ClickSummary::clicks() const
{
    // In a const method the pointer reads without detaching, so copies go on sharing one block.
    return d->clicks;
}

qint64 ClickSummary::failures() const
{
    return d->failures;
}

qint64 ClickSummary::durationNsMedian() const
{
    return d->durationNsMedian;
}

qint64 ClickSummary::durationNsP99() const
{
    return d->durationNsP99;
}

double ClickSummary::heapBytesPerClick() const
{
    return d->heapBytesPerClick;
}

double ClickSummary::objectsPerClick() const
{
    return d->objectsPerClick;
}

double ClickSummary::durationTrendPerThousand() const
{
    return d->durationTrendPerThousand;
}

QString ClickSummary::verdict() const
{
    return d->verdict;
}

} // namespace Cyclomat
