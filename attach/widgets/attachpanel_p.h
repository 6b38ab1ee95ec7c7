// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attach/probe/toolkit_p.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Cyclomat {
class TFont;
class TLabel;
class TWidgetHost;
} // namespace Cyclomat

namespace Cyclomat::Attach {

// The panel that shows the probe's loop in a small tool window beside the program's window: the
// component's own iterator panel, whose "Start"/"Stop" starts and stops the loop and whose
// counter resumes it, in the component's navy and with its counter's colours, and a line under
// it that says what is clicked and, at the end, the verdict. The window takes no focus from the
// program's, and does not keep the program running once the program's own windows have closed.
class AttachPanel final : public Panel {
public:
    AttachPanel(ClickLoop& loop, QWidget& beside);
    ~AttachPanel() override;

    void ShowCaption(PanelCaption caption) override;
    void ShowCount(qint32 count) override;
    void ShowCounter(CounterLook look) override;
    void PaintCounterNow() override;
    void ShowStatus(const QString& status) override;
    void ShowStatistics(ClickMeter& meter) override;

    QWidget* Window() const { return window_.get(); }

private:
    void PlaceBeside(QWidget& beside);

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<TWidgetHost> host_;
    std::unique_ptr<TFont> iterFont_;
    std::unique_ptr<TLabel> iterLabel_;
    std::unique_ptr<TLabel> countLabel_;
    std::unique_ptr<TLabel> status_;
};

// Marks a window as the probe's own, which no list of the program's buttons looks into.
void MarkAsProbeWindow(QWidget& window);
bool IsProbeWindow(const QWidget& window);

} // namespace Cyclomat::Attach
