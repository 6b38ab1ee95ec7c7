// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component_p.h"
#include "cyclomat_export.h"
#include "exception_p.h"

#include <QMetaMethod>
#include <QString>
#include <QVariant>
#include <functional>

namespace Cyclomat {

// Form definitions: the text that describes a form, its controls and their published
// properties, read into a form object and written back from one. The format is described in the
// project's form-format notes; the storage rules follow the classes' Q_PROPERTY declarations and
// their "Default:<Property>" and "Stored:<Property>" class infos.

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

// Reads the definition in `text` into `root`, whose class must be the root block's class. The
// objects named in it are created with `root` as their owner and the enclosing object as their
// parent, their properties set in the order given, handlers bound to methods of `root`, and
// references resolved among root's components once everything is read; every object is loading
// until then and gets EndLoading() afterwards, children before parents. Bad input raises
// EReadError naming `source`, the line and the column; the objects created so far are destroyed.
CYCLOMAT_EXPORT void ReadComponentText(TComponent& root, const QString& text,
                                       const QString& source);
// The same for a definition embedded as a resource (":/forms/Name.dfm").
CYCLOMAT_EXPORT void ReadComponentResource(TComponent& root, const QString& resource);

// The definition of `root` and the components it owns, nested by parent, with each property that
// is to be stored.
CYCLOMAT_EXPORT QString WriteComponent(const TComponent& root);

// The component named `name` among those `root` owns; raises EReadError when there is none of
// class T by that name.
template <class T> T& FindRequired(const TComponent& root, const QString& name)
{
    TComponent* found = root.FindComponent(name);
    if (T* typed = qobject_cast<T*>(found))
        return *typed;
    throw EReadError(found
                         ? QStringLiteral("Component %1 of %2 is a %3, not a %4")
                               .arg(name, root.Name(), FormStream::ClassName(*found->metaObject()),
                                    FormStream::ClassName(T::staticMetaObject))
                         : QStringLiteral("Component %1 not found in %2").arg(name, root.Name()));
}

} // namespace Cyclomat
