// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickexport_p.h"
#include "clicksummary_p.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <sys/stat.h>

namespace Cyclomat {

namespace {

// A slope, or null where there is none.
QJsonValue Slope(double value)
{
    // NaN marks the missing slope. The key stays in the entry with null as its value.
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}

// The samples, written out by hand: a loop's 100,000 of them take a sixth of the time that a
// document object of each would.
QByteArray Samples(const QList<ClickRecord>& records)
{
    QByteArray json;
    // An estimate, not a limit: the fixed text of a record takes up to 73 bytes, which leaves 37
    // for its five numbers, and the 2 are the brackets. Longer numbers only make the array grow.
    json.reserve(records.size() * 110 + 2);
    const auto number = [&](qint64 value) {
        // The longest qint64, the most negative one, has 20 characters, so to_chars cannot run out
        // of room. It writes no terminating zero; the length comes from the pointer it returns.
        char digits[24];
        json.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    };
    // A reading that was not taken.
    const auto optional = [&](qint64 value) {
        // Zero is a real reading and is written as a number; only a negative value, such as the
        // record's default of -1, becomes null.
        if (value < 0)
            json += "null";
        else
            number(value);
    };
    json += '[';
    for (const ClickRecord& record : records) {
        // Before the first record the text holds only the bracket, a size of 1, so that record
        // gets no leading comma.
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

// What a node that is not a regular file is.
QString Kind(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("something else");
}

} // namespace

QByteArray ReportEntry(const QString& name, const LoopSummary& summary,
                       const QList<ClickRecord>& records)
{
    // With 250 clicks in the summary and 100 records given, samplesOmitted is 150. The lower bound
    // of 0 keeps it from going negative when more records than clicks are passed.
    const QJsonObject head{
        {QLatin1String("name"), name},
        {QLatin1String("clicks"), summary.clicks},
        {QLatin1String("failures"), summary.failures},
        {QLatin1String("durationNsMedian"), summary.durationNsMedian},
        {QLatin1String("durationNsP99"), summary.durationNsP99},
        {QLatin1String("heapBytesPerClick"), Slope(summary.heapBytesPerClick)},
        {QLatin1String("objectsPerClick"), Slope(summary.objectsPerClick)},
        {QLatin1String("verdict"), summary.verdict},
        {QLatin1String("samplesOmitted"), std::max<qint64>(0, summary.clicks - records.size())},
    };
    QByteArray entry = QJsonDocument(head).toJson(QJsonDocument::Compact);
    // Compact text ends in the object's closing brace. Cutting it off lets the handwritten samples
    // join as one more member, and the brace is added again after them. The head is never empty,
    // so the comma before "samples" is valid.
    entry.chop(1);
    return entry + ",\"samples\":" + Samples(records) + '}';
}

QByteArray ReportJson(const QList<QByteArray>& entries)
{
    // The entries are joined unchecked, so each must already be a complete JSON object. An empty
    // list gives an empty components array.
    return "{\"version\":1,\"components\":[" + entries.join(',') + "]}\n";
}

QByteArray RecordsCsv(const QList<ClickRecord>& records)
{
    QByteArray csv = "index,durationNs,cpuNs,failed,heapBytes,objects\n";
    for (const ClickRecord& record : records) {
        csv += QByteArray::number(record.index) + ',' + QByteArray::number(record.durationNs) +
               ',' + QByteArray::number(record.cpuNs) + ',' + (record.failed ? '1' : '0') + ',';
        // The commas are written whether or not there is a reading, so the columns stay in place:
        // click 3 with 1200 ns, 1100 ns of CPU, no heap reading and 42 objects gives
        // "3,1200,1100,0,,42".
        if (record.heapBytes >= 0)
            csv += QByteArray::number(record.heapBytes);
        csv += ',';
        if (record.objects >= 0)
            csv += QByteArray::number(record.objects);
        csv += '\n';
    }
    return csv;
}

bool MayReplace(const QString& path, QString* why)
{
    const QByteArray name = QFile::encodeName(path);
    // lstat describes a link itself; for a link, the stat below overwrites this with what it leads
    // to, so the later tests see the target.
    struct stat node {};
    // Nothing there yet, or nothing that can be looked at: the writing says what is wrong.
    if (lstat(name.constData(), &node) != 0)
        return true;
    QString link;
    if (S_ISLNK(node.st_mode)) {
        if (stat(name.constData(), &node) != 0) {
            // Kept at once, since building the message may change errno.
            const int reason = errno;
            if (why)
                *why = QStringLiteral("it is a symbolic link that leads to no file (%1)")
                           .arg(qt_error_string(reason));
            return false;
        }
        link = QStringLiteral("a symbolic link to ");
    }
    if (S_ISREG(node.st_mode))
        return true;
    // A link to a FIFO reads "it is a symbolic link to a FIFO, not a regular file"; without a link
    // the first part is empty.
    if (why)
        *why = QStringLiteral("it is %1%2, not a regular file").arg(link, Kind(node.st_mode));
    return false;
}

bool WriteWhole(const QString& path, const QByteArray& contents, QString* error)
{
    QString why;
    if (!MayReplace(path, &why)) {
        if (error)
            *error = why;
        return false;
    }
    QSaveFile file(path);
    // The order matters: commit is reached only once all bytes were accepted. On an earlier
    // failure the QSaveFile is destroyed uncommitted, which discards the temporary file and leaves
    // the old one as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace Cyclomat
