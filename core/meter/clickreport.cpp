// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickexport_p.h"
#include "clickreport_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace Cyclomat {

namespace {

Q_GLOBAL_STATIC(ClickReport, processReport, qEnvironmentVariable("CYCLOMAT_REPORT"))

// Whether the application object's end is to write the report: its destructor runs the routine
// once and forgets it.
bool writesAtApplicationEnd = false;

void WriteAtApplicationEnd()
{
    writesAtApplicationEnd = false;
    if (ClickReport* report = ClickReport::Process())
        report->WriteChanges();
}

} // namespace

ClickReport* ClickReport::Process()
{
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
}

void ClickReport::Add(const Source& source)
{
    components_.append(&source);
    changed_ = true;
    if (!path_.isEmpty() && !writesAtApplicationEnd && this == Process()) {
        qAddPostRoutine(WriteAtApplicationEnd);
        writesAtApplicationEnd = true;
    }
}

void ClickReport::Remove(const Source& source)
{
    const auto found = std::find_if(components_.begin(), components_.end(), [&](const auto& entry) {
        const auto* live = std::get_if<const Source*>(&entry);
        return live && *live == &source;
    });
    if (found == components_.end())
        return;
    if (path_.isEmpty())
        components_.erase(found);
    else
        *found = ReportEntry(source.Name(), source.Summary(), source.Records());
    changed_ = true;
}

QByteArray ClickReport::Contents() const
{
    QList<QByteArray> entries;
    for (const auto& component : components_) {
        if (const auto* live = std::get_if<const Source*>(&component))
            entries.append(ReportEntry((*live)->Name(), (*live)->Summary(), (*live)->Records()));
        else
            entries.append(std::get<QByteArray>(component));
    }
    return ReportJson(entries);
}

bool ClickReport::Write()
{
    if (path_.isEmpty())
        return false;
    changed_ = false;
    QString error;
    if (WriteWhole(path_, Contents(), &error))
        return true;
    if (!warned_) {
        warned_ = true;
        qWarning().nospace() << "Cyclomat: the click report that CYCLOMAT_REPORT asks for cannot "
                                "be written to "
                             << path_ << ": " << qUtf8Printable(error);
    }
    return false;
}

void ClickReport::WriteChanges()
{
    if (changed_)
        Write();
}

} // namespace Cyclomat
