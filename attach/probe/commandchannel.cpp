// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "commandchannel_p.h"

#include <QJsonDocument>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace Cyclomat::Attach {

CommandChannel::CommandChannel(int fd) : fd_(fd)
{
    if (fd_ >= 0 && fcntl(fd_, F_SETFD, FD_CLOEXEC) != 0)
        fd_ = -1;
}

CommandChannel::~CommandChannel()
{
    if (fd_ >= 0)
        close(fd_);
}

void CommandChannel::Send(QLatin1StringView event, QJsonObject fields)
{
    fields.insert(QLatin1String("event"), QString(event));
    Write(QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n');
}

void CommandChannel::Write(const QByteArray& line)
{
    if (fd_ < 0)
        return;
    // SIGPIPE held back for this thread while it writes: a pipe whose reader has gone raises it,
    // and one that was not pending before is taken away again.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool broken = false;
    for (qsizetype written = 0; written < line.size();) {
        const ssize_t n = write(fd_, line.constData() + written, size_t(line.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            broken = errno == EPIPE;
            break;
        }
        written += n;
    }
    if (broken && !wasPending) {
        const timespec now{};
        while (sigtimedwait(&pipeSignal, nullptr, &now) == -1 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (broken) {
        close(fd_);
        fd_ = -1;
    }
}

} // namespace Cyclomat::Attach
