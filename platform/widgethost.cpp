// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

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
    return TWinControl::eventFilter(watched, event);
}

} // namespace Cyclomat
