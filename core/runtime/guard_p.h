// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Calls into handlers that may free the object that makes the call: a click handler may delete
// its button, an iteration handler its component. The caller takes a guard on itself first, as
// Qt's own buttons do around their signals, and touches nothing of itself once it is gone. A
// handler may also raise an exception, which travels on to the message dispatch: a state set for
// the length of the call is undone by a guard on the way.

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

// Undoes a change of `owner`'s state as the scope ends, however it ends: on return, or as an
// exception from a handler travels through. Nothing is undone once a handler has freed `owner`.
// Every path that suspends a loop, or holds a state while it calls into handlers, restores it
// through one of these.
template <typename Undo> class TStateGuard {
public:
    TStateGuard(const QObject& owner, Undo undo) : owner_(&owner), undo_(std::move(undo)) {}
    ~TStateGuard()
    {
        if (owner_)
            undo_();
    }
    TStateGuard(const TStateGuard&) = delete;
    TStateGuard& operator=(const TStateGuard&) = delete;

private:
    QPointer<const QObject> owner_;
    Undo undo_;
};

} // namespace Cyclomat
