// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace Cyclomat::Attach {

// What the probe is to do in the program, as the command line of cyclomat-attach asked for it:
// list the buttons, or click the one that a selector names or that the user picks, so many
// times, at so many milliseconds, for so long at most, then write the report and close the
// program or not. It travels from the command to the probe as a JSON object.
struct AttachSettings {
    enum class Mode : quint8 { Nothing, List, Button, Pick };

    Mode mode = Mode::Nothing;
    QString selector;
    int interval = 10;
    int clicks = 1000;
    // Seconds; 0 for no limit of time.
    double duration = 0;
    double wait = 10;
    // An absolute path, or empty for no report.
    QString report;
    bool quit = false;
    bool panel = true;
    // The write end of the pipe to the command.
    int channel = -1;

    QByteArray ToJson() const;
    // The settings that `json` holds; none where it holds no valid settings.
    static std::optional<AttachSettings> FromJson(const QByteArray& json);
};

} // namespace Cyclomat::Attach
