// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "children.h"

#include "stats.h"

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the benchmark's child programs on a screen of their own and takes figures from them while
// they live. ChildScreen starts a virtual X server or falls back to the offscreen platform, and
// each Child takes its environment from that screen, which therefore has to outlive it. Both start
// their process through Spawn with the write end of a pipe on descriptor 3, then wait in ReadLine
// for one line: the display number from the server, the moment of the first frame from the probe.
// CPU time and peak memory come from /proc, so they have to be read before Stop ends the process.
extern char** environ;

namespace Bench {

namespace {

// The descriptor on which a child writes what it reports.
constexpr int kChildReportFd = 3;

// Starts `command` with `environment`, its report descriptor joined to `reportWrite`, its
// output thrown away. Returns the process, or -1.
pid_t Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            int reportWrite)
{
    // The arrays borrow the strings' own storage, so both vectors must stay unchanged until the
    // spawn returns. posix_spawn finds the end of each array by its null pointer.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on descriptor 3 comes without close-on-exec and so survives into the program, while
    // the pipe's original ends close at the exec.
    posix_spawn_file_actions_adddup2(&actions, reportWrite, kChildReportFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // A name without a slash, such as Xvfb, is searched for in PATH. The call returns its error
    // number directly, so errno is not consulted.
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

// A pipe whose ends lie above the descriptor that children report on, so that joining the
// write end to it always clears its close-on-exec flag.
bool ReportPipe(int (&ends)[2])
{
    int raw[2];
    if (pipe2(raw, O_CLOEXEC) != 0)
        return false;
    // F_DUPFD_CLOEXEC takes the lowest free descriptor from 4 up. If the pipe came as 3 and 4, the
    // ends become 5 and 6, given that those are free, and 3 and 4 are closed.
    for (int i = 0; i < 2; ++i) {
        ends[i] = fcntl(raw[i], F_DUPFD_CLOEXEC, kChildReportFd + 1);
        close(raw[i]);
    }
    return ends[0] >= 0 && ends[1] >= 0;
}

// Reads one line from `fd`, waiting at most `timeoutMs`.
std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    // The deadline is fixed once, so a line arriving in pieces does not renew the wait with each
    // piece.
    const long long deadline = NowNs() + timeoutMs * 1000000LL;
    while (line.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        const int left = int((deadline - NowNs()) / 1000000);
        if (left <= 0 || poll(&ready, 1, left) <= 0)
            return {};
        char buffer[64];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // Zero means that the last write end has closed, as when the child exits early. An
        // unfinished line is dropped, and the caller sees the same empty string as after a
        // time-out.
        if (got <= 0)
            return {};
        line.append(buffer, size_t(got));
    }
    return line.substr(0, line.find('\n'));
}

// The bench's own environment without the variables that choose a display or preload a library.
// ChildScreen::Environment adds its own values for these, so no child sees two entries of one
// name.
std::vector<std::string> InheritedEnvironment()
{
    // The equals sign makes the comparison cover the whole name: "DISPLAY=:0" is dropped, while
    // "DISPLAY_X=1" would stay.
    static const char* const replaced[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                           "LD_PRELOAD=", "CYCLOMAT_BENCH_REPORT_FD="};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        bool keep = true;
        for (const char* prefix : replaced)
            keep = keep && std::strncmp(*entry, prefix, std::strlen(prefix)) != 0;
        if (keep)
            environment.emplace_back(*entry);
    }
    return environment;
}

} // namespace

// --- ChildScreen ------------------------------------------------------------------------------

ChildScreen::ChildScreen()
{
    int report[2];
    if (!ReportPipe(report)) {
        whyOffscreen_ = "no pipe for Xvfb";
        return;
    }
    // With -displayfd the server picks a free display number itself and writes it to that
    // descriptor once it is ready for clients, so no number has to be guessed.
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(kChildReportFd), "-screen", "0",
                     "1024x768x24", "-nolisten", "tcp"},
                    InheritedEnvironment(), report[1]);
    // While the bench held this end open, a server that died would give no end of file, and
    // ReadLine would wait out its ten seconds.
    close(report[1]);
    if (server_ < 0) {
        whyOffscreen_ = "Xvfb is not installed";
    } else {
        const std::string number = ReadLine(report[0], 10000);
        if (number.empty()) {
            whyOffscreen_ = "Xvfb did not start";
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
            // The process is already reaped, so the destructor must not signal a number that the
            // system may have given to another process.
            server_ = -1;
        } else {
            display_ = ":" + number;
        }
    }
    close(report[0]);
}

ChildScreen::~ChildScreen()
{
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
}

std::string ChildScreen::Description() const
{
    if (display_.empty())
        return "offscreen (" + whyOffscreen_ + ")";
    return "xcb on the bench's own Xvfb " + display_ + ", 1024x768x24";
}

std::vector<std::string> ChildScreen::Environment(int reportFd) const
{
    std::vector<std::string> environment = InheritedEnvironment();
    if (display_.empty())
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    else
        environment.push_back("DISPLAY=" + display_);
    environment.emplace_back("LD_PRELOAD=" BENCH_PROBE_PATH);
    environment.push_back("CYCLOMAT_BENCH_REPORT_FD=" + std::to_string(reportFd));
    return environment;
}

// --- Child ------------------------------------------------------------------------------------

Child::Child(const ChildScreen& screen, const std::vector<std::string>& command)
{
    int report[2];
    if (!ReportPipe(report))
        return;
    // Read before the spawn, so that creating the process and loading the program count as
    // start-up.
    started_ = NowNs();
    pid_ = Spawn(command, screen.Environment(kChildReportFd), report[1]);
    close(report[1]);
    report_ = report[0];
}

Child::~Child()
{
    Stop();
}

double Child::WaitForFirstFrame(int timeoutMs)
{
    if (pid_ < 0)
        return NAN;
    const std::string line = ReadLine(report_, timeoutMs);
    if (line.empty())
        return NAN;
    // The reported number has to come from the same clock as NowNs, in nanoseconds. A start at
    // 5,000,000,000 and a report of 5,230,000,000 give 230 ms.
    return double(std::strtoll(line.c_str(), nullptr, 10) - started_) / 1e6;
}

long long Child::CpuNs() const
{
    // The first field of each thread's schedstat is its time on a CPU, in nanoseconds.
    long long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* task = readdir(dir)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream stat(tasks + "/" + task->d_name + "/schedstat");
            long long onCpu = 0;
            // A thread may end between the listing and this read; the extraction then fails and
            // the thread adds nothing.
            if (stat >> onCpu)
                total += onCpu;
        }
        closedir(dir);
    }
    return total;
}

double Child::PeakMiB() const
{
    // Read from the program's own memory map: the accounting of a finished child would also
    // count the memory that it shared with the bench until it started the program.
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    // Reads the first word of each line and skips the rest until the peak's line, whose value is
    // in KiB: 51200 becomes 50 MiB.
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            double kib = NAN;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return NAN;
}

// Can be called again, or before the destructor, since both members go back to -1. Waiting after
// the signal keeps the ended child from staying behind as a zombie.
void Child::Stop()
{
    if (report_ >= 0) {
        close(report_);
        report_ = -1;
    }
    if (pid_ < 0)
        return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

} // namespace Bench
