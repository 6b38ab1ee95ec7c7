// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatmenu_p.h"

#include <QCoreApplication>
#include <QMenu>

namespace Cyclomat {

QMenu* CreateCyclomatMenu(QWidget& parent, CyclomatMenuActions actions)
{
    auto* menu = new QMenu(&parent);
    menu->setObjectName(QStringLiteral("CyclomatMenu"));
    menu->setAccessibleName(QCoreApplication::translate("Cyclomat::CyclomatMenu", "Cyclomat"));
    const auto add = [&](const QString& text, std::function<void()> action) {
        // Queued: the choice may open a window or a modal dialog, after the menu's own work.
        QObject::connect(menu->addAction(text), &QAction::triggered, &parent, std::move(action),
                         Qt::QueuedConnection);
    };
    add(QCoreApplication::translate("Cyclomat::CyclomatMenu", "Click &statistics…"),
        std::move(actions.showClickStatistics));
    add(QCoreApplication::translate("Cyclomat::CyclomatMenu", "&Properties…"),
        std::move(actions.showPropertyDialog));
    return menu;
}

void PopUpCyclomatMenu(QWidget& button, QPoint at, CyclomatMenuActions actions)
{
    QMenu* menu = CreateCyclomatMenu(button, std::move(actions));
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    menu->popup(button.mapToGlobal(at));
}

} // namespace Cyclomat
