// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <chrono>
#include <functional>

class QAccessibleEvent;
class QObject;
class QWidget;

namespace Cyclomat {

// What assistive technology is told about a TCyclomat, and when. The component is a group named
// by its caption. Its iterator panel is a toggle button, checked while a loop runs, named
// "Start", "Stop" or "Suspend" as it reads; its Press action starts or stops the loop and its
// ShowMenu action opens the property dialog. Its counter is a text whose name carries the count
// ("Count 42") and whose description says whether a loop runs, and up to which count; its Press
// action resumes or stops the loop. The inner button describes the component's keys.
//
// Each change comes as the event that Qt's own widgets send for it: the panel's state and name,
// the counter's description and name. While a loop counts, the count is announced at most once a
// second, so that a screen reader is not flooded; a loop that starts or stops announces it at
// once, and so does a count that changes without a loop.
class CYCLOMAT_EXPORT CyclomatAccessible {
public:
    // What the interfaces read from the component and ask it to do, from its own interface.
    struct Face {
        std::function<QString()> name;
        std::function<qint32()> count;
        std::function<qint32()> loopLimit;
        std::function<bool()> looping;
        std::function<void()> pressPanel;
        std::function<void()> pressCounter;
        std::function<void()> showPropertyDialog;
    };

    // The time that announcements are measured by: a steady clock, or one a test gives.
    using Clock = std::function<std::chrono::milliseconds()>;
    // The least time between two announcements of the count while a loop counts.
    static constexpr std::chrono::milliseconds kCountInterval{1000};

    // Gives the component's widgets their accessible interfaces, once its children exist. They
    // ask `face` nothing once `component` is gone.
    static void Register(QObject& component, Face face, QWidget& componentWidget, QWidget& panel,
                         QWidget& counter, QWidget& button);
    // The panel shows its caption anew; `looping` tells whether a loop runs now, and `count` is
    // the count.
    static void PanelChanged(QWidget& panel, QWidget& counter, bool looping, qint32 count);
    // The counter shows the count anew.
    static void CountChanged(QWidget& counter, qint32 count);

    // What a test puts in the place of the steady clock and of assistive technology: the
    // announcements are timed by `clock`, and each event goes to `listener` too. Empty ones give
    // back the steady clock, and leave the events to assistive technology alone.
    struct Seam {
        Clock clock;
        std::function<void(QAccessibleEvent&)> listener;
    };
    static void SetSeam(Seam seam);
};

} // namespace Cyclomat
