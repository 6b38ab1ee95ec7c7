// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A plain Qt Quick program, without Qt Widgets, that knows nothing of Cyclomat, for
// cyclomat-attach to click: its window holds a Controls Button, leakObject, whose click leaves
// one QObject behind, and another, clean, whose click does nothing.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

namespace {

// What the buttons call.
class Leaker : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void leak() { new QObject(this); }
};

const char kWindow[] = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    objectName: "main"
    title: "Quick click cost"
    width: 240
    height: 120
    visible: true
    Column {
        objectName: "buttons"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        Button {
            objectName: "leakObject"
            text: "Leak an &object"
            onClicked: leaker.leak()
        }
        Button {
            objectName: "clean"
            text: "Nothing"
        }
    }
}
)";

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    Leaker leaker;
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("leaker"), &leaker);
    engine.loadData(QByteArray(kWindow));
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}

#include "quick.moc"
