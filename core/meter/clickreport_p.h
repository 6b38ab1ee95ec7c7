// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickrecord.h"
#include "clicksummary_p.h"
#include "cyclomatcore_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>

namespace Cyclomat {

// The process's click report. When the environment variable CYCLOMAT_REPORT names a file, the
// report of every component's clicks is written there as JSON: when each loop stops, and when
// the program ends (as its application object goes, or else at its exit). It holds one entry per
// component in the order they were made, also of those that have gone since. The variable names
// the file and nothing more: it is taken as it is, relative to the directory where the program
// was when the report was first asked for. A file that cannot be written gets one warning, and
// the program goes on.
class CYCLOMAT_CORE_EXPORT ClickReport {
public:
    // The process's report, read from the environment when first asked for; none once it has
    // gone at the program's exit.
    static ClickReport* Process();

    // A report to the file `path`, or to none when `path` is empty.
    explicit ClickReport(const QString& path);
    ~ClickReport();
    ClickReport(const ClickReport&) = delete;
    ClickReport& operator=(const ClickReport&) = delete;

    // What the report reads of a component: its name, and the summary and the records of its
    // current or last loop.
    class Source {
    public:
        virtual QString Name() const = 0;
        virtual LoopSummary Summary() const = 0;
        virtual QList<ClickRecord> Records() const = 0;

    protected:
        ~Source() = default;
    };

    // The file written to, an absolute path, or empty when there is none.
    QString Path() const { return path_; }

    void Add(const Source& source);
    // The source goes: its entry stays, as it stands now.
    void Remove(const Source& source);
    // A source has made a record since the report was written.
    void Changed() { changed_ = true; }

    // Writes the report now, if there is a file to write; returns whether it was written.
    bool Write();
    // Writes the report if anything changed since it was last written.
    void WriteChanges();

private:
    QByteArray Contents() const;

    QString path_;
    // A live source, or the entry of one that has gone.
    QList<std::variant<const Source*, QByteArray>> components_;
    bool changed_ = false;
    bool warned_ = false;
};

} // namespace Cyclomat
