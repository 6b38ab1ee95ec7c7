// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// What one click of a loop cost, as a value.

#include <QMetaType>
#include <QtGlobal>

namespace Cyclomat {

// The record of one click of a loop, made as its click handlers return.
struct ClickRecord {
    // The click's number in its loop, from 1; a resumed loop goes on counting.
    qint64 index = 0;
    // Nanoseconds from the press to the end of the click handlers, on the monotonic clock. The
    // loop's own clicks start at the simulated press; any other click starts as it is counted.
    qint64 durationNs = 0;
    // Nanoseconds of CPU time that the GUI thread used in the same span. A click shorter than
    // 50 µs ran all through it, but for a hold-up shorter than that: its CPU time is its
    // duration. The thread's CPU clock is read at the end of a longer click: one that ran all
    // through used its duration, and one that waited or was held up no more than the thread used
    // since the reading before the click, which is at most 4 ms older than the click.
    qint64 cpuNs = 0;
    // The heap's bytes in use after the click, as the allocator counts them (glibc's mallinfo2);
    // -1 where the heap was not read after this click. glibc walks its free chunks to count, so
    // on a heap of many of them a reading may cost more than the click: where one costs more
    // than 5 µs, the heap is read only as often as keeps its readings to a fiftieth of the
    // thread's CPU time, for all its loops together.
    qint64 heapBytes = -1;
    // The live QObjects after the click, counted through Qt's object hooks from the objects that
    // the application reached when counting began; -1 where the hooks are not available.
    qint64 objects = -1;
    // Whether a click handler raised an exception.
    bool failed = false;
};

} // namespace Cyclomat

Q_DECLARE_TYPEINFO(Cyclomat::ClickRecord, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Cyclomat::ClickRecord)
