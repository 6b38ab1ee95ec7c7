// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "canvas_p.h"

#include <QPainter>
#include <utility>

namespace Cyclomat {

TCanvas::TCanvas(QWidget* surface, ColorResolver resolve)
    : surface_(surface), resolve_(std::move(resolve))
{
}

void TCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    const QLine line(position_, QPoint(x, y));
    position_ = line.p2();
    // The colour is resolved now, so changing Pen later leaves strokes already queued as they
    // were.
    strokes_.append({line, resolve_(Pen.Color)});
    // A line from (2, 5) to (10, 5) asks for a repaint of x 1 to 11, y 4 to 6.
    if (surface_)
        surface_->update(QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1));
}

void TCanvas::PaintStrokes(QPainter& painter)
{
    // The list is emptied before drawing, so no stroke is painted twice.
    for (const Stroke& stroke : std::exchange(strokes_, {})) {
        painter.setPen(stroke.color);
        painter.drawLine(stroke.line);
    }
}

} // namespace Cyclomat
