// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickrecord.h"
#include "clicksummary_p.h"
#include "cyclomatcore_export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Cyclomat {

// The process's click report. When the environment variable CYCLOMAT_REPORT names a file, the
// report of every component's clicks is written there as JSON: when each loop stops, and when
// the program ends (as its application object goes, or else at its exit). It holds one entry per
// component in the order they were made, also of those that have gone since, each with at most
// the newest KeptSamples records of its loop and the summary of all of them. The variable names
// the file and nothing more: it is taken as it is, relative to the directory where the program
// was when the report was first asked for. A file that cannot be written, or that is not a
// regular file, gets one warning, and the program goes on.
//
// A loop's stop takes that one component's entry as it stands and leaves the writing to a thread
// of the report's own, so that the stop costs the same however many components and records there
// are. The thread writes the latest entries; stops that come while it writes make one more
// write. The file is written through a temporary file that takes its place, so a reader never
// sees half a report. The report is used from the thread of its components.
class CYCLOMAT_CORE_EXPORT ClickReport {
public:
    // The records of a component that the file holds at most: the newest. And the records of all
    // components together, about a hundred megabytes of the file: where many components share
    // it, each keeps its share of them.
    static constexpr qsizetype KeptSamples = 10000;
    static constexpr qsizetype ReportSamples = 1000000;
    // The newest records of each of `entries` components that the file holds.
    static qsizetype SamplesPerEntry(qsizetype entries);

    // The process's report, read from the environment when first asked for; none once it has
    // gone at the program's exit.
    static ClickReport* Process();

    // A report to the file `path`, or to none when `path` is empty.
    explicit ClickReport(const QString& path);
    // Writes what changed since the last whole write, and waits for the writing to end.
    ~ClickReport();
    ClickReport(const ClickReport&) = delete;
    ClickReport& operator=(const ClickReport&) = delete;

    // What the report reads of a component: its name, and the summary and the newest records of
    // its current or last loop.
    class Source {
    public:
        virtual QString Name() const = 0;
        virtual LoopSummary Summary() const = 0;
        // The newest `count` records, oldest first.
        virtual QList<ClickRecord> NewestRecords(qsizetype count) const = 0;

    protected:
        ~Source() = default;
    };

    // The file written to, an absolute path, or empty when there is none.
    QString Path() const { return path_; }

    // A source's entry appears once its loop has ended, once it goes, or in a whole write.
    void Add(const Source& source);
    // The source goes: its entry stays, as it stands now.
    void Remove(const Source& source);
    // A source has made a record since the report was written whole.
    void Changed() { changed_ = true; }
    // The loop of `source` has ended with `summary`: its entry is taken as it stands now, and the
    // report's thread writes the file.
    void LoopEnded(const Source& source, const LoopSummary& summary);

    // Takes every source's entry as it stands now and writes the report whole, on this thread,
    // once the writes asked for before are done; returns whether it was written.
    bool Write();
    // Writes the report whole if anything changed since it was last written whole.
    void WriteChanges();
    // Waits until the writes asked for so far are done.
    void Flush();

private:
    // One component's entry as it stood when it was taken: a value that any thread may read.
    struct Entry {
        QString name;
        LoopSummary summary;
        QList<ClickRecord> samples;
    };
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    static std::shared_ptr<const Entry> Take(const Source& source, const LoopSummary& summary);
    void Put(qsizetype slot, std::shared_ptr<const Entry> entry);
    void RunWriter();
    // Writes the entries; called by one thread at a time, while writing_ holds.
    bool WriteEntries(const Entries& entries);

    const QString path_;
    // Read and written on the components' thread alone: the live sources by the place of their
    // entries, and whether any changed since the last whole write.
    QHash<const Source*, qsizetype> sources_;
    bool changed_ = false;

    // Shared with the report's thread, under mutex_: every component's entry as last taken (none
    // yet for one that has not ended a loop), and the writer's state.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Entries entries_;
    bool pending_ = false;
    bool writing_ = false;
    bool quit_ = false;
    std::thread writer_;
    // Only ever touched by the write under way.
    bool warned_ = false;
};

} // namespace Cyclomat
