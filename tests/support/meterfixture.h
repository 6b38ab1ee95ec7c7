// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// What the suites of the click meter share: a loop of a fixture's component run to its end, a
// record made by hand, an entry of a report file or of the process's report once written, and
// the statistics windows open.

#include "core/meter/clickreport_p.h"
#include "cyclomatfixture.h"
#include "statistics/clickstatisticswindow_p.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A running loop of the fixture's component, `clicks` long, driven by its timer.
inline void RunLoop(CyclomatFixture& f, int clicks)
{
    f.cyclomat->SetLoopLimit(clicks);
    f.cyclomat->StartLoop();
    while (f.timer->DeliverTick()) {
    }
}

inline ClickRecord Record(qint64 index, qint64 durationNs, qint64 heapBytes, qint64 objects,
                          bool failed)
{
    return {index, durationNs, durationNs / 2, heapBytes, objects, failed};
}

// The entry named `name` of the report in the file `path`, or an empty one.
inline QJsonObject ReportComponent(const QString& path, const QString& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    if (report.value(QLatin1String("version")).toInt() != 1)
        return {};
    QJsonObject found;
    for (const QJsonValue& component : report.value(QLatin1String("components")).toArray())
        if (component.toObject().value(QLatin1String("name")).toString() == name)
            found = component.toObject();
    return found;
}

// The entry named `name` of the process's report, once the writes asked for so far are done.
inline QJsonObject ReportedComponent(const QString& name)
{
    ClickReport* const report = ClickReport::Process();
    report->Flush();
    return ReportComponent(report->Path(), name);
}

// The click statistics window titled `title`, or any one.
inline ClickStatisticsWindow* StatisticsWindow(const QString& title = QString())
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<ClickStatisticsWindow*>(widget))
            if (title.isEmpty() || window->windowTitle() == title)
                return window;
    return nullptr;
}

// Qt's table of object hooks, which QtCore exports.
extern "C" Q_DECL_IMPORT quintptr qtHookData[];

// Whether the object hooks of Qt's table are Qt's own again: nobody counts.
inline bool HooksPutBack()
{
    return qtHookData[3] == 0 && qtHookData[4] == 0;
}
