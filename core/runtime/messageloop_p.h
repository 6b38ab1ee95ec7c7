// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The GUI thread's message loop as the platform's handlers meet it: the handling of one message,
// which reports the exception that ends it, and a mark that tells whether the loop ran since.

#include "platform/base/application_p.h"

#include <QtGlobal>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Cyclomat {

// Runs the handling of one message. An exception ends that handling: it is reported, and the
// caller's message loop goes on. Every place where the platform calls into a handler goes
// through here, so no exception unwinds through the toolkit.
template <typename F> void HandleMessage(F&& handling)
{
    try {
        std::forward<F>(handling)();
    } catch (const std::exception& error) {
        Application().HandleException(error);
    } catch (...) {
        Application().HandleException(std::runtime_error("Unknown error"));
    }
}

// A mark in its thread's message loop: tells whether the loop has processed messages since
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
