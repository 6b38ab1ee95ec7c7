// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "about.h"
#include "mainform.h"
#include "platform/application_p.h"
#include "platform/exception_p.h"
#include "program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Cyclomat;

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Reads the command line: --help and --version print and end the program. Until the toolkit
// has taken its own options (-platform, -style...) out of it, other options are let be.
void ReadCommandLine(const QCoreApplication& app, bool toolkitOptionsTaken)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows TCyclomat, a push button that clicks itself, with two examples: a "
        "story in pictures, and a walk through the *.ini files of the directory "
        "named by WINDIR (or of the sample directory that comes with the program)."));
    parser.addHelpOption();
    parser.addVersionOption();
    if (toolkitOptionsTaken) {
        parser.process(app);
        return;
    }
    parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
}

} // namespace

int main(int argc, char* argv[])
{
    IdentifyProgram();
    {
        // Help and version need no display, and are given before the toolkit asks for one.
        const QCoreApplication beforeDisplay(argc, argv);
        ReadCommandLine(beforeDisplay, false);
    }
    if (!HasDisplay()) {
        std::fputs("cyclomat-demo needs a display: run it on a desktop, or under Xvfb with "
                   "`xvfb-run -a cyclomat-demo`.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    ReadCommandLine(app, true);
    IdentifyToDesktop();
    Application().SetTitle(QStringLiteral("Cyclomat Demo"));

    // The first form created is the main form; the about box waits hidden until asked for.
    std::unique_ptr<TForm1> mainForm;
    std::unique_ptr<TAboutBox> aboutBox;
    try {
        mainForm = std::make_unique<TForm1>(nullptr);
        Form1 = mainForm.get();
        Application().SetMainForm(Form1);
        aboutBox = std::make_unique<TAboutBox>(nullptr);
        AboutBox = aboutBox.get();
    } catch (const Exception& error) {
        std::fprintf(stderr, "cyclomat-demo: %s\n", qPrintable(error.Message()));
        return EXIT_FAILURE;
    }

    Application().Run();
    AboutBox = nullptr;
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
