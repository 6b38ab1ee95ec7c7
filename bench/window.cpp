// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The reference for the demo's start-up and memory: a minimal Qt window with one label, shown
// maximized as the demo's main window is.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QLabel label(QStringLiteral("A minimal Qt window with one label"), &window);
    label.move(16, 16);
    window.showMaximized();
    return QApplication::exec();
}
