// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The text-to-integer conversions against the rules they document, read straight from a
// pattern: leading blanks, an optional sign, then decimal digits within the signed 32-bit range
// or "$" and at most 32 bits of hexadecimal digits, and nothing after. StrToInt and StrToIntDef
// must accept the same texts with the same values, and every value reads back from its text.

#include "platform/base/convert_p.h"
#include "platform/base/exception_p.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Cyclomat;

namespace {

[[noreturn]] void Finding(const QString& text, const char* what)
{
    std::fprintf(stderr, "fuzz_convert: \"%s\": %s\n", qPrintable(text), what);
    std::abort();
}

std::optional<qint32> Expected(const QString& text)
{
    static const QRegularExpression grammar(QRegularExpression::anchoredPattern(
        QStringLiteral(R"( *([+-]?)(?:([0-9]+)|\$([0-9A-Fa-f]+)))")));
    const QRegularExpressionMatch match = grammar.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = match.captured(1) == QLatin1String("-");
    const bool hex = match.capturedLength(3) > 0;
    QString digits = match.captured(hex ? 3 : 2);
    while (digits.size() > 1 && digits.front() == u'0')
        digits.remove(0, 1);
    if (digits.size() > (hex ? 8 : 10))
        return std::nullopt;
    const quint64 magnitude = digits.toULongLong(nullptr, hex ? 16 : 10);
    if (hex) {
        const auto bits = quint32(magnitude);
        return qint32(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 0x80000000u : 0x7FFFFFFFu))
        return std::nullopt;
    return qint32(negative ? 0u - quint32(magnitude) : quint32(magnitude));
}

void Check(const QString& text)
{
    const std::optional<qint32> expected = Expected(text);
    for (const qint32 fallback : {-7, 2147483647})
        if (StrToIntDef(text, fallback) != expected.value_or(fallback))
            Finding(text, "StrToIntDef disagrees with the rules");
    try {
        const qint32 value = StrToInt(text);
        if (!expected || value != *expected)
            Finding(text, "StrToInt accepted a text that the rules refuse, or read it wrong");
        if (StrToInt(IntToStr(value)) != value)
            Finding(text, "the value does not read back from its own text");
    } catch (const EConvertError&) {
        if (expected)
            Finding(text, "StrToInt refused a text that the rules accept");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes as UTF-8, as typed or pasted text arrives, and as UTF-16 code units, so that
    // lone surrogates come along too.
    Check(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    Check(QString(reinterpret_cast<const QChar*>(data), qsizetype(size / 2)));
    return 0;
}
