// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// cyclomat-attach: clicks a button of an unmodified Qt program in a loop, with the click meter's
// probe preloaded into the program, and tells by its exit code what each click cost.
//
// Usage: cyclomat-attach [options] -- PROGRAM [ARGS...]

#include "attach/probe/attachprotocol_p.h"
#include "commandline_p.h"
#include "programcheck_p.h"
#include "supervisor_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

using namespace Cyclomat::Attach;

namespace {

// The probe, beside the command in the same install: CYCLOMAT_ATTACH_PROBE_PATH is the way from
// the command's folder to it, the same in the build tree as in every install prefix.
QString ProbePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(CYCLOMAT_ATTACH_PROBE_PATH));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("cyclomat-attach"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLOMAT_ATTACH_VERSION));
    const QCoreApplication app(argc, argv);
    CommandLine commandLine;
    const AttachRequest request = commandLine.Read(QCoreApplication::arguments());

    const QString probe = ProbePath();
    if (!QFileInfo(probe).isFile()) {
        std::fprintf(stderr, "cyclomat-attach: the probe is missing: there is no %s\n",
                     qPrintable(probe));
        return int(ExitCode::CouldNotAttach);
    }
    const ProgramCheck check =
        ProgramCheck::Of(request.program, QStringLiteral(CYCLOMAT_ATTACH_PROBE_QT));
    if (!check.refusal.isEmpty()) {
        std::fprintf(stderr, "cyclomat-attach: cannot attach to %s: %s\n",
                     qPrintable(request.program), qPrintable(check.refusal));
        return int(ExitCode::CouldNotAttach);
    }
    Supervisor supervisor(request, check.path, probe);
    return supervisor.Run();
}
