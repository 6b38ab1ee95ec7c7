// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "controlaccessible_p.h"
#include "image_p.h"
#include "widget_p.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QImageReader>

namespace Cyclomat {

namespace {
// Assistive technology sees a picture as a graphic, named as its form names it.
[[maybe_unused]] const bool accessible = [] {
    RegisterControlAccessibility(TImage::staticMetaObject, [](QWidget& widget, const TControl&) {
        return new QAccessibleWidget(&widget, QAccessible::Graphic);
    });
    return true;
}();
} // namespace

void TPicture::SetData(const QByteArray& data)
{
    data_ = data;
    image_ = QImage();
    if (!data_.isEmpty()) {
        // Read as PNG and nothing else: guessing the format would load every image plugin
        // first, which costs a start-up far more than the pictures themselves.
        QBuffer buffer(&data_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        image_ = reader.read();
    }
    OnChange(this);
}

TImage::TImage(TComponent* owner)
    : TControl(owner, [](TControl& self) { return new ControlWidget<QWidget>(self); }),
      picture_(std::make_unique<TPicture>())
{
    picture_->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::SetCenter(bool center)
{
    if (center == center_)
        return;
    center_ = center;
    Invalidate();
}

void TImage::SetPicture(TPicture* picture)
{
    picture_->SetData(picture ? picture->Data() : QByteArray());
}

void TImage::SetStretch(bool stretch)
{
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    Invalidate();
}

QRect TImage::PictureRect() const
{
    const QImage& image = picture_->Image();
    if (stretch_)
        return QRect(0, 0, Width(), Height());
    if (center_)
        return QRect((Width() - image.width()) / 2, (Height() - image.height()) / 2, image.width(),
                     image.height());
    return QRect(QPoint(0, 0), image.size());
}

void TImage::Paint(QPainter& painter)
{
    if (!picture_->Empty())
        painter.drawImage(PictureRect(), picture_->Image());
}

} // namespace Cyclomat
