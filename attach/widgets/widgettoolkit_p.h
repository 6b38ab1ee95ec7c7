// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attach/probe/toolkit_p.h"

#include <QObject>
#include <QPointer>

class QAbstractButton;

namespace Cyclomat::Attach {

// A button of Qt Widgets: any QAbstractButton, clicked by a press and a release of the left
// button at its centre, sent to it through Qt's events, so that pressed(), released() and
// clicked() come in order.
class WidgetButton final : public TargetButton {
public:
    explicit WidgetButton(QAbstractButton& button);

    QObject* Object() const override;
    ButtonFacts Facts() const override;
    bool Shown() const override;
    bool Enabled() const override;
    void Click() override;

private:
    QPointer<QAbstractButton> button_;
};

// The program's Qt Widgets: its top-level widgets and their buttons, but for the probe's own
// windows, and a panel beside them.
class WidgetToolkit final : public QObject, public Toolkit {
    Q_OBJECT
public:
    bool ShowsWindow() const override;
    void FindButtons(TargetButtons& buttons) const override;
    void StartPicking(std::function<void(std::unique_ptr<TargetButton>)> picked) override;
    void StopPicking() override;
    void CloseWindows() override;
    std::unique_ptr<Panel> MakePanel(ClickLoop& loop, const TargetButton& button) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(std::unique_ptr<TargetButton>)> picked_;
};

} // namespace Cyclomat::Attach
