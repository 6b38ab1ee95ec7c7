// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The reference for the demo's start-up and memory: a minimal Qt window with one label, filling
// the screen as the demo's maximized main window does, with or without a window manager.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QLabel label(QStringLiteral("A minimal Qt window with one label"), &window);
    label.move(16, 16);
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
