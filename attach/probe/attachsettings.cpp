// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attachsettings_p.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <utility>

namespace Cyclomat::Attach {

namespace {
// Turns the settings into one JSON object and back, so that they fit in an environment variable.
// ToJson and FromJson share this table for the mode names and must agree on the keys, since a key
// that only one of them knows is lost on the way. FromJson also checks what it reads and gives
// nothing where the settings cannot be used.
constexpr std::array<std::pair<AttachSettings::Mode, QLatin1StringView>, 4> kModes{{
    {AttachSettings::Mode::Nothing, QLatin1StringView("nothing")},
    {AttachSettings::Mode::List, QLatin1StringView("list")},
    {AttachSettings::Mode::Button, QLatin1StringView("button")},
    {AttachSettings::Mode::Pick, QLatin1StringView("pick")},
}};
} // namespace

QByteArray AttachSettings::ToJson() const
{
    QString modeName;
    for (const auto& [value, name] : kModes)
        if (value == mode)
            modeName = name;
    const QJsonObject object{
        {QLatin1String("mode"), modeName},     {QLatin1String("selector"), selector},
        {QLatin1String("interval"), interval}, {QLatin1String("clicks"), clicks},
        {QLatin1String("duration"), duration}, {QLatin1String("wait"), wait},
        {QLatin1String("report"), report},     {QLatin1String("quit"), quit},
        {QLatin1String("panel"), panel},       {QLatin1String("channel"), channel},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<AttachSettings> AttachSettings::FromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    AttachSettings settings;
    const QString modeName = object.value(QLatin1String("mode")).toString();
    bool known = false;
    for (const auto& [value, name] : kModes)
        if (modeName == name) {
            settings.mode = value;
            known = true;
        }
    // An unknown or absent mode refuses the whole object instead of falling back to Nothing.
    if (!known)
        return std::nullopt;
    settings.selector = object.value(QLatin1String("selector")).toString();
    // A missing value or one of the wrong type leaves the default of the struct: without
    // "interval" it stays 10.
    settings.interval = object.value(QLatin1String("interval")).toInt(settings.interval);
    settings.clicks = object.value(QLatin1String("clicks")).toInt(settings.clicks);
    settings.duration = object.value(QLatin1String("duration")).toDouble(settings.duration);
    settings.wait = object.value(QLatin1String("wait")).toDouble(settings.wait);
    settings.report = object.value(QLatin1String("report")).toString();
    settings.quit = object.value(QLatin1String("quit")).toBool(settings.quit);
    settings.panel = object.value(QLatin1String("panel")).toBool(settings.panel);
    settings.channel = object.value(QLatin1String("channel")).toInt(settings.channel);
    // An absent channel keeps its default of -1 and is refused here, as the probe could not
    // answer. An interval of 1 to 65535 passes, 0 and 65536 do not, and at least one click is
    // needed.
    if (settings.channel < 0 || settings.interval < 1 || settings.interval > 65535 ||
        settings.clicks < 1)
        return std::nullopt;
    return settings;
}

} // namespace Cyclomat::Attach
