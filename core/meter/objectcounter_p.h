// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomatcore_export.h"

#include <QList>
#include <QtGlobal>
#include <functional>

class QObject;

namespace Cyclomat {

// The live QObjects of the process, counted through Qt's object hooks while anyone asks for
// them: Qt calls the hooks of its table qtHookData from every QObject's constructor and
// destructor, on any thread. The count starts from the objects that the application reaches when
// counting begins (the application object, its windows and all their children), plus those that
// the last count found beyond them. A hook that another tool had installed is called on from
// ours, and put back when the last user has gone; a tool that hooked in after us keeps calling
// ours, which then passes every call on without counting. A program that put its own hooks in
// the place of ours, without calling ours on, gets ours back in front of its own with TakeBack.
class CYCLOMAT_CORE_EXPORT ObjectCounter {
public:
    // The counter over Qt's own table, which the process finds by its name: where Qt exports no
    // table, objects are not counted.
    static ObjectCounter& Process();

    // A counter over the hook table `hooks`, laid out as Qt's (its version, its size, and the
    // object hooks at 3 and 4), or over none. Only one table at a time holds this library's hooks.
    explicit ObjectCounter(quintptr* hooks);
    ~ObjectCounter();
    ObjectCounter(const ObjectCounter&) = delete;
    ObjectCounter& operator=(const ObjectCounter&) = delete;

    // One more user: counting begins with the first. Returns whether objects are counted.
    bool Acquire();
    // One user fewer: the last one ends the counting and puts the hooks found back.
    void Release();

    // The live QObjects now, or -1 when they are not counted.
    qint64 Live() const;

    // Puts this library's hooks back in the table while it counts, where hooks of a program have
    // taken their place since: ours then call the program's first, and the ones that they found
    // after them, unless the program's call ours in turn as the hooks that they found. Every hook
    // gets each call once, whichever the program's do. Nothing happens where ours are in the
    // table, or where the counter is not counting.
    void TakeBack();

    // Adds to the objects that the application reaches, besides itself and its children: the
    // windows and widgets that a library of a toolkit above Qt Core knows to be at the top.
    using Roots = std::function<QList<const QObject*>()>;
    static void AddRoots(Roots roots);

private:
    bool Install();
    void Uninstall();
    void RestoreHooks();

    quintptr* const hooks_;
    int users_ = 0;
    bool counting_ = false;
    // The objects that the last count found beyond the application's reach.
    qint64 beyondReach_ = 0;
};

} // namespace Cyclomat
