// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// One loop of painted steps on each side, the component's and the expert's, for callgrind to
// count: each side runs once to warm up, then once more, its run dumped as a profile named
// after it. tools/profile-step runs it under callgrind and splits each profile into where a
// step goes. Usage: cyclomat-bench-profile [component|expert|both] [STEPS]

#include "loops.h"

#include <QApplication>
#include <cstdio>
#include <vector>

using namespace Bench;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray sides = argc > 1 ? QByteArray(argv[1]) : QByteArray("both");
    const int steps = argc > 2 ? QByteArray(argv[2]).toInt() : 200;
    if (steps < 1 || (sides != "component" && sides != "expert" && sides != "both")) {
        std::fprintf(stderr, "usage: cyclomat-bench-profile [component|expert|both] [STEPS]\n");
        return 2;
    }
    std::vector<std::unique_ptr<Loops>> loops;
    if (sides != "expert")
        loops.push_back(MakeComponents(1, QPoint(0, 0)));
    if (sides != "component")
        loops.push_back(MakeExpertLoops(1, QPoint(320, 0)));
    for (const auto& side : loops) {
        if (!side->Exposed()) {
            std::fprintf(stderr, "cyclomat-bench-profile: the windows were not exposed\n");
            return 1;
        }
        side->RunToLimit(1, steps);
        const LoopRun run = side->RunToLimit(1, steps);
        if (run.steps != steps) {
            std::fprintf(stderr, "cyclomat-bench-profile: %d steps of %d\n", run.steps, steps);
            return 1;
        }
    }
    std::printf("platform %s, %d steps a side\n", qPrintable(QGuiApplication::platformName()),
                steps);
    return 0;
}
