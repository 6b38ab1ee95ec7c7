// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomataccessible_p.h"
#include "platform/messageloop_p.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <memory>

namespace Cyclomat {

namespace {

using SharedFace = std::shared_ptr<const CyclomatAccessible::Face>;

// The component's facts and actions, asked only while the component exists.
class ComponentLink {
public:
    ComponentLink(QObject* component, SharedFace face)
        : component_(component), face_(std::move(face))
    {
    }

    bool Alive() const { return !component_.isNull(); }
    const CyclomatAccessible::Face& Facts() const { return *face_; }

    // Runs one of the component's actions from the event loop, as a click would come, and not
    // inside the assistive technology's request; a component gone by then does nothing.
    void Later(std::function<void()> CyclomatAccessible::Face::*action) const
    {
        if (!component_)
            return;
        QMetaObject::invokeMethod(
            component_.data(),
            [face = face_, action] { HandleMessage([&] { ((*face).*action)(); }); },
            Qt::QueuedConnection);
    }

private:
    QPointer<QObject> component_;
    SharedFace face_;
};

class ComponentInterface : public QAccessibleWidget {
public:
    ComponentInterface(QWidget* widget, ComponentLink link)
        : QAccessibleWidget(widget, QAccessible::Grouping), link_(std::move(link))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && link_.Alive())
            return link_.Facts().name();
        return QAccessibleWidget::text(t);
    }

private:
    ComponentLink link_;
};

class PanelInterface : public QAccessibleWidget {
public:
    PanelInterface(QWidget* widget, ComponentLink link)
        : QAccessibleWidget(widget, QAccessible::Button), link_(std::move(link))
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
        if (!link_.Alive() || !widget()->isEnabled())
            return;
        if (name == pressAction())
            link_.Later(&CyclomatAccessible::Face::pressPanel);
        else if (name == showMenuAction())
            link_.Later(&CyclomatAccessible::Face::showPropertyDialog);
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
    ComponentLink link_;
};

class CounterInterface : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    CounterInterface(QWidget* widget, ComponentLink link)
        : QAccessibleWidget(widget, QAccessible::StaticText), link_(std::move(link))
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
    QVariant currentValue() const override { return link_.Alive() ? link_.Facts().count() : 0; }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return link_.Alive() ? link_.Facts().loopLimit() : 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (link_.Alive() && widget()->isEnabled() && name == pressAction())
            link_.Later(&CyclomatAccessible::Face::pressCounter);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Shift+F5")} : QStringList();
    }

private:
    ComponentLink link_;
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

void CyclomatAccessible::Register(QObject& component, Face face, QWidget& componentWidget,
                                  QWidget& panel, QWidget& counter, QWidget& button)
{
    const ComponentLink link(&component, std::make_shared<const Face>(std::move(face)));
    Install(componentWidget, new ComponentInterface(&componentWidget, link));
    Install(panel, new PanelInterface(&panel, link));
    Install(counter, new CounterInterface(&counter, link));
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

} // namespace Cyclomat
