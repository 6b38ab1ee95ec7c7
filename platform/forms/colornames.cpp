// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The colours that form definitions name, and their names.

#include "colornames_p.h"

#include <array>
#include <cstdint>

namespace Cyclomat {

namespace FormStream::detail {

namespace {

// The standard colours hold red in the lowest byte, then green, then blue: clRed is 0x0000FF and
// clBlue 0xFF0000. The system colours set the top bit and carry an index in the low byte instead.
struct NamedColor {
    const char* name;
    // Unsigned because the system colours, from 0x80000000 up, do not fit a signed 32-bit integer
    // and could not be brace-initialised into one.
    std::uint32_t value;
};

// The standard colours and the system colours of the desktop palette.
constexpr std::array kColors{
    NamedColor{"clBlack", 0x000000},
    NamedColor{"clMaroon", 0x000080},
    NamedColor{"clGreen", 0x008000},
    NamedColor{"clOlive", 0x008080},
    NamedColor{"clNavy", 0x800000},
    NamedColor{"clPurple", 0x800080},
    NamedColor{"clTeal", 0x808000},
    NamedColor{"clGray", 0x808080},
    NamedColor{"clSilver", 0xC0C0C0},
    NamedColor{"clRed", 0x0000FF},
    NamedColor{"clLime", 0x00FF00},
    NamedColor{"clYellow", 0x00FFFF},
    NamedColor{"clBlue", 0xFF0000},
    NamedColor{"clFuchsia", 0xFF00FF},
    NamedColor{"clAqua", 0xFFFF00},
    NamedColor{"clWhite", 0xFFFFFF},
    NamedColor{"clScrollBar", 0x80000000},
    NamedColor{"clBackground", 0x80000001},
    NamedColor{"clActiveCaption", 0x80000002},
    NamedColor{"clInactiveCaption", 0x80000003},
    NamedColor{"clMenu", 0x80000004},
    NamedColor{"clWindow", 0x80000005},
    NamedColor{"clWindowFrame", 0x80000006},
    NamedColor{"clMenuText", 0x80000007},
    NamedColor{"clWindowText", 0x80000008},
    NamedColor{"clCaptionText", 0x80000009},
    NamedColor{"clActiveBorder", 0x8000000A},
    NamedColor{"clInactiveBorder", 0x8000000B},
    NamedColor{"clAppWorkSpace", 0x8000000C},
    NamedColor{"clHighlight", 0x8000000D},
    NamedColor{"clHighlightText", 0x8000000E},
    NamedColor{"clBtnFace", 0x8000000F},
    NamedColor{"clBtnShadow", 0x80000010},
    NamedColor{"clGrayText", 0x80000011},
    NamedColor{"clBtnText", 0x80000012},
    NamedColor{"clInactiveCaptionText", 0x80000013},
    NamedColor{"clBtnHighlight", 0x80000014},
};

} // namespace

// Names are compared case-sensitively and in full, prefix included: "clNavy" gives 0x800000, while
// "navy" gives no value.
std::optional<TColor> ColorFromName(const QString& name)
{
    for (const NamedColor& color : kColors)
        if (name == QLatin1String(color.name))
            return TColor{std::int32_t(color.value)};
    return std::nullopt;
}

// The inverse of ColorFromName. No two entries share a value, so each named colour returns to the
// name it came from.
QString ColorName(TColor color)
{
    for (const NamedColor& named : kColors)
        if (std::int32_t(named.value) == color.value)
            return QLatin1String(named.name);
    return {};
}

} // namespace FormStream::detail

} // namespace Cyclomat
