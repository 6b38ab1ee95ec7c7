// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The registry of the classes and handler types that form definitions name, with the
// platform's own.

#include "formregistry_p.h"
#include "platform/base/timer_p.h"
#include "platform/controls/bevel_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/button_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/image_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/memo_p.h"
#include "platform/controls/menu_p.h"
#include "platform/controls/panel_p.h"

#include <QHash>

namespace Cyclomat {

namespace {

// Registration fills these two tables and the Find functions read them. Classes are keyed by the
// bare name that a definition spells, handler types by the meta-type id of the property. Inserting
// an existing key replaces its entry, so the last registration counts.
struct Registry {
    QHash<QByteArray, FormStream::ComponentFactory> classes;
    QHash<int, FormStream::EventBinder> events;
};

// The platform's classes and handler types; component modules register their own.
void RegisterPlatform()
{
    RegisterClass<TBevel>();
    RegisterClass<TBitBtn>();
    RegisterClass<TButton>();
    RegisterClass<TCheckBox>();
    RegisterClass<TEdit>();
    RegisterClass<TImage>();
    RegisterClass<TLabel>();
    RegisterClass<TMemo>();
    RegisterClass<TPanel>();
    RegisterClass<TPopupMenu>();
    RegisterClass<TTimer>();

    RegisterEventType<TNotifyEvent>();
    RegisterEventType<TMouseEvent>();
    RegisterEventType<TMouseMoveEvent>();
    RegisterEventType<TKeyEvent>();
    RegisterEventType<TKeyPressEvent>();
    RegisterEventType<TDragDropEvent>();
    RegisterEventType<TDragOverEvent>();
}

// Registration goes through here and not through TheRegistry(), because RegisterPlatform() runs
// inside the initialiser of a static there and must not enter it again. Being a local static, the
// registry exists as soon as the first registration asks for it.
Registry& Storage()
{
    static Registry registry;
    return registry;
}

// The registry as lookups see it: with the platform's own entries.
const Registry& TheRegistry()
{
    // The comma expression runs RegisterPlatform() once, at the first lookup. A class registered
    // under a platform class's name before that is replaced here; one registered afterwards
    // replaces the platform's.
    static const bool platformRegistered = (RegisterPlatform(), true);
    Q_UNUSED(platformRegistered);
    return Storage();
}

} // namespace

QLatin1String FormStream::ClassName(const QMetaObject& metaObject)
{
    // For "Cyclomat::TButton" the last "::" is at 8, so sliced(10) leaves "TButton"; a name
    // without a scope is returned whole. The result is a view of the meta-object's own string, not
    // a copy.
    const QLatin1String name(metaObject.className());
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.sliced(scope + 2);
}

void FormStream::RegisterClassFactory(const QMetaObject& metaObject, ComponentFactory factory)
{
    const QLatin1String name = ClassName(metaObject);
    Storage().classes.insert(QByteArray(name.data(), name.size()), std::move(factory));
}

const FormStream::ComponentFactory* FormStream::FindClassFactory(const QByteArray& className)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.classes.constFind(className);
    // The pointer leads into the hash, so a later registration can invalidate it: use it at once
    // and do not keep it. Null means that no such class is registered.
    return found == registry.classes.constEnd() ? nullptr : &*found;
}

void FormStream::RegisterEventBinder(QMetaType type, EventBinder binder)
{
    Storage().events.insert(type.id(), std::move(binder));
}

const FormStream::EventBinder* FormStream::FindEventBinder(QMetaType type)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.events.constFind(type.id());
    // As with classes, the pointer holds only until the next registration. KindOf() takes a null
    // here to mean that the type is not a handler type.
    return found == registry.events.constEnd() ? nullptr : &*found;
}

} // namespace Cyclomat
