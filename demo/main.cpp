#include "about.h"
#include "mainform.h"
#include "platform/application.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    const auto mainForm = std::make_unique<TForm1>(nullptr);
    Form1 = mainForm.get();
    Application().SetMainForm(Form1);
    const auto aboutBox = std::make_unique<TAboutBox>(nullptr);
    AboutBox = aboutBox.get();

    Application().Run();
    AboutBox = nullptr;
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
