// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "controlaccessible_p.h"
#include "panel_p.h"
#include "platform/painting/scheme_p.h"
#include "widget_p.h"

#include <QAccessibleWidget>
#include <QStyle>

namespace Cyclomat {

namespace {
// Assistive technology sees a panel as a pane.
[[maybe_unused]] const bool accessible = [] {
    // The registration is a side effect of initialising the constant, so it runs once, during
    // static initialisation; nothing reads the value itself.
    RegisterControlAccessibility(TCustomPanel::staticMetaObject,
                                 [](QWidget& widget, const TControl&) {
                                     return new QAccessibleWidget(&widget, QAccessible::Pane);
                                 });
    return true;
}();
} // namespace

TCustomPanel::TCustomPanel(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new ControlWidget<QWidget>(self); })
{
    // Paint fills the whole panel: what lies beneath it need not be painted first.
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The colour and ParentColor set here match the Default entries that TPanel declares for them.
    SetColor(clBtnFace);
    SetParentColor(false);
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelInner(TBevelCut bevel)
{
    if (bevel == bevelInner_)
        return;
    bevelInner_ = bevel;
    // A bevel that appears or vanishes changes FrameWidth and so the area children are aligned in:
    // they are laid out again before the repaint.
    AlignControls();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    if (bevel == bevelOuter_)
        return;
    bevelOuter_ = bevel;
    AlignControls();
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    if (width == bevelWidth_)
        return;
    bevelWidth_ = width;
    AlignControls();
    Invalidate();
}

int TCustomPanel::FrameWidth() const
{
    // One bevelWidth_ serves both rings: with a width of 2 the frame is 4 pixels when both bevels
    // are drawn, 2 with one and 0 with none.
    return (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
}

QRect TCustomPanel::AlignRect() const
{
    const int frame = FrameWidth();
    // With the default one-pixel outer bevel, a base area of 185 by 41 leaves 183 by 39 for the
    // children.
    return TWinControl::AlignRect().adjusted(frame, frame, -frame, -frame);
}

void TCustomPanel::CMTextChanged()
{
    Invalidate();
}

void TCustomPanel::Paint(QPainter& painter)
{
    QRect rect(0, 0, Width(), Height());
    painter.fillRect(rect, ToQColor(Color()));
    // Each pass draws a one-pixel ring and shrinks the captured rect by a pixel on every side. The
    // outer bevel must therefore come before the inner one, and what is left of rect is where the
    // caption is centred: 185 by 41 with two bevels of width 2 ends as 177 by 33.
    const auto drawBevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        // A raised edge is light at the top and left; any other cut that is drawn swaps the two
        // colours.
        const QColor light = ToQColor(cut == bvRaised ? clBtnHighlight : clBtnShadow);
        const QColor dark = ToQColor(cut == bvRaised ? clBtnShadow : clBtnHighlight);
        for (int i = 0; i < bevelWidth_; ++i) {
            painter.setPen(light);
            painter.drawLine(rect.topLeft(), rect.topRight());
            painter.drawLine(rect.topLeft(), rect.bottomLeft());
            // Drawn second, the dark lines take the bottom-left and top-right corner pixels that
            // both pairs share.
            painter.setPen(dark);
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            painter.drawLine(rect.topRight(), rect.bottomRight());
            rect.adjust(1, 1, -1, -1);
        }
    };
    drawBevel(bevelOuter_);
    drawBevel(bevelInner_);
    if (Caption().isEmpty())
        return;
    // The caption as Qt draws a label's text, disabled too, in a colour legible on the panel.
    const QWidget& widget = *Widget();
    // A copy, so the widget's own palette stays as it is. Only the Active and Inactive groups get
    // the legible pen; a disabled panel keeps the palette's Disabled colour.
    QPalette colors = widget.palette();
    const QColor pen = LegibleText(colors, Font()->Color(), Color(), ToQColor(Color()),
                                   TextRoleOn(Color(), QPalette::WindowText));
    colors.setColor(QPalette::Active, QPalette::WindowText, pen);
    colors.setColor(QPalette::Inactive, QPalette::WindowText, pen);
    painter.setFont(widget.font());
    widget.style()->drawItemText(&painter, rect, Qt::AlignCenter, colors, widget.isEnabled(),
                                 Caption(), QPalette::WindowText);
}

} // namespace Cyclomat
