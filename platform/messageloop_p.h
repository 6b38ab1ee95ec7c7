// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace Cyclomat {

// A mark in the GUI thread's message loop: tells whether the loop has processed messages since
// the mark was made. A handler that opens a message box, or otherwise lets messages through,
// runs the loop inside the work that called it, and timers tick meanwhile.
class TMessageLoopMark {
public:
    TMessageLoopMark();

    // Whether the message loop has run since the mark was made.
    bool LoopRan() const;

private:
    quint64 passes_;
};

} // namespace Cyclomat
