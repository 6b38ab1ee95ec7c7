// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attachpanel_p.h"
#include "core/meter/clickmeter_p.h"
#include "platform/base/convert_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/widgethost_p.h"
#include "platform/painting/font_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Cyclomat::Attach {

namespace {
constexpr char kProbeWindow[] = "cyclomatAttachProbeWindow";
// The iterator panel's height, as the component's default IterHeight.
constexpr int kIterHeight = 17;
constexpr int kWidth = 260;
constexpr int kStatusHeight = 34;
// The room between the program's window and the panel.
constexpr int kGap = 12;
// The component's own captions, from the widget's catalog, which its library installs in the
// program; the context is a constant, so that lupdate leaves them to that catalog.
constexpr char kComponentTexts[] = "Cyclomat::TCyclomat";
QString Caption(const char* english)
{
    return QCoreApplication::translate(kComponentTexts, english);
}
// Whether the program runs on the offscreen platform, which shows no window and stacks none.
bool OnOffscreen()
{
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}
} // namespace

void MarkAsProbeWindow(QWidget& window)
{
    window.setProperty(kProbeWindow, true);
    window.setAttribute(Qt::WA_QuitOnClose, false);
}

bool IsProbeWindow(const QWidget& window)
{
    return window.property(kProbeWindow).toBool();
}

AttachPanel::AttachPanel(ClickLoop& loop, QWidget& beside)
    : window_(std::make_unique<QWidget>(nullptr, OnOffscreen() ? Qt::Window : Qt::Tool))
{
    MarkAsProbeWindow(*window_);
    // Shown without taking the focus from the program's window, which Qt does by raising it
    // instead, as it raises a tool window: a platform without windows to stack would say that
    // it cannot.
    if (!OnOffscreen())
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
    window_->setWindowTitle(QStringLiteral("cyclomat-attach"));
    window_->setFixedSize(kWidth, kIterHeight + kStatusHeight);
    host_ = std::make_unique<TWidgetHost>(*window_);

    iterFont_ = std::make_unique<TFont>();
    iterFont_->Assign(*host_->Font());
    iterFont_->SetColor(clNavy);

    iterLabel_ = std::make_unique<TLabel>(host_.get());
    iterLabel_->SetParent(host_.get());
    iterLabel_->SetAlignment(taRightJustify);
    iterLabel_->SetAutoSize(false);
    iterLabel_->SetTransparent(false);
    iterLabel_->SetBounds(0, 0, kWidth, kIterHeight);
    iterLabel_->SetFont(iterFont_.get());
    iterLabel_->OnClick = [&loop](TObject*) { loop.StartOrStop(); };

    status_ = std::make_unique<TLabel>(host_.get());
    status_->SetParent(host_.get());
    status_->SetAutoSize(false);
    status_->SetBounds(4, kIterHeight + 2, kWidth - 8, kStatusHeight - 4);

    // Made after the iterator label, so that it is drawn over the label's left end.
    countLabel_ = std::make_unique<TLabel>(host_.get());
    countLabel_->SetParent(host_.get());
    countLabel_->SetLeft(1);
    countLabel_->SetTop(1);
    countLabel_->SetHeight(kIterHeight - 1);
    countLabel_->SetFont(iterFont_.get());
    countLabel_->OnClick = [&loop](TObject*) { loop.ResumeOrStop(); };

    ShowCaption(loop.Caption());
    ShowCount(loop.Count());
    ShowCounter(loop.Look());
    // A window of its own over the program's, not a child that would go with it.
    window_->winId();
    if (QWindow* program = beside.window()->windowHandle())
        window_->windowHandle()->setTransientParent(program);
    PlaceBeside(beside);
    window_->show();
}

AttachPanel::~AttachPanel()
{
    countLabel_.reset();
    status_.reset();
    iterLabel_.reset();
    host_.reset();
}

void AttachPanel::PlaceBeside(QWidget& beside)
{
    const QWidget* program = beside.window();
    const QRect frame = program->frameGeometry();
    const QScreen* screen = program->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    int x = frame.right() + 1 + kGap;
    if (free.isValid() && x + window_->width() > free.right() + 1)
        x = std::max(free.left(), frame.left() - kGap - window_->width());
    window_->move(x, frame.top());
}

void AttachPanel::ShowCaption(PanelCaption caption)
{
    switch (caption) {
    case PanelCaption::Start:
        iterLabel_->SetCaption(Caption("Start "));
        break;
    case PanelCaption::Stop:
        iterLabel_->SetCaption(Caption("Stop "));
        break;
    case PanelCaption::Suspend:
        iterLabel_->SetCaption(Caption("Suspend"));
        break;
    }
}

void AttachPanel::ShowCount(qint32 count)
{
    countLabel_->SetCaption(IntToStr(count));
}

void AttachPanel::ShowCounter(CounterLook look)
{
    switch (look) {
    case CounterLook::Idle:
        countLabel_->SetColor(clBtnFace);
        break;
    case CounterLook::AtLimit:
        countLabel_->SetColor(clRed);
        break;
    case CounterLook::Running:
        countLabel_->SetColor(clWhite);
        break;
    case CounterLook::Clicking:
        countLabel_->SetColor(clYellow);
        break;
    }
}

void AttachPanel::PaintCounterNow()
{
    countLabel_->Repaint();
}

void AttachPanel::ShowStatus(const QString& status)
{
    status_->SetCaption(status);
}

void AttachPanel::ShowStatistics(ClickMeter& meter)
{
    meter.Show(*window_, false);
    if (auto* statistics = qobject_cast<QWidget*>(meter.Window()))
        MarkAsProbeWindow(*statistics);
}

} // namespace Cyclomat::Attach
