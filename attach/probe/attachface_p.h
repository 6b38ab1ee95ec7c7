// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loop/clickloop_p.h"
#include "toolkit_p.h"

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <memory>

namespace Cyclomat::Attach {

// Counts the clicked() signals of a button, so that a click that the button did not take is
// told from one that it did.
class ClickWitness : public QObject {
    Q_OBJECT
public:
    // Watches `button`, where it has a clicked() signal.
    explicit ClickWitness(QObject* button);
    int Seen() const { return seen_; }

private Q_SLOTS:
    void Saw() { ++seen_; }

private:
    int seen_ = 0;
};

// The face through which the probe's loop clicks a button of the program. Each step counts its
// click with the loop, and inside that count, where the meter measures it, presses and releases
// the button as a user does, so that the program's handlers run there. A click fails when the
// button has gone, is disabled or hidden, when a handler raises an exception, or when the button
// does not click: the meter records it as failed, and the loop goes on, but for a button that
// has gone. A panel, where there is one, shows the loop.
class AttachFace final : public ClickLoopFace {
    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::AttachFace)

public:
    explicit AttachFace(std::unique_ptr<TargetButton> button);
    ~AttachFace();
    AttachFace(const AttachFace&) = delete;
    AttachFace& operator=(const AttachFace&) = delete;

    // The loop that this face clicks for, before it starts.
    void SetLoop(ClickLoop& loop) { loop_ = &loop; }
    void SetPanel(std::unique_ptr<Panel> panel);
    Panel* ThePanel() const { return panel_.get(); }
    const TargetButton& Button() const { return *button_; }

    // Called with the click's number and why it failed.
    std::function<void(qint64 click, const QString& message)> OnFailure;
    // Called as the loop stops.
    std::function<void()> OnStopped;

    void SendClick() override;
    void ShowCaption(PanelCaption caption) override;
    void ShowCount(qint32 count) override;
    void ShowCounter(CounterLook look) override;
    void PaintCounterNow() override;
    void IterEvent(LoopEvent event) override;
    void Clicked() override;
    void Changed() override {}

private:
    void Fail(const QString& message);

    std::unique_ptr<TargetButton> button_;
    ClickWitness witness_;
    ClickLoop* loop_ = nullptr;
    std::unique_ptr<Panel> panel_;
};

} // namespace Cyclomat::Attach
