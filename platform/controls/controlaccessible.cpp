// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "controlaccessible_p.h"
#include "image_p.h"
#include "panel_p.h"
#include "platform/forms/form_p.h"
#include "widget_p.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace Cyclomat {

namespace {

// A form: its role follows its border, which its definition may set after the form is made.
class FormInterface : public QAccessibleWidget {
public:
    FormInterface(QWidget* widget, TForm& form) : QAccessibleWidget(widget), form_(&form) {}
    QAccessible::Role role() const override
    {
        return form_ && form_->BorderStyle() == TForm::bsDialog ? QAccessible::Dialog
                                                                : QAccessible::Window;
    }

private:
    QPointer<TForm> form_;
};

QAccessibleInterface* InterfaceFor(const QString&, QObject* object)
{
    auto* widget = dynamic_cast<ControlWidget<QWidget>*>(object);
    if (!widget)
        return nullptr;
    TControl& control = widget->Control();
    if (auto* form = qobject_cast<TForm*>(&control))
        return new FormInterface(widget, *form);
    if (qobject_cast<TImage*>(&control))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (qobject_cast<TCustomPanel*>(&control))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
}

} // namespace Cyclomat
