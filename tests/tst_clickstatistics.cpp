// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What the clicks cost as a program sees it: the widget's records, summary and signal, its
// recording switch, the statistics window as the keyboard, a screen reader and the palette meet
// it and as it saves the records, the demo that opens it, and the menu that a right-click on the
// button opens.

#include "demo/mainform.h"
#include "platform/controls/image_p.h"
#include "platform/controls/menu_p.h"
#include "statistics/clickplot_p.h"
#include "support/meterfixture.h"
#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Cyclomat;

class TestClickStatistics : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY2(HooksPutBack(), "Qt's object hooks were not put back");
    }

    void widgetGivesRecordsSummaryAndSignal();
    void widgetRecordingSwitch();
    void windowIsOneAndFollowsTheLoop();
    void windowIsReachableByKeyboardAndScreenReader();
    void windowFollowsThePalette();
    void windowSavesCsvAndJson();
    void demoShowsWhatTheClicksCostAfterEachExample();
    void rightClickOnTheButtonOpensTheMenu();
    void programsMenuTakesThePlaceOfTheComponents_data();
    void programsMenuTakesThePlaceOfTheComponents();

private:
    ModalScript modals;
};

// --- The widget and the window ----------------------------------------------------------------

void TestClickStatistics::widgetGivesRecordsSummaryAndSignal()
{
    CyclomatWidget widget;
    widget.setObjectName(QStringLiteral("Stepper"));
    widget.setLoopLimit(3);
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    QCOMPARE(cyclomat.Meter().Name(), "Stepper");
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy summaries(&widget, &CyclomatWidget::clickSummaryReady);
    bool signalInsideTheStop = false;
    connect(&widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        if (state == isLoopStop)
            signalInsideTheStop = !summaries.isEmpty();
    });

    widget.startLoop();
    while (cyclomat.Loop().Timer().DeliverTick()) {
    }
    // From the event loop, once the stop is over.
    QCOMPARE(summaries.size(), 0);
    QVERIFY(summaries.wait(1000));
    QVERIFY(!signalInsideTheStop);
    QCOMPARE(summaries.size(), 1);
    const auto summary = qvariant_cast<ClickSummary>(summaries.first().first());
    QCOMPARE(summary.clicks(), 3);
    QCOMPARE(summary.verdict(), widget.clickSummary().verdict());
    QCOMPARE(widget.clickRecords().size(), 3);
    QCOMPARE(widget.clickRecords().last().index, 3);
}

void TestClickStatistics::widgetRecordingSwitch()
{
    CyclomatWidget widget;
    QVERIFY(widget.isRecording());
    QCOMPARE(widget.property("recording"), QVariant(true));
    QSignalSpy changes(&widget, &CyclomatWidget::recordingChanged);
    widget.setRecording(false);
    widget.setRecording(false);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first(), QVariant(false));
    QVERIFY(!CyclomatWidgetPrivate::get(&widget)->cyclomat()->Meter().Recording());
    widget.setLoopLimit(2);
    widget.startLoop();
    QVERIFY(widget.clickRecords().isEmpty());
}

void TestClickStatistics::windowIsOneAndFollowsTheLoop()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Story"));
    f.cyclomat->ShowClickStatistics(false);
    f.cyclomat->ShowClickStatistics(false);
    ClickStatisticsWindow* window = StatisticsWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), "Story click statistics");
    QCOMPARE(window->Verdict(), "no clicks recorded");
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<ClickStatisticsWindow*>(widget) != nullptr;
    QCOMPARE(windows, 1);

    f.onClick = [&] { new QObject(f.form.get()); };
    f.cyclomat->SetLoopLimit(40);
    f.cyclomat->StartLoop();
    for (int tick = 0; tick < 29; ++tick)
        QVERIFY(f.timer->DeliverTick());
    window->Refresh();
    QCOMPARE(window->Summary().clicks, 30);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Clicks"))->text(), "30");
    while (f.timer->DeliverTick()) {
    }
    window->Refresh();
    QCOMPARE(window->Verdict(), f.cyclomat->Meter().Summary().verdict);
    QVERIFY(window->Verdict().startsWith("grows about 1 object"));
    const QList<ClickPlot*> plots = window->findChildren<ClickPlot*>();
    QCOMPARE(plots.size(), 3);
    for (const ClickPlot* plot : plots)
        QCOMPARE(plot->Values().size(), 40);

    // The window goes with its component.
    const QPointer<ClickStatisticsWindow> alive(window);
    delete f.cyclomat;
    QVERIFY(!alive);
}

void TestClickStatistics::windowIsReachableByKeyboardAndScreenReader()
{
    CyclomatFixture f;
    RunLoop(f, 3);
    f.cyclomat->ShowClickStatistics();
    ClickStatisticsWindow* window = StatisticsWindow();
    QTRY_VERIFY(window->isActiveWindow());

    // Tab goes round the plots and the buttons.
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    do {
        QWidget* focused = QApplication::focusWidget();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(accessible);
        visited << accessible->text(QAccessible::Name);
        QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && visited.size() < 20);
    visited.sort();
    QCOMPARE(visited, (QStringList{"Click duration", "Close", "Heap in use", "Live objects",
                                   "Save as CSV…", "Save as JSON…"}));

    for (ClickPlot* plot : window->findChildren<ClickPlot*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QVERIFY2(accessible->text(QAccessible::Description).contains("clicks 1 to 3"),
                 qPrintable(accessible->text(QAccessible::Description)));
    }
    QAccessibleInterface* clicks =
        QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("Clicks")));
    QCOMPARE(clicks->text(QAccessible::Name), "Clicks: 3");
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
        window->findChild<QLabel*>(QStringLiteral("Verdict")));
    QCOMPARE(verdict->text(QAccessible::Name), "Verdict: too few clicks to judge");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

void TestClickStatistics::windowFollowsThePalette()
{
    const QPalette previous = QApplication::palette();
    const auto back = qScopeGuard([&] { QApplication::setPalette(previous); });
    CyclomatFixture f;
    RunLoop(f, 3);
    f.cyclomat->ShowClickStatistics(false);
    ClickPlot* plot = StatisticsWindow()->findChild<ClickPlot*>();

    QPalette dark;
    dark.setColor(QPalette::Base, QColor(20, 24, 28));
    dark.setColor(QPalette::Window, QColor(40, 44, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QImage image = plot->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(20, 24, 28));
    QVERIFY(image.pixelColor(image.width() / 2, image.height() - 3) !=
            previous.color(QPalette::Base));
    QCOMPARE(StatisticsWindow()->palette().color(QPalette::Window), QColor(40, 44, 48));
}

void TestClickStatistics::windowSavesCsvAndJson()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Saved"));
    RunLoop(f, 4);
    f.cyclomat->ShowClickStatistics(false);
    const ClickStatisticsWindow& window = *StatisticsWindow();
    const QTemporaryDir dir;

    QString error;
    QVERIFY(window.SaveCsv(dir.filePath(QStringLiteral("clicks.csv")), &error));
    QFile csv(dir.filePath(QStringLiteral("clicks.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), "index,durationNs,cpuNs,failed,heapBytes,objects");
    QVERIFY(lines.last().startsWith("4,"));

    QVERIFY(window.SaveJson(dir.filePath(QStringLiteral("clicks.json")), &error));
    const QJsonObject entry =
        ReportComponent(dir.filePath(QStringLiteral("clicks.json")), QStringLiteral("Saved"));
    QCOMPARE(entry.value(QLatin1String("samples")).toArray().size(), 4);

    QVERIFY(!window.SaveCsv(dir.filePath(QStringLiteral("none/clicks.csv")), &error));
    QVERIFY(!error.isEmpty());
}

void TestClickStatistics::demoShowsWhatTheClicksCostAfterEachExample()
{
    const QTemporaryDir windows;
    for (const char* name : {"one.ini", "two.ini"}) {
        QFile file(windows.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("WINDIR", QFile::encodeName(windows.path()));
    const auto forget = qScopeGuard([] { qunsetenv("WINDIR"); });
    TForm1 form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const auto runToTheEnd = [](TCyclomat& cyclomat) {
        cyclomat.StartLoop();
        while (cyclomat.Loop().Timer().DeliverTick()) {
        }
    };

    // The story, which ends by itself on its seventh click, and then the walk, past its last file.
    runToTheEnd(form.Cyclomat1());
    QVERIFY(!StatisticsWindow());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat1 click statistics")));
    ClickStatisticsWindow* story = StatisticsWindow(QStringLiteral("Cyclomat1 click statistics"));
    QCOMPARE(story->Summary().clicks, 7);
    QVERIFY(story->testAttribute(Qt::WA_ShowWithoutActivating));
    runToTheEnd(form.Cyclomat2());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics")));
    QCOMPARE(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics"))->Summary().clicks, 3);

    // A story that ends under the user's own clicks, with no loop running, shows nothing.
    story->close();
    form.ButtonResetClick(nullptr);
    auto* button = form.Cyclomat1().findChild<TButton*>(QStringLiteral("Button"));
    for (int click = 0; click < 7; ++click)
        QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!form.ImageRabbit().Visible());
    QCoreApplication::processEvents();
    QVERIFY(!story->isVisible());
}

// --- The component's menu ---------------------------------------------------------------------

void TestClickStatistics::rightClickOnTheButtonOpensTheMenu()
{
    CyclomatFixture f;
    RunLoop(f, 2);
    f.log.clear();
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    // Still passed on, and no click; no dialog opens.
    QCOMPARE(f.log, (QStringList{"down 5,24", "up 5,24"}));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "CyclomatMenu");
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"Click &statistics…", "&Properties…"}));

    menu->actions().first()->trigger();
    menu->close();
    QVERIFY(!StatisticsWindow());
    // The choice runs once the menu's own work is over.
    QTRY_VERIFY(StatisticsWindow());
    QCOMPARE(StatisticsWindow()->Summary().clicks, 2);
}

void TestClickStatistics::programsMenuTakesThePlaceOfTheComponents_data()
{
    QTest::addColumn<bool>("programsMenu");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("a PopupMenu of the program's") << true << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+right-click hides the panel, and opens no menu")
        << false << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void TestClickStatistics::programsMenuTakesThePlaceOfTheComponents()
{
    QFETCH(bool, programsMenu);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CyclomatFixture f;
    auto* menu = new TPopupMenu(f.form.get());
    menu->Menu()->addAction(QStringLiteral("The program's"));
    if (programsMenu)
        f.cyclomat->SetPopupMenu(menu);
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, modifiers, QPoint(5, 6));
    QWidget* popup = QApplication::activePopupWidget();
    QCOMPARE(popup, programsMenu ? menu->Menu() : nullptr);
    if (popup)
        popup->close();
    QVERIFY(!f.button->Widget()->findChild<QMenu*>(QStringLiteral("CyclomatMenu")));
}

QTEST_MAIN(TestClickStatistics)
#include "tst_clickstatistics.moc"
