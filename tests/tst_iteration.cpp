// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The loop: what a start, a resume, a stop and each click do, in which order they notify, and
// what a failing handler leaves behind.

#include "platform/base/exception_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <map>

using namespace Cyclomat;

// Drives a looping clicker through its public calls, through clicks on its widgets and through
// ticks delivered by hand, so that the tests need not wait for an interval to run out. Each test
// builds its own fixture, then compares the log of notifications with the exact order expected,
// and the caption, counter colour and timer with the state the loop should be in. Tests that look
// at a later step clear the log first, so that entries from the start don't count. The script of
// message box answers is the one thing the tests share; it is emptied before each test and must be
// used up after it.
class TestIteration : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    // Runs after the test function has returned, so its fixture is already gone. A handler that
    // was expected to fail but never showed its box leaves its answer in the queue, and the test
    // fails here.
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    // Qt Test pairs a slot with the one of the same name ending in _data by name alone, and runs
    // the test once for each row; rename both together.
    void startNotifiesInOrder_data();
    void startNotifiesInOrder();
    void resumeAtTheLimitDoesNothing();
    void resumeContinuesTheCount();
    void stopFromInsideOnClick();
    void stopWhileIdleStillNotifies();
    void manualClickWhileIdle();
    void counterShowsYellowWhileOnClickRuns_data();
    void counterShowsYellowWhileOnClickRuns();
    void manualClickWhileRunningRestartsTheInterval();
    void nextStepIsTimedFromTheReturnOfOnClick();
    void stepRepaintsTheCounterAndTheButtonAlone_data();
    void stepRepaintsTheCounterAndTheButtonAlone();
    void intervalZeroNeverTicks();
    void disabledComponentStillClicksItself();
    void loweringTheLimitStopsAtTheNextTick();
    void labelClicksStartStopAndResume();
    void doubleClickOnThePanelIsOneClick();
    void resetCountLeavesTheLoopAlone();
    void settersNotifyOnlyOnChange();

    void failingOnClickHaltsTheLoop();
    void failingBeforeClickSkipsEveryStep();
    void failingLoopStartLeavesTheTimerOff();

private:
    ModalScript modals;
};

void TestIteration::startNotifiesInOrder_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("color");

    // The count of 0 is already at a limit of 0, so the start is followed directly by the stop,
    // and the counter is red without a click.
    QTest::newRow("limit 0: stops before any click")
        << 0 << QStringList{"start", "stop"} << "Start "
        << "red";
    // The simulated press and release at the button's origin reach the component's mouse events
    // at the button's place; the click is accounted inside the release.
    QTest::newRow("limit 1: the first click reaches the limit")
        << 1
        << QStringList{"start", "before", "down 0,18", "click 1 yellow", "stop", "up 0,18", "after"}
        << "Start "
        << "red";
    // After one click the count of 1 is below 2, so no stop is logged and the timer is left on for
    // the next step.
    QTest::newRow("limit 2: running after the first step")
        << 2 << QStringList{"start", "before", "down 0,18", "click 1 yellow", "up 0,18", "after"}
        << "Stop "
        << "white";
}

void TestIteration::startNotifiesInOrder()
{
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    QFETCH(QString, caption);
    QFETCH(QString, color);

    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(limit);
    f.cyclomat->StartLoop();

    QCOMPARE(f.log, expected);
    QCOMPARE(f.IterCaption(), caption);
    QCOMPARE(f.ColorName(), color);
    // The timer must be on just when the caption offers a stop, so the expected value is taken
    // from the caption column.
    QCOMPARE(f.timer->Enabled(), caption == "Stop ");
}

// The start uses up the limit of 1 and stops itself. A resume then finds the count at the limit
// and gives no notification at all, unlike a start at limit 0, which logs a start and a stop.
void TestIteration::resumeAtTheLimitDoesNothing()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(1);
    f.cyclomat->StartLoop();
    f.log.clear();

    f.cyclomat->ResumeLoop();

    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.Count(), "1");
    QCOMPARE(f.ColorName(), "red");
    QCOMPARE(f.IterCaption(), "Start ");
    QVERIFY(!f.timer->Enabled());
}

// The start makes click 1 and the tick click 2. The resume keeps that count and makes click 3 at
// once, without waiting for a tick.
void TestIteration::resumeContinuesTheCount()
{
    CyclomatFixture f;
    f.cyclomat->StartLoop();
    QVERIFY(f.timer->DeliverTick());
    f.cyclomat->StopLoop();
    f.log.clear();

    f.cyclomat->ResumeLoop();

    QCOMPARE(f.log.first(), "resume");
    QVERIFY(f.log.contains("click 3 yellow"));
    QCOMPARE(f.IterCaption(), "Stop ");
}

// The stop is logged in the middle of the step, yet the release and the after notification still
// follow. The end of the click must not switch the timer on again, or the stopped loop would go
// on.
void TestIteration::stopFromInsideOnClick()
{
    CyclomatFixture f;
    f.onClick = [&] { f.cyclomat->StopLoop(); };

    f.cyclomat->StartLoop();

    QCOMPARE(f.log, (QStringList{"start", "before", "down 0,18", "click 1 yellow", "stop",
                                 "up 0,18", "after"}));
    QCOMPARE(f.IterCaption(), "Start ");
    QCOMPARE(f.ColorName(), "face");
    QVERIFY(!f.timer->Enabled());
    // With the timer off there is no tick to deliver, and the call says so by returning false.
    QVERIFY(!f.timer->DeliverTick());
}

void TestIteration::stopWhileIdleStillNotifies()
{
    CyclomatFixture f;
    f.cyclomat->StopLoop();
    f.cyclomat->StopLoop();
    QCOMPARE(f.log, (QStringList{"stop", "stop"}));
    QCOMPARE(f.IterCaption(), "Start ");
}

// A click by hand counts and colours the counter but gives no before or after notification, and it
// leaves an idle loop idle.
void TestIteration::manualClickWhileIdle()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(1);

    CyclomatFixture::ClickWidget(f.button);
    QCOMPARE(f.log, (QStringList{"down 2,20", "click 1 yellow", "up 2,20"}));
    QCOMPARE(f.ColorName(), "red");

    f.cyclomat->SetLoopLimit(5);
    CyclomatFixture::ClickWidget(f.button);
    // The first click left entries 0 to 2, so the second one has its press at 3 and its count at
    // 4.
    QCOMPARE(f.log.at(4), "click 2 yellow");
    QCOMPARE(f.ColorName(), "face");
    QVERIFY(!f.timer->Enabled());
    QCOMPARE(f.IterCaption(), "Start ");
}

void TestIteration::counterShowsYellowWhileOnClickRuns_data()
{
    QTest::addColumn<bool>("looping");

    QTest::newRow("a click by hand while idle") << false;
    QTest::newRow("a step of a running loop") << true;
}

// What the window has on the screen, not what the counter would paint now: handlers that run
// for a frame or more show a yellow counter all the while, and the counter's colour from before
// the click once the next frame has come.
void TestIteration::counterShowsYellowWhileOnClickRuns()
{
    QFETCH(bool, looping);

    CyclomatFixture f;
    // Reads the pixels of the window itself. The counter's origin is mapped to the form because
    // the grab takes coordinates relative to the window.
    const auto shown = [&] {
        QWidget* counter = f.countLabel->Widget();
        const QPoint at = counter->mapTo(f.form->Widget(), QPoint(0, 0));
        const QImage image = counter->screen()
                                 ->grabWindow(f.form->Widget()->winId(), at.x(), at.y(),
                                              counter->width(), counter->height())
                                 .toImage();
        // The corner lies outside the digits.
        return image.pixelColor(0, image.height() - 1);
    };
    QColor during;
    // The grab comes first, while the handler has not yet returned to the event loop; a repaint
    // that was merely queued would not be visible in it. The sleep then keeps the handler busy for
    // longer than a frame.
    f.onClick = [&] {
        during = shown();
        QTest::qSleep(20);
    };
    if (looping)
        f.cyclomat->StartLoop();
    // A running loop shows white between steps. For an idle one the colour on the screen before
    // the click is taken as the one that must come back.
    const QColor expectedAfter = looping ? QColor(Qt::white) : QColor(shown());
    // Lets events run until the window has drawn the starting colour, so that the click begins
    // from a settled screen.
    QTRY_COMPARE(shown(), expectedAfter);

    if (looping)
        QVERIFY(f.timer->DeliverTick());
    else
        CyclomatFixture::ClickWidget(f.button);

    QCOMPARE(during, QColor(Qt::yellow));
    QTRY_COMPARE(shown(), expectedAfter);
}

void TestIteration::manualClickWhileRunningRestartsTheInterval()
{
    CyclomatFixture f;
    // A minute is far longer than the test, so no tick of its own can add to the count; the 2
    // below is the start's click and the one by hand.
    f.cyclomat->SetInterval(60000);
    f.cyclomat->StartLoop();
    // Some of the interval has to pass first, or a restarted timer could not be told from one that
    // ran on: about 59950 ms are left here, and about 60000 after a restart.
    QTest::qWait(50);
    const int leftBefore = f.timer->RemainingTime();

    CyclomatFixture::ClickWidget(f.button);

    // The accounting switched the timer off and on again: a full interval lies ahead.
    QVERIFY2(f.timer->RemainingTime() > leftBefore, "the interval was not restarted");
    QCOMPARE(f.Count(), "2");
    QCOMPARE(f.ColorName(), "white");
}

// A slow handler after the click that lets no message through: the timer, switched on as
// OnClick returned, runs on, and the end of the step does not start it again.
void TestIteration::nextStepIsTimedFromTheReturnOfOnClick()
{
    CyclomatFixture f;
    f.cyclomat->SetInterval(60000);
    int leftInStep = 0;
    // Called for each state of the step; only the one after the click matters, as the timer is
    // running again by then.
    f.onIterEvent = [&](TIterState state) {
        if (state != isAfterClick)
            return;
        const int left = f.timer->RemainingTime();
        // Spins without handling events until 20 ms of the interval are used up. If 60000 ms were
        // left, the loop ends at 59980 or less, and a restart at the end of the step would lift
        // the value above that again.
        while (f.timer->RemainingTime() > left - 20) {
        }
        leftInStep = f.timer->RemainingTime();
    };

    f.cyclomat->StartLoop();

    QVERIFY(f.timer->Active());
    QVERIFY2(f.timer->RemainingTime() <= leftInStep, "the interval was restarted after OnClick");
}

void TestIteration::stepRepaintsTheCounterAndTheButtonAlone_data()
{
    QTest::addColumn<qint32>("countBefore");
    QTest::addColumn<int>("layouts");

    // The tick takes the count from 1 to 2 here, and from 9 to 10 in the next row, where the text
    // gets wider.
    QTest::newRow("a count as wide: no layout") << 1 << 0;
    QTest::newRow("a count a digit wider: its parent's, as a widget of a new size asks") << 9 << 1;
}

// What the frame after a step paints, widget by widget: all of the counter and all of the
// button, and nothing else, also when the counter grows a digit wider; and no widget is asked
// to lay out its children again, but for a counter of a new size.
void TestIteration::stepRepaintsTheCounterAndTheButtonAlone()
{
    QFETCH(qint32, countBefore);
    QFETCH(int, layouts);

    CyclomatFixture f;
    f.cyclomat->SetInterval(60000);
    f.cyclomat->StartLoop();
    f.cyclomat->Loop().SetCount(countBefore);
    // Handles the paints and layouts still pending from the start and from the new count, which
    // would otherwise be logged as if the step had caused them.
    QTest::qWait(50);
    // Installed on the application, the filter sees the events of all its objects. Regions are
    // united per widget, so a widget painted in several parts still adds up to its whole area;
    // returning false lets each event go on to its target.
    struct PaintLog : QObject {
        std::map<QWidget*, QRegion> painted;
        int layouts = 0;
        bool eventFilter(QObject* target, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted[static_cast<QWidget*>(target)] +=
                    static_cast<QPaintEvent*>(event)->region();
            layouts += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } log;
    qApp->installEventFilter(&log);

    QVERIFY(f.timer->DeliverTick());
    // The step only asks for repaints and layouts; they are carried out here, while the filter is
    // still in place.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&log);

    QCOMPARE(f.Count(), QString::number(countBefore + 1));
    QWidget* const counter = f.countLabel->Widget();
    QWidget* const button = f.button->Widget();
    for (const auto& [widget, region] : log.painted)
        QVERIFY2(
            widget == counter || widget == button,
            qPrintable(QStringLiteral("%1 was painted").arg(widget->metaObject()->className())));
    // A widget that was not painted has no entry, and the lookup then gives an empty region, so a
    // missing repaint fails here too.
    QCOMPARE(log.painted[counter], QRegion(counter->rect()));
    QCOMPARE(log.painted[button], QRegion(button->rect()));
    QCOMPARE(log.layouts, layouts);
}

// The start still makes its own click and the loop counts as running, with the caption and colour
// to match, but no tick ever follows; the count stays at 1 until something else clicks or stops.
void TestIteration::intervalZeroNeverTicks()
{
    CyclomatFixture f;
    f.cyclomat->SetInterval(0);
    f.cyclomat->StartLoop();

    QCOMPARE(f.Count(), "1");
    QVERIFY(f.timer->Enabled());
    QVERIFY(!f.timer->DeliverTick());
    QCOMPARE(f.Count(), "1");
    QCOMPARE(f.IterCaption(), "Stop ");
    QCOMPARE(f.ColorName(), "white");
}

// Disabling the component must not hold back the loop's own simulated click: the step runs in
// full, and the loop can still be stopped.
void TestIteration::disabledComponentStillClicksItself()
{
    CyclomatFixture f;
    f.cyclomat->StartLoop();
    f.cyclomat->SetEnabled(false);
    f.log.clear();

    QVERIFY(f.timer->DeliverTick());

    QCOMPARE(f.log, (QStringList{"before", "down 0,18", "click 2 yellow", "up 0,18", "after"}));
    f.cyclomat->StopLoop();
    QCOMPARE(f.IterCaption(), "Start ");
}

// The limit is checked at the start of a step, and a count already above it stops the loop as
// well: with a count of 2 and a limit of 1, the tick logs just the stop and makes no click.
void TestIteration::loweringTheLimitStopsAtTheNextTick()
{
    CyclomatFixture f;
    f.cyclomat->StartLoop();
    QVERIFY(f.timer->DeliverTick());
    QCOMPARE(f.Count(), "2");

    f.cyclomat->SetLoopLimit(1);
    QCOMPARE(f.ColorName(), "white"); // still running until the next step
    f.log.clear();
    QVERIFY(f.timer->DeliverTick());

    QCOMPARE(f.log, QStringList{"stop"});
    QCOMPARE(f.Count(), "2");
    QCOMPARE(f.ColorName(), "red");
}

// A click on either label stops a running loop. On an idle one the caption panel starts afresh and
// the counter resumes: the count goes 1, 2, stop, 3 by the resume, stop, and back to 1 by the
// start.
void TestIteration::labelClicksStartStopAndResume()
{
    CyclomatFixture f;
    CyclomatFixture::ClickWidget(f.iterLabel, QPoint(60, 5));
    QCOMPARE(f.log.first(), "start");
    QCOMPARE(f.IterCaption(), "Stop ");
    QVERIFY(f.timer->DeliverTick());

    CyclomatFixture::ClickWidget(f.countLabel);
    QCOMPARE(f.log.last(), "stop");
    QCOMPARE(f.Count(), "2");

    f.log.clear();
    CyclomatFixture::ClickWidget(f.countLabel);
    QCOMPARE(f.log.first(), "resume");
    QCOMPARE(f.Count(), "3");

    CyclomatFixture::ClickWidget(f.iterLabel, QPoint(60, 5));
    QCOMPARE(f.log.last(), "stop");
    CyclomatFixture::ClickWidget(f.iterLabel, QPoint(60, 5));
    QCOMPARE(f.Count(), "1"); // a start resets the count
}

void TestIteration::doubleClickOnThePanelIsOneClick()
{
    CyclomatFixture f;
    // A double-click arrives as a press and a release, then a double-click press and a release.
    QWidget* panel = f.iterLabel->Widget();
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    // Sent by hand as the second press of the pair. If it were taken for a click of its own, it
    // would stop the loop that the first click has just started.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(60, 5),
                       panel->mapToGlobal(QPointF(60, 5)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &second);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 5));
    QCOMPARE(f.log.count("start"), 1);
    QVERIFY(!f.log.contains("stop"));
    QCOMPARE(f.IterCaption(), "Stop ");
}

void TestIteration::resetCountLeavesTheLoopAlone()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(3);
    f.cyclomat->StartLoop();
    QVERIFY(f.timer->DeliverTick());
    f.log.clear();

    // Two clicks are counted by now. The reset takes them back to 0 without any notification and
    // leaves the timer on.
    f.cyclomat->ResetCount();
    QVERIFY(f.log.isEmpty());
    QCOMPARE(f.Count(), "0");
    QCOMPARE(f.IterCaption(), "Stop ");
    QCOMPARE(f.ColorName(), "white");
    QVERIFY(f.timer->Enabled());

    // Idle at the limit, a reset shows at once that the counter is below it again.
    f.cyclomat->StopLoop();
    // The count is still 0, which reaches a limit of 0, so the idle counter turns red at once; the
    // next limit of 3 is reached again by three clicks by hand.
    f.cyclomat->SetLoopLimit(0);
    QCOMPARE(f.ColorName(), "red");
    f.cyclomat->SetLoopLimit(3);
    CyclomatFixture::ClickWidget(f.button);
    CyclomatFixture::ClickWidget(f.button);
    CyclomatFixture::ClickWidget(f.button);
    QCOMPARE(f.ColorName(), "red");
    f.cyclomat->ResetCount();
    QCOMPARE(f.ColorName(), "face");
    QCOMPARE(f.IterCaption(), "Start ");
}

void TestIteration::settersNotifyOnlyOnChange()
{
    CyclomatFixture f;
    int changes = 0;
    QString colorSeen;
    // The colour is read inside the handler, since reading it after the setter would not show
    // whether the repaint came before the notification.
    f.cyclomat->SetOnChange([&](TObject* sender) {
        QCOMPARE(sender, f.cyclomat);
        colorSeen = f.ColorName();
        ++changes;
    });

    // Both values are the ones the component already has, so neither call may notify.
    f.cyclomat->SetInterval(3000);
    f.cyclomat->SetLoopLimit(1000000);
    QCOMPARE(changes, 0);

    f.cyclomat->SetInterval(250);
    QCOMPARE(f.cyclomat->GetInterval(), 250);
    QCOMPARE(f.timer->Interval(), 250);
    f.cyclomat->SetLoopLimit(0);
    QCOMPARE(changes, 2);
    // The counter is repainted before OnChange: an idle one shows that the limit is reached.
    QCOMPARE(colorSeen, "red");
}

// The exception does not reach the caller of the start: it ends in a message box, which the queued
// answer closes.
void TestIteration::failingOnClickHaltsTheLoop()
{
    CyclomatFixture f;
    f.onClick = [] { throw Exception(QStringLiteral("Rabbit met the fox")); };
    modals.AnswerBox(idOk, [](const ModalScript::Box& box) {
        QCOMPARE(box.text, "Rabbit met the fox");
        QCOMPARE(box.buttons, TMsgButtons::Ok);
    });

    f.cyclomat->StartLoop();

    // The release of the button still finishes; the accounting ends where the handler failed.
    QCOMPARE(f.log,
             (QStringList{"start", "before", "down 0,18", "click 1 yellow", "up 0,18", "after"}));
    QCOMPARE(f.Count(), "1");
    // The timer is off while OnClick runs and is switched on, and the colour set back, only after
    // it returns. A throw skips both, so the counter stays yellow and no tick follows.
    QCOMPARE(f.ColorName(), "yellow");
    QVERIFY(!f.timer->Enabled());
    QCOMPARE(f.IterCaption(), "Stop ");

    f.onClick = nullptr;
    // The caption still says Stop, so the loop counts as running and this click stops it instead
    // of resuming; only then does the counter get its idle colour.
    CyclomatFixture::ClickWidget(f.countLabel);
    QCOMPARE(f.log.last(), "stop");
    QCOMPARE(f.ColorName(), "face");
}

// A failure before the click leaves the count and the timer alone, so the loop goes on trying: the
// start's step and the tick each log their before, fail and show a box.
void TestIteration::failingBeforeClickSkipsEveryStep()
{
    CyclomatFixture f;
    f.onIterEvent = [](TIterState state) {
        if (state == isBeforeClick)
            throw Exception(QStringLiteral("not now"));
    };
    // One answer for each of the two failures, queued before the first click because the boxes
    // open during the calls below.
    modals.AnswerBox(idOk);
    modals.AnswerBox(idOk);

    CyclomatFixture::ClickWidget(f.iterLabel, QPoint(60, 5));
    QCOMPARE(f.log, (QStringList{"start", "before"}));
    QVERIFY(f.timer->Enabled());

    QVERIFY(f.timer->DeliverTick());
    QCOMPARE(f.log, (QStringList{"start", "before", "before"}));
    QCOMPARE(f.Count(), "0");
    QCOMPARE(modals.Boxes().size(), 2);
    QCOMPARE(modals.Boxes().last().text, "not now");
}

// The caption and colour change before the start is notified and the timer is switched on after
// it. A throw in between leaves a loop that looks as if it were running but never ticks, until a
// click on the counter stops it.
void TestIteration::failingLoopStartLeavesTheTimerOff()
{
    CyclomatFixture f;
    f.onIterEvent = [](TIterState state) {
        // A standard exception instead of the library's own; its message must reach the box just
        // the same.
        if (state == isLoopStart)
            throw std::runtime_error("no start");
    };
    modals.AnswerBox(idOk, [](const ModalScript::Box& box) { QCOMPARE(box.text, "no start"); });

    CyclomatFixture::ClickWidget(f.iterLabel, QPoint(60, 5));

    QCOMPARE(f.log, QStringList{"start"});
    QCOMPARE(f.IterCaption(), "Stop ");
    QCOMPARE(f.ColorName(), "white");
    QVERIFY(!f.timer->Enabled());

    CyclomatFixture::ClickWidget(f.countLabel);
    QCOMPARE(f.log.last(), "stop");
    QCOMPARE(f.IterCaption(), "Start ");
}

// Supplies the main function, which creates the application and runs the private slots as tests.
// The moc output is included below because the class with Q_OBJECT is declared in a source file,
// not in a header.
QTEST_MAIN(TestIteration)
#include "tst_iteration.moc"
