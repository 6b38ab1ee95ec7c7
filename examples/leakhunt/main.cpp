// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Does the action leak? A window whose action keeps a little of every click, as real code
// sometimes does: a helper object that nobody deletes, and a line of history that nobody reads.
// A CyclomatWidget repeats the action 2,000 times at once, and its click statistics window shows
// what the clicks cost while they run, and the verdict once they are over.

#include <Cyclomat/cyclomatwidget.h>
#include <QApplication>
#include <QByteArrayList>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leak hunt"));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);

    auto* cyclomat = new Cyclomat::CyclomatWidget(central);
    cyclomat->setObjectName(QStringLiteral("Save"));
    cyclomat->setCaption(QStringLiteral("Save"));
    cyclomat->setInterval(1);
    cyclomat->setLoopLimit(2000);
    layout->addWidget(cyclomat);
    auto* status = new QLabel(QStringLiteral("Saving..."), central);
    layout->addWidget(status);

    // The action under test.
    QByteArrayList history;
    QObject::connect(cyclomat, &Cyclomat::CyclomatWidget::clicked, &window, [&] {
        auto* retry = new QTimer(&window); // meant to be deleted once the save has gone through
        retry->setSingleShot(true);
        history << QByteArray(1000, '.');
        status->setText(QStringLiteral("Saved %1 times").arg(cyclomat->count()));
    });
    QObject::connect(cyclomat, &Cyclomat::CyclomatWidget::clickSummaryReady, status,
                     [status](const Cyclomat::ClickSummary& summary) {
                         status->setText(QStringLiteral("Verdict: ") + summary.verdict());
                     });

    window.setCentralWidget(central);
    window.show();
    QTimer::singleShot(0, cyclomat, [cyclomat] {
        cyclomat->showClickStatistics();
        cyclomat->startLoop();
    });
    return app.exec();
}
