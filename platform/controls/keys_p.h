// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Key translation: the toolkit's keyboard input in the platform's terms. A key is a virtual key
// code (Enter is 0x0D, F1 is 0x70), the modifiers and mouse buttons held are a shift state, and
// a key types the characters that KeyPress sees.

#include "cyclomat_export.h"
#include "platform/base/types_p.h"

#include <QString>

class QKeyEvent;

namespace Cyclomat {

CYCLOMAT_EXPORT TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The key's virtual key code, or 0 for a key without one.
CYCLOMAT_EXPORT quint16 VirtualKeyOf(const QKeyEvent& event);

// What a key types, as KeyPress sees it. Ctrl with a letter types that letter's control
// character (Ctrl+V is 22), whatever text the toolkit attached to the key, so that a filter of
// printable characters leaves the edit boxes' own Ctrl shortcuts alone. Ctrl with Alt is AltGr.
QString TypedText(const QKeyEvent& event);

} // namespace Cyclomat
