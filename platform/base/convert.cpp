// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "convert_p.h"
#include "exception_p.h"

#include <QCoreApplication>
#include <optional>

namespace Cyclomat {

namespace {

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

std::optional<qint32> ParseInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const bool hex = i < n && text[i] == u'$';
    if (hex)
        ++i;
    if (i == n)
        return std::nullopt;

    // Accumulated as a magnitude; the bound keeps it from overflowing on long digit runs.
    const quint64 bound = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const int base = hex ? 16 : 10;
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0 || digit >= base)
            return std::nullopt;
        magnitude = magnitude * base + quint64(digit);
        if (magnitude > bound)
            return std::nullopt;
    }
    // Two's complement throughout: "$FFFFFFFF" is -1, and "-$80000000" stays the lowest value.
    quint32 bits = quint32(magnitude);
    if (negative)
        bits = 0u - bits;
    return qint32(bits);
}

} // namespace

QString IntToStr(qint64 value)
{
    return QString::number(value);
}

qint32 StrToInt(const QString& text)
{
    if (const auto value = ParseInt(text))
        return *value;
    throw EConvertError(
        QCoreApplication::translate("Cyclomat::StrToInt", "'%1' is not a valid integer value")
            .arg(text));
}

qint32 StrToIntDef(const QString& text, qint32 fallback)
{
    return ParseInt(text).value_or(fallback);
}

QString ShortString(const QString& text)
{
    // Cut at a whole character: never between the two halves of a surrogate pair.
    qsizetype length = qMin<qsizetype>(text.size(), 255);
    if (length < text.size() && text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    return text.left(length);
}

} // namespace Cyclomat
