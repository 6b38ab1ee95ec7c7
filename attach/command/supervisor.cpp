// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attach/probe/attachprotocol_p.h"
#include "supervisor_p.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts the program with the probe preloaded, then runs one poll loop over two pipes: the probe's
// lines and the signals that the handler caught. Spawn comes first, as it opens both pipes and
// sets child_ and channel_. Hear takes each line from the probe, moves stage_ forward, keeps the
// deciding message in outcome_ or error_, and may set a deadline through Terminate, which the loop
// then carries out. When the program has been reaped and the channel is closed, Verdict turns that
// state into messages and the exit code.
extern char** environ;

namespace Cyclomat::Attach {

namespace {

// The signals that the command passes on to the program, and SIGCHLD: each is written to a pipe
// that the command's loop polls.
constexpr int kSignals[] = {SIGCHLD, SIGINT, SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1};

// A signal handler may call little beyond write, so it only passes the number on to Run. A byte
// lost to a full pipe does no harm to waking the loop, as the bytes already there do that.
void Caught(int signal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
    errno = saved;
}

// Once the probe has done its work in the program, or cannot do it, the program has this long
// to end before it is made to, and again after SIGTERM before SIGKILL.
constexpr double kKillGraceSeconds = 3;
// The probe has its own wait for the window and the button; the command waits that much more
// for the application's event loop to run at all.
constexpr double kStartSlackSeconds = 2;

// One monotonic clock for the process, started by the first call. The constructor makes that call,
// so the start limit counts from there.
QElapsedTimer& Clock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

} // namespace

Supervisor::Supervisor(const AttachRequest& request, QString path, QString probe)
    : request_(request), path_(std::move(path)), probe_(std::move(probe))
{
    Clock();
}

Supervisor::~Supervisor()
{
    if (channel_ >= 0)
        close(channel_);
}

QString Supervisor::ProgramName() const
{
    return request_.program;
}

// Goes to stderr, which leaves stdout to the listed buttons and the verdict.
void Supervisor::Said(const QString& message) const
{
    std::fprintf(stderr, "cyclomat-attach: %s\n", qPrintable(message));
}

bool Supervisor::Spawn()
{
    int fds[2];
    // Close-on-exec keeps these descriptors out of the program, but for the write end released
    // below. The signal pipe does not block, so that a full one cannot stall the handler.
    if (pipe2(fds, O_CLOEXEC) != 0 || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Said(tr("cannot make a pipe: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    channel_ = fds[0];
    // The write end alone goes to the program, and the probe closes it on exec there.
    fcntl(fds[1], F_SETFD, 0);

    struct sigaction action {};
    action.sa_handler = &Caught;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes interrupted reads and writes, but poll still returns with EINTR, which
    // Run allows for.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        sigaction(signal, &action, nullptr);

    AttachSettings settings = request_.settings;
    // The number means the same pipe in the program, which inherits the descriptor under it.
    settings.channel = fds[1];
    // The environment as it is, with the probe first in LD_PRELOAD and its settings.
    std::vector<QByteArray> environment;
    const QByteArray preload = qgetenv("LD_PRELOAD");
    // A list that is already set stays, behind the probe: with /a.so inherited, the value is the
    // probe's path, a colon and /a.so.
    environment.push_back("LD_PRELOAD=" + QFile::encodeName(probe_) +
                          (preload.isEmpty() ? QByteArray() : ':' + preload));
    environment.push_back(QByteArray(SettingsVariable) + '=' + settings.ToJson());
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray variable(*entry);
        // Inherited values of the two variables set above are dropped, so that each name occurs
        // once.
        if (!variable.startsWith("LD_PRELOAD=") &&
            !variable.startsWith(QByteArray(SettingsVariable) + '='))
            environment.push_back(variable);
    }
    std::vector<char*> envp;
    // envp only points into environment, so it is filled once that vector is complete, and both
    // must live until posix_spawn returns. The same holds for argv and arguments.
    for (QByteArray& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    // The program sees the name that was asked for as its first argument, while path_ is the file
    // that runs.
    std::vector<QByteArray> arguments{QFile::encodeName(request_.program)};
    for (const QString& argument : request_.arguments)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The program starts with the signals as the command found them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : kSignals)
        sigaddset(&defaults, signal);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without these flags posix_spawn would ignore both signal sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    const QByteArray file = QFile::encodeName(path_);
    // posix_spawn returns the error number instead of setting errno, hence strerror(failed) below.
    const int failed =
        posix_spawn(&child_, file.constData(), nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    // The command's own copy of the write end has to go, or the channel would never report its
    // end.
    close(fds[1]);
    if (failed != 0) {
        Said(
            tr("cannot start %1: %2").arg(ProgramName(), QString::fromLocal8Bit(strerror(failed))));
        // After a failure the stored pid is unspecified; -1 makes ReapChild leave it alone.
        child_ = -1;
        return false;
    }
    return true;
}

int Supervisor::Run()
{
    if (!Spawn())
        return int(ExitCode::CouldNotAttach);
    // With the default wait of 10 s the limit is 12 s, or 12000 ms on the clock.
    const double startLimit = request_.settings.wait + kStartSlackSeconds;
    QByteArray pending;
    bool channelOpen = true;
    while (!ended_ || channelOpen) {
        qint64 timeout = -1;
        const qint64 now = Clock().elapsed();
        // The limit holds only until the event loop runs; after that, picking a button or clicking
        // may take any time. A set error_ also switches it off, so that it strikes once.
        if (stage_ < Stage::Attached && error_.isEmpty()) {
            const auto limit = qint64(startLimit * 1000);
            if (now >= limit) {
                error_ = stage_ == Stage::Starting
                             ? tr("the probe did not load into %1 within %2 s")
                                   .arg(ProgramName())
                                   .arg(startLimit)
                             : tr("%1 ran no event loop of a Qt application within %2 s")
                                   .arg(ProgramName())
                                   .arg(startLimit);
                Terminate(0);
                // The next turn finds endBy_ already due and sends SIGTERM.
                continue;
            }
            timeout = limit - now;
        }
        // Nothing is signalled once ended_ is set, as the pid of a reaped child may belong to
        // another process.
        if (endBy_ >= 0 && !ended_) {
            if (now >= endBy_) {
                kill(child_, SIGTERM);
                endBy_ = -1;
                killBy_ = now + qint64(kKillGraceSeconds * 1000);
            }
        }
        if (killBy_ >= 0 && !ended_ && now >= killBy_) {
            kill(child_, SIGKILL);
            killBy_ = -1;
        }
        // Sleeps no longer than the nearest deadline: with endBy_ at 30000 and now at 28000, at
        // most 2000 ms. A timeout still at -1 means no deadline, and poll waits for an event.
        for (const qint64 at : {endBy_, killBy_})
            if (at >= 0 && !ended_)
                timeout = timeout < 0 ? std::max<qint64>(at - now, 0)
                                      : std::min(timeout, std::max<qint64>(at - now, 0));
        // Once the program has ended, what its children may hold of the pipe is not waited for.
        if (ended_)
            timeout = 0;
        // poll skips an entry whose descriptor is negative, so a closed channel does not wake the
        // loop again and again.
        pollfd fds[2] = {{channelOpen ? channel_ : -1, POLLIN, 0}, {signalPipe[0], POLLIN, 0}};
        // The cap keeps the value within int; waking early only costs another turn.
        const int ready = poll(fds, 2, int(std::min<qint64>(timeout, 1 << 30)));
        if (ready < 0 && errno != EINTR)
            break;
        if (fds[1].revents & POLLIN) {
            char caught[16];
            const ssize_t n = read(signalPipe[0], caught, sizeof caught);
            for (ssize_t i = 0; i < n; ++i) {
                if (caught[i] == SIGCHLD)
                    ReapChild(false);
                else if (!ended_)
                    kill(child_, caught[i]);
            }
        }
        // A hang-up is read too: bytes left in the pipe come first, and then read gives 0, which
        // closes the channel.
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buffer[4096];
            const ssize_t n = read(channel_, buffer, sizeof buffer);
            if (n <= 0) {
                channelOpen = false;
            } else {
                pending.append(buffer, n);
                // A read may end in the middle of a line or hold several. Whole lines are heard in
                // order, and the rest stays in pending for the next read.
                for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
                    Hear(pending.first(end));
                    pending.remove(0, end + 1);
                }
            }
        } else if (ended_ && ready == 0) {
            // The program is gone and poll found nothing more, so its last lines have been heard
            // and the loop can end.
            channelOpen = false;
        }
        // Asked on every turn, so that the end is noticed even if no SIGCHLD byte came through.
        if (!ended_ && ready >= 0)
            ReapChild(false);
    }
    return Verdict();
}

// Sets ended_ and status_ together, once. The guard matters, as waitpid with -1 would take any
// child.
void Supervisor::ReapChild(bool wait)
{
    if (ended_ || child_ < 0)
        return;
    int status = 0;
    const pid_t done = waitpid(child_, &status, wait ? 0 : WNOHANG);
    if (done == child_) {
        ended_ = true;
        status_ = status;
    }
}

// Only sets the deadline; Run sends the signals. The first request wins: one made at 20000 with 10
// s of grace gives SIGTERM at 30000 and SIGKILL at 33000, and later calls do not move it.
void Supervisor::Terminate(double graceSeconds)
{
    if (ended_ || endBy_ >= 0 || killBy_ >= 0)
        return;
    endBy_ = Clock().elapsed() + qint64(graceSeconds * 1000);
}

// A line that is no JSON object yields an empty event, which matches no branch and is ignored.
void Supervisor::Hear(const QByteArray& line)
{
    const QJsonObject message = QJsonDocument::fromJson(line).object();
    const QString event = message.value(QLatin1String("event")).toString();
    const AttachSettings& settings = request_.settings;
    if (event == Event::Loaded) {
        // max keeps the stage from going back, which relies on the order of the enumerators.
        stage_ = std::max(stage_, Stage::Loaded);
    } else if (event == Event::Attached) {
        stage_ = std::max(stage_, Stage::Attached);
    } else if (event == Event::Button) {
        const QString entry = message.value(QLatin1String("line")).toString();
        // A list is printed as it comes. In the other modes the lines are candidates, kept for
        // Verdict to show below an error.
        if (settings.mode == AttachSettings::Mode::List) {
            std::printf("%s\n", qPrintable(entry));
            std::fflush(stdout);
        } else {
            candidates_ << entry;
        }
    } else if (event == Event::Listed) {
        stage_ = Stage::Done;
        outcome_ = message;
        Terminate(settings.wait);
    } else if (event == Event::Picking) {
        Said(tr("Ctrl+Shift+click the button to click in %1").arg(ProgramName()));
    } else if (event == Event::Started) {
        name_ = message.value(QLatin1String("name")).toString();
        // The largest int stands for no limit of clicks, so that text names no number.
        Said((settings.clicks == std::numeric_limits<int>::max()
                  ? tr("clicking %1 in %2: as many clicks every %3 ms")
                  : tr("clicking %1 in %2: %Ln clicks every %3 ms", nullptr, settings.clicks))
                 .arg(name_, ProgramName())
                 .arg(settings.interval));
    } else if (event == Event::Failure) {
        Said(tr("click %1 failed: %2")
                 .arg(message.value(QLatin1String("click")).toInteger())
                 .arg(message.value(QLatin1String("message")).toString()));
    } else if (event == Event::Verdict || event == Event::Ended) {
        outcome_ = message;
        const QString report = message.value(QLatin1String("report")).toString();
        const QString verdict = message.value(QLatin1String("verdict")).toString();
        if (event == Event::Verdict) {
            std::printf("%s: %s\n", qPrintable(name_), qPrintable(verdict));
            std::fflush(stdout);
        }
        if (!report.isEmpty())
            Said(message.value(QLatin1String("written")).toBool()
                     ? tr("the report is in %1").arg(report)
                     : tr("the report could not be written to %1").arg(report));
        // Without quit no deadline is set, and the command waits until the program ends by itself.
        if (event == Event::Verdict && settings.quit)
            Terminate(settings.wait);
    } else if (event == Event::Error) {
        stage_ = Stage::Done;
        error_ = message.value(QLatin1String("message")).toString();
        Terminate(0);
    }
}

// An error outranks everything else, then comes the code that the probe sent. Only without either
// does the way in which the program ended, read from status_, explain the failure.
int Supervisor::Verdict() const
{
    if (!error_.isEmpty()) {
        Said(tr("cannot click in %1: %2").arg(ProgramName(), error_));
        if (!candidates_.isEmpty()) {
            Said(tr("the buttons that it shows:"));
            for (const QString& line : candidates_)
                std::fprintf(stderr, "  %s\n", qPrintable(line));
        }
        return int(ExitCode::CouldNotAttach);
    }
    const QString event = outcome_.value(QLatin1String("event")).toString();
    if (event == Event::Verdict || event == Event::Listed)
        return outcome_.value(QLatin1String("code")).toInt(int(ExitCode::Flat));
    QString how;
    if (WIFEXITED(status_))
        how = tr("with code %1").arg(WEXITSTATUS(status_));
    else if (WIFSIGNALED(status_))
        how = tr("by signal %1 (%2)")
                  .arg(WTERMSIG(status_))
                  .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status_))));
    if (event == Event::Ended) {
        Said(tr("%1 ended %2 after %3 of %Ln clicks: %4", nullptr,
                int(outcome_.value(QLatin1String("limit")).toInteger()))
                 .arg(ProgramName(), how,
                      QLocale().toString(outcome_.value(QLatin1String("clicks")).toInteger()),
                      outcome_.value(QLatin1String("verdict")).toString()));
    } else if (stage_ == Stage::Starting) {
        // stage_ tells how far the probe got before the program ended, which picks the message.
        Said(tr("the probe did not load into %1, which ended %2").arg(ProgramName(), how));
    } else if (stage_ == Stage::Loaded) {
        Said(tr("%1 ended %2 before the event loop of its Qt application ran")
                 .arg(ProgramName(), how));
    } else {
        Said(tr("%1 ended %2 before the loop ended").arg(ProgramName(), how));
    }
    return int(ExitCode::CouldNotAttach);
}

} // namespace Cyclomat::Attach
