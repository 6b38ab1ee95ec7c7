// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QJsonObject>
#include <QLatin1StringView>

namespace Cyclomat::Attach {

// The probe's side of the pipe to cyclomat-attach: the write end that the command left open in
// the program, closed on exec, so that the program's children hold none of it. Each event goes as
// one line of JSON. A command that has gone takes nothing, and the program goes on: the pipe
// raises no SIGPIPE in it.
class CommandChannel {
public:
    // Takes over the descriptor `fd`; -1 for none, where events go nowhere.
    explicit CommandChannel(int fd);
    ~CommandChannel();
    CommandChannel(const CommandChannel&) = delete;
    CommandChannel& operator=(const CommandChannel&) = delete;

    // Sends `event` with the fields of `fields`.
    void Send(QLatin1StringView event, QJsonObject fields = {});

private:
    void Write(const QByteArray& line);

    int fd_;
};

} // namespace Cyclomat::Attach
