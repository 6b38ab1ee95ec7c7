// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Widgets that outlive the application, as a program may keep them in static storage: a running
// CyclomatWidget on its own, one in a main window whose property dialog was opened, and one never
// shown, beside a QPushButton, all destroyed at the program's exit after QApplication has gone.
// Each goes as quietly as the QPushButton does: exit code 0, and nothing for a sanitizer to
// report.

#include <Cyclomat/cyclomatwidget.h>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<QPushButton> button;
std::unique_ptr<Cyclomat::CyclomatWidget> running;
std::unique_ptr<QMainWindow> window;
std::unique_ptr<Cyclomat::CyclomatWidget> neverShown;
bool failed = false;

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    button = std::make_unique<QPushButton>(QStringLiteral("Push"));
    button->show();
    running = std::make_unique<Cyclomat::CyclomatWidget>();
    running->setInterval(1);
    running->show();
    window = std::make_unique<QMainWindow>();
    auto* inWindow = new Cyclomat::CyclomatWidget;
    window->setCentralWidget(inWindow);
    window->show();
    neverShown = std::make_unique<Cyclomat::CyclomatWidget>();

    // A few steps of the loop, and the property dialog once, before the program ends as programs
    // end: by quit(), which closes the windows first.
    running->startLoop();
    QTimer::singleShot(0, inWindow, [inWindow] {
        QTimer::singleShot(0, inWindow, [] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialog->close();
        });
        inWindow->showPropertyDialog();
    });
    QTimer::singleShot(50, &app, [] {
        failed = running->count() < 2;
        if (failed)
            std::fprintf(stderr, "the loop did not run\n");
        QCoreApplication::quit();
    });
    const int code = app.exec();
    return failed ? 1 : code;
}
