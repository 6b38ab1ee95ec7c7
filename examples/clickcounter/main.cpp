// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A plain Qt main window with a CyclomatWidget in its layout and a label that counts the
// widget's clicks. Click "Start" on the widget's panel to let it click itself.

#include <Cyclomat/cyclomatwidget.h>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Click counter"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);

    auto* cyclomat = new Cyclomat::CyclomatWidget(central);
    cyclomat->setCaption(QStringLiteral("Click me"));
    cyclomat->setInterval(250);
    cyclomat->setLoopLimit(20);
    layout->addWidget(cyclomat);

    auto* counter = new QLabel(QStringLiteral("No clicks yet"), central);
    layout->addWidget(counter);
    int clicks = 0;
    QObject::connect(cyclomat, &Cyclomat::CyclomatWidget::clicked, counter, [&clicks, counter] {
        counter->setText(QStringLiteral("Clicks: %1").arg(++clicks));
    });

    window.setCentralWidget(central);
    window.show();
    return app.exec();
}
