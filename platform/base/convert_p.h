// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <QtGlobal>

namespace Cyclomat {

// The platform's integer/text conversions. Text is read as a signed 32-bit number: leading
// space characters, an optional "+" or "-", then decimal digits or "$" and hexadecimal digits
// (either case), and nothing after them. A decimal number must lie within the 32-bit range; a
// hexadecimal one may use all 32 bits and is read as a two's-complement pattern ("$FFFFFFFF" is
// -1), a minus sign negating it.

// The number in plain decimal, without grouping.
CYCLOMAT_EXPORT QString IntToStr(qint64 value);

// The number that `text` spells; raises EConvertError when it spells none.
CYCLOMAT_EXPORT qint32 StrToInt(const QString& text);

// The number that `text` spells, or `fallback` when it spells none.
CYCLOMAT_EXPORT qint32 StrToIntDef(const QString& text, qint32 fallback);

// `text` as the platform's short strings hold it: at most 255 characters (UTF-16 code units),
// cut at a whole character.
CYCLOMAT_EXPORT QString ShortString(const QString& text);

} // namespace Cyclomat
