// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "scheme_p.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>

namespace Cyclomat {

namespace {

// Resolves form colours against a palette and keeps text readable on what is really painted. A
// system colour goes through RoleOf to a palette group and role, any other is unpacked from its
// bytes. LegibleText takes the colour so found and tests it, then its substitutes, by
// ContrastRatio against the painted colour. For a push button, PaintedFace can supply that colour
// by rendering the face and reading a pixel.
struct SystemRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette's role for each system colour, by its index in the desktop's colour scheme.
SystemRole RoleOf(TColor color)
{
    // Current follows the group the palette is set to; the inactive caption and grey text name a
    // fixed group instead, so they look the same in any state.
    constexpr QPalette::ColorGroup current = QPalette::Current;
    // The low byte is the index; masking drops the sign bit that marks a system colour.
    switch (color.value & 0xFF) {
    case 0: // clScrollBar
        return {current, QPalette::Mid};
    case 2:  // clActiveCaption
    case 13: // clHighlight
        return {current, QPalette::Highlight};
    case 3: // clInactiveCaption
        return {QPalette::Inactive, QPalette::Highlight};
    case 5: // clWindow
        return {current, QPalette::Base};
    case 6:  // clWindowFrame
    case 21: // cl3DDkShadow
        return {current, QPalette::Shadow};
    case 7:  // clMenuText
    case 19: // clInactiveCaptionText
        return {current, QPalette::WindowText};
    case 8: // clWindowText
        return {current, QPalette::Text};
    case 9:  // clCaptionText
    case 14: // clHighlightText
        return {current, QPalette::HighlightedText};
    case 12: // clAppWorkSpace
    case 16: // clBtnShadow
        return {current, QPalette::Dark};
    case 17: // clGrayText
        return {QPalette::Disabled, QPalette::WindowText};
    case 18: // clBtnText
        return {current, QPalette::ButtonText};
    case 20: // clBtnHighlight
        return {current, QPalette::Light};
    case 22: // cl3DLight
        return {current, QPalette::Midlight};
    case 23: // clInfoText
        return {current, QPalette::ToolTipText};
    case 24: // clInfoBk
        return {current, QPalette::ToolTipBase};
    default: // clBtnFace, clMenu, clBackground and the borders: the surface of a window
        return {current, QPalette::Window};
    }
}

double RelativeLuminance(const QColor& color)
{
    // Undoes the sRGB curve, since luminance adds up only in linear light. The weights below sum
    // to 1, so black gives 0 and white 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

QColor ColorIn(const QPalette& palette, TColor color)
{
    // Red is the lowest byte: 0xFF8000 is red 0, green 128, blue 255.
    if (!IsSystemColor(color))
        return QColor(color.value & 0xFF, (color.value >> 8) & 0xFF, (color.value >> 16) & 0xFF);
    const SystemRole system = RoleOf(color);
    return palette.color(system.group, system.role);
}

QPalette::ColorRole TextRoleOn(TColor background, QPalette::ColorRole otherwise)
{
    if (!IsSystemColor(background))
        return otherwise;
    // Only the role decides, not the group, so an inactive caption also gets HighlightedText.
    switch (RoleOf(background).role) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Highlight:
        return QPalette::HighlightedText;
    case QPalette::ToolTipBase:
        return QPalette::ToolTipText;
    case QPalette::Window:
        return QPalette::WindowText;
    default:
        return otherwise;
    }
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The order of the arguments does not matter. White on black gives 1.05 / 0.05 = 21, and 0.05
    // keeps the divisor above zero.
    return (qMax(first, second) + 0.05) / (qMin(first, second) + 0.05);
}

QColor LegibleText(const QPalette& palette, TColor text, TColor background, const QColor& painted,
                   QPalette::ColorRole textRole)
{
    const QColor own = ColorIn(palette, text);
    if (!IsSystemColor(text) && !IsSystemColor(background))
        return own;
    // Legibility is measured on the painted colour; `background` only tells whether the form chose
    // both colours.
    if (ContrastRatio(own, painted) >= kLegibleContrast)
        return own;
    const QColor matching = palette.color(textRole);
    if (ContrastRatio(matching, painted) >= kLegibleContrast)
        return matching;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The better of the two always reaches 4.5: at the worst luminance, about 0.18, both give
    // about 4.58.
    return ContrastRatio(black, painted) >= ContrastRatio(white, painted) ? black : white;
}

QColor PaintedFace(const QWidget& button)
{
    // The face at rest, as the style draws it on its own: no focus, no hover, not pressed.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken |
                      QStyle::State_On);
    option.state |= QStyle::State_Raised;
    // A button not yet laid out may be tiny; the minimum keeps the centre pixel away from the
    // borders. A 10 by 40 button is drawn at 32 by 40.
    option.rect = QRect(QPoint(0, 0), button.size().expandedTo(QSize(32, 24)));
    QImage face(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    const QWidget* parent = button.parentWidget();
    // A new QImage holds undefined pixels, and a style may leave parts of the face transparent, so
    // the parent's background goes in first.
    face.fill(parent ? parent->palette().color(parent->backgroundRole())
                     : option.palette.color(QPalette::Window));
    {
        // Only the bevel is drawn, so no caption covers the centre; the painter ends with this
        // block, before the pixel is read.
        QPainter painter(&face);
        button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    }
    return face.pixelColor(option.rect.center());
}

} // namespace Cyclomat
