// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QMetaType>
#include <QObject>
#include <cstdint>

// Enumerations and small value types shared by the controls.
namespace Cyclomat {

// The enumerations live in a meta-object namespace of their own, so that form definitions can
// name their values (alTop, taRightJustify); the library's namespace has a meta-object of its
// own, for its public enumeration.
namespace Platform {
Q_NAMESPACE_EXPORT(CYCLOMAT_EXPORT)

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

enum TCursor : int {
    crSizeAll = -22,
    crHandPoint = -21,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crIBeam = -4,
    crCross = -3,
    crArrow = -2,
    crNone = -1,
    crDefault = 0,
};
Q_ENUM_NS(TCursor)

enum TDragMode { dmManual, dmAutomatic };
Q_ENUM_NS(TDragMode)

enum TBevelCut { bvNone, bvLowered, bvRaised };
Q_ENUM_NS(TBevelCut)

enum TMouseButton { mbLeft, mbRight, mbMiddle };
Q_ENUM_NS(TMouseButton)

enum TShiftFlag {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_FLAG_NS(TShiftState)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

} // namespace Platform

// The library's code names the enumerations and their values as its own. Each is named here:
// a using-directive would make the namespace's meta-object, staticMetaObject, ambiguous with the
// library's own.
using Platform::TAlign;
using enum Platform::TAlign;
using Platform::TAlignment;
using enum Platform::TAlignment;
using Platform::TCursor;
using enum Platform::TCursor;
using Platform::TDragMode;
using enum Platform::TDragMode;
using Platform::TBevelCut;
using enum Platform::TBevelCut;
using Platform::TMouseButton;
using enum Platform::TMouseButton;
using Platform::TShiftFlag;
using Platform::TShiftState;
using enum Platform::TShiftFlag;
using Platform::TFontStyle;
using Platform::TFontStyles;
using enum Platform::TFontStyle;

// Modal results, as buttons and forms report them.
using TModalResult = qint16;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

// A colour: $00BBGGRR for an RGB value, or a system colour (high bit set) resolved from the
// desktop palette when drawn.
struct TColor {
    std::int32_t value = 0;
    constexpr bool operator==(const TColor&) const = default;
};

constexpr TColor clBlack{0x000000};
constexpr TColor clNavy{0x800000};
constexpr TColor clRed{0x0000FF};
constexpr TColor clWhite{0xFFFFFF};
constexpr TColor clYellow{0x00FFFF};
constexpr TColor clGray{0x808080};
constexpr TColor clSilver{0xC0C0C0};
constexpr TColor clWindow{std::int32_t(0x80000005)};
constexpr TColor clWindowText{std::int32_t(0x80000008)};
constexpr TColor clBtnFace{std::int32_t(0x8000000F)};
constexpr TColor clBtnShadow{std::int32_t(0x80000010)};
constexpr TColor clBtnHighlight{std::int32_t(0x80000014)};

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::TColor)
