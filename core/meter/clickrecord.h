// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

/// \file
/// What one click of a loop cost, as a value.

#include <QMetaType>
#include <QtGlobal>

namespace Cyclomat {

/// The record of one click of a loop, made as its click handlers return.
struct ClickRecord {
    /// The click's number in its loop, from 1; a resumed loop goes on counting.
    qint64 index = 0;
    /// Nanoseconds from the press to the end of the click handlers, on the monotonic clock.
    qint64 durationNs = 0;
    /// Nanoseconds of CPU time that the GUI thread used in the same span.
    qint64 cpuNs = 0;
    /// The heap's bytes in use after the click; -1 where the heap was not read after it.
    qint64 heapBytes = -1;
    /// The live QObjects after the click; -1 where Qt's object hooks are not available.
    qint64 objects = -1;
    /// Whether a click handler raised an exception.
    bool failed = false;
};

} // namespace Cyclomat

Q_DECLARE_TYPEINFO(Cyclomat::ClickRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Cyclomat::ClickRecord)
