// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "edit.h"

#include "widget.h"

#include <QLineEdit>

namespace Cyclomat {

namespace {
QLineEdit& LineEditOf(const TControl& control)
{
    return *static_cast<QLineEdit*>(control.Widget());
}
} // namespace

TEdit::TEdit(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new ControlWidget<QLineEdit>(self); })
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
    LineEditOf(*this).setFrame(ctl3D);
}

} // namespace Cyclomat
