// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "buttonfaces_p.h"

#include <QPaintEngine>
#include <QStylePainter>
#include <QWidget>

namespace Cyclomat {

namespace {
bool keeping = true;

// Whether the style draws a face from its option alone. Desktop styles animate a button's
// hover and focus from what they keep of the widget; a kept face would stop the animation.
bool DrawsFromTheOptionAlone(const QStyle& style)
{
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           style.name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}
} // namespace

void ButtonFaces::Paint(QWidget& button, const QStyleOptionButton& option, QColor behind,
                        bool whole, const Draw& draw)
{
    if (!keeping) {
        QStylePainter painter(&button);
        draw(painter);
        return;
    }
    Key key;
    key.style = button.style()->name();
    key.state = option.state;
    key.direction = option.direction;
    key.size = option.rect.size();
    key.pixelRatio = button.devicePixelRatioF();
    key.palette = option.palette;
    key.colorGroup = option.palette.currentColorGroup();
    key.font = button.font();
    key.text = option.text;
    key.icon = option.icon.cacheKey();
    key.iconSize = option.iconSize;
    key.features = option.features;
    key.behind = behind.rgba();

    QStylePainter painter(&button);
    size_t index = faces_[0].known && faces_[0].key == key   ? 0
                   : faces_[1].known && faces_[1].key == key ? 1
                                                             : faces_.size();
    if (index == faces_.size()) {
        // Drawn for the first time: remembered in place of the face shown before the last one.
        index = 1 - last_;
        faces_[index] = Face{std::move(key), true, QImage()};
        last_ = index;
        draw(painter);
        return;
    }
    last_ = index;
    Face& face = faces_[index];
    if (!face.image.isNull()) {
        painter.drawImage(0, 0, face.image);
        return;
    }
    draw(painter);
    if (!DrawsFromTheOptionAlone(*button.style()))
        return;
    // Kept as the surface shows it, pixel for pixel, when it was drawn there whole and unscaled;
    // a face drawn into a picture of its own would place its caption's glyphs differently.
    const QPaintDevice* surface = painter.paintEngine()->paintDevice();
    const QTransform toSurface = painter.deviceTransform();
    const qreal ratio = face.key.pixelRatio;
    if (!whole || !surface || surface->devType() != QInternal::Image ||
        toSurface.type() > QTransform::TxScale || !qFuzzyCompare(toSurface.m11(), ratio) ||
        !qFuzzyCompare(toSurface.m22(), ratio))
        return;
    const QRect onSurface = toSurface.mapRect(QRectF(button.rect())).toAlignedRect();
    const auto& image = *static_cast<const QImage*>(surface);
    if (!image.rect().contains(onSurface))
        return;
    face.image = image.copy(onSurface);
    face.image.setDevicePixelRatio(ratio);
}

void ButtonFaces::Forget()
{
    faces_ = {};
}

void ButtonFaces::SetKeeping(bool keep)
{
    keeping = keep;
}

} // namespace Cyclomat
