// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <stdexcept>

namespace Cyclomat {

// The platform's error: a message meant for the user. Handlers raise it (or any
// std::exception); the message dispatch reports it and carries on with the next message.
class CYCLOMAT_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Text that is not a number where one was required.
class CYCLOMAT_EXPORT EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file that could not be opened or read.
class CYCLOMAT_EXPORT EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A form definition that cannot be read.
class CYCLOMAT_EXPORT EReadError : public Exception {
public:
    using Exception::Exception;
};

} // namespace Cyclomat
