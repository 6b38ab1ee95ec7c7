// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How the form reader and writer see a property's value: its kind, the range of an integer, the
// enumeration of an enumeration or a set, and the object a pointer holds.

#include "formregistry_p.h"
#include "formvalues_p.h"
#include "platform/base/component_p.h"

#include <cstring>
#include <limits>

namespace Cyclomat {

namespace FormStream::detail {

namespace {

// KindOf() calls a property an Integer only if its type is listed here; ULongLong is not.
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
        // Enumerations and flags come here too, since IntegerOf() is also used for them; Qt marks
        // those whose underlying type is unsigned.
        return !type.flags().testFlag(QMetaType::IsUnsignedEnumeration);
    }
}

} // namespace

// The first matching test decides, so the order matters where a type could pass more than one.
// What passes none is Unsupported, which the writer leaves out.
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
    // A flag property also answers true to isEnumType(), so sets have to be recognised before
    // plain enumerations.
    if (property.isFlagType())
        return ValueKind::Set;
    if (property.isEnumType())
        return ValueKind::Enumeration;
    // The lookup registers the platform's handler types if that has not happened yet. Event
    // therefore implies that a binder exists, and the writer uses the binder without a null check.
    if (FindEventBinder(type))
        return ValueKind::Event;
    // A pointer to a component is written as that component's name; a pointer to another QObject
    // stands for the properties of the object it holds.
    if (type.flags().testFlag(QMetaType::PointerToQObject) && type.metaObject()) {
        return type.metaObject()->inherits(&TComponent::staticMetaObject) ? ValueKind::Reference
                                                                          : ValueKind::Object;
    }
    return ValueKind::Unsupported;
}

IntegerRange RangeOf(QMetaType type)
{
    const qint64 bits = 8 * type.sizeOf();
    // Shifting a qint64 by 64 bits is undefined, so the widest types take their limits from
    // numeric_limits.
    if (bits >= 64)
        return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    // A 16-bit signed type gives -32768 to 32767; an 8-bit unsigned one, below, gives 0 to 255.
    if (IsSigned(type))
        return {-(qint64(1) << (bits - 1)), (qint64(1) << (bits - 1)) - 1};
    return {0, (qint64(1) << bits) - 1};
}

qint64 IntegerOf(const QVariant& value)
{
    const QMetaType type = value.metaType();
    const void* data = value.constData();
    const bool isSigned = IsSigned(type);
    // The bytes are read directly by size, which serves integers, enumerations and flags alike.
    // The sign decides how they widen: the byte 0xFF becomes -1 or 255. Any size other than 1, 2
    // or 4 is read as eight bytes, so the variant must hold such a type.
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

QVariant MakeInteger(QMetaType type, qint64 value)
{
    // Enumerations and flags are stored as plain integers of their size.
    QVariant result(type);
    void* data = result.data();
    // Going through an unsigned type of the same size keeps the low bits, which suits both signs:
    // -1 becomes 0xFF in one byte and IntegerOf() reads it back as -1 from a signed type. A value
    // outside the range is cut without notice, 300 to 44 in one byte, so check it against
    // RangeOf() first.
    switch (type.sizeOf()) {
    case 1: {
        const quint8 v = quint8(value);
        std::memcpy(data, &v, 1);
        break;
    }
    case 2: {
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
    // For an enumeration the meta-type's meta-object is that of the enclosing scope, which lists
    // enumerators by unqualified name: "Qt::CursorShape" is looked up as "CursorShape". A name
    // without a colon stays whole, as -1 + 1 is 0.
    if (const QMetaObject* scope = type.metaObject()) {
        QByteArray name = type.name();
        name = name.mid(name.lastIndexOf(':') + 1);
        const int index = scope->indexOfEnumerator(name);
        if (index >= 0)
            return scope->enumerator(index);
    }
    // An invalid enumeration has no keys, so the writer falls back to a number for an enumeration
    // and to [] for a set.
    return {};
}

QObject* ObjectOf(const QVariant& value)
{
    // The variant must hold a pointer to a QObject class, as KindOf() ensures for Reference and
    // Object. Reading it as QObject* relies on moc's rule that QObject comes first among the
    // bases.
    return *static_cast<QObject* const*>(value.constData());
}

QVariant MakePointer(QMetaType type, QObject* object)
{
    // QVariant copies the value from the address given, here the pointer itself, so a null object
    // makes a typed null pointer. Whether the object is of the pointer's class is not checked
    // here.
    return QVariant(type, &object);
}

} // namespace FormStream::detail

} // namespace Cyclomat
