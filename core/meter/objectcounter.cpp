// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "objectcounter_p.h"

#include <QCoreApplication>
#include <QSet>
#include <atomic>
#include <dlfcn.h>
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
// hook that runs on any thread, at any time, finds it whole.
struct HookState {
    std::atomic<qint64> live{0};
    std::atomic<bool> counting{false};
    std::atomic<ObjectHook> nextAdd{nullptr};
    std::atomic<ObjectHook> nextRemove{nullptr};
};
constinit HookState hookState;
// The table that holds this library's hooks, if one does. Read and written on the GUI thread.
quintptr* installedIn = nullptr;

void ObjectAdded(QObject* object)
{
    if (hookState.counting.load(std::memory_order_relaxed))
        hookState.live.fetch_add(1, std::memory_order_relaxed);
    if (const ObjectHook next = hookState.nextAdd.load(std::memory_order_acquire))
        next(object);
}

void ObjectRemoved(QObject* object)
{
    if (hookState.counting.load(std::memory_order_relaxed))
        hookState.live.fetch_sub(1, std::memory_order_relaxed);
    if (const ObjectHook next = hookState.nextRemove.load(std::memory_order_acquire))
        next(object);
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
    if (counting_)
        Uninstall();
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
    // A tool that hooked in after us would lose its own hooks: ours stay in its chain instead.
    if (!HoldsOurHooks(hooks_))
        return;
    hooks_[AddQObject] = quintptr(hookState.nextAdd.load(std::memory_order_relaxed));
    hooks_[RemoveQObject] = quintptr(hookState.nextRemove.load(std::memory_order_relaxed));
    installedIn = nullptr;
}

} // namespace Cyclomat
