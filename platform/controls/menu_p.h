// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/base/component_p.h"

#include <memory>

class QMenu;

namespace Cyclomat {

// A context menu that controls pop up on a right-click. It holds a toolkit menu for its items;
// OnPopup comes just before it is shown.
class CYCLOMAT_EXPORT TPopupMenu : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnPopup MEMBER OnPopup)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    QMenu* Menu() const { return menu_.get(); }

    // Shows the menu at the screen point (x, y), without waiting for a choice.
    void Popup(int x, int y);

    TNotifyEvent OnPopup;

private:
    std::unique_ptr<QMenu> menu_;
};

} // namespace Cyclomat
