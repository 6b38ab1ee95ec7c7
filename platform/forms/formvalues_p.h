// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// A property's value as the form reader and writer see it: how it is spelt, the range of an
// integer, the enumeration of an enumeration or a set, and the object a pointer holds.

#include "cyclomat_export.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

namespace Cyclomat {

namespace FormStream::detail {

// How a property's value is spelt in a form definition.
enum class ValueKind {
    Boolean,     // True, False
    Integer,     // -11, $1F
    Color,       // clNavy, $00FF00
    String,      // 'text'
    Strings,     // ('line' 'line')
    Binary,      // {89504E47}
    Enumeration, // alTop
    Set,         // [fsBold, fsItalic]
    Event,       // a method name of the root
    Reference,   // the name of a component of the root
    Object,      // no value of its own: its properties by dotted path
    Unsupported,
};

CYCLOMAT_EXPORT ValueKind KindOf(const QMetaProperty& property);

struct IntegerRange {
    qint64 min;
    qint64 max;
};
// The range of an integer property's type.
CYCLOMAT_EXPORT IntegerRange RangeOf(QMetaType type);
// An integer or an enumeration held in a variant of that type, and back.
CYCLOMAT_EXPORT qint64 IntegerOf(const QVariant& value);
CYCLOMAT_EXPORT QVariant MakeInteger(QMetaType type, qint64 value);

// The enumeration of an enumeration or set property.
CYCLOMAT_EXPORT QMetaEnum EnumeratorOf(const QMetaProperty& property);

// The object a pointer property holds.
CYCLOMAT_EXPORT QObject* ObjectOf(const QVariant& value);
CYCLOMAT_EXPORT QVariant MakePointer(QMetaType type, QObject* object);

} // namespace FormStream::detail

} // namespace Cyclomat
