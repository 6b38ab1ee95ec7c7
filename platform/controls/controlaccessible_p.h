// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

namespace Cyclomat {

// Tells assistive technology what the controls are that Qt knows only as plain widgets: a form
// is a frame, or a dialog with a dialog's border; a picture is a graphic, named as the form
// names it; a panel is a panel. Installed once, as the first control is made.
void InstallControlAccessibility();

} // namespace Cyclomat
