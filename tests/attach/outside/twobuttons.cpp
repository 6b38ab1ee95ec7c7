// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A program with two buttons: "leak" leaves a QObject behind at each click, "Clean" leaves
// nothing. --title gives its window's title.

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype title = arguments.indexOf(QStringLiteral("--title"));
    window.setWindowTitle(title > 0 && title + 1 < arguments.size() ? arguments.at(title + 1)
                                                                    : QStringLiteral("Buttons"));
    auto* layout = new QVBoxLayout(&window);
    auto* leak = new QPushButton(QStringLiteral("&Leak"), &window);
    leak->setObjectName(QStringLiteral("leak"));
    layout->addWidget(leak);
    auto* clean = new QPushButton(QStringLiteral("&Clean"), &window);
    layout->addWidget(clean);
    QObject::connect(leak, &QPushButton::clicked, &app, [&app] { new QObject(&app); });
    int cleanClicks = 0;
    QObject::connect(clean, &QPushButton::clicked, &app, [&cleanClicks] { ++cleanClicks; });
    window.show();
    return QApplication::exec();
}
