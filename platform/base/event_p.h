// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "types_p.h"

#include <QMetaMethod>
#include <QPointer>
#include <QString>
#include <functional>
#include <type_traits>

namespace Cyclomat {

// The root of every platform object: handlers receive their Sender as a TObject.
class CYCLOMAT_EXPORT TObject : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

namespace detail {
// Whether a parameter of a method, spelt as moc records it, has the type `type` (`byReference`
// for a non-const reference parameter).
CYCLOMAT_EXPORT bool ParameterHasType(const QByteArray& spelling, QMetaType type, bool byReference);

template <typename T> bool ParameterHasType(const QByteArray& spelling)
{
    return ParameterHasType(spelling, QMetaType::fromType<std::remove_cvref_t<T>>(),
                            std::is_lvalue_reference_v<T>);
}
} // namespace detail

// A handler reference: unassigned, a callable assigned by code, or a method of a form bound by
// name (the name is kept so that the form stream can write the reference back). An unassigned
// handler is simply not called; calling passes reference parameters through, so a handler can
// change the caller's variable.
template <typename... Args> class TEvent {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    template <typename F, std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                               !std::is_same_v<std::decay_t<F>, TEvent>,
                                           int> = 0>
    TEvent(F&& f) : function_(std::forward<F>(f))
    {
    }

    bool Assigned() const { return bool(function_); }
    explicit operator bool() const { return Assigned(); }
    void operator()(Args... args) const
    {
        if (function_)
            function_(std::forward<Args>(args)...);
    }

    // Name of the bound form method; empty for an unassigned handler or one assigned by code.
    const QByteArray& MethodName() const { return methodName_; }

    // Two references are equal when both are unassigned or both name the same method of the
    // same object; callables assigned by code are never equal.
    friend bool operator==(const TEvent& a, const TEvent& b)
    {
        if (!a.Assigned() || !b.Assigned())
            return a.Assigned() == b.Assigned();
        return !a.methodName_.isEmpty() && a.methodName_ == b.methodName_ && a.target_ == b.target_;
    }

    static bool Matches(const QMetaMethod& method)
    {
        const QList<QByteArray> types = method.parameterTypes();
        if (types.size() != qsizetype(sizeof...(Args)))
            return false;
        qsizetype i = 0;
        return (detail::ParameterHasType<Args>(types[i++]) && ...);
    }

    // Binds to `method` of `target`; the caller has checked Matches(method).
    static TEvent FromMethod(QObject* target, const QMetaMethod& method)
    {
        TEvent event;
        QPointer<QObject> guard(target);
        const int index = method.methodIndex();
        event.function_ = [guard, index](Args... args) {
            if (!guard)
                return;
            void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(&args))...};
            QMetaObject::metacall(guard.data(), QMetaObject::InvokeMetaMethod, index, argv);
        };
        event.methodName_ = method.name();
        event.target_ = target;
        return event;
    }

private:
    Function function_;
    QByteArray methodName_;
    const QObject* target_ = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
using TKeyEvent = TEvent<TObject*, quint16&, TShiftState>;
using TKeyPressEvent = TEvent<TObject*, char&>;

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::TNotifyEvent)
Q_DECLARE_METATYPE(Cyclomat::TMouseEvent)
Q_DECLARE_METATYPE(Cyclomat::TMouseMoveEvent)
Q_DECLARE_METATYPE(Cyclomat::TKeyEvent)
Q_DECLARE_METATYPE(Cyclomat::TKeyPressEvent)
