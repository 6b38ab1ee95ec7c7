// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace Cyclomat {

// How far apart two colours look, as the web's accessibility guidelines measure it, and the
// guard that keeps a colour of the palette apart enough from what it is drawn on: a text needs
// 4.5:1, a line of a chart 3:1.
class ColorContrast {
public:
    static constexpr double kText = 4.5;
    static constexpr double kGraphics = 3.0;

    // `color` where it reaches `least` against `background`; otherwise the nearest mix of it
    // with black or white, whichever stands farther from the background, that does.
    static QColor AtLeast(const QColor& color, const QColor& background, double least);
};

} // namespace Cyclomat
