// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// What the probe needs of the GUI libraries of a program, each of which a module of its own
// serves: the program's buttons, the user's pick of one, its windows, and a panel beside them.
// The probe itself lives on Qt Core alone, so that it loads into any Qt 6 program; a module is
// loaded only into a program that has its library loaded already.

#include "core/loop/clickloop_p.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace Cyclomat::Attach {

// A button as the user sees it: the title of its window, the object names of the objects from
// its window down to it that have one, its own object name, its text as shown, mnemonic and all,
// and its accessible name.
struct ButtonFacts {
    QString title;
    QStringList path;
    QString objectName;
    QString text;
    QString accessibleName;
    // "widget" or "quick".
    QString kind;
};

// One button of the program, found in its windows.
class TargetButton {
public:
    virtual ~TargetButton() = default;

    // The button's object, or null once it has gone.
    virtual QObject* Object() const = 0;
    virtual ButtonFacts Facts() const = 0;
    // Whether the user can see it and click it now.
    virtual bool Shown() const = 0;
    virtual bool Enabled() const = 0;
    // A press and a release of the left button on it, as a user makes them. The program's
    // handlers run inside, and may raise an exception, which passes through.
    virtual void Click() = 0;
};

using TargetButtons = std::vector<std::unique_ptr<TargetButton>>;

// What the panel that shows the loop beside the program's window does.
class Panel {
public:
    virtual ~Panel() = default;

    virtual void ShowCaption(PanelCaption caption) = 0;
    virtual void ShowCount(qint32 count) = 0;
    virtual void ShowCounter(CounterLook look) = 0;
    virtual void PaintCounterNow() = 0;
    // A line under the loop: what is clicked, or the verdict.
    virtual void ShowStatus(const QString& status) = 0;
    // Opens the window of the click statistics of `meter` beside the panel.
    virtual void ShowStatistics(ClickMeter& meter) = 0;
};

// One GUI library of the program, as a module serves it.
class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Whether a window of the program of this library is shown.
    virtual bool ShowsWindow() const = 0;
    // Every button in the program's windows of this library, shown or not, in the order of the
    // windows and of their children.
    virtual void FindButtons(TargetButtons& buttons) const = 0;
    // From now on, the button that the user clicks with Ctrl+Shift held is handed to `picked`,
    // and the click goes no further; until StopPicking.
    virtual void StartPicking(std::function<void(std::unique_ptr<TargetButton>)> picked) = 0;
    virtual void StopPicking() = 0;
    // Closes the program's windows of this library, as the user closes them.
    virtual void CloseWindows() = 0;
    // A panel beside the window of `button` that starts and stops `loop` and shows it; none where
    // this library has no windows of the probe's own.
    virtual std::unique_ptr<Panel> MakePanel(ClickLoop& loop, const TargetButton& button)
    {
        Q_UNUSED(loop);
        Q_UNUSED(button);
        return nullptr;
    }
};

// The name of the function that a module exports, which makes its toolkit.
using MakeToolkit = Toolkit* (*)();
inline constexpr char MakeToolkitSymbol[] = "cyclomat_attach_toolkit";

} // namespace Cyclomat::Attach
