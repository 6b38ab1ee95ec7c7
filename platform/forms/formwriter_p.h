// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The form writer: it writes a form object back as a form definition. What it stores follows
// the classes' Q_PROPERTY declarations and their "Default:<Property>" and "Stored:<Property>"
// class infos (docs/form-definitions.md describes the rules).

#include "cyclomat_export.h"
#include "platform/base/component_p.h"

#include <QString>

namespace Cyclomat {

// The definition of `root` and the components it owns, nested by parent, with each property that
// is to be stored.
CYCLOMAT_EXPORT QString WriteComponent(const TComponent& root);

} // namespace Cyclomat
