#include "component/cyclomat.h"
#include "platform/application.h"
#include "platform/form.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
    TForm form(nullptr);
    form.SetCaption(QStringLiteral("Cyclomat Demo"));
    form.SetBounds(200, 200, 240, 120);
    TCyclomat cyclomat(&form);
    cyclomat.SetParent(&form);
    cyclomat.SetBounds(40, 30, 90, 51);
    cyclomat.SetCaption(QStringLiteral("Step"));
    cyclomat.SetInterval(500);
    Application().SetMainForm(&form);
    return Application().Run();
}
