// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The benchmark's figures as a table of named rows: each row holds one figure's values on both
// sides, one a round, what it is (a ratio of ours to the reference, their difference, or a value
// of ours alone) and its goal, and prints itself and writes itself as JSON.

#include "stats.h"

#include <QJsonArray>
#include <QJsonObject>
#include <string>
#include <vector>

namespace Bench {

// How a row's figure comes from its two sides.
enum class Measure { Ratio, Difference, Value };

// What a row's median must be: at most or at least its bound; or nothing, a row for scale.
struct Goal {
    enum Kind { AtMost, AtLeast, None } kind = None;
    double bound = 0;

    bool MetBy(double median) const
    {
        return kind == None || (kind == AtMost ? median <= bound : median >= bound);
    }
};

struct Row {
    std::string name;
    std::string title;
    Measure measure = Measure::Ratio;
    Goal goal;
    // How the sides' medians are printed: in `unit`, each value times `scale`.
    std::string unit;
    double scale = 1;
    std::vector<double> ours;
    std::vector<double> reference;

    void Add(double oursValue, double referenceValue = NAN)
    {
        ours.push_back(oursValue);
        reference.push_back(referenceValue);
    }
    // The figure of each round.
    std::vector<double> Values() const;
    bool Measured() const { return !ours.empty(); }
    bool Met() const { return goal.MetBy(SpreadOf(Values()).median); }

    void Print() const;
    QJsonObject Json() const;
    // A row as a JSON object holds it, for the rows that another process measured.
    static Row FromJson(const QJsonObject& json);
};

} // namespace Bench
