// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "bevel_p.h"
#include "widget_p.h"

namespace Cyclomat {

TBevel::TBevel(TComponent* owner)
    : TControl(owner, [](TControl& self) { return new ControlWidget<QWidget>(self); })
{
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape)
{
    if (shape == shape_)
        return;
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style)
{
    if (style == style_)
        return;
    style_ = style;
    Invalidate();
}

void TBevel::Paint(QPainter& painter)
{
    // A lowered edge is shadowed at its top left and lit at its bottom right; a raised one the
    // other way round.
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor highlight = ToQColor(clBtnHighlight);
    const QColor topLeft = style_ == bsLowered ? shadow : highlight;
    const QColor bottomRight = style_ == bsLowered ? highlight : shadow;
    const int right = Width() - 1;
    const int bottom = Height() - 1;

    const auto box = [&](QRect rect, const QColor& first, const QColor& second) {
        painter.setPen(first);
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(second);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    };
    // A line is a groove (or ridge) of two pixels: the first colour, then the second beside it.
    const auto line = [&](QPoint from, QPoint to, QPoint step) {
        painter.setPen(topLeft);
        painter.drawLine(from, to);
        painter.setPen(bottomRight);
        painter.drawLine(from + step, to + step);
    };

    switch (shape_) {
    case bsBox:
        box(QRect(0, 0, Width(), Height()), topLeft, bottomRight);
        break;
    case bsFrame:
        // Two nested boxes of opposite cut make the frame an etched groove (or a ridge).
        box(QRect(0, 0, Width() - 1, Height() - 1), topLeft, topLeft);
        box(QRect(1, 1, Width() - 1, Height() - 1), bottomRight, bottomRight);
        break;
    case bsTopLine:
        line(QPoint(0, 0), QPoint(right, 0), QPoint(0, 1));
        break;
    case bsBottomLine:
        line(QPoint(0, bottom - 1), QPoint(right, bottom - 1), QPoint(0, 1));
        break;
    case bsLeftLine:
        line(QPoint(0, 0), QPoint(0, bottom), QPoint(1, 0));
        break;
    case bsRightLine:
        line(QPoint(right - 1, 0), QPoint(right - 1, bottom), QPoint(1, 0));
        break;
    }
}

} // namespace Cyclomat
