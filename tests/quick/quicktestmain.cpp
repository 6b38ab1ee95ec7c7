// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The runner of the Qt Quick face's suites: Qt Quick Test, with a singleton `Engine` (import
// CyclomatTest) that drives a loop's timer by its ticks, frees an object at once, and asks the
// accessibility tree what a screen reader hears.

#include "core/loop/clickloop_p.h"

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQuickTest>

namespace {

class EngineProbe : public QObject {
    Q_OBJECT
public:
    // Delivers one tick of the timer of the loop that `object` is or holds, as the elapsed
    // interval would; returns whether the timer was running and ticked.
    Q_INVOKABLE bool tick(QObject* object) const
    {
        Cyclomat::ClickLoop* loop = LoopOf(object);
        return loop && loop->Timer().DeliverTick();
    }
    // Whether the timer of that loop is running.
    Q_INVOKABLE bool timerActive(QObject* object) const
    {
        Cyclomat::ClickLoop* loop = LoopOf(object);
        return loop && loop->Timer().Active();
    }
    // Frees `object` now, as C++ code that owns it may, where QML's destroy() waits for the event
    // loop.
    Q_INVOKABLE void destroyNow(QObject* object) const { delete object; }
    // What the accessibility tree says of `item`: its role, name, description and whether it is
    // checkable and checked.
    Q_INVOKABLE QVariantMap accessible(QQuickItem* item) const
    {
        QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!face)
            return {};
        return {{QStringLiteral("role"), int(face->role())},
                {QStringLiteral("name"), face->text(QAccessible::Name)},
                {QStringLiteral("description"), face->text(QAccessible::Description)},
                {QStringLiteral("checkable"), bool(face->state().checkable)},
                {QStringLiteral("checked"), bool(face->state().checked)}};
    }

private:
    static Cyclomat::ClickLoop* LoopOf(QObject* object)
    {
        return object ? object->findChild<Cyclomat::ClickLoop*>() : nullptr;
    }
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterSingletonInstance("CyclomatTest", 1, 0, "Engine", &probe_);
        engine->addImportPath(QStringLiteral(CYCLOMAT_QML_BUILD_DIR));
    }

private:
    EngineProbe probe_;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(cyclomat_quick, Setup)

#include "quicktestmain.moc"
