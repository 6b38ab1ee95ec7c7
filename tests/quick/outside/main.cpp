// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A QML program outside the library's tree that asks what its clicks cost: clickcost.qml runs a
// CyclomatLoop named after the handler on a button for 2,000 clicks at interval 1, and quits
// once the loop's summary has come. The handlers:
//   leaks-objects  leaves one QObject behind per click;
//   clean          shows the count in a text and leaves nothing behind.
// With CYCLOMAT_REPORT set, the module writes its report as the loop stops and as the program
// ends; tests/quick/check_qml_report.cmake reads it. Exits 0 when the loop ran to its end.
//
// Usage: clickcost-qml leaks-objects|clean

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString handler = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (handler != QLatin1String("leaks-objects") && handler != QLatin1String("clean")) {
        std::fprintf(stderr, "usage: clickcost-qml leaks-objects|clean\n");
        return 2;
    }
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(3); }, Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("handler"), handler}});
    engine.load(QUrl(QStringLiteral("qrc:/clickcost.qml")));
    // A loop that does not end fails here instead of hanging.
    QTimer::singleShot(45000, &app, [] { QCoreApplication::exit(4); });
    return app.exec();
}
