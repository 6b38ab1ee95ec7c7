// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickexport_p.h"
#include "clickreport_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <system_error>

namespace Cyclomat {

namespace {

// Made at the first use, which is also when the variable is read. Unset, it gives an empty path,
// and the report then keeps no sources.
Q_GLOBAL_STATIC(ClickReport, processReport, qEnvironmentVariable("CYCLOMAT_REPORT"))

// Whether the application object's end is to write the report: its destructor runs the routine
// once and forgets it.
bool writesAtApplicationEnd = false;

void WriteAtApplicationEnd()
{
    // Cleared so that a component added after this application object has gone registers the
    // routine again for the next one.
    writesAtApplicationEnd = false;
    if (ClickReport* report = ClickReport::Process())
        report->WriteChanges();
}

} // namespace

ClickReport* ClickReport::Process()
{
    // Null once the global has been destroyed at exit; callers that outlive it test for that.
    return processReport.isDestroyed() ? nullptr : processReport();
}

ClickReport::ClickReport(const QString& path)
    : path_(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath())
{
}

// At the program's exit, if the application object did not write it last.
ClickReport::~ClickReport()
{
    WriteChanges();
    {
        // Set under the mutex, so that the writer cannot test its condition, miss the change and
        // then sleep through the notification.
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

void ClickReport::Add(const Source& source)
{
    // Without a file there is nothing to keep.
    if (path_.isEmpty())
        return;
    {
        const std::lock_guard lock(mutex_);
        // The slot is the index that the entry appended next will have. Slots are never removed,
        // so the numbers stay valid and the report keeps the order in which components were added.
        // sources_ is used without the mutex here and elsewhere: the writer's thread must not
        // touch it.
        sources_.insert(&source, qsizetype(entries_.size()));
        entries_.emplace_back();
    }
    changed_ = true;
    // The routine writes only the process's report; another instance is left to its own
    // destructor.
    if (!writesAtApplicationEnd && this == Process()) {
        qAddPostRoutine(WriteAtApplicationEnd);
        writesAtApplicationEnd = true;
    }
}

void ClickReport::Remove(const Source& source)
{
    const auto found = sources_.constFind(&source);
    if (found == sources_.cend())
        return;
    const qsizetype slot = found.value();
    sources_.erase(found);
    // The source must still be whole here, as ClickMeter is in its destructor's body. This last
    // entry stays in the report after the source has gone.
    Put(slot, Take(source, source.Summary()));
    changed_ = true;
}

void ClickReport::LoopEnded(const Source& source, const LoopSummary& summary)
{
    const auto found = sources_.constFind(&source);
    if (found == sources_.cend())
        return;
    // The copy is taken on the caller's thread, so the writer never reads a source that goes on
    // changing.
    Put(found.value(), Take(source, summary));
    {
        const std::lock_guard lock(mutex_);
        // A flag, not a queue: loops that end before the writer wakes share one write.
        pending_ = true;
        if (!writer_.joinable()) {
            try {
                writer_ = std::thread([this] { RunWriter(); });
            } catch (const std::system_error&) {
                // No thread to be had: the next whole write, at the latest at the end, writes it.
                pending_ = false;
                return;
            }
        }
    }
    wake_.notify_one();
}

std::shared_ptr<const ClickReport::Entry> ClickReport::Take(const Source& source,
                                                            const LoopSummary& summary)
{
    return std::make_shared<const Entry>(
        Entry{source.Name(), summary, source.NewestRecords(KeptSamples)});
}

void ClickReport::Put(qsizetype slot, std::shared_ptr<const Entry> entry)
{
    {
        const std::lock_guard lock(mutex_);
        // The swap leaves the old entry in the parameter, which is destroyed after the lock is
        // released, so freeing its samples does not hold up the writer.
        entries_[size_t(slot)].swap(entry);
    }
    // The entry it replaces goes here, unless the report's thread is writing it.
}

void ClickReport::RunWriter()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || quit_; });
        // Pending work goes before quitting: the thread ends only when nothing is left to write.
        if (!pending_)
            return;
        pending_ = false;
        // Set under the same lock that clears pending_, so that a waiter never finds both false
        // before the write is done.
        writing_ = true;
        // Copies pointers only. The entries are immutable, so they can be read unlocked while Put
        // replaces them in the list.
        Entries entries = entries_;
        lock.unlock();
        WriteEntries(entries);
        entries.clear();
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

qsizetype ClickReport::SamplesPerEntry(qsizetype entries)
{
    // If ReportSamples were 1000 and KeptSamples 400, two entries would get 400 each, five 200,
    // and 2000 entries still one each. The inner maximum avoids dividing by zero.
    return std::clamp<qsizetype>(ReportSamples / std::max<qsizetype>(entries, 1), 1, KeptSamples);
}

bool ClickReport::WriteEntries(const Entries& entries)
{
    // Slots still without an entry take no share of the samples.
    const qsizetype share = SamplesPerEntry(
        std::count_if(entries.cbegin(), entries.cend(), [](const auto& entry) { return entry; }));
    QList<QByteArray> json;
    json.reserve(qsizetype(entries.size()));
    for (const auto& entry : entries)
        if (entry)
            json.append(ReportEntry(entry->name, entry->summary,
                                    entry->samples.size() > share ? entry->samples.last(share)
                                                                  : entry->samples));
    QString error;
    if (WriteWhole(path_, ReportJson(json), &error))
        return true;
    // Warns once per report, however many writes fail.
    if (!warned_) {
        warned_ = true;
        qWarning().nospace() << "Cyclomat: the click report that CYCLOMAT_REPORT asks for cannot "
                                "be written to "
                             << path_ << ": " << qUtf8Printable(error);
    }
    return false;
}

bool ClickReport::Write()
{
    if (path_.isEmpty())
        return false;
    changed_ = false;
    // Brings in loops that are still running; removed sources keep the entry that Remove left in
    // their slot.
    for (auto source = sources_.cbegin(); source != sources_.cend(); ++source)
        Put(source.value(), Take(*source.key(), source.key()->Summary()));
    std::unique_lock lock(mutex_);
    // Waits out the writer, so that two writes to the same path do not overlap.
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
    writing_ = true;
    const Entries entries = entries_;
    lock.unlock();
    const bool written = WriteEntries(entries);
    lock.lock();
    writing_ = false;
    idle_.notify_all();
    return written;
}

void ClickReport::WriteChanges()
{
    if (changed_)
        Write();
}

void ClickReport::Flush()
{
    std::unique_lock lock(mutex_);
    // Writes nothing itself: it returns at once when no write is pending or under way.
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

} // namespace Cyclomat
