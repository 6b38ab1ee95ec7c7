// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <functional>

class QMenu;
class QWidget;

namespace Cyclomat {

// What the component's menu offers.
struct CyclomatMenuActions {
    std::function<void()> showClickStatistics;
    std::function<void()> showPropertyDialog;
};

// The component's own menu, a child of `parent`, not shown: the click statistics and the property
// dialog. A choice runs once the menu has closed.
QMenu* CreateCyclomatMenu(QWidget& parent, CyclomatMenuActions actions);

// Pops up the component's own menu at the point `at` of its button's widget `button`, without
// waiting for a choice. A right-click on the button opens it where the program has given the
// button no menu of its own. The menu goes once it has closed, or with the button.
void PopUpCyclomatMenu(QWidget& button, QPoint at, CyclomatMenuActions actions);

} // namespace Cyclomat
