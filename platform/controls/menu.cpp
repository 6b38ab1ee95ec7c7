// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "menu_p.h"

#include <QMenu>

namespace Cyclomat {

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), menu_(std::make_unique<QMenu>()) {}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y)
{
    OnPopup(this);
    menu_->popup(QPoint(x, y));
}

} // namespace Cyclomat
