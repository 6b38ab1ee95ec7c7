// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "memo_p.h"
#include "widget_p.h"

#include <QPlainTextEdit>
#include <utility>

namespace Cyclomat {

namespace {
QPlainTextEdit& TextEditOf(const TControl& control)
{
    return *static_cast<QPlainTextEdit*>(control.Widget());
}
} // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new ControlWidget<QPlainTextEdit>(self); }),
      lines_(std::make_unique<TStrings>())
{
    // A text box keeps the window colour whatever its parent's colour.
    SetParentColor(false);
    SetBounds(0, 0, 185, 89);
    // Tab moves the focus on, as everywhere else on a form: a memo takes no tab characters.
    TextEditOf(*this).setTabChangesFocus(true);
    SetScrollBars(ssNone);
    lines_->OnChange = [this](TObject*) { ShowLines(); };
    QObject::connect(&TextEditOf(*this), &QPlainTextEdit::textChanged, this,
                     [this] { TakeTypedText(); });
}

TMemo::~TMemo() = default;

void TMemo::SetLines(TStrings* lines)
{
    lines_->SetStrings(lines ? lines->Strings() : QStringList());
}

bool TMemo::ReadOnly() const
{
    return TextEditOf(*this).isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    QPlainTextEdit& edit = TextEditOf(*this);
    edit.setReadOnly(readOnly);
    // A read-only memo is still read with the keyboard: the cursor keys, Ctrl+Home and Ctrl+End
    // move through the text and select it.
    if (readOnly)
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    QPlainTextEdit& edit = TextEditOf(*this);
    edit.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TMemo::ShowLines()
{
    showingLines_ = true;
    TextEditOf(*this).setPlainText(lines_->Strings().join(QLatin1Char('\n')));
    showingLines_ = false;
}

void TMemo::TakeTypedText()
{
    if (showingLines_)
        return;
    const QString text = TextEditOf(*this).toPlainText();
    // Store without notifying: the widget already shows what was typed.
    auto notify = std::exchange(lines_->OnChange, {});
    lines_->SetStrings(text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n')));
    lines_->OnChange = std::move(notify);
}

} // namespace Cyclomat
