// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "edit_p.h"
#include "platform/painting/scheme_p.h"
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
        painter.setPen(FrameColor());
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    // The palette's shadow, unless it hardly shows against the box or the face around it; then
    // the palette's colour that stands out most from both.
    QColor FrameColor() const
    {
        const QPalette& colors = palette();
        const QColor inside = colors.color(QPalette::Base);
        const QColor around = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                             : colors.color(QPalette::Window);
        const auto standsOut = [&](const QColor& frame) {
            return qMin(ContrastRatio(frame, inside), ContrastRatio(frame, around));
        };
        constexpr double kVisible = 3.0;
        QColor best = colors.color(QPalette::Shadow);
        for (const QPalette::ColorRole role : {QPalette::Dark, QPalette::Mid, QPalette::Light,
                                               QPalette::Text, QPalette::WindowText}) {
            if (standsOut(best) >= kVisible)
                break;
            if (standsOut(colors.color(role)) > standsOut(best))
                best = colors.color(role);
        }
        return best;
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

int TEdit::NeededHeight() const
{
    // The line, a pixel of room above and below it, and the frame: a sunken one of two pixels,
    // or the flat box's one.
    const int frame = Ctl3D() ? 2 : 1;
    return Widget()->fontMetrics().height() + 2 * (frame + 1);
}

void TEdit::FitText()
{
    if (!Loading() && NeededHeight() > Height())
        SetHeight(NeededHeight());
}

void TEdit::CMFontChanged()
{
    TWinControl::CMFontChanged();
    FitText();
}

void TEdit::Loaded()
{
    TWinControl::Loaded();
    FitText();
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
