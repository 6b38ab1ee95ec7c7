// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <array>
#include <functional>

class QStylePainter;

namespace Cyclomat {

// The faces that the style has drawn for one push button, each kept with the look it was drawn
// with: a button pressed and released again and again, as a looping component's is, shows its
// faces again without the style drawing bevel and caption anew. A face is kept as the window's
// surface shows it, the second time it is drawn whole, so that a button drawn once in a state
// keeps nothing; only the last two are kept, a button's face up and its face down.
class CYCLOMAT_EXPORT ButtonFaces {
public:
    using Draw = std::function<void(QStylePainter&)>;

    // Paints the face of `button` that `option` describes over the colour `behind` it, from a
    // face kept or with `draw`. `whole` tells whether the paint covers all of the button.
    void Paint(QWidget& button, const QStyleOptionButton& option, QColor behind, bool whole,
               const Draw& draw);
    // Drops the faces kept: the button's look has changed.
    void Forget();

    // Whether buttons keep their faces at all; they do unless told otherwise, as the benchmark
    // tells them to weigh what keeping them saves.
    static void SetKeeping(bool keeping);

private:
    // All that the style's drawing of a face depends on: the look, by value, never the address
    // of an object that a new one may take after it.
    struct Key {
        QString style;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QSize size;
        qreal pixelRatio = 1;
        QPalette palette;
        QPalette::ColorGroup colorGroup = QPalette::Active;
        QFont font;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        QStyleOptionButton::ButtonFeatures features;
        QRgb behind = 0;
        bool operator==(const Key&) const = default;
    };
    struct Face {
        Key key;
        bool known = false;
        QImage image; // null until the face has been drawn whole a second time
    };

    std::array<Face, 2> faces_;
    // The face shown last.
    size_t last_ = 0;
};

} // namespace Cyclomat
