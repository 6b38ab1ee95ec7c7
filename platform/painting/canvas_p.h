// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/base/types_p.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPainter;

namespace Cyclomat {

// The pen that the canvas draws lines with.
struct TPen {
    TColor Color = clBlack;
};

// Drawing on a window's surface at the moment of the call. The toolkit paints only when it
// repaints, so a stroke is kept until the window's next paint, which draws it once and forgets
// it: a later repaint of the same area paints it over, as it would on a plain screen.
class CYCLOMAT_EXPORT TCanvas {
public:
    using ColorResolver = std::function<QColor(TColor)>;

    TCanvas(QWidget* surface, ColorResolver resolve);

    TPen Pen;

    void MoveTo(int x, int y);
    // Draws a line from the pen position to (x, y), which becomes the new position.
    void LineTo(int x, int y);

    // Called by the surface's paint: draws the strokes made since the last paint.
    void PaintStrokes(QPainter& painter);

private:
    struct Stroke {
        QLine line;
        QColor color;
    };

    QPointer<QWidget> surface_;
    ColorResolver resolve_;
    QPoint position_;
    QList<Stroke> strokes_;
};

} // namespace Cyclomat
