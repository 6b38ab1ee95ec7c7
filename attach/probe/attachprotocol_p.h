// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// What cyclomat-attach and its probe say to each other. The command hands the probe what to do
// in the environment variable SettingsVariable, as a JSON object, and the probe answers through
// the pipe whose write end the settings name: one JSON object a line, each with its "event".

#include <QLatin1StringView>

namespace Cyclomat::Attach {

// The command's exit codes, as scripts read them.
enum class ExitCode : int {
    Flat = 0,
    CouldNotAttach = 1,
    Usage = 2,
    Growth = 3,
    Slowdown = 4,
    Failures = 5,
};

// The settings, which the probe takes out of the environment as it loads.
inline constexpr char SettingsVariable[] = "CYCLOMAT_ATTACH";

// The events of the probe, in the order in which they may come.
namespace Event {
// The probe is in the program: {"qt": the version of the program's Qt}.
inline constexpr QLatin1StringView Loaded("loaded");
// The program's application object exists and its event loop runs: {"application": its class}.
inline constexpr QLatin1StringView Attached("attached");
// A button of --list, or a candidate of a selector that matched none or more than one:
// {"line": the button as --list shows it}.
inline constexpr QLatin1StringView Button("button");
// --list is done: {"count": the buttons}.
inline constexpr QLatin1StringView Listed("listed");
// The probe waits for the user to pick a button.
inline constexpr QLatin1StringView Picking("picking");
// The loop starts: {"button": the button's line, "name": the name in the report}.
inline constexpr QLatin1StringView Started("started");
// A click failed: {"click": its number, "message": why}; the first few alone.
inline constexpr QLatin1StringView Failure("failure");
// A loop has ended: {"code", "verdict", "clicks", "failures", "objectsPerClick",
// "heapBytesPerClick", "report": the report's path or "", "written": whether it was written}.
inline constexpr QLatin1StringView Verdict("verdict");
// The program ends while its loop runs: {"clicks": those made, "limit"}.
inline constexpr QLatin1StringView Ended("ended");
// The probe could not do what it was asked: {"code", "message"}.
inline constexpr QLatin1StringView Error("error");
} // namespace Event

} // namespace Cyclomat::Attach
