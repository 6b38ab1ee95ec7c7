// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "timer_p.h"

namespace Cyclomat {

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    timer_.OnTimer = [this] { OnTimer(this); };
}

} // namespace Cyclomat
