// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The files that click records are saved in: the JSON report, {"version": 1, "components":
// [...]}, with one entry per component (its name, its summary, its records as "samples" and how
// many of its loop's records they leave out as "samplesOmitted"), and the records alone as CSV,
// one line per click.

#include "clickrecord.h"
#include "cyclomatcore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Cyclomat {

struct LoopSummary;

// One component's entry of the report, as JSON text: an object. The summary's clicks that
// `records` do not hold are counted as left out.
CYCLOMAT_CORE_EXPORT QByteArray ReportEntry(const QString& name, const LoopSummary& summary,
                                            const QList<ClickRecord>& records);
// The report of the components whose entries are `entries`.
CYCLOMAT_CORE_EXPORT QByteArray ReportJson(const QList<QByteArray>& entries);
// The records as CSV: a header line, then index, durationNs, cpuNs, failed (0 or 1), heapBytes
// and objects (empty where they were not counted) for each click.
CYCLOMAT_CORE_EXPORT QByteArray RecordsCsv(const QList<ClickRecord>& records);

// Whether a file written whole may take the place of what `path` names: a regular file, a
// symbolic link that leads to one, or nothing yet. Anything else, a device, a FIFO, a socket, a
// directory, or a link to one of them or to nothing, the file would replace; says in `why` what
// it is.
CYCLOMAT_CORE_EXPORT bool MayReplace(const QString& path, QString* why);

// Writes `contents` to the file `path` through a temporary file beside it that then takes the
// file's place whole, so that a reader never sees half a file; refuses a path that it may not
// replace (MayReplace). Says in `error` why it could not.
CYCLOMAT_CORE_EXPORT bool WriteWhole(const QString& path, const QByteArray& contents,
                                     QString* error);

} // namespace Cyclomat
