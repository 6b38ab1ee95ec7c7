// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatattaching.h"

#include <QQuickItem>

namespace Cyclomat {

CyclomatLoop* CyclomatAttaching::qmlAttachedProperties(QObject* object)
{
    // The object becomes the loop's parent and frees it. One that is no item still gets a loop,
    // but without a target its start() only warns.
    auto* loop = new CyclomatLoop(object);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        loop->setTarget(item);
    else
        qWarning().noquote() << "Cyclomat: attached to" << object
                             << "which is no item, the loop has nothing to click";
    return loop;
}

} // namespace Cyclomat
