// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The Qt side of a control: a widget of class Base that does its own work first and then reports
// the event to its control. Included only by the platform's own sources.

#include "control_p.h"
#include "controlaccessible_p.h"
#include "core/runtime/guard_p.h"
#include "cyclomat_export.h"
#include "platform/painting/buttonfaces_p.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Cyclomat {

template <class Base> class ControlWidget : public Base, public ControlSurface {
public:
    template <typename... A>
    explicit ControlWidget(TControl& control, A&&... args)
        : Base(std::forward<A>(args)...), control_(control)
    {
        InstallControlAccessibility();
        Base::setMouseTracking(true);
    }

    TControl& Control() const { return control_; }
    const TControl& DrawnControl() const override { return control_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        Base::mousePressEvent(event);
        event->accept();
        control_.DeliverMouseDown(*event);
    }
    // The control's own processing, a button's click among it, runs before the mouse-up event.
    // A click handler may free the control, and this widget with it.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!Survives(*this, [&] { Base::mouseReleaseEvent(event); }))
            return;
        event->accept();
        control_.DeliverMouseUp(*event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        Base::mouseMoveEvent(event);
        event->accept();
        control_.DeliverMouseMove(*event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        auto* windowed = dynamic_cast<TWinControl*>(&control_);
        if (!windowed) {
            Base::keyPressEvent(event);
        } else if (Base::hasFocus()) {
            windowed->DeliverKeyDown(*event, [this](QKeyEvent* e) { Base::keyPressEvent(e); });
        } else if (!windowed->DeliverDialogKey(*event)) {
            // A key that a focused child left alone goes on up to the form.
            event->ignore();
        }
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        auto* windowed = dynamic_cast<TWinControl*>(&control_);
        if (!windowed)
            Base::keyReleaseEvent(event);
        else if (Base::hasFocus())
            windowed->DeliverKeyUp(*event, [this](QKeyEvent* e) { Base::keyReleaseEvent(e); });
        else
            event->ignore(); // the focused control has had it already
    }
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        if (auto* windowed = dynamic_cast<TWinControl*>(&control_))
            windowed->DeliverInputMethod(
                *event, [this](QInputMethodEvent* e) { Base::inputMethodEvent(e); });
        else
            Base::inputMethodEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        Base::resizeEvent(event);
        if (auto* windowed = dynamic_cast<TWinControl*>(&control_))
            windowed->DeliverResize(event->size().width(), event->size().height());
    }
    // A control on a plain widget draws itself.
    void paintEvent(QPaintEvent* event) override
    {
        if constexpr (std::is_same_v<Base, QWidget>) {
            QPainter painter(this);
            control_.DeliverPaint(painter);
        } else {
            Base::paintEvent(event);
        }
    }
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        if (auto* windowed = dynamic_cast<TWinControl*>(&control_))
            windowed->DeliverFocusIn();
    }
    // The look around the control: its colours follow the palette and the style.
    bool event(QEvent* event) override
    {
        const bool handled = Base::event(event);
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::StyleChange:
            control_.DeliverStyleChange();
            break;
        case QEvent::PaletteChange:
            control_.DeliverLookChange();
            break;
        case QEvent::ApplicationFontChange:
            control_.TakeParentFont();
            break;
        case QEvent::LayoutDirectionChange:
            if (auto* windowed = dynamic_cast<TWinControl*>(&control_))
                windowed->DeliverLayoutDirectionChange();
            break;
        default:
            break;
        }
        return handled;
    }

private:
    TControl& control_;
};

// A push button whose whole face takes clicks, its edge included, as the simulated click at the
// button's origin relies on; that origin takes the click even when the button has no pixels left,
// squeezed to no width or height by its parent. It paints all of its rectangle, the parent's colour
// around the face's rounded corners, so that its repaints on every press and release leave the
// parent alone; the faces it shows again and again it keeps.
class CYCLOMAT_EXPORT WholeFacePushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool hitButton(const QPoint& at) const override
    {
        return rect().contains(at) || at == QPoint(0, 0);
    }
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // QPushButton's own painting, over the parent's colour.
    void paintEvent(QPaintEvent* event) override;
    // What shows around the face: the parent's background.
    void PaintBehindFace(QPainter& painter) const;

private:
    ButtonFaces faces_;
};

} // namespace Cyclomat
