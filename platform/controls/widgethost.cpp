// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "button_p.h"
#include "widget_p.h"
#include "widgethost_p.h"

#include <QEvent>

namespace Cyclomat {

TWidgetHost::TWidgetHost(QWidget& container)
    : TWinControl(nullptr, [](TControl& self) { return new ControlWidget<QWidget>(self); }),
      container_(&container)
{
    // The controls take the colour of a form's surface from their parent, as they would on a form.
    SetColor(clBtnFace);
    Widget()->setParent(&container);
    SetBounds(0, 0, container.width(), container.height());
    FollowContainerFont();
    Widget()->show();
    container.installEventFilter(this);
}

TWidgetHost::~TWidgetHost()
{
    if (container_)
        container_->removeEventFilter(this);
}

bool TWidgetHost::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == container_ && event->type() == QEvent::Resize)
        SetBounds(0, 0, container_->width(), container_->height());
    else if (watched == container_ && event->type() == QEvent::FontChange)
        FollowContainerFont();
    return TWinControl::eventFilter(watched, event);
}

void TWidgetHost::FollowContainerFont()
{
    const QFont font = container_->font();
    if (font != DesktopFont()) {
        Font()->AssignFont(font);
        return;
    }
    TFont standard;
    standard.SetColor(Font()->Color());
    Font()->Assign(standard);
}

bool TWidgetHost::DialogKey(quint16 key)
{
    // Enter, from the main keys or the keypad.
    if (key != 0x0D)
        return false;
    for (TButton* button : findChildren<TButton*>())
        if (button->Focused() && button->Enabled()) {
            button->PerformClick();
            return true;
        }
    return false;
}

} // namespace Cyclomat
