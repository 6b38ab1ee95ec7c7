// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/base/types_p.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace Cyclomat {

// The desktop's colour scheme, as Qt's palettes hold it. A system colour of a form definition
// (clBtnFace, clWindowText, clHighlight...) stands for a role of the palette that the widget it
// is drawn on has, so that forms and controls follow the application's palette, its style and
// its style sheets, as the old desktop's colour scheme once reached them; every other colour is
// the form's own and stays as the form stores it.

// Whether `color` is a system colour, one that the palette gives.
constexpr bool IsSystemColor(TColor color)
{
    return color.value < 0;
}

// What `color` is in `palette`.
CYCLOMAT_EXPORT QColor ColorIn(const QPalette& palette, TColor color);

// The palette's role for a text on the system colour `background`: the text of a box on
// clWindow, the highlighted text on clHighlight, and so on; `otherwise` on any other colour.
CYCLOMAT_EXPORT QPalette::ColorRole TextRoleOn(TColor background, QPalette::ColorRole otherwise);

// The contrast ratio of two colours, from 1 to 21, from their relative luminance as the web's
// accessibility guidelines define both.
CYCLOMAT_EXPORT double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast ratio at which a text is legible.
constexpr double kLegibleContrast = 4.5;

// The legibility guard: the colour to draw a text of colour `text` in, on a background of colour
// `background` that shows as `painted`. That is the text's own colour where it is legible there;
// otherwise the palette's text colour `textRole`, or black or white where even that falls short.
// A text and a background that the form both sets itself are its design, and keep their colours.
CYCLOMAT_EXPORT QColor LegibleText(const QPalette& palette, TColor text, TColor background,
                                   const QColor& painted, QPalette::ColorRole textRole);

// The colour of the face that the style of `button`, a push button, paints under its caption:
// some styles paint faces of their own, whatever the palette says.
CYCLOMAT_EXPORT QColor PaintedFace(const QWidget& button);

} // namespace Cyclomat
