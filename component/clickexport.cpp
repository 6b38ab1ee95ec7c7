// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickexport_p.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <cmath>

namespace Cyclomat {

namespace {
// A slope, or null where there is none.
QJsonValue Slope(double value)
{
    // A default-constructed QJsonValue is null; JSON has no way to write NaN.
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}
} // namespace

// The summary is written as given, not worked out from the records, so the caller must pass a pair
// that belongs together.
QJsonObject ReportEntry(const QString& name, const ClickSummary& summary,
                        const QList<ClickRecord>& records)
{
    QJsonArray samples;
    // Samples keep the order of the records; a negative object count becomes null, which sets it
    // apart from a real count of 0.
    for (const ClickRecord& record : records)
        samples.append(QJsonObject{
            {QLatin1String("index"), record.index},
            {QLatin1String("durationNs"), record.durationNs},
            {QLatin1String("cpuNs"), record.cpuNs},
            {QLatin1String("failed"), record.failed},
            {QLatin1String("heapBytes"), record.heapBytes},
            {QLatin1String("objects"),
             record.objects < 0 ? QJsonValue() : QJsonValue(record.objects)},
        });
    return {
        {QLatin1String("name"), name},
        {QLatin1String("clicks"), summary.clicks()},
        {QLatin1String("failures"), summary.failures()},
        {QLatin1String("durationNsMedian"), summary.durationNsMedian()},
        {QLatin1String("durationNsP99"), summary.durationNsP99()},
        {QLatin1String("heapBytesPerClick"), Slope(summary.heapBytesPerClick())},
        {QLatin1String("objectsPerClick"), Slope(summary.objectsPerClick())},
        {QLatin1String("verdict"), summary.verdict()},
        {QLatin1String("samples"), samples},
    };
}

// Entries go in unchanged and in order; an empty list still gives a whole document,
// {"components":[],"version":1}.
QByteArray ReportJson(const QList<QJsonObject>& entries)
{
    QJsonArray components;
    for (const QJsonObject& entry : entries)
        components.append(entry);
    const QJsonObject report{{QLatin1String("version"), 1},
                             {QLatin1String("components"), components}};
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

// The header is written even when there are no records. A failed record 3 with 1200 ns, 900 ns of
// CPU, 4096 heap bytes and objects -1 becomes "3,1200,900,1,4096,".
QByteArray RecordsCsv(const QList<ClickRecord>& records)
{
    QByteArray csv = "index,durationNs,cpuNs,failed,heapBytes,objects\n";
    for (const ClickRecord& record : records) {
        csv += QByteArray::number(record.index) + ',' + QByteArray::number(record.durationNs) +
               ',' + QByteArray::number(record.cpuNs) + ',' + (record.failed ? '1' : '0') + ',' +
               QByteArray::number(record.heapBytes) + ',';
        // The comma before this field is already written, so a negative count leaves the field
        // empty and the row keeps its six columns.
        if (record.objects >= 0)
            csv += QByteArray::number(record.objects);
        csv += '\n';
    }
    return csv;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed open,
// a short write or a failed commit leaves an earlier file at the path as it was.
bool WriteWhole(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    // The caller may pass null for the error text, which is set only on failure.
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace Cyclomat
