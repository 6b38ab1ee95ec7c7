// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "quantity_p.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>
#include <cmath>

namespace Cyclomat {

namespace {

// A unit and what it is worth in the quantity's own unit.
struct Unit {
    double size;
    const char* name;
};

// The units of a quantity, from the smallest up; the first is the quantity's own.
std::array<Unit, 4> UnitsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Duration:
        return {{{1, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "ns")},
                 {1e3, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "µs")},
                 {1e6, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "ms")},
                 {1e9, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "s")}}};
    case Quantity::Bytes:
        return {{{1, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "bytes")},
                 {1024, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "KiB")},
                 {1024.0 * 1024, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "MiB")},
                 {1024.0 * 1024 * 1024, QT_TRANSLATE_NOOP("Cyclomat::Quantity", "GiB")}}};
    case Quantity::Count:
        break;
    }
    return {{{1, ""}, {1, ""}, {1, ""}, {1, ""}}};
}

// The largest unit that `value` holds one of, or the smallest.
Unit UnitFor(Quantity quantity, double value)
{
    const std::array<Unit, 4> units = UnitsOf(quantity);
    Unit chosen = units.front();
    for (const Unit& unit : units)
        if (std::abs(value) >= unit.size)
            chosen = unit;
    return chosen;
}

// The decimals that give three significant digits of `value` in `unit`; none in the
// quantity's own unit, which counts whole things.
int DecimalsFor(const Unit& unit, double value)
{
    if (unit.size == 1)
        return 0;
    const double magnitude = std::abs(value) / unit.size;
    return magnitude < 10 ? 2 : magnitude < 100 ? 1 : 0;
}

QString Written(const Unit& unit, double value, int decimals)
{
    double shown = value / unit.size;
    // What rounds to nothing reads 0, not -0.
    if (std::round(shown * std::pow(10.0, decimals)) == 0)
        shown = 0;
    const QString number =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(shown, 'f', decimals);
    return *unit.name ? number + QLatin1Char(' ') +
                            QCoreApplication::translate("Cyclomat::Quantity", unit.name)
                      : number;
}

} // namespace

QString WriteQuantity(Quantity quantity, double value)
{
    const Unit unit = UnitFor(quantity, value);
    return Written(unit, value, DecimalsFor(unit, value));
}

std::pair<QString, QString> WriteRange(Quantity quantity, double low, double high)
{
    const Unit lowUnit = UnitFor(quantity, low);
    const Unit highUnit = UnitFor(quantity, high);
    int lowDecimals = DecimalsFor(lowUnit, low);
    int highDecimals = DecimalsFor(highUnit, high);
    std::pair<QString, QString> ends{Written(lowUnit, low, lowDecimals),
                                     Written(highUnit, high, highDecimals)};
    // Ends that read the same are of one unit: more decimals, the same for both, until they
    // differ, as far as a double's digits go.
    for (int decimals = std::max(lowDecimals, highDecimals) + 1;
         low != high && ends.first == ends.second && decimals <= 15; ++decimals)
        ends = {Written(lowUnit, low, decimals), Written(highUnit, high, decimals)};
    return ends;
}

} // namespace Cyclomat
