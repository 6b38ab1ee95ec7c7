// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The names that form definitions give colours: the standard colours (clNavy) and the system
// colours of the desktop palette (clBtnFace).

#include "cyclomat_export.h"
#include "platform/base/types_p.h"

#include <QString>
#include <optional>

namespace Cyclomat {

namespace FormStream::detail {

CYCLOMAT_EXPORT std::optional<TColor> ColorFromName(const QString& name);
// The colour's name, or an empty string for a colour without one.
CYCLOMAT_EXPORT QString ColorName(TColor color);

} // namespace FormStream::detail

} // namespace Cyclomat
