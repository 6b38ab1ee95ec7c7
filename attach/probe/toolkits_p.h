// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit_p.h"

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

namespace Cyclomat::Attach {

// The toolkits of the program's GUI libraries, each from the probe's module beside it: that of
// Qt Widgets where the application object is a QApplication, that of Qt Quick where the program
// has Qt Quick loaded. A module is loaded only where its library is in the program already, so
// that the probe brings no library of its own into it.
struct Toolkits {
    std::vector<std::unique_ptr<Toolkit>> loaded;
    // Why a module that the program needs did not load, or empty.
    QString error;

    static Toolkits Load();

    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::Toolkits)
};

} // namespace Cyclomat::Attach
