// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "table.h"

#include <cstdio>

namespace Bench {

namespace {

// Turns the rounds measured for one row of a benchmark table into a verdict line on standard
// output and into JSON, and reads such a row back from JSON. Printing and writing both derive
// their figures from the raw rounds through Values() and summarise them with SpreadOf(). Reading
// restores the raw rounds and leaves the stored summaries aside, so they are worked out afresh
// when needed. The two name tables serve both directions: a name's position is the enumerator's
// number, so their order must follow the enums.
const char* const kMeasures[] = {"ratio", "difference", "value"};
const char* const kGoals[] = {"at most", "at least", "none"};

QJsonObject SpreadJson(const std::vector<double>& values)
{
    const Spread spread = SpreadOf(values);
    return {{QLatin1String("min"), spread.min},
            {QLatin1String("median"), spread.median},
            {QLatin1String("max"), spread.max}};
}

QJsonArray ArrayOf(const std::vector<double>& values)
{
    QJsonArray array;
    for (const double value : values)
        array.append(value);
    return array;
}

// An element that is not a number, such as the null that Qt writes for a NaN in JSON text, becomes
// NaN instead of being dropped, so later rounds keep their index and still pair with the other
// side's.
std::vector<double> ValuesOf(const QJsonValue& array)
{
    std::vector<double> values;
    for (const QJsonValue& value : array.toArray())
        values.push_back(value.isDouble() ? value.toDouble() : NAN);
    return values;
}

} // namespace

// Pairs the sides round by round, so the median is that of the ratios, not the ratio of the
// medians: ours 1, 4, 9 against 1, 2, 9 gives 1, 2, 1 and a median of 1, where the medians 4 and 2
// would give 2. A ratio or difference needs a reference for each of our rounds; a plain value
// never reads it.
std::vector<double> Row::Values() const
{
    std::vector<double> values;
    for (size_t i = 0; i < ours.size(); ++i)
        values.push_back(measure == Measure::Ratio        ? ours[i] / reference[i]
                         : measure == Measure::Difference ? ours[i] - reference[i]
                                                          : ours[i]);
    return values;
}

void Row::Print() const
{
    const Spread value = SpreadOf(Values());
    char sides[96] = "";
    // The scale applies to the two sides' medians here, not to the spread or the goal's bound.
    if (measure != Measure::Value)
        std::snprintf(sides, sizeof sides, "  (%.3f : %.3f %s)", Median(ours) * scale,
                      Median(reference) * scale, unit.c_str());
    else if (!unit.empty())
        std::snprintf(sides, sizeof sides, "  (%s)", unit.c_str());
    char verdict[64] = "(for scale)";
    if (goal.kind != Goal::None)
        std::snprintf(verdict, sizeof verdict, "%s %.2f: %s",
                      goal.kind == Goal::AtMost ? "<=" : ">=", goal.bound,
                      Met() ? "met" : "NOT met");
    std::printf("%-24s %-50s %8.3f / %8.3f / %8.3f  %-16s%s\n", name.c_str(), title.c_str(),
                value.min, value.median, value.max, verdict, sides);
}

QJsonObject Row::Json() const
{
    QJsonObject json{{QLatin1String("name"), QString::fromStdString(name)},
                     {QLatin1String("title"), QString::fromStdString(title)},
                     {QLatin1String("measure"), QLatin1String(kMeasures[int(measure)])},
                     {QLatin1String("unit"), QString::fromStdString(unit)},
                     {QLatin1String("scale"), scale},
                     {QLatin1String("goal"),
                      QJsonObject{{QLatin1String("kind"), QLatin1String(kGoals[goal.kind])},
                                  {QLatin1String("bound"), goal.bound}}},
                     {QLatin1String("met"), Met()},
                     {QLatin1String("value"), SpreadJson(Values())},
                     {QLatin1String("ours"), SpreadJson(ours)},
                     {QLatin1String("oursRounds"), ArrayOf(ours)}};
    // A plain value has no reference to store; FromJson() then fills in NaNs, one for each of our
    // rounds.
    if (measure != Measure::Value) {
        json.insert(QLatin1String("reference"), SpreadJson(reference));
        json.insert(QLatin1String("referenceRounds"), ArrayOf(reference));
    }
    return json;
}

Row Row::FromJson(const QJsonObject& json)
{
    Row row;
    row.name = json.value(QLatin1String("name")).toString().toStdString();
    row.title = json.value(QLatin1String("title")).toString().toStdString();
    const QString measure = json.value(QLatin1String("measure")).toString();
    // An unknown name matches nothing and leaves the row's default measure in place.
    for (int i = 0; i < 3; ++i)
        if (measure == QLatin1String(kMeasures[i]))
            row.measure = Measure(i);
    const QJsonObject goal = json.value(QLatin1String("goal")).toObject();
    const QString kind = goal.value(QLatin1String("kind")).toString();
    for (int i = 0; i < 3; ++i)
        if (kind == QLatin1String(kGoals[i]))
            row.goal.kind = Goal::Kind(i);
    row.goal.bound = goal.value(QLatin1String("bound")).toDouble();
    row.unit = json.value(QLatin1String("unit")).toString().toStdString();
    row.scale = json.value(QLatin1String("scale")).toDouble(1);
    row.ours = ValuesOf(json.value(QLatin1String("oursRounds")));
    row.reference = json.contains(QLatin1String("referenceRounds"))
                        ? ValuesOf(json.value(QLatin1String("referenceRounds")))
                        : std::vector<double>(row.ours.size(), NAN);
    return row;
}

} // namespace Bench
