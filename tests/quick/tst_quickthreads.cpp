// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The rule on threads of the QML loop: it belongs to the thread of its QML engine; a setter or a
// method called from another thread is queued there, and a getter refused, each named once in a
// warning.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <thread>

class QuickThreads : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callsFromAnotherThread()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(CYCLOMAT_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        component.setData("import Cyclomat\nCyclomatLoop { interval: 60000 }", QUrl());
        const std::unique_ptr<QObject> loop(component.create());
        QVERIFY2(loop, qPrintable(component.errorString()));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^CyclomatLoop::setInterval\\(\\) was called from a thread other "
                                 "than the one its object lives in; it is queued")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^CyclomatLoop::interval\\(\\) was called from a thread other "
                                 "than the one its object lives in; it is refused")));
        QVariant seen;
        std::thread([&] {
            loop->setProperty("interval", 250);
            loop->setProperty("interval", 300);
            seen = loop->property("interval");
        }).join();
        QCOMPARE(seen.toInt(), 0);
        QCOMPARE(loop->property("interval").toInt(), 60000);
        QTRY_COMPARE(loop->property("interval").toInt(), 300);
    }
};

QTEST_MAIN(QuickThreads)

#include "tst_quickthreads.moc"
