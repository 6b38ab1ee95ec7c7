// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickexport_p.h"
#include "clicksummary_p.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <charconv>
#include <cmath>

namespace Cyclomat {

namespace {

// A slope, or null where there is none.
QJsonValue Slope(double value)
{
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}

// The samples, written out by hand: a loop's 100,000 of them take a sixth of the time that a
// document object of each would.
QByteArray Samples(const QList<ClickRecord>& records)
{
    QByteArray json;
    json.reserve(records.size() * 110 + 2);
    const auto number = [&](qint64 value) {
        char digits[24];
        json.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    };
    // A reading that was not taken.
    const auto optional = [&](qint64 value) {
        if (value < 0)
            json += "null";
        else
            number(value);
    };
    json += '[';
    for (const ClickRecord& record : records) {
        json += json.size() > 1 ? ",{\"index\":" : "{\"index\":";
        number(record.index);
        json += ",\"durationNs\":";
        number(record.durationNs);
        json += ",\"cpuNs\":";
        number(record.cpuNs);
        json +=
            record.failed ? ",\"failed\":true,\"heapBytes\":" : ",\"failed\":false,\"heapBytes\":";
        optional(record.heapBytes);
        json += ",\"objects\":";
        optional(record.objects);
        json += '}';
    }
    json += ']';
    return json;
}

} // namespace

QByteArray ReportEntry(const QString& name, const LoopSummary& summary,
                       const QList<ClickRecord>& records)
{
    const QJsonObject head{
        {QLatin1String("name"), name},
        {QLatin1String("clicks"), summary.clicks},
        {QLatin1String("failures"), summary.failures},
        {QLatin1String("durationNsMedian"), summary.durationNsMedian},
        {QLatin1String("durationNsP99"), summary.durationNsP99},
        {QLatin1String("heapBytesPerClick"), Slope(summary.heapBytesPerClick)},
        {QLatin1String("objectsPerClick"), Slope(summary.objectsPerClick)},
        {QLatin1String("verdict"), summary.verdict},
    };
    QByteArray entry = QJsonDocument(head).toJson(QJsonDocument::Compact);
    entry.chop(1);
    return entry + ",\"samples\":" + Samples(records) + '}';
}

QByteArray ReportJson(const QList<QByteArray>& entries)
{
    return "{\"version\":1,\"components\":[" + entries.join(',') + "]}\n";
}

QByteArray RecordsCsv(const QList<ClickRecord>& records)
{
    QByteArray csv = "index,durationNs,cpuNs,failed,heapBytes,objects\n";
    for (const ClickRecord& record : records) {
        csv += QByteArray::number(record.index) + ',' + QByteArray::number(record.durationNs) +
               ',' + QByteArray::number(record.cpuNs) + ',' + (record.failed ? '1' : '0') + ',';
        if (record.heapBytes >= 0)
            csv += QByteArray::number(record.heapBytes);
        csv += ',';
        if (record.objects >= 0)
            csv += QByteArray::number(record.objects);
        csv += '\n';
    }
    return csv;
}

bool WriteWhole(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace Cyclomat
