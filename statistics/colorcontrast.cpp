// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "colorcontrast_p.h"
#include "platform/painting/scheme_p.h"

#include <algorithm>
#include <cmath>

namespace Cyclomat {

namespace {

// `from` moved by `share` (0 to 1) of the way to `to`, channel by channel.
QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

} // namespace

QColor ColorContrast::AtLeast(const QColor& color, const QColor& background, double least)
{
    const QColor opaque = color.toRgb();
    if (ContrastRatio(opaque, background) >= least)
        return opaque;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor far =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // The contrast grows as the mix goes toward the far end: the least share that reaches it.
    double near = 0;
    double enough = 1;
    for (int step = 0; step < 12; ++step) {
        const double share = (near + enough) / 2;
        (ContrastRatio(Mix(opaque, far, share), background) >= least ? enough : near) = share;
    }
    const QColor mixed = Mix(opaque, far, enough);
    return ContrastRatio(mixed, background) >= least ? mixed : far;
}

} // namespace Cyclomat
