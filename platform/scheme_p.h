// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

class QPalette;

namespace Cyclomat {

// The colours that forms and controls are drawn in: one light scheme, the same whatever the
// desktop's theme. Forms choose their text colours for it (navy and black on the button face,
// white on grey), so a dark desktop palette would hide them. The system colours (clBtnFace,
// clWindow, clWindowText...) are taken from it, and every control's widget draws in it.
CYCLOMAT_EXPORT const QPalette& SchemePalette();

} // namespace Cyclomat
