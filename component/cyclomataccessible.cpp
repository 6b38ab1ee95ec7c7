// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/runtime/messageloop_p.h"
#include "cyclomataccessible_p.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <memory>
#include <optional>

namespace Cyclomat {

namespace {

using SharedFace = std::shared_ptr<const CyclomatAccessible::Face>;
using std::chrono::milliseconds;

milliseconds SteadyNow()
{
    return std::chrono::duration_cast<milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

CyclomatAccessible::Seam& TheSeam()
{
    static CyclomatAccessible::Seam seam;
    return seam;
}

milliseconds Now()
{
    const auto& clock = TheSeam().clock;
    return clock ? clock() : SteadyNow();
}

// Whether anyone hears what the component tells: assistive technology, or a test's listener.
// While no one does, the component does no accessibility work at all, at a loop's every step.
bool Heard()
{
    return QAccessible::isActive() || TheSeam().listener;
}

void Send(QAccessibleEvent& event)
{
    if (const auto& listener = TheSeam().listener)
        listener(event);
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(&event);
}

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

// What has been told about one component, kept with its counter: whether a loop runs, the
// panel's caption, and the count last announced and when.
class Announcements : public QObject {
public:
    using QObject::QObject;

    // Told anything only once the interfaces exist.
    bool registered = false;
    bool looping = false;
    QString panelName;
    QString counterDescription;
    std::optional<qint32> count;
    std::optional<milliseconds> countAt;
};

Announcements& AnnouncementsOf(QWidget& counter)
{
    for (QObject* child : counter.children())
        if (auto* known = dynamic_cast<Announcements*>(child))
            return *known;
    return *new Announcements(&counter);
}

void Send(QWidget& widget, QAccessible::Event type)
{
    QAccessibleEvent event(&widget, type);
    Send(event);
}

QString DescriptionOf(QWidget& counter)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&counter);
    return iface ? iface->text(QAccessible::Description) : QString();
}

void AnnounceCount(QWidget& counter, Announcements& told, qint32 count)
{
    if (told.count == count)
        return;
    told.count = count;
    told.countAt = Now();
    Send(counter, QAccessible::NameChanged);
}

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
    // A toggle: checked while a loop runs.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = link_.Alive() && link_.Facts().looping();
        return state;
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

// The count is the component's to change, so the counter carries it in its name and offers no
// value: a value would come with actions to raise and lower it.
class CounterInterface : public QAccessibleWidget {
public:
    CounterInterface(QWidget* widget, ComponentLink link)
        : QAccessibleWidget(widget, QAccessible::StaticText), link_(std::move(link))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (!link_.Alive())
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name)
            return QCoreApplication::translate("Cyclomat::CyclomatAccessible", "Count %1")
                .arg(link_.Facts().count());
        if (t == QAccessible::Description)
            return link_.Facts().looping()
                       ? QCoreApplication::translate("Cyclomat::CyclomatAccessible",
                                                     "A loop is running, up to %n clicks", nullptr,
                                                     link_.Facts().loopLimit())
                       : QCoreApplication::translate(
                             "Cyclomat::CyclomatAccessible",
                             "No loop is running; a loop stops at %n clicks", nullptr,
                             link_.Facts().loopLimit());
        return QAccessibleWidget::text(t);
    }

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
    // A label with no accessible name of its own tells each new text as a new name; these two
    // are told as above instead.
    panel.setAccessibleName(QCoreApplication::translate("Cyclomat::CyclomatAccessible", "Loop"));
    counter.setAccessibleName(QCoreApplication::translate("Cyclomat::CyclomatAccessible", "Count"));
    Announcements& told = AnnouncementsOf(counter);
    told.registered = true;
    told.looping = link.Facts().looping();
    told.panelName = static_cast<QLabel&>(panel).text();
    told.counterDescription = DescriptionOf(counter);
    told.count = link.Facts().count();
    button.setAccessibleDescription(QCoreApplication::translate(
        "Cyclomat::CyclomatAccessible",
        "F5 starts or stops the loop of clicks, Shift+F5 resumes it, the "
        "context-menu key or Shift+F10 opens the property dialog"));
}

void CyclomatAccessible::PanelChanged(QWidget& panel, QWidget& counter, bool looping, qint32 count)
{
    if (!Heard())
        return;
    Announcements& told = AnnouncementsOf(counter);
    if (!told.registered)
        return;
    if (const QString name = static_cast<QLabel&>(panel).text(); name != told.panelName) {
        told.panelName = name;
        Send(panel, QAccessible::NameChanged);
    }
    const bool started = looping != told.looping;
    told.looping = looping;
    if (started) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(&panel, checked);
        Send(event);
    }
    if (const QString description = DescriptionOf(counter);
        description != told.counterDescription) {
        told.counterDescription = description;
        Send(counter, QAccessible::DescriptionChanged);
    }
    // A loop that starts or stops says its count at once.
    if (started)
        AnnounceCount(counter, told, count);
}

void CyclomatAccessible::CountChanged(QWidget& counter, qint32 count)
{
    if (!Heard())
        return;
    Announcements& told = AnnouncementsOf(counter);
    if (!told.registered ||
        (told.looping && told.countAt && Now() - *told.countAt < kCountInterval))
        return;
    AnnounceCount(counter, told, count);
}

void CyclomatAccessible::SetSeam(Seam seam)
{
    TheSeam() = std::move(seam);
}

} // namespace Cyclomat
