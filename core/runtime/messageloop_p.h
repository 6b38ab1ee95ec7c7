// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The GUI thread's message loop as handlers meet it: the handling of one message,
// which reports the exception that ends it, and a mark that tells whether the loop ran since.

#include "cyclomatcore_export.h"

#include <QtGlobal>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Cyclomat {

// What reports an exception that ended the handling of a message. The application hands its own
// to the message loop; until one does, the exception is written as a warning.
using ExceptionHandler = std::function<void(const std::exception& error)>;
CYCLOMAT_CORE_EXPORT void SetExceptionHandler(ExceptionHandler handler);
// Reports `error` through the handler that the application gave.
CYCLOMAT_CORE_EXPORT void ReportException(const std::exception& error);

// An exception whose failure was reported where it happened: it ends the handling of its
// message, as any exception does, and is reported no further. A face that tells its program of
// a handler's failure itself raises it in the handler's place.
class CYCLOMAT_CORE_EXPORT ReportedFailure : public std::exception {
public:
    const char* what() const noexcept override;
};

// Runs the handling of one message. An exception ends that handling: it is reported, and the
// caller's message loop goes on. Every place where a handler is called from the message loop
// goes through here, so no exception unwinds through the toolkit.
template <typename F> void HandleMessage(F&& handling)
{
    try {
        std::forward<F>(handling)();
    } catch (const ReportedFailure&) {
    } catch (const std::exception& error) {
        ReportException(error);
    } catch (...) {
        ReportException(std::runtime_error("Unknown error"));
    }
}

// A mark in its thread's message loop: tells whether the loop has processed messages since
// the mark was made. A handler that opens a message box, or otherwise lets messages through,
// runs the loop inside the work that called it, and timers tick meanwhile.
class CYCLOMAT_CORE_EXPORT TMessageLoopMark {
public:
    TMessageLoopMark();

    // Whether the message loop has run since the mark was made.
    bool LoopRan() const;

private:
    quint64 passes_;
};

} // namespace Cyclomat
