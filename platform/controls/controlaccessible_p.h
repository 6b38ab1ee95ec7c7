// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QMetaObject>
#include <functional>

class QAccessibleInterface;
class QWidget;

namespace Cyclomat {

class TControl;

// Tells assistive technology what the controls are that Qt knows only as plain widgets. A class
// of controls that is more than a plain widget registers how it is seen, as a form is a frame or
// a dialog, a picture a graphic and a panel a panel; the others are seen as their widgets are.
using ControlAccessibility =
    std::function<QAccessibleInterface*(QWidget& widget, const TControl& control)>;

// Registers how the controls of class `controls` and of the classes derived from it are seen,
// where no class nearer to theirs registers it.
CYCLOMAT_EXPORT void RegisterControlAccessibility(const QMetaObject& controls,
                                                  ControlAccessibility accessibility);

// A widget that draws a control, as assistive technology asks it for the control.
class ControlSurface {
public:
    virtual const TControl& DrawnControl() const = 0;

protected:
    ~ControlSurface() = default;
};

// Puts the registered ways in place with Qt, once: as the first control's widget is made, since
// Qt forgets what it was given before its application object was.
CYCLOMAT_EXPORT void InstallControlAccessibility();

} // namespace Cyclomat
