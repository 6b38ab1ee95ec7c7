// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "scheme_p.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace Cyclomat {

const QPalette& SchemePalette()
{
    // The light palette that the toolkit's own Fusion style comes with.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
    }();
    return palette;
}

} // namespace Cyclomat
