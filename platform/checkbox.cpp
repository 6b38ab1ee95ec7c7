// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "checkbox_p.h"
#include "messageloop_p.h"
#include "widget_p.h"

#include <QCheckBox>

namespace Cyclomat {

namespace {
QCheckBox& CheckBoxOf(const TControl& control)
{
    return *static_cast<QCheckBox*>(control.Widget());
}
} // namespace

TCheckBox::TCheckBox(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new ControlWidget<QCheckBox>(self); })
{
    // The tick box reports its clicks itself, from the mouse and from the keyboard alike.
    SetClickOnRelease(false);
    QObject::connect(&CheckBoxOf(*this), &QCheckBox::clicked, this,
                     [this] { HandleMessage([this] { Click(); }); });
    SetBounds(0, 0, 97, 17);
}

bool TCheckBox::Checked() const
{
    return CheckBoxOf(*this).isChecked();
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == Checked())
        return;
    // Raised within the caller's own handling, so that a failing handler fails the caller.
    CheckBoxOf(*this).setChecked(checked);
    Click();
}

void TCheckBox::CMTextChanged()
{
    CheckBoxOf(*this).setText(Caption());
}

} // namespace Cyclomat
