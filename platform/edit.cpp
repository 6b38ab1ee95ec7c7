// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "edit_p.h"
#include "widget_p.h"

#include <QLineEdit>

namespace Cyclomat {

namespace {

QLineEdit& LineEditOf(const TControl& control)
{
    return *static_cast<QLineEdit*>(control.Widget());
}

// The box's window: a flat box is drawn with a one-pixel frame, so that it still shows where it
// is on a face of nearly its own colour.
class EditWidget : public ControlWidget<QLineEdit> {
public:
    using ControlWidget<QLineEdit>::ControlWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ControlWidget<QLineEdit>::paintEvent(event);
        if (hasFrame())
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new EditWidget(self); })
{
    // A text box keeps the window colour whatever its parent's colour.
    SetParentColor(false);
    SetBounds(0, 0, 121, 24);
}

QString TEdit::Text() const
{
    return LineEditOf(*this).text();
}

void TEdit::SetText(const QString& text)
{
    LineEditOf(*this).setText(text);
}

bool TEdit::ReadOnly() const
{
    return LineEditOf(*this).isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly)
{
    LineEditOf(*this).setReadOnly(readOnly);
}

bool TEdit::Ctl3D() const
{
    return LineEditOf(*this).hasFrame();
}

void TEdit::SetCtl3D(bool ctl3D)
{
    QLineEdit& edit = LineEditOf(*this);
    edit.setFrame(ctl3D);
    // The flat box's own frame takes a pixel on each side.
    const int frame = ctl3D ? 0 : 1;
    edit.setTextMargins(frame, frame, frame, frame);
}

} // namespace Cyclomat
