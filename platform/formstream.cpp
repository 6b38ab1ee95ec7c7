// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "bevel_p.h"
#include "bitbtn_p.h"
#include "button_p.h"
#include "checkbox_p.h"
#include "edit_p.h"
#include "form_p.h"
#include "formstream_p.h"
#include "formvalues_p.h"
#include "image_p.h"
#include "label_p.h"
#include "memo_p.h"
#include "menu_p.h"
#include "panel_p.h"
#include "timer_p.h"

#include <QHash>
#include <array>
#include <cstring>

namespace Cyclomat {

namespace {

// Holds the registry of creatable classes and event binders, and below it the helpers that move
// property values between QVariant and the forms a definition uses. KindOf() sorts a property into
// a value kind, consulting the registry for handler types. The kind then tells which helpers fit:
// RangeOf(), IntegerOf() and MakeInteger() work on the raw bytes of integers and enumerations,
// ObjectOf() and MakePointer() on object pointers, and the colour functions on a fixed table of
// names.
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
    RegisterEventType<TCloseEvent>();
    RegisterEventType<TDragDropEvent>();
    RegisterEventType<TDragOverEvent>();
}

Registry& Storage()
{
    // Built on the first call, so a registration made during static initialization finds the
    // hashes already constructed, whichever source file runs first.
    static Registry registry;
    return registry;
}

// The registry as lookups see it: with the platform's own entries.
const Registry& TheRegistry()
{
    // Platform entries go in at the first lookup, so they replace entries that a module registered
    // earlier under the same keys.
    static const bool platformRegistered = (RegisterPlatform(), true);
    Q_UNUSED(platformRegistered);
    return Storage();
}

} // namespace

QLatin1String FormStream::ClassName(const QMetaObject& metaObject)
{
    const QLatin1String name(metaObject.className());
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope < 0 ? name : name.sliced(scope + 2);
}

void FormStream::RegisterClassFactory(const QMetaObject& metaObject, ComponentFactory factory)
{
    const QLatin1String name = ClassName(metaObject);
    // The name is a view with an explicit length, so the key is built from pointer and size and
    // owns its copy of the characters.
    Storage().classes.insert(QByteArray(name.data(), name.size()), std::move(factory));
}

const FormStream::ComponentFactory* FormStream::FindClassFactory(const QByteArray& className)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.classes.constFind(className);
    // Points at the stored factory, not a copy; a later insert can invalidate it.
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
    return found == registry.events.constEnd() ? nullptr : &*found;
}

// --- Values ------------------------------------------------------------------------------------

namespace FormStream::detail {

namespace {
// Enumerations have type ids of their own and give false here, which lets KindOf() go on to its
// enumeration checks.
bool IsIntegerType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

bool IsSigned(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return false;
    default:
        // Reached by the signed integers, which don't carry this flag, and by enumerations, where
        // it tells whether the underlying type is unsigned.
        return !type.flags().testFlag(QMetaType::IsUnsignedEnumeration);
    }
}

struct NamedColor {
    const char* name;
    // Unsigned because the system colours set the top bit: 0x80000000 and up would not fit a
    // signed 32-bit field in a braced initializer.
    std::uint32_t value;
};

// The standard colours and the system colours of the desktop palette.
constexpr std::array kColors{
    NamedColor{"clBlack", 0x000000},
    NamedColor{"clMaroon", 0x000080},
    NamedColor{"clGreen", 0x008000},
    NamedColor{"clOlive", 0x008080},
    NamedColor{"clNavy", 0x800000},
    NamedColor{"clPurple", 0x800080},
    NamedColor{"clTeal", 0x808000},
    NamedColor{"clGray", 0x808080},
    NamedColor{"clSilver", 0xC0C0C0},
    NamedColor{"clRed", 0x0000FF},
    NamedColor{"clLime", 0x00FF00},
    NamedColor{"clYellow", 0x00FFFF},
    NamedColor{"clBlue", 0xFF0000},
    NamedColor{"clFuchsia", 0xFF00FF},
    NamedColor{"clAqua", 0xFFFF00},
    NamedColor{"clWhite", 0xFFFFFF},
    NamedColor{"clScrollBar", 0x80000000},
    NamedColor{"clBackground", 0x80000001},
    NamedColor{"clActiveCaption", 0x80000002},
    NamedColor{"clInactiveCaption", 0x80000003},
    NamedColor{"clMenu", 0x80000004},
    NamedColor{"clWindow", 0x80000005},
    NamedColor{"clWindowFrame", 0x80000006},
    NamedColor{"clMenuText", 0x80000007},
    NamedColor{"clWindowText", 0x80000008},
    NamedColor{"clCaptionText", 0x80000009},
    NamedColor{"clActiveBorder", 0x8000000A},
    NamedColor{"clInactiveBorder", 0x8000000B},
    NamedColor{"clAppWorkSpace", 0x8000000C},
    NamedColor{"clHighlight", 0x8000000D},
    NamedColor{"clHighlightText", 0x8000000E},
    NamedColor{"clBtnFace", 0x8000000F},
    NamedColor{"clBtnShadow", 0x80000010},
    NamedColor{"clGrayText", 0x80000011},
    NamedColor{"clBtnText", 0x80000012},
    NamedColor{"clInactiveCaptionText", 0x80000013},
    NamedColor{"clBtnHighlight", 0x80000014},
};
} // namespace

// The first matching test wins, so the order matters where a type could pass several. Types that
// pass none come back as Unsupported.
ValueKind KindOf(const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    if (type.id() == QMetaType::Bool)
        return ValueKind::Boolean;
    if (IsIntegerType(type))
        return ValueKind::Integer;
    if (type == QMetaType::fromType<TColor>())
        return ValueKind::Color;
    if (type.id() == QMetaType::QString)
        return ValueKind::String;
    if (type.id() == QMetaType::QStringList)
        return ValueKind::Strings;
    if (type.id() == QMetaType::QByteArray)
        return ValueKind::Binary;
    // Must precede the isEnumType() test, because Qt reports flag types as enumeration types too
    // and a set would be taken for a single value.
    if (property.isFlagType())
        return ValueKind::Set;
    if (property.isEnumType())
        return ValueKind::Enumeration;
    if (FindEventBinder(type))
        return ValueKind::Event;
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject()) {
        // For a pointer type, metaObject() describes the class pointed to. Pointers to components
        // are references to resolve by name; other QObject pointers are treated as objects in
        // their own right.
        return type.metaObject()->inherits(&TComponent::staticMetaObject) ? ValueKind::Reference
                                                                          : ValueKind::Object;
    }
    return ValueKind::Unsupported;
}

IntegerRange RangeOf(QMetaType type)
{
    const qint64 bits = 8 * type.sizeOf();
    // Handled first because the shifts below would overflow qint64 at 64 bits.
    if (bits >= 64)
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    // For one byte, bits is 8, giving -128 to 127 here and 0 to 255 in the unsigned case below.
    if (IsSigned(type))
        return {-(qint64(1) << (bits - 1)), (qint64(1) << (bits - 1)) - 1};
    return {0, (qint64(1) << bits) - 1};
}

// Reads the variant's storage directly, so enumerations need no registered conversion. The value
// must hold an integer, enumeration or flags type, as nothing here checks it. Signedness decides
// the widening: the byte 0xFF becomes -1 when signed and 255 when unsigned.
qint64 IntegerOf(const QVariant& value)
{
    const QMetaType type = value.metaType();
    const void* data = value.constData();
    const bool isSigned = IsSigned(type);
    switch (type.sizeOf()) {
    case 1:
        return isSigned ? qint64(*static_cast<const qint8*>(data))
                        : qint64(*static_cast<const quint8*>(data));
    case 2:
        return isSigned ? qint64(*static_cast<const qint16*>(data))
                        : qint64(*static_cast<const quint16*>(data));
    case 4:
        return isSigned ? qint64(*static_cast<const qint32*>(data))
                        : qint64(*static_cast<const quint32*>(data));
    default:
        return *static_cast<const qint64*>(data);
    }
}

// The result has exactly the given type, not a plain integer type. Values outside the type's size
// lose their high bits without notice, so 300 stored in one byte becomes 44; compare with
// RangeOf() beforehand.
QVariant MakeInteger(QMetaType type, qint64 value)
{
    // Enumerations and flags are stored as plain integers of their size.
    QVariant result(type);
    void* data = result.data();
    switch (type.sizeOf()) {
    case 1: {
        const quint8 v = quint8(value);
        std::memcpy(data, &v, 1);
        break;
    }
    case 2: {
        // The unsigned cast keeps the bit pattern of negative values: -1 is stored as 0xFFFF,
        // which IntegerOf() reads back as -1 for a signed type.
        const quint16 v = quint16(value);
        std::memcpy(data, &v, 2);
        break;
    }
    case 4: {
        const quint32 v = quint32(value);
        std::memcpy(data, &v, 4);
        break;
    }
    default:
        std::memcpy(data, &value, 8);
    }
    return result;
}

QMetaEnum EnumeratorOf(const QMetaProperty& property)
{
    if (property.enumerator().isValid())
        return property.enumerator();
    // An enumeration declared in another scope than the property's class.
    const QMetaType type = property.metaType();
    if (const QMetaObject* scope = type.metaObject()) {
        QByteArray name = type.name();
        // Enumerators are looked up by unqualified name. Without a colon lastIndexOf() gives -1,
        // so mid(0) keeps the whole name.
        name = name.mid(name.lastIndexOf(':') + 1);
        const int index = scope->indexOfEnumerator(name);
        if (index >= 0)
            return scope->enumerator(index);
    }
    // An invalid QMetaEnum, so callers need to test isValid() before using it.
    return {};
}

QObject* ObjectOf(const QVariant& value)
{
    // The variant stores the pointer itself, so constData() is the address of a pointer and takes
    // one more dereference. The value must hold a pointer to a QObject class.
    return *static_cast<QObject* const*>(value.constData());
}

QVariant MakePointer(QMetaType type, QObject* object)
{
    // QVariant copies the pointer from the address it is given, so passing the address of the
    // parameter is fine. The object's class is not compared with the type; the caller has to
    // ensure that it fits.
    return QVariant(type, &object);
}

std::optional<TColor> ColorFromName(const QString& name)
{
    // The comparison is case-sensitive, so "clred" finds nothing.
    for (const NamedColor& color : kColors)
        if (name == QLatin1String(color.name))
            return TColor{std::int32_t(color.value)};
    return std::nullopt;
}

QString ColorName(TColor color)
{
    for (const NamedColor& named : kColors)
        if (std::int32_t(named.value) == color.value)
            return QLatin1String(named.name);
    // An empty string means that the colour has no name in the table.
    return {};
}

} // namespace FormStream::detail

} // namespace Cyclomat
