// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomat_p.h"
#include "cyclomataccessible_p.h"
#include "platform/messageloop_p.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

namespace Cyclomat {

namespace {

// Runs one of the component's actions from the event loop, as a click would come, and not inside
// the assistive technology's request; a component gone by then does nothing.
void Later(TCyclomat& cyclomat, void (*action)(TCyclomat&))
{
    QMetaObject::invokeMethod(
        &cyclomat, [&cyclomat, action] { HandleMessage([&] { action(cyclomat); }); },
        Qt::QueuedConnection);
}

class ComponentInterface : public QAccessibleWidget {
public:
    ComponentInterface(QWidget* widget, TCyclomat* cyclomat)
        : QAccessibleWidget(widget, QAccessible::Grouping), cyclomat_(cyclomat)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && cyclomat_)
            return cyclomat_->Caption();
        return QAccessibleWidget::text(t);
    }

private:
    QPointer<TCyclomat> cyclomat_;
};

class PanelInterface : public QAccessibleWidget {
public:
    PanelInterface(QWidget* widget, TCyclomat* cyclomat)
        : QAccessibleWidget(widget, QAccessible::Button), cyclomat_(cyclomat)
    {
    }
    // "Start", "Stop" or "Suspend", as the panel reads.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override
    {
        if (!cyclomat_ || !widget()->isEnabled())
            return;
        if (name == pressAction())
            Later(*cyclomat_, CyclomatAccessible::PressPanel);
        else if (name == showMenuAction())
            Later(*cyclomat_, CyclomatAccessible::ShowPropertyDialog);
    }
    // The keys that do the same while the inner button has the focus.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction())
            return {QStringLiteral("F5")};
        if (name == showMenuAction())
            return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return {};
    }

private:
    QPointer<TCyclomat> cyclomat_;
};

class CounterInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    CounterInterface(QWidget* widget, TCyclomat* cyclomat)
        : QAccessibleWidget(widget, QAccessible::StaticText), cyclomat_(cyclomat)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Count");
        if (t == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The count is the component's to change: assistive technology only reads it.
    QVariant currentValue() const override
    {
        return cyclomat_ ? CyclomatAccessible::Count(*cyclomat_) : 0;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return cyclomat_ ? cyclomat_->LoopLimit() : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (cyclomat_ && widget()->isEnabled() && name == pressAction())
            Later(*cyclomat_, CyclomatAccessible::PressCounter);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Shift+F5")} : QStringList();
    }

private:
    QPointer<TCyclomat> cyclomat_;
};

// Gives `widget` the interface `iface` in place of the toolkit's own, which an update sent while
// the component was being built may already have made.
void Install(QWidget& widget, QAccessibleInterface* iface)
{
    if (QAccessible::isActive())
        if (QAccessibleInterface* earlier = QAccessible::queryAccessibleInterface(&widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(earlier));
    QAccessible::registerAccessibleInterface(iface);
}

} // namespace

void CyclomatAccessible::Register(TCyclomat& cyclomat, QWidget& component, QWidget& panel,
                                  QWidget& counter, QWidget& button)
{
    Install(component, new ComponentInterface(&component, &cyclomat));
    Install(panel, new PanelInterface(&panel, &cyclomat));
    Install(counter, new CounterInterface(&counter, &cyclomat));
    button.setAccessibleDescription(
        QStringLiteral("F5 starts or stops the loop of clicks, Shift+F5 resumes it, the "
                       "context-menu key or Shift+F10 opens the property dialog"));
}

void CyclomatAccessible::CountChanged(QWidget& counter, qint32 count)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(&counter, count);
    QAccessible::updateAccessibility(&event);
}

void CyclomatAccessible::PressPanel(TCyclomat& cyclomat)
{
    cyclomat.IterLabelClick();
}

void CyclomatAccessible::PressCounter(TCyclomat& cyclomat)
{
    cyclomat.CountLabelClick();
}

void CyclomatAccessible::ShowPropertyDialog(TCyclomat& cyclomat)
{
    cyclomat.ShowPropertyDialog();
}

qint32 CyclomatAccessible::Count(const TCyclomat& cyclomat)
{
    return cyclomat.FCount;
}

} // namespace Cyclomat
