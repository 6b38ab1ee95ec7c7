// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

#include <QByteArray>
#include <QImage>
#include <memory>

namespace Cyclomat {

// A picture kept as the PNG data that a form definition carries, and the image decoded from it.
class CYCLOMAT_EXPORT TPicture : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
public:
    explicit TPicture(QObject* parent = nullptr) : TPersistent(parent) {}

    const QByteArray& Data() const { return data_; }
    // Takes PNG data; data that is not a picture leaves the picture empty.
    void SetData(const QByteArray& data);
    const QImage& Image() const { return image_; }
    bool Empty() const { return image_.isNull(); }

    TNotifyEvent OnChange;

private:
    QByteArray data_;
    QImage image_;
};

// Shows a picture: at its top-left corner, centred, or stretched over the whole control. Where
// the picture leaves room, or is transparent, what lies behind the control shows through.
class CYCLOMAT_EXPORT TImage : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default:Align", "alNone")
    Q_CLASSINFO("Default:Center", "False")
    Q_CLASSINFO("Default:Stretch", "False")
    Q_PROPERTY(Cyclomat::Platform::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;

    bool Center() const { return center_; }
    void SetCenter(bool center);
    TPicture* Picture() const { return picture_.get(); }
    // Copies the picture of `picture`; the reference is not kept.
    void SetPicture(TPicture* picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

    // Where the picture lands inside the control.
    QRect PictureRect() const;

protected:
    void Paint(QPainter& painter) override;

private:
    std::unique_ptr<TPicture> picture_;
    bool center_ = false;
    bool stretch_ = false;
};

} // namespace Cyclomat
