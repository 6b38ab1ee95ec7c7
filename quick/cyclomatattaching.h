// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomatloop.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Cyclomat {

// The attached form of the loop: `Cyclomat.interval: 10; Cyclomat.loopLimit: 100` on a button
// gives it a CyclomatLoop of its own whose target is that button, with all the loop's words
// (Cyclomat.count, Cyclomat.start(), Cyclomat.onIterEvent...). It is made as the button first
// names it, and goes with the button.
class CyclomatAttaching : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Cyclomat)
    QML_UNCREATABLE("Cyclomat is attached to a button: Cyclomat.interval, Cyclomat.start()")
    QML_ATTACHED(CyclomatLoop)
public:
    static CyclomatLoop* qmlAttachedProperties(QObject* object);
};

} // namespace Cyclomat
