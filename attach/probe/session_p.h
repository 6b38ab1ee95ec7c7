// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attachface_p.h"
#include "attachsettings_p.h"
#include "commandchannel_p.h"
#include "core/loop/clickloop_p.h"
#include "core/meter/clickreport_p.h"
#include "toolkits_p.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

namespace Cyclomat::Attach {

// What the probe does in the program once its application's event loop runs, on the GUI
// thread: it waits for a window and its buttons, at most for the settings' wait from the
// program's start, then lists them, or finds the button that the selector names or waits for the
// user to pick one, and clicks it in a loop of its own. As each loop ends, it writes the report,
// hands the verdict to the command, shows it on the panel with the click statistics, and closes
// the program's windows if it was asked to. An error ends its work and goes to the command.
class Session : public QObject {
    Q_OBJECT
public:
    // `started` runs since the probe loaded.
    Session(const AttachSettings& settings, CommandChannel& channel, QElapsedTimer started);
    ~Session() override;

    // The application's event loop runs: the work begins.
    void Begin();
    // The program ends: a loop that still runs ends with it, and the probe's windows go.
    void End();

private:
    void Poll();
    void List(const TargetButtons& buttons);
    void FindButton(TargetButtons& buttons, const std::vector<Toolkit*>& from);
    void StartPicking();
    void Start(std::unique_ptr<TargetButton> button, Toolkit& toolkit, const QString& name);
    void LoopStopped();
    void Finish();
    void Refuse(const QString& message, const TargetButtons& candidates = {});
    void CloseWindows();
    bool WindowShown() const;
    bool Overdue() const;
    // Every button of the program, and in `from` the toolkit that found each.
    TargetButtons Buttons(std::vector<Toolkit*>* from = nullptr) const;

    const AttachSettings settings_;
    CommandChannel& channel_;
    const QElapsedTimer started_;
    Toolkits toolkits_;
    QTimer poll_;
    // The buttons that the last poll found, to tell when they have settled.
    QStringList lastLines_;
    bool done_ = false;
    bool ending_ = false;
    int failuresSent_ = 0;
    std::unique_ptr<ClickReport> report_;
    std::unique_ptr<AttachFace> face_;
    std::unique_ptr<ClickLoop> loop_;
};

} // namespace Cyclomat::Attach
