// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "objectcounter_p.h"

#include <QCoreApplication>
#include <QSet>
#include <atomic>
#include <dlfcn.h>
#include <utility>
#include <vector>

namespace Cyclomat {

namespace {

// The places in Qt's hook table, as Qt has kept them since it has had one.
enum HookIndex : size_t {
    HookDataVersion = 0,
    HookDataSize = 1,
    AddQObject = 3,
    RemoveQObject = 4
};
using ObjectHook = void (*)(QObject*);

// What the hooks share with the counter that installed them: constant-initialised, so that a
// hook that runs on any thread, at any time, finds it whole. `next` are the hooks found in the
// table when ours went in; `outer` those that a program put in the place of ours afterwards,
// which ours call first since they took their place back.
struct HookState {
    std::atomic<qint64> live{0};
    std::atomic<bool> counting{false};
    std::atomic<ObjectHook> nextAdd{nullptr};
    std::atomic<ObjectHook> nextRemove{nullptr};
    std::atomic<ObjectHook> outerAdd{nullptr};
    std::atomic<ObjectHook> outerRemove{nullptr};
};
constinit HookState hookState;
// The table that holds this library's hooks, if one does. Read and written on the GUI thread.
quintptr* installedIn = nullptr;

// The call of an outer hook from ours, on this thread: the object it is about, and whether the
// outer hook has called ours in turn, as the hook that it found before it.
struct OuterCall {
    bool active = false;
    QObject* object = nullptr;
    bool calledBack = false;
};
constinit thread_local OuterCall outerAddCall;
constinit thread_local OuterCall outerRemoveCall;

// One of our hooks: counts `object` by `delta`, then calls the outer hook and the next one, each
// once.
void CallOn(QObject* object, int delta, const std::atomic<ObjectHook>& outerHook,
            const std::atomic<ObjectHook>& nextHook, OuterCall& call)
{
    const ObjectHook next = nextHook.load(std::memory_order_acquire);
    // The outer hook calls ours as the one it found: the call goes on to the next.
    if (call.active && call.object == object) {
        call.calledBack = true;
        if (next)
            next(object);
        return;
    }
    if (hookState.counting.load(std::memory_order_relaxed))
        hookState.live.fetch_add(delta, std::memory_order_relaxed);
    if (const ObjectHook outer = outerHook.load(std::memory_order_acquire)) {
        const OuterCall enclosing = std::exchange(call, {true, object, false});
        outer(object);
        const bool calledBack = std::exchange(call, enclosing).calledBack;
        if (calledBack)
            return;
    }
    if (next)
        next(object);
}

void ObjectAdded(QObject* object)
{
    CallOn(object, 1, hookState.outerAdd, hookState.nextAdd, outerAddCall);
}

void ObjectRemoved(QObject* object)
{
    CallOn(object, -1, hookState.outerRemove, hookState.nextRemove, outerRemoveCall);
}

bool HoldsOurHooks(const quintptr* hooks)
{
    return hooks[AddQObject] == quintptr(&ObjectAdded) &&
           hooks[RemoveQObject] == quintptr(&ObjectRemoved);
}

std::vector<ObjectCounter::Roots>& TheRoots()
{
    static std::vector<ObjectCounter::Roots> roots;
    return roots;
}

// The objects that the application reaches: itself, its windows and widgets, and their children.
qint64 ReachableObjects()
{
    QSet<const QObject*> seen;
    std::vector<const QObject*> pending;
    const auto reach = [&](const QObject* object) {
        if (object && !seen.contains(object)) {
            seen.insert(object);
            pending.push_back(object);
        }
    };
    reach(QCoreApplication::instance());
    for (const ObjectCounter::Roots& roots : TheRoots())
        for (const QObject* root : roots())
            reach(root);
    while (!pending.empty()) {
        const QObject* object = pending.back();
        pending.pop_back();
        for (const QObject* child : object->children())
            reach(child);
    }
    return seen.size();
}

} // namespace

ObjectCounter& ObjectCounter::Process()
{
    static ObjectCounter counter(static_cast<quintptr*>(dlsym(RTLD_DEFAULT, "qtHookData")));
    return counter;
}

ObjectCounter::ObjectCounter(quintptr* hooks) : hooks_(hooks) {}

void ObjectCounter::AddRoots(Roots roots)
{
    TheRoots().push_back(std::move(roots));
}

ObjectCounter::~ObjectCounter()
{
    // At exit the roots' owners and the application may be gone: nothing is counted any more,
    // the hooks only go back.
    if (counting_) {
        hookState.counting.store(false, std::memory_order_relaxed);
        RestoreHooks();
    }
}

bool ObjectCounter::Acquire()
{
    if (users_++ == 0)
        counting_ = Install();
    return counting_;
}

void ObjectCounter::Release()
{
    Q_ASSERT(users_ > 0);
    if (--users_ == 0 && counting_) {
        Uninstall();
        counting_ = false;
    }
}

qint64 ObjectCounter::Live() const
{
    return counting_ ? hookState.live.load(std::memory_order_relaxed) : -1;
}

bool ObjectCounter::Install()
{
    if (!hooks_ || hooks_[HookDataVersion] < 1 || hooks_[HookDataSize] <= RemoveQObject)
        return false;
    if (installedIn && installedIn != hooks_)
        return false;
    hookState.live.store(ReachableObjects() + beyondReach_, std::memory_order_relaxed);
    hookState.counting.store(true, std::memory_order_relaxed);
    // Once installed, ours stay in the table, or in the chain of a tool that hooked in after us.
    if (!installedIn) {
        hookState.nextAdd.store(ObjectHook(hooks_[AddQObject]), std::memory_order_release);
        hookState.nextRemove.store(ObjectHook(hooks_[RemoveQObject]), std::memory_order_release);
        hooks_[AddQObject] = quintptr(&ObjectAdded);
        hooks_[RemoveQObject] = quintptr(&ObjectRemoved);
        installedIn = hooks_;
    }
    return true;
}

void ObjectCounter::Uninstall()
{
    hookState.counting.store(false, std::memory_order_relaxed);
    beyondReach_ = hookState.live.load(std::memory_order_relaxed) - ReachableObjects();
    RestoreHooks();
}

void ObjectCounter::RestoreHooks()
{
    // A tool that hooked in after us would lose its own hooks: ours stay in its chain instead.
    if (!HoldsOurHooks(hooks_))
        return;
    // The hooks that ours called first go back in their place, and those they found after them.
    const ObjectHook outerAdd = hookState.outerAdd.exchange(nullptr, std::memory_order_relaxed);
    const ObjectHook outerRemove =
        hookState.outerRemove.exchange(nullptr, std::memory_order_relaxed);
    hooks_[AddQObject] =
        quintptr(outerAdd ? outerAdd : hookState.nextAdd.load(std::memory_order_relaxed));
    hooks_[RemoveQObject] =
        quintptr(outerRemove ? outerRemove : hookState.nextRemove.load(std::memory_order_relaxed));
    installedIn = nullptr;
}

void ObjectCounter::TakeBack()
{
    if (!counting_ || installedIn != hooks_ || HoldsOurHooks(hooks_))
        return;
    // Taken back a second time, ours call the program's newest hooks: those that these replaced
    // are for them to call on.
    hookState.outerAdd.store(ObjectHook(hooks_[AddQObject]), std::memory_order_release);
    hookState.outerRemove.store(ObjectHook(hooks_[RemoveQObject]), std::memory_order_release);
    hooks_[AddQObject] = quintptr(&ObjectAdded);
    hooks_[RemoveQObject] = quintptr(&ObjectRemoved);
}

} // namespace Cyclomat
