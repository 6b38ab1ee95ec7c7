// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "messageloop_p.h"

#include <QAbstractEventDispatcher>
#include <QPointer>

namespace Cyclomat {

namespace {

// The passes of the message loop, counted from the first mark on. Every dispatcher says it is
// awake once in each pass, whether the pass waited for messages or not.
class LoopPasses {
public:
    quint64 Count()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (dispatcher != watched_) {
            // The first mark, or a new application with a dispatcher of its own.
            watched_ = dispatcher;
            if (dispatcher)
                QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher,
                                 [this] { ++count_; });
        }
        return count_;
    }

private:
    QPointer<QAbstractEventDispatcher> watched_;
    quint64 count_ = 0;
};

LoopPasses& Passes()
{
    static LoopPasses passes;
    return passes;
}

} // namespace

TMessageLoopMark::TMessageLoopMark() : passes_(Passes().Count()) {}

bool TMessageLoopMark::LoopRan() const
{
    return Passes().Count() != passes_;
}

} // namespace Cyclomat
