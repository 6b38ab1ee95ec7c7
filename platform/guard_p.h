// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Calls into handlers that may free the object that makes the call: a click handler may delete
// its button, an iteration handler its component. The caller takes a guard on itself first, as
// Qt's own buttons do around their signals, and touches nothing of itself once it is gone.

#include <QObject>
#include <QPointer>
#include <utility>

namespace Cyclomat {

// Runs `call`, then returns whether `object` still exists.
template <typename F> [[nodiscard]] bool Survives(const QObject& object, F&& call)
{
    const QPointer<const QObject> alive(&object);
    std::forward<F>(call)();
    return !alive.isNull();
}

} // namespace Cyclomat
