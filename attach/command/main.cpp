// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// cyclomat-attach: clicks a button of an unmodified Qt program in a loop, with the click meter's
// probe preloaded into the program, and tells by its exit code what each click cost.
//
// Usage: cyclomat-attach [options] -- PROGRAM [ARGS...]

#include "attach/probe/attachprotocol_p.h"
#include "commandline_p.h"
#include "core/l10n/translations_p.h"
#include "programcheck_p.h"
#include "supervisor_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

using namespace Cyclomat;
using namespace Cyclomat::Attach;

namespace {

// The probe, beside the command in the same install: CYCLOMAT_ATTACH_PROBE_PATH is the way from
// the command's folder to it, the same in the build tree as in every install prefix.
QString ProbePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(CYCLOMAT_ATTACH_PROBE_PATH));
}

// Numbers as the user's locale writes them, and in the C locale as the English of the texts
// does ("2,000 clicks").
void UseNumbersOfTheLocale()
{
    if (QLocale::system().language() == QLocale::C)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("cyclomat-attach"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLOMAT_ATTACH_VERSION));
    const QCoreApplication app(argc, argv);
    // The command's texts in the user's language, and Qt's own: the parser's lines of --help
    // and its mistakes of the command line.
    InstallTranslations(QStringLiteral("cyclomat-attach"));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    UseNumbersOfTheLocale();
    CommandLine commandLine;
    const AttachRequest request = commandLine.Read(QCoreApplication::arguments());

    const QString probe = ProbePath();
    if (!QFileInfo(probe).isFile()) {
        std::fprintf(stderr, "cyclomat-attach: %s\n",
                     qPrintable(QCoreApplication::translate("Cyclomat::Attach::Command",
                                                            "the probe is missing: there is no %1")
                                    .arg(probe)));
        return int(ExitCode::CouldNotAttach);
    }
    const ProgramCheck check =
        ProgramCheck::Of(request.program, QStringLiteral(CYCLOMAT_ATTACH_PROBE_QT));
    if (!check.refusal.isEmpty()) {
        std::fprintf(stderr, "cyclomat-attach: %s\n",
                     qPrintable(QCoreApplication::translate("Cyclomat::Attach::Command",
                                                            "cannot attach to %1: %2")
                                    .arg(request.program, check.refusal)));
        return int(ExitCode::CouldNotAttach);
    }
    Supervisor supervisor(request, check.path, probe);
    return supervisor.Run();
}
