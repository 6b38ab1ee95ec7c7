// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The classes and handler types that form definitions can name: a registered class is created by
// its name, and a handler property of a registered type binds to a method by the method's name.
// The platform's own classes and handler types are registered from the first lookup on;
// component modules register theirs.

#include "cyclomat_export.h"
#include "platform/base/component_p.h"

#include <QMetaMethod>
#include <QVariant>
#include <functional>

namespace Cyclomat {

namespace FormStream {

// A class as form definitions name it: without the namespace of the library.
CYCLOMAT_EXPORT QLatin1String ClassName(const QMetaObject& metaObject);

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

// Makes a class creatable by its name from a form definition.
CYCLOMAT_EXPORT void RegisterClassFactory(const QMetaObject& metaObject, ComponentFactory factory);
CYCLOMAT_EXPORT const ComponentFactory* FindClassFactory(const QByteArray& className);

// Binds and writes back handler properties of one TEvent type.
struct EventBinder {
    std::function<bool(const QMetaMethod&)> matches;
    std::function<QVariant(QObject* target, const QMetaMethod&)> bind;
    // The bound method's name; empty when unassigned or assigned by code.
    std::function<QByteArray(const QVariant&)> methodName;
    std::function<bool(const QVariant&)> assigned;
};
CYCLOMAT_EXPORT void RegisterEventBinder(QMetaType type, EventBinder binder);
CYCLOMAT_EXPORT const EventBinder* FindEventBinder(QMetaType type);

} // namespace FormStream

// Registers T (a TComponent with a constructor taking its owner) under its class name.
template <class T> void RegisterClass()
{
    FormStream::RegisterClassFactory(T::staticMetaObject,
                                     [](TComponent* owner) { return new T(owner); });
}

// Registers a TEvent type, so that handler properties of that type can be bound by name.
template <class Event> void RegisterEventType()
{
    FormStream::RegisterEventBinder(
        QMetaType::fromType<Event>(),
        {&Event::Matches,
         [](QObject* target, const QMetaMethod& method) {
             return QVariant::fromValue(Event::FromMethod(target, method));
         },
         [](const QVariant& value) { return value.value<Event>().MethodName(); },
         [](const QVariant& value) { return value.value<Event>().Assigned(); }});
}

} // namespace Cyclomat
