// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QElapsedTimer>

namespace Cyclomat {

// Work on the GUI thread too long to be done at once, such as reading and showing a large file:
// it is done in pieces, and between two pieces the message loop runs, so that the windows
// repaint, timers tick and the program can be asked to end. The user's input waits until the
// work is done; once the work has lasted long enough to be noticed, a wait cursor says so.
class CYCLOMAT_EXPORT TPiecework {
public:
    TPiecework();
    ~TPiecework();
    TPiecework(const TPiecework&) = delete;
    TPiecework& operator=(const TPiecework&) = delete;

    // A piece is done: the message loop runs before the next one. A handler run meanwhile may
    // free what the work is for; the caller checks before it goes on.
    void LetTheLoopRun();

private:
    QElapsedTimer started_;
    bool waitCursor_ = false;
};

// What one piece of the work handles: bytes read or decoded, characters shown.
constexpr qsizetype kPieceSize = qsizetype(1) << 16;

} // namespace Cyclomat
