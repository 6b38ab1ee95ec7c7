// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The programs that the benchmark starts: the demo, and a minimal Qt window with one label as
// its reference. They show their windows on a virtual X server of the bench's own when Xvfb is
// installed, on Qt's offscreen platform otherwise; a probe loaded into both reports when the
// first frame has been painted.

#include <string>
#include <sys/types.h>
#include <vector>

namespace Bench {

// Where the children show their windows.
class ChildScreen {
public:
    ChildScreen();
    ~ChildScreen();
    ChildScreen(const ChildScreen&) = delete;
    ChildScreen& operator=(const ChildScreen&) = delete;

    std::string Description() const;
    // The environment of a child that reports its first frame to the descriptor `reportFd`.
    std::vector<std::string> Environment(int reportFd) const;

private:
    pid_t server_ = -1;
    std::string display_;
    std::string whyOffscreen_;
};

// One started program.
class Child {
public:
    Child(const ChildScreen& screen, const std::vector<std::string>& command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for the first painted frame; returns the milliseconds from the start to it, or NaN
    // when none came.
    double WaitForFirstFrame(int timeoutMs);
    // Nanoseconds of CPU that the program, all its threads together, has used so far.
    long long CpuNs() const;
    // The program's peak resident set size so far, in MiB.
    double PeakMiB() const;
    void Stop();

private:
    pid_t pid_ = -1;
    int report_ = -1;
    long long started_ = 0;
};

} // namespace Bench
