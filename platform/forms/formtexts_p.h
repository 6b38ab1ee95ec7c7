// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The texts of a form definition as a form shows them: its captions, hints and lines in the
// user's language, translated in the context of the form's class (a .ts file lists them there,
// as tools/update-translations finds them). The form keeps what its definition says, so that
// writing it back stores the definition's own texts, not their translations.

#include "cyclomat_export.h"

#include <QByteArray>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace Cyclomat::FormStream::detail {

// Whether `property` holds a text that the form shows to its user; other strings (a font's name,
// say) are values.
CYCLOMAT_EXPORT bool IsShownText(const QMetaProperty& property);

// What to set `property` of `object` to for the definition's `stored` value: its translation in
// `context`, the class of the form. `object` remembers the definition's value for Stored.
CYCLOMAT_EXPORT QVariant ShownText(QObject& object, const QMetaProperty& property,
                                   const QVariant& stored, const QByteArray& context);

// What to store for `property` of `object`, whose value is `current`: the definition's own text
// while the property still shows its translation, else `current`.
CYCLOMAT_EXPORT QVariant StoredText(const QObject& object, const QMetaProperty& property,
                                    const QVariant& current);

} // namespace Cyclomat::FormStream::detail
