// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "control_p.h"
#include "controlaccessible_p.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace Cyclomat {

namespace {

// Answers Qt's request for a widget's accessible interface by looking up the class of the control
// it draws in a table of factories. Classes register their factories in the table, some during
// static initialisation; the lookup itself is handed to Qt separately, and reads the table at each
// request.
QHash<const QMetaObject*, ControlAccessibility>& Registered()
{
    // Built on first use, so a static initialiser in another file, such as the one for TImage, can
    // register whatever the initialisation order.
    static QHash<const QMetaObject*, ControlAccessibility> registered;
    return registered;
}

QAccessibleInterface* InterfaceFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // ControlSurface is not a QObject, so qobject_cast cannot find it.
    const auto* surface = dynamic_cast<const ControlSurface*>(object);
    if (!widget || !surface)
        return nullptr;
    const TControl& control = surface->DrawnControl();
    // Goes from the control's own class up to its bases, so the nearest registration wins: a class
    // derived from TImage without an entry gets TImage's graphic.
    for (const QMetaObject* kind = control.metaObject(); kind; kind = kind->superClass())
        if (const auto found = Registered().constFind(kind); found != Registered().constEnd())
            return (*found)(*widget, control);
    return nullptr;
}

} // namespace

void RegisterControlAccessibility(const QMetaObject& controls, ControlAccessibility accessibility)
{
    // The key is the meta-object's address, and a second registration for the same class replaces
    // the first.
    Registered().insert(&controls, std::move(accessibility));
}

void InstallControlAccessibility()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&InterfaceFor);
        return true;
    }();
}

} // namespace Cyclomat
