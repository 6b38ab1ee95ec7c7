// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "about.h"
#include "mainform.h"
#include "platform/application.h"
#include "platform/exception.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Cyclomat;

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("cyclomat-demo needs a display: run it on a desktop, or under Xvfb with "
                   "`xvfb-run -a cyclomat-demo`.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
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
