// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QObject>

/// \file
/// The library's namespace, a meta-object namespace: its enumerations travel in QVariant,
/// QSignalSpy and queued connections, and tools such as Qt Designer name their values.
namespace Cyclomat {
Q_NAMESPACE_EXPORT(CYCLOMAT_EXPORT)

/// What an iteration event reports.
enum TIterState : quint8 {
    isLoopStart,   ///< a loop was started and the count reset
    isLoopResume,  ///< a loop was resumed without reset
    isLoopStop,    ///< the loop was stopped
    isBeforeClick, ///< a simulated click is about to be sent
    isAfterClick,  ///< the simulated click has been processed
};
Q_ENUM_NS(TIterState)

} // namespace Cyclomat
