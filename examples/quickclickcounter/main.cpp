// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Two buttons that click themselves, one whose action leaks an object every click and one whose
// action leaves nothing behind, each beside the statistics of its clicks: the verdicts tell them
// apart. Options:
//   --dark               a dark palette, and the dark theme of Material and Universal;
//   --screenshot <file>  once both loops have ended, saves the window there and quits.
// The Controls style comes from -style or QT_QUICK_CONTROLS_STYLE, as in any Qt Quick program.
// As the program ends it prints both verdicts.

#include <QColor>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QVariantMap>

namespace {

QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Base, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::AlternateBase, QColor(0x28, 0x28, 0x28));
    palette.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Button, QColor(0x38, 0x38, 0x38));
    palette.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x60, 0x60, 0x60));
    palette.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x10));
    palette.setColor(QPalette::ToolTipBase, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::ToolTipText, QColor(0xf0, 0xf0, 0xf0));
    return palette;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A leaking and a clean button click themselves; their verdicts differ."));
    parser.addHelpOption();
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Save the window to <file> once both loops have ended, and quit."),
        QStringLiteral("file"));
    parser.addOptions({dark, screenshot});
    parser.process(app);
    if (parser.isSet(dark)) {
        QGuiApplication::setPalette(DarkPalette());
        qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
        qputenv("QT_QUICK_CONTROLS_UNIVERSAL_THEME", "Dark");
    }

    QQmlApplicationEngine engine;
#ifdef CYCLOMAT_QML_IMPORT_PATH
    engine.addImportPath(QStringLiteral(CYCLOMAT_QML_IMPORT_PATH));
#endif
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("screenshot"), parser.value(screenshot)}});
    engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    return app.exec();
}
