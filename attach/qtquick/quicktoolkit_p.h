// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attach/probe/toolkit_p.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace Cyclomat::Attach {

// A button of Qt Quick: an item that inherits QQuickAbstractButton, the class of every Controls
// button (whose own class name is generated), clicked by a press and a release of the left
// button sent through its window at the item's centre, as the window delivers a user's.
class QuickButton final : public TargetButton {
public:
    explicit QuickButton(QQuickItem& item);

    QObject* Object() const override;
    ButtonFacts Facts() const override;
    bool Shown() const override;
    bool Enabled() const override;
    void Click() override;

private:
    QPointer<QQuickItem> item_;
};

// The program's Qt Quick windows and the buttons in their items.
class QuickToolkit final : public QObject, public Toolkit {
    Q_OBJECT
public:
    bool ShowsWindow() const override;
    void FindButtons(TargetButtons& buttons) const override;
    void StartPicking(std::function<void(std::unique_ptr<TargetButton>)> picked) override;
    void StopPicking() override;
    void CloseWindows() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(std::unique_ptr<TargetButton>)> picked_;
};

} // namespace Cyclomat::Attach
