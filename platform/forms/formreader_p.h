// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The form reader: it reads a form definition, the text that describes a form, its controls and
// their published properties, into a form object (docs/form-definitions.md describes the
// format). A form then finds the components that its definition named.

#include "cyclomat_export.h"
#include "formregistry_p.h"
#include "platform/base/component_p.h"
#include "platform/base/exception_p.h"

#include <QString>

namespace Cyclomat {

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
