// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "button_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "widget_p.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QStylePainter>

namespace Cyclomat {

// --- WholeFacePushButton ----------------------------------------------------------------------

bool WholeFacePushButton::event(QEvent* event)
{
    // On another screen the button may be drawn at another pixel ratio, or by other fonts.
    if (event->type() == QEvent::ScreenChangeInternal)
        faces_.Forget();
    const bool handled = QPushButton::event(event);
    // Styles that round the face clear the attribute when they polish the button.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void WholeFacePushButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        faces_.Forget();
        break;
    default:
        break;
    }
    QPushButton::changeEvent(event);
}

void WholeFacePushButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QWidget* parent = parentWidget();
    if (!parent) {
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    const QColor behind = parent->palette().color(parent->backgroundRole());
    faces_.Paint(*this, option, behind, (QRegion(rect()) - event->region()).isEmpty(),
                 [&](QStylePainter& painter) {
                     painter.fillRect(rect(), behind);
                     painter.drawControl(QStyle::CE_PushButton, option);
                 });
}

void WholeFacePushButton::PaintBehindFace(QPainter& painter) const
{
    if (const QWidget* parent = parentWidget())
        painter.fillRect(rect(), parent->palette().color(parent->backgroundRole()));
}

// --- TButton ----------------------------------------------------------------------------------

TButton::TButton(TComponent* owner)
    : TButton(owner, [](TControl& self) { return new ControlWidget<WholeFacePushButton>(self); })
{
}

TButton::TButton(TComponent* owner, const WidgetFactory& makeWidget)
    : TWinControl(owner, makeWidget)
{
    SetClickOnRelease(false);
    PushButton().setAutoDefault(false);
    Connect();
    SetBounds(0, 0, 75, 25);
}

void TButton::Connect()
{
    QObject::connect(&PushButton(), &QPushButton::clicked, this, [this] {
        // A simulated click has been pressed and released: the click's handler sees, and
        // grabs, a button that paints as usual.
        ReleaseRepaints();
        HandleMessage([this] { Click(); });
    });
}

bool TButton::Default() const
{
    return PushButton().isDefault();
}

void TButton::SetDefault(bool isDefault)
{
    PushButton().setDefault(isDefault);
}

void TButton::SendClick()
{
    QWidget* widget = Widget();
    const QPointF origin(0, 0);
    const QPointF global = widget->mapToGlobal(origin);
    QMouseEvent press(QEvent::MouseButtonPress, origin, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, origin, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // A handler of the press or of the click may free the button; then nothing more is sent.
    if (!widget->isEnabled()) {
        // Disabling keeps the user's input away, not a click sent to the button itself; the
        // toolkit would drop it, so the button does its part of the work here.
        if (Survives(*this, [&] { DeliverMouseDown(press); }) &&
            Survives(*this, [this] { HandleMessage([this] { Click(); }); }))
            DeliverMouseUp(release);
        return;
    }
    HoldRepaints();
    if (Survives(*widget, [&] { QCoreApplication::sendEvent(widget, &press); }) &&
        Survives(*widget, [&] { QCoreApplication::sendEvent(widget, &release); }))
        ReleaseRepaints();
}

// The toolkit's button repaints, and hands the window to the screen, at once on every press and
// every release. A simulated click would pay that twice per click, and a loop at a short
// interval at every step; held back, the press and the release are painted once, in the next
// frame, as update() paints.
void TButton::HoldRepaints()
{
    QWidget* widget = Widget();
    if (repaintsHeld_ || !widget->updatesEnabled())
        return;
    widget->setUpdatesEnabled(false);
    repaintsHeld_ = true;
}

void TButton::ReleaseRepaints()
{
    if (!repaintsHeld_)
        return;
    repaintsHeld_ = false;
    // Marks the button for the next frame.
    Widget()->setUpdatesEnabled(true);
}

QPushButton& TButton::PushButton() const
{
    return *static_cast<QPushButton*>(Widget());
}

void TButton::PerformClick()
{
    PushButton().click();
}

void TButton::Click()
{
    if (modalResult_ != mrNone && Parent())
        Parent()->TakeModalResult(modalResult_);
    TWinControl::Click();
}

void TButton::CMTextChanged()
{
    PushButton().setText(Caption());
}

} // namespace Cyclomat
