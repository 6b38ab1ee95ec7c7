// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "checkbox_p.h"
#include "core/runtime/messageloop_p.h"
#include "platform/painting/scheme_p.h"
#include "widget_p.h"

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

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
    FitCaption();
}

void TCheckBox::CMFontChanged()
{
    TWinControl::CMFontChanged();
    FitCaption();
}

void TCheckBox::CMStyleChanged()
{
    FitCaption();
}

void TCheckBox::Loaded()
{
    TWinControl::Loaded();
    FitCaption();
}

QSize TCheckBox::NeededSize() const
{
    const QCheckBox& box = CheckBoxOf(*this);
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    option.rect = QRect(0, 0, Width(), Height());
    const QStyle& style = *box.style();
    const QRect contents = style.subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
    const QRect tick = style.subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    const QFontMetrics metrics = box.fontMetrics();
    // A pixel more than the text's advance, for the ink of its last letter.
    const int textWidth = box.text().isEmpty() ? 0 : metrics.horizontalAdvance(box.text()) + 1;
    return QSize(qMax(contents.left() + textWidth, tick.width()),
                 qMax(tick.height(), metrics.height()));
}

void TCheckBox::FitCaption()
{
    if (Loading())
        return;
    const QSize needed = NeededSize().expandedTo(QSize(Width(), Height()));
    SetBounds(Left(), Top(), needed.width(), needed.height());
}

QPalette TCheckBox::OwnColors(const QPalette& around) const
{
    QPalette own;
    const TColor surface = Parent() ? Parent()->Color() : clBtnFace;
    SetOwnColor(own, around, QPalette::WindowText,
                LegibleText(around, Font()->Color(), surface, ColorIn(around, surface),
                            TextRoleOn(surface, QPalette::WindowText)));
    return own;
}

} // namespace Cyclomat
