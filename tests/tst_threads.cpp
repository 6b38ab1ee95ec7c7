// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Calls from a thread other than the widget's and the component's own: each is named in a
// warning, the first time, and is then queued to the object's thread or refused, as the headers
// say. Nothing of either is touched from the other thread, which the ThreadSanitizer build of
// this suite checks.

#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

using namespace Cyclomat;

using WidgetCall = std::function<void(CyclomatWidget&)>;
using WidgetRead = std::function<QVariant(CyclomatWidget&)>;
using ComponentCall = std::function<void(TCyclomat&)>;
using ComponentCheck = std::function<bool(const TCyclomat&)>;
// Test data tables keep each cell under its metatype, so these declarations let addColumn() and
// QFETCH name a std::function as a column type. They stand at global scope, before the first use.
Q_DECLARE_METATYPE(WidgetCall)
Q_DECLARE_METATYPE(WidgetRead)
Q_DECLARE_METATYPE(ComponentCall)
Q_DECLARE_METATYPE(ComponentCheck)

namespace {

// Runs `call` on a new thread and waits for it to end. The calling thread runs no event loop
// meanwhile, so whatever the worker queues is still waiting when this returns, and the join makes
// the worker's writes visible to the checks that follow.
void OnAnotherThread(const std::function<void()>& call)
{
    std::thread worker(call);
    worker.join();
}

// The warning about `call`, which says whether it is queued or refused.
QRegularExpression WarningAbout(const QString& call, bool queued)
{
    // The name is escaped because its parentheses would otherwise form a regular expression group.
    // The pattern is anchored at the start and left open at the end, so the rest of the message
    // may vary.
    return QRegularExpression(
        QStringLiteral("^%1 was called from a thread other than the one its object lives in; %2")
            .arg(QRegularExpression::escape(call),
                 queued ? QStringLiteral("it is queued") : QStringLiteral("it is refused")));
}

// The warning comes once, however often the call comes.
void ExpectOneWarning(const QString& call, bool queued)
{
    // ignoreMessage() uses up one matching message and fails the test if none comes. A second
    // match finds nothing left to ignore and falls to failOnWarning(). Together they mean exactly
    // one.
    QTest::ignoreMessage(QtWarningMsg, WarningAbout(call, queued));
    QTest::failOnWarning(WarningAbout(call, queued));
}

} // namespace

// The data-driven tests share one plan: set up on this thread, make the same call twice from a
// worker, and then look at the result here. The last test is the exception, as its worker runs
// beside a live event loop.
class TestThreads : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    // This runs after each data row, so a message box or form that was expected and did not come
    // fails its own row and not a later one.
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void widgetSlotsAndSettersAreQueued_data();
    void widgetSlotsAndSettersAreQueued();
    void widgetGettersAndDialogAreRefused_data();
    void widgetGettersAndDialogAreRefused();
    void componentCallsAreQueuedOrRefused_data();
    void componentCallsAreQueuedOrRefused();
    void queuedCallToAGoneWidgetIsDropped();
    void workerDrivesARunningLoop();

private:
    // Answers for modal windows are queued here before the call that opens them. Most rows queue
    // none.
    ModalScript modals;
};

// The row's name is also the call's name in the warning: the test puts "CyclomatWidget::" before
// it. The call is made twice, so `after` is the state that two calls leave.
void TestThreads::widgetSlotsAndSettersAreQueued_data()
{
    QTest::addColumn<WidgetCall>("prepare"); // on the widget's own thread
    QTest::addColumn<WidgetCall>("call");    // from another
    QTest::addColumn<WidgetRead>("read");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");

    const auto none = [](CyclomatWidget&) {};
    const auto startAndStop = [](CyclomatWidget& w) {
        w.startLoop();
        w.stopLoop();
    };
    // Packs both facts into one string, so that one comparison covers them: "1 3" is a running
    // loop at a count of 3.
    const auto looping = [](CyclomatWidget& w) {
        return QVariant(QStringLiteral("%1 %2").arg(w.isLooping()).arg(w.count()));
    };
    // The count is 1 although the loop is started twice: a second start does not add to the count
    // of the first.
    QTest::newRow("startLoop()") << WidgetCall(none)
                                 << WidgetCall([](CyclomatWidget& w) { w.startLoop(); })
                                 << WidgetRead(looping) << QVariant("0 0") << QVariant("1 1");
    QTest::newRow("stopLoop()") << WidgetCall([](CyclomatWidget& w) { w.startLoop(); })
                                << WidgetCall([](CyclomatWidget& w) { w.stopLoop(); })
                                << WidgetRead(looping) << QVariant("1 1") << QVariant("0 1");
    // startAndStop leaves a count of 1. Each of the two resumes clicks once more, so the count is
    // 1 + 1 + 1 = 3, which also shows that neither queued call is lost.
    QTest::newRow("resumeLoop()") << WidgetCall(startAndStop)
                                  << WidgetCall([](CyclomatWidget& w) { w.resumeLoop(); })
                                  << WidgetRead(looping) << QVariant("0 1") << QVariant("1 3");
    // Starting and stopping first leaves a count of 1; on a new widget the reset could not be told
    // from doing nothing.
    QTest::newRow("resetCount()") << WidgetCall(startAndStop)
                                  << WidgetCall([](CyclomatWidget& w) { w.resetCount(); })
                                  << WidgetRead(looping) << QVariant("0 1") << QVariant("0 0");
    // The 3000 is what the test writes before `prepare` runs. The other setter rows take the value
    // of a new widget as `before`.
    QTest::newRow("setInterval()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setInterval(5); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.interval()); }) << QVariant(3000)
        << QVariant(5);
    QTest::newRow("setLoopLimit()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setLoopLimit(7); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.loopLimit()); })
        << QVariant(1000000) << QVariant(7);
    QTest::newRow("setIterVisible()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setIterVisible(false); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.iterVisible()); }) << QVariant(true)
        << QVariant(false);
    QTest::newRow("setIterHeight()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setIterHeight(25); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.iterHeight()); }) << QVariant(17)
        << QVariant(25);
    // The font is written in pixels and read back in points, so the read converts it: at 96 dots
    // per inch, 23 pixels are 17.25 points, and 17.25 * 96 / 72 is 23 again. Rounding takes off
    // what the conversion leaves over.
    QTest::newRow("setIterFont()") << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) {
        QFont font;
        font.setPixelSize(23);
        w.setIterFont(font);
    }) << WidgetRead([](CyclomatWidget& w) {
        return QVariant(qRound(w.iterFont().pointSizeF() * w.logicalDpiY() / 72));
    }) << QVariant(11) << QVariant(23);
    QTest::newRow("setCaption()") << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) {
        w.setCaption(QStringLiteral("From a worker"));
    }) << WidgetRead([](CyclomatWidget& w) { return QVariant(w.caption()); })
                                  << QVariant("") << QVariant("From a worker");
    QTest::newRow("setIterShowHint()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setIterShowHint(true); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.iterShowHint()); })
        << QVariant(false) << QVariant(true);
    QTest::newRow("setIterStartHint()")
        << WidgetCall(none)
        << WidgetCall([](CyclomatWidget& w) { w.setIterStartHint(QStringLiteral("Start")); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.iterStartHint()); }) << QVariant("")
        << QVariant("Start");
    QTest::newRow("setIterCountHint()")
        << WidgetCall(none)
        << WidgetCall([](CyclomatWidget& w) { w.setIterCountHint(QStringLiteral("Count")); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.iterCountHint()); }) << QVariant("")
        << QVariant("Count");
    QTest::newRow("setRecording()")
        << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) { w.setRecording(false); })
        << WidgetRead([](CyclomatWidget& w) { return QVariant(w.isRecording()); }) << QVariant(true)
        << QVariant(false);
    // The read looks at no state of the widget. The tested widget is not shown, so a visible
    // top-level window can be taken for the statistics.
    QTest::newRow("showClickStatistics()") << WidgetCall(none) << WidgetCall([](CyclomatWidget& w) {
        w.showClickStatistics();
    }) << WidgetRead([](CyclomatWidget&) {
        return QVariant(std::ranges::any_of(QApplication::topLevelWidgets(), &QWidget::isVisible));
    }) << QVariant(false) << QVariant(true);
}

// Checks that a queued call changes nothing until this thread handles its posted events, and that
// it then takes effect in full.
void TestThreads::widgetSlotsAndSettersAreQueued()
{
    QFETCH(WidgetCall, prepare);
    QFETCH(WidgetCall, call);
    QFETCH(WidgetRead, read);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);

    CyclomatWidget widget;
    widget.setInterval(3000);
    prepare(widget);
    // Set up before the worker starts, since the warning is given while the call is being made.
    ExpectOneWarning(QStringLiteral("CyclomatWidget::%1").arg(QTest::currentDataTag()), true);

    // The second call must be silent but must still be queued; the resumeLoop() row counts on
    // both.
    OnAnotherThread([&] {
        call(widget);
        call(widget);
    });

    // Nothing yet: the calls wait for the widget's thread.
    QCOMPARE(read(widget), before);
    // This hands out the posted calls at once, without entering an event loop and waiting in it.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(read(widget), after);
}

// These calls return a value, which the caller needs at once, so they cannot wait in a queue. The
// `refused` column holds what the caller gets instead.
void TestThreads::widgetGettersAndDialogAreRefused_data()
{
    QTest::addColumn<WidgetRead>("read");
    QTest::addColumn<QVariant>("refused");

    // The parameters turn a lambda into a WidgetRead and a plain value into a QVariant. Streamed
    // directly, they would not have the types of their columns.
    const auto row = [](const char* call, WidgetRead read, QVariant refused) {
        QTest::newRow(call) << read << refused;
    };
    row(
        "interval()", [](CyclomatWidget& w) { return QVariant(w.interval()); }, 0);
    row(
        "loopLimit()", [](CyclomatWidget& w) { return QVariant(w.loopLimit()); }, 0);
    row(
        "iterVisible()", [](CyclomatWidget& w) { return QVariant(w.iterVisible()); }, false);
    row(
        "iterHeight()", [](CyclomatWidget& w) { return QVariant(w.iterHeight()); }, 0);
    // The row compares instead of returning the font: a refused call gives a default QFont, so
    // true. On the widget's own thread the panel's font differs from that, which gives false.
    row(
        "iterFont()", [](CyclomatWidget& w) { return QVariant(w.iterFont() == QFont()); }, true);
    row(
        "caption()", [](CyclomatWidget& w) { return QVariant(w.caption()); }, QString());
    row(
        "iterShowHint()", [](CyclomatWidget& w) { return QVariant(w.iterShowHint()); }, false);
    row(
        "iterStartHint()", [](CyclomatWidget& w) { return QVariant(w.iterStartHint()); },
        QString());
    row(
        "iterCountHint()", [](CyclomatWidget& w) { return QVariant(w.iterCountHint()); },
        QString());
    row(
        "count()", [](CyclomatWidget& w) { return QVariant(w.count()); }, 0);
    row(
        "isLooping()", [](CyclomatWidget& w) { return QVariant(w.isLooping()); }, false);
    row(
        "isRecording()", [](CyclomatWidget& w) { return QVariant(w.isRecording()); }, false);
    // The length stands for the list: 0 when refused, and more on the widget's own thread, as
    // startLoop() has clicked by then.
    row(
        "clickRecords()", [](CyclomatWidget& w) { return QVariant(w.clickRecords().size()); }, 0);
    row(
        "clickSummary()", [](CyclomatWidget& w) { return QVariant(w.clickSummary().clicks()); }, 0);
    // No dialog opens: a modal form would fail the test.
    row(
        "showPropertyDialog()", [](CyclomatWidget& w) { return QVariant(w.showPropertyDialog()); },
        false);
}

void TestThreads::widgetGettersAndDialogAreRefused()
{
    QFETCH(WidgetRead, read);
    QFETCH(QVariant, refused);

    // The set-up gives the widget a state in which every getter's real value differs from its
    // refused one. The caption is "Step" and not empty, for example, and startLoop() makes the
    // count 1. Without that, the last check could not tell the two apart.
    CyclomatWidget widget;
    widget.setCaption(QStringLiteral("Step"));
    widget.setIterShowHint(true);
    widget.setIterStartHint(QStringLiteral("Start"));
    widget.setIterCountHint(QStringLiteral("Count"));
    widget.setLoopLimit(100);
    widget.startLoop();
    ExpectOneWarning(QStringLiteral("CyclomatWidget::%1").arg(QTest::currentDataTag()), false);

    // The worker writes these two and this thread reads them after the join, so they need no lock.
    QVariant first;
    QVariant second;
    OnAnotherThread([&] {
        first = read(widget);
        second = read(widget);
    });

    QCOMPARE(first, refused);
    QCOMPARE(second, refused);
    // On the widget's own thread, the real value.
    if (QTest::currentDataTag() != QLatin1String("showPropertyDialog()"))
        QVERIFY(read(widget) != refused);
}

// Covers the component's own methods, named as the "TCyclomat::" warning names them. Queued rows
// prove their effect with `applied`; refused rows have no effect to look for.
void TestThreads::componentCallsAreQueuedOrRefused_data()
{
    QTest::addColumn<bool>("running"); // the loop, before the call
    QTest::addColumn<ComponentCall>("call");
    QTest::addColumn<ComponentCheck>("applied");
    QTest::addColumn<bool>("queued");

    // `applied` must be false in the state the test sets up and true after the queued calls. Only
    // StopLoop() needs a running loop for that, hence the default.
    const auto queued = [](const char* call, ComponentCall act, ComponentCheck applied,
                           bool running = false) {
        QTest::newRow(call) << running << act << applied << true;
    };
    // The loop has already been started and stopped once, so the count alone would be 1
    // beforehand; Looping() is what makes the check false until the call runs.
    queued(
        "StartLoop()", [](TCyclomat& c) { c.StartLoop(); },
        [](const TCyclomat& c) { return c.Looping() && c.Count() == 1; });
    queued(
        "ResumeLoop()", [](TCyclomat& c) { c.ResumeLoop(); },
        [](const TCyclomat& c) { return c.Looping(); });
    queued(
        "StopLoop()", [](TCyclomat& c) { c.StopLoop(); },
        [](const TCyclomat& c) { return !c.Looping(); }, true);
    // Works because the test's own start and stop leave a count of 1.
    queued(
        "ResetCount()", [](TCyclomat& c) { c.ResetCount(); },
        [](const TCyclomat& c) { return c.Count() == 0; });
    queued(
        "SetInterval()", [](TCyclomat& c) { c.SetInterval(5); },
        [](const TCyclomat& c) { return c.GetInterval() == 5; });
    queued(
        "SetLoopLimit()", [](TCyclomat& c) { c.SetLoopLimit(7); },
        [](const TCyclomat& c) { return c.LoopLimit() == 7; });
    queued(
        "SetIterVisible()", [](TCyclomat& c) { c.SetIterVisible(false); },
        [](const TCyclomat& c) { return !c.IterVisible(); });
    queued(
        "SetIterHeight()", [](TCyclomat& c) { c.SetIterHeight(25); },
        [](const TCyclomat& c) { return c.IterHeight() == 25; });
    queued(
        "SetIterCountHint()", [](TCyclomat& c) { c.SetIterCountHint(QStringLiteral("Count")); },
        [](const TCyclomat& c) { return c.IterCountHint() == QLatin1String("Count"); });
    queued(
        "SetIterStartHint()", [](TCyclomat& c) { c.SetIterStartHint(QStringLiteral("Start")); },
        [](const TCyclomat& c) { return c.IterStartHint() == QLatin1String("Start"); });
    queued(
        "SetIterShowHint()", [](TCyclomat& c) { c.SetIterShowHint(true); },
        [](const TCyclomat& c) { return c.IterShowHint(); });
    queued(
        "SetCancel()", [](TCyclomat& c) { c.SetCancel(true); },
        [](const TCyclomat& c) { return c.Cancel(); });
    queued(
        "SetDefault()", [](TCyclomat& c) { c.SetDefault(true); },
        [](const TCyclomat& c) { return c.Default(); });
    queued(
        "SetTabStop()", [](TCyclomat& c) { c.SetTabStop(false); },
        [](const TCyclomat& c) { return !c.TabStop(); });
    queued(
        "SetModalResult()", [](TCyclomat& c) { c.SetModalResult(mrOk); },
        [](const TCyclomat& c) { return c.ModalResult() == mrOk; });

    // The `applied` check is true at any time, and the false in the last column skips the check
    // that it does not hold yet.
    const auto refused = [](const char* call, ComponentCall act) {
        QTest::newRow(call) << false << act << ComponentCheck([](const TCyclomat&) { return true; })
                            << false;
    };
    // The font is a local variable, passed by address. It is gone when the lambda returns, so a
    // queued call would find a dead pointer. The height of -23 is there for the test to notice if
    // it were applied after all.
    refused("SetIterFont()", [](TCyclomat& c) {
        TFont font;
        font.SetHeight(-23);
        c.SetIterFont(&font);
    });
    refused("SetPopupMenu()", [](TCyclomat& c) { c.SetPopupMenu(nullptr); });
    // The method has to answer at once, and false is its refusal. With no form queued in `modals`,
    // no dialog is expected to open.
    refused("ShowPropertyDialog()", [](TCyclomat& c) { QVERIFY(!c.ShowPropertyDialog()); });
}

void TestThreads::componentCallsAreQueuedOrRefused()
{
    QFETCH(bool, running);
    QFETCH(ComponentCall, call);
    QFETCH(ComponentCheck, applied);
    QFETCH(bool, queued);

    CyclomatWidget widget;
    // The test works on the component inside the widget, so the warnings come from TCyclomat and
    // not from the widget's own methods.
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    cyclomat.SetLoopLimit(100);
    // The start clicks once, so each row begins at a count of 1, with the loop stopped unless the
    // row asks for a running one.
    cyclomat.StartLoop();
    if (!running)
        cyclomat.StopLoop();
    const int heightBefore = cyclomat.IterFont()->Height();
    // Applying this value brings up a message box. One answer is queued although the call comes
    // twice, and cleanup() wants it used.
    if (QTest::currentDataTag() == QLatin1String("SetModalResult()"))
        modals.AnswerBox(idOk);
    ExpectOneWarning(QStringLiteral("TCyclomat::%1").arg(QTest::currentDataTag()), queued);

    OnAnotherThread([&] {
        call(cyclomat);
        call(cyclomat);
    });

    // The worker has ended by now, so a queued call that had run on the wrong thread would show
    // here.
    if (queued)
        QVERIFY(!applied(cyclomat));
    QCoreApplication::sendPostedEvents();
    QVERIFY(applied(cyclomat));
    if (!queued)
        QCOMPARE(cyclomat.IterFont()->Height(), heightBefore);
}

// The interval change is still queued when the widget is deleted. Qt removes the events posted to
// an object when the object is destroyed, so handling the posted events afterwards must reach
// nothing.
void TestThreads::queuedCallToAGoneWidgetIsDropped()
{
    auto widget = std::make_unique<CyclomatWidget>();
    OnAnotherThread([&] { widget->setInterval(5); });
    widget.reset();
    // Nothing is left to run.
    QCoreApplication::sendPostedEvents();
}

// A worker that drives the widget while its loop runs on the GUI thread at Interval 1: every
// call waits for its turn there, and the loop goes on between them.
void TestThreads::workerDrivesARunningLoop()
{
    CyclomatWidget widget;
    widget.show();
    widget.setInterval(1);
    widget.setLoopLimit(1000000);
    widget.startLoop();
    // A plain int is enough: with `this` as the context, the slot runs on the GUI thread, where
    // the test also reads it.
    int clicks = 0;
    connect(&widget, &CyclomatWidget::clicked, this, [&] { ++clicks; });

    // Written by the worker while the GUI thread polls it, so it must be atomic.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // The interval goes round 1, 2, 3, and ends at 1, as 999 % 3 is 0. Every 50th round, 20 in
        // all, stops the loop, resets the count and resumes, which leaves the loop running.
        for (int i = 0; i < 1000; ++i) {
            widget.setInterval(1 + i % 3);
            widget.setCaption(QStringLiteral("Round %1").arg(i));
            if (i % 50 == 0) {
                widget.stopLoop();
                widget.resetCount();
                widget.resumeLoop();
            }
        }
        // The final start begins the count afresh with 5000 clicks to go, so the loop is still
        // running when the checks below look at it. `done` comes last, after every call has been
        // posted.
        widget.setLoopLimit(5000);
        widget.startLoop();
        done = true;
    });
    // Waiting here runs the event loop, which is what carries out the worker's calls and the
    // loop's ticks.
    QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
    worker.join();
    // `done` may be seen before the last posted calls have run; this delivers the rest before the
    // checks.
    QCoreApplication::sendPostedEvents();

    QCOMPARE(widget.caption(), QStringLiteral("Round 999"));
    QCOMPARE(widget.loopLimit(), 5000);
    QVERIFY(widget.isLooping());
    QVERIFY(clicks > 0);
    // The start alone gives a count of 1, so more than 1 proves that the timer still ticks after
    // all the calls.
    QTRY_VERIFY(widget.count() > 1);
}

QTEST_MAIN(TestThreads)
#include "tst_threads.moc"
