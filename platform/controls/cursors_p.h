// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Cursor mapping: the platform's cursors (crHourGlass, crHandPoint) as the toolkit's cursor
// shapes.

#include "platform/base/types_p.h"

#include <Qt>

namespace Cyclomat {

// The toolkit's shape for `cursor`: the arrow for crArrow, crDefault and any other cursor
// without a shape of its own.
Qt::CursorShape CursorShapeOf(TCursor cursor);

} // namespace Cyclomat
