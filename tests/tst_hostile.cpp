// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Handlers that work against the component: they free it, stop or restart the loop, open a
// message box whose message loop lets the timer tick, or throw, from every place that calls them.
// The component survives each, keeps one step at a time, touches nothing once it is freed, and
// resumes a loop that it held for the property dialog whatever the handler threw.

#include "component/cyclomatdlg_p.h"
#include "platform/base/exception_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

using namespace Cyclomat;

namespace {

// A press and, unless the press freed the widget, a release: as the mouse clicks.
void Click(QWidget* widget, Qt::MouseButton button, QPoint at)
{
    const QPointer<QWidget> target(widget);
    QTest::mousePress(target, button, Qt::NoModifier, at);
    if (target)
        QTest::mouseRelease(target, button, Qt::NoModifier, at);
}

TIterState IterStateNamed(const QString& name)
{
    static const QStringList names{"isLoopStart", "isLoopResume", "isLoopStop", "isBeforeClick",
                                   "isAfterClick"};
    return TIterState(names.indexOf(name));
}

const QStringList kStep{"before", "down 0,18", "click 1 yellow", "up 0,18", "after"};

} // namespace

class TestHostile : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void handlers_data();
    void handlers();

    void boxWhileTheTimerRuns_data();
    void boxWhileTheTimerRuns();
    void nextStepComesAFullIntervalAfterASlowStep();
    void freedWhileItsDialogIsOpen_data();
    void freedWhileItsDialogIsOpen();
    void throwingHandlerLeavesTheLoopGoingOn_data();
    void throwingHandlerLeavesTheLoopGoingOn();
    void exceptionOutOfAModalLoopLeavesTheFormClosed();

private:
    ModalScript modals;
};

void TestHostile::handlers_data()
{
    QTest::addColumn<QString>("action");  // what the handler does
    QTest::addColumn<QString>("place");   // where it is called from
    QTest::addColumn<QString>("trigger"); // what makes the component call it
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("alive"); // once deferred deletions have run
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("nextTick"); // the step of one more tick; empty: no tick

    const QString gone;
    const QStringList none;
    const auto step = [](QString click, QStringList inside = {}, QStringList before = {}) {
        // One step: what comes before the press, the click, what comes inside the release.
        QStringList log{"before"};
        log << before << "down 0,18" << click << inside << "up 0,18"
            << "after";
        return log;
    };
    const QStringList start{"start"};

    // Freed: nothing of the component is touched after the handler returns.
    QTest::newRow("frees it in OnClick of a step")
        << "free"
        << "OnClick"
        << "start" << QStringList{"start", "before", "down 0,18", "click 1 yellow"} << false << gone
        << gone << none;
    QTest::newRow("frees it in OnClick of a mouse click")
        << "free"
        << "OnClick"
        << "button" << QStringList{"down 2,20", "click 1 yellow"} << false << gone << gone << none;
    QTest::newRow("frees it on isBeforeClick")
        << "free"
        << "isBeforeClick"
        << "start" << QStringList{"start", "before"} << false << gone << gone << none;
    QTest::newRow("frees it on isBeforeClick of a tick")
        << "free"
        << "isBeforeClick"
        << "tick" << QStringList{"before"} << false << gone << gone << none;
    QTest::newRow("frees it on isAfterClick")
        << "free"
        << "isAfterClick"
        << "start" << start + kStep << false << gone << gone << none;
    QTest::newRow("frees it on isLoopStart") << "free"
                                             << "isLoopStart"
                                             << "start" << start << false << gone << gone << none;
    QTest::newRow("frees it on isLoopStart from a click on the panel")
        << "free"
        << "isLoopStart"
        << "panel" << start << false << gone << gone << none;
    QTest::newRow("frees it on isLoopResume")
        << "free"
        << "isLoopResume"
        << "resume" << QStringList{"resume"} << false << gone << gone << none;
    QTest::newRow("frees it on isLoopStop at the limit")
        << "free"
        << "isLoopStop"
        << "limit" << QStringList{"start", "before", "down 0,18", "click 1 yellow", "stop"} << false
        << gone << gone << none;
    QTest::newRow("frees it on isLoopStop from a click on the panel")
        << "free"
        << "isLoopStop"
        << "panel, running" << QStringList{"stop"} << false << gone << gone << none;
    QTest::newRow("frees it in OnMouseDown of a step's press")
        << "free"
        << "OnMouseDown"
        << "start" << QStringList{"start", "before", "down 0,18"} << false << gone << gone << none;
    QTest::newRow("frees it in OnMouseUp of a step's release")
        << "free"
        << "OnMouseUp"
        << "start" << QStringList{"start", "before", "down 0,18", "click 1 yellow", "up 0,18"}
        << false << gone << gone << none;
    QTest::newRow("frees it in OnMouseDown of a mouse press")
        << "free"
        << "OnMouseDown"
        << "button" << QStringList{"down 2,20"} << false << gone << gone << none;
    QTest::newRow("frees it in OnKeyDown of a key on the button")
        << "free"
        << "OnKeyDown"
        << "key" << none << false << gone << gone << none;
    QTest::newRow("frees it in OnKeyPress of a key on the button")
        << "free"
        << "OnKeyPress"
        << "key" << none << false << gone << gone << none;
    QTest::newRow("frees it in OnKeyUp of a key on the button")
        << "free"
        << "OnKeyUp"
        << "key" << none << false << gone << gone << none;
    QTest::newRow("frees it on isLoopStart of the start key")
        << "free"
        << "isLoopStart"
        << "F5" << start << false << gone << gone << none;
    QTest::newRow("frees it in OnBeforeDialog: no dialog")
        << "free"
        << "OnBeforeDialog"
        << "right-click" << none << false << gone << gone << none;
    QTest::newRow("frees it in OnChange after the dialog's OK")
        << "free"
        << "OnChange"
        << "right-click" << QStringList{"dialog"} << false << gone << gone << none;

    // Freed later: the step ends as usual, and the component goes with the next event loop pass.
    QTest::newRow("frees it later in OnClick") << "free later"
                                               << "OnClick"
                                               << "start" << start + kStep << false << "Stop "
                                               << "1" << none;
    QTest::newRow("frees it later on isLoopStop")
        << "free later"
        << "isLoopStop"
        << "limit" << start + step("click 1 yellow", {"stop"}) << false << "Start "
        << "1" << none;

    // Stopped: the timer is on only while the loop runs.
    QTest::newRow("stops on isLoopStart: no step")
        << "stop"
        << "isLoopStart"
        << "start" << QStringList{"start", "stop"} << true << "Start "
        << "0" << none;
    QTest::newRow("stops on isLoopStart from a click on the panel: no step")
        << "stop"
        << "isLoopStart"
        << "panel" << QStringList{"start", "stop"} << true << "Start "
        << "0" << none;
    QTest::newRow("stops on isLoopResume: no step")
        << "stop"
        << "isLoopResume"
        << "resume" << QStringList{"resume", "stop"} << true << "Start "
        << "1" << none;
    QTest::newRow("stops on isBeforeClick: the click still comes, then the loop is over")
        << "stop"
        << "isBeforeClick"
        << "start" << start + step("click 1 yellow", {}, {"stop"}) << true << "Start "
        << "1" << none;
    QTest::newRow("stops on isAfterClick")
        << "stop"
        << "isAfterClick"
        << "start" << start + kStep + QStringList{"stop"} << true << "Start "
        << "1" << none;

    // Started again from inside a step: what a start does, and the next step is the timer's.
    QTest::newRow("starts in OnClick every time")
        << "start"
        << "OnClick"
        << "start" << start + step("click 1 yellow", start) << true << "Stop "
        << "0" << step("click 1 yellow", start);
    QTest::newRow("starts on isBeforeClick every time")
        << "start"
        << "isBeforeClick"
        << "start" << start + step("click 1 yellow", {}, start) << true << "Stop "
        << "1" << step("click 1 yellow", {}, start);
    QTest::newRow("resumes in OnClick every time")
        << "resume"
        << "OnClick"
        << "start" << start + step("click 1 yellow", {"resume"}) << true << "Stop "
        << "1" << step("click 2 yellow", {"resume"});
    QTest::newRow("resumes on isBeforeClick every time")
        << "resume"
        << "isBeforeClick"
        << "start" << start + step("click 1 yellow", {}, {"resume"}) << true << "Stop "
        << "1" << step("click 2 yellow", {}, {"resume"});
    QTest::newRow("starts on isLoopStop every time the limit is reached")
        << "start"
        << "isLoopStop"
        << "limit" << start + step("click 1 yellow", {"stop", "start"}) << true << "Stop "
        << "0" << step("click 1 yellow", {"stop", "start"});
    QTest::newRow("starts in OnClick of a mouse click while idle")
        << "start"
        << "OnClick"
        << "button" << QStringList{"down 2,20", "click 1 yellow", "start", "up 2,20"} << true
        << "Stop "
        << "0" << step("click 1 yellow", start);

    // A message box, and the timer ticks while it is open: the tick starts no step.
    QTest::newRow("opens a box on isBeforeClick")
        << "box"
        << "isBeforeClick"
        << "start" << start + step("click 1 yellow", {}, {"tick"}) << true << "Stop "
        << "1" << step("click 2 yellow");
    QTest::newRow("opens a box on isBeforeClick of a tick")
        << "box"
        << "isBeforeClick"
        << "tick" << step("click 2 yellow", {}, {"tick"}) << true << "Stop "
        << "2" << step("click 3 yellow");
    QTest::newRow("opens a box in OnClick: the timer is off")
        << "box"
        << "OnClick"
        << "start" << start + step("click 1 yellow", {"no tick"}) << true << "Stop "
        << "1" << step("click 2 yellow");
    QTest::newRow("opens a box on isAfterClick")
        << "box"
        << "isAfterClick"
        << "start" << start + kStep + QStringList{"tick"} << true << "Stop "
        << "1" << step("click 2 yellow");
}

void TestHostile::handlers()
{
    QFETCH(QString, action);
    QFETCH(QString, place);
    QFETCH(QString, trigger);
    QFETCH(QStringList, log);
    QFETCH(bool, alive);
    QFETCH(QString, caption);
    QFETCH(QString, count);
    QFETCH(QStringList, nextTick);

    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(trigger == "limit" ? 1 : 100);
    const QPointer<TCyclomat> cyclomat(f.cyclomat);
    if (trigger == "resume") {
        f.cyclomat->StartLoop();
        f.cyclomat->StopLoop();
    } else if (trigger == "tick" || trigger == "panel, running") {
        f.cyclomat->StartLoop();
    }
    f.log.clear();

    // The handler acts every time, except that it frees the component or opens its box once.
    bool acted = false;
    const std::function<void()> act = [&] {
        if (action == "start") {
            cyclomat->StartLoop();
        } else if (action == "resume") {
            cyclomat->ResumeLoop();
        } else if (action == "stop") {
            cyclomat->StopLoop();
        } else if (!std::exchange(acted, true)) {
            if (action == "free")
                delete cyclomat.data();
            else if (action == "free later")
                cyclomat->deleteLater();
            else
                Application().ShowMessage(QStringLiteral("Look!"));
        }
    };
    if (action == "box")
        modals.AnswerBox(idOk, [&](const ModalScript::Box&) {
            f.log << (f.timer->DeliverTick() ? "tick" : "no tick");
        });
    if (place == "OnClick") {
        f.onClick = act;
    } else if (place.startsWith("is")) {
        f.onIterEvent = [&, state = IterStateNamed(place)](TIterState reported) {
            if (reported == state)
                act();
        };
    } else if (place == "OnMouseDown" || place == "OnMouseUp") {
        TMouseEvent& event =
            place == "OnMouseDown" ? f.cyclomat->OnMouseDown : f.cyclomat->OnMouseUp;
        event = [act, logged = event](TObject* sender, TMouseButton button, TShiftState shift,
                                      int x, int y) {
            logged(sender, button, shift, x, y);
            act();
        };
    } else if (place == "OnKeyDown" || place == "OnKeyUp") {
        TKeyEvent& event = place == "OnKeyDown" ? f.cyclomat->OnKeyDown : f.cyclomat->OnKeyUp;
        event = [act](TObject*, quint16&, TShiftState) { act(); };
    } else if (place == "OnKeyPress") {
        f.cyclomat->OnKeyPress = [act](TObject*, char&) { act(); };
    } else if (place == "OnBeforeDialog") {
        f.cyclomat->SetOnBeforeDialog([&](TObject*, bool&) { act(); });
    } else if (place == "OnChange") {
        f.cyclomat->SetOnChange([&](TObject*) { act(); });
    }

    if (trigger == "start" || trigger == "limit") {
        f.cyclomat->StartLoop();
    } else if (trigger == "resume") {
        f.cyclomat->ResumeLoop();
    } else if (trigger == "tick") {
        QVERIFY(f.timer->DeliverTick());
    } else if (trigger.startsWith("panel")) {
        Click(f.iterLabel->Widget(), Qt::LeftButton, QPoint(60, 5));
    } else if (trigger == "button") {
        Click(f.button->Widget(), Qt::LeftButton, QPoint(2, 2));
    } else if (trigger == "key" || trigger == "F5") {
        // A press and, unless the press freed the component, a release.
        const QPointer<QWidget> button(f.button->Widget());
        const Qt::Key key = trigger == "key" ? Qt::Key_A : Qt::Key_F5;
        QTest::keyPress(button, key);
        if (button)
            QTest::keyRelease(button, key);
    } else if (trigger == "right-click") {
        modals.DriveForm([&](TForm& form) {
            f.log << "dialog";
            TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
            dialog.EditInterval()->SetText("250");
            dialog.OKBtn()->PerformClick();
        });
        Click(f.iterLabel->Widget(), Qt::RightButton, QPoint(60, 5));
        if (!f.log.contains("dialog"))
            modals.Reset(); // the dialog never opened
    }

    QCOMPARE(f.log, log);
    if (cyclomat) {
        QCOMPARE(f.IterCaption(), caption);
        QCOMPARE(f.Count(), count);
        // The timer is on only while the loop runs.
        QCOMPARE(f.timer->Enabled(), caption == "Stop ");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!cyclomat.isNull(), alive);
    if (!cyclomat) {
        QVERIFY(f.form->Components().isEmpty());
        QCoreApplication::processEvents();
        return;
    }

    f.log.clear();
    QCOMPARE(f.timer->DeliverTick(), !nextTick.isEmpty());
    QCOMPARE(f.log, nextTick);
}

void TestHostile::boxWhileTheTimerRuns_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("on isBeforeClick") << "isBeforeClick";
    QTest::newRow("on isAfterClick") << "isAfterClick";
}

// A real message loop inside a step, at Interval 1: the timer ticks all the while, each tick is
// dropped, and the program's other timers keep firing. Once the box is closed the loop goes on.
void TestHostile::boxWhileTheTimerRuns()
{
    QFETCH(QString, place);

    CyclomatFixture f;
    f.cyclomat->SetInterval(1);
    // Every tick of the component's timer, the dropped ones too.
    int ticks = 0;
    f.timer->OnTimer = [&, step = f.timer->OnTimer] {
        ++ticks;
        step();
    };
    QTimer other;
    bool otherFired = false;
    connect(&other, &QTimer::timeout, this, [&] { otherFired = true; });

    bool boxed = false;
    QStringList seenInBox;
    f.onIterEvent = [&, state = IterStateNamed(place)](TIterState reported) {
        if (reported != state || std::exchange(boxed, true))
            return;
        // The box's message loop: open until the timer has ticked a few times and another
        // timer of the program has fired.
        const int ticksBefore = ticks;
        const QStringList logBefore = f.log;
        other.start(5);
        QVERIFY(QTest::qWaitFor([&] { return ticks >= ticksBefore + 3 && otherFired; }));
        seenInBox = f.log.mid(logBefore.size());
    };

    f.cyclomat->StartLoop();

    QVERIFY(boxed);
    QCOMPARE(seenInBox, QStringList()); // no step started while the box was open
    QCOMPARE(f.log.count("before"), 1);
    QCOMPARE(f.Count(), "1");
    QVERIFY(f.timer->Enabled());
    // Later ticks make steps again, each one on its own.
    QVERIFY(QTest::qWaitFor([&] { return f.Count() == "3"; }));
    f.cyclomat->StopLoop();
    QCOMPARE(f.log.mid(0, 7), (QStringList{"start"} + kStep + QStringList{"before"}));
}

// A handler that runs the message loop for a while inside a step, as a message box does: the
// next step comes one full Interval after the step ended.
void TestHostile::nextStepComesAFullIntervalAfterASlowStep()
{
    CyclomatFixture f;
    f.cyclomat->SetInterval(60000);
    int leftInStep = 0;
    f.onIterEvent = [&](TIterState state) {
        if (state != isAfterClick)
            return;
        // A slow handler: the interval runs on while it works.
        const int left = f.timer->RemainingTime();
        QVERIFY(QTest::qWaitFor([&] { return f.timer->RemainingTime() < left - 150; }));
        leftInStep = f.timer->RemainingTime();
    };

    f.cyclomat->StartLoop();

    QVERIFY(f.timer->Active());
    QVERIFY2(f.timer->RemainingTime() > leftInStep + 100, "the interval was not restarted");
}

void TestHostile::freedWhileItsDialogIsOpen_data()
{
    QTest::addColumn<bool>("realLoop");
    QTest::newRow("by another window, through the modal seam") << false;
    QTest::newRow("by a timer, in the dialog's own message loop") << true;
}

// The component owns its dialog: freed while the dialog is open, it takes the dialog with it,
// the modal loop ends as if cancelled, and nothing is touched afterwards.
void TestHostile::freedWhileItsDialogIsOpen()
{
    QFETCH(bool, realLoop);

    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(100);
    f.cyclomat->StartLoop();
    const QPointer<TCyclomat> cyclomat(f.cyclomat);
    f.log.clear();
    QPointer<TCyclomatDlg> dialog;
    bool wasModal = false;
    QString captionWhileOpen;
    const auto freeWhileOpen = [&] {
        dialog = cyclomat->findChild<TCyclomatDlg*>();
        wasModal = dialog && dialog->Modal();
        captionWhileOpen = f.IterCaption();
        delete cyclomat.data();
    };
    if (realLoop) {
        Application().SetModalSeam(nullptr);
        QTimer::singleShot(0, this, freeWhileOpen);
    } else {
        modals.DriveForm([&](TForm&) { freeWhileOpen(); });
    }
    const auto restoreSeam = qScopeGuard([this] { Application().SetModalSeam(&modals); });

    // The right-click's press opens the dialog; its release finds no one left.
    Click(f.iterLabel->Widget(), Qt::RightButton, QPoint(60, 5));

    QVERIFY(wasModal);
    QCOMPARE(captionWhileOpen, "Suspend");
    QVERIFY(!cyclomat);
    QVERIFY(!dialog);
    QVERIFY(f.form->Components().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(f.log, QStringList{});
}

void TestHostile::throwingHandlerLeavesTheLoopGoingOn_data()
{
    QTest::addColumn<QString>("thrower"); // the handler or slot that throws
    QTest::addColumn<QString>("change");  // what OK applies
    QTest::addColumn<bool>("dialog");     // whether the dialog opens

    QTest::newRow("a changed() slot, after OK changed the interval") << "changed()"
                                                                     << "interval" << true;
    QTest::newRow("a changed() slot, after OK changed the loop limit") << "changed()"
                                                                       << "limit" << true;
    QTest::newRow("an OnChange handler, after OK") << "OnChange"
                                                   << "interval" << true;
    QTest::newRow("an intervalChanged() slot, after OK") << "intervalChanged()"
                                                         << "interval" << true;
    QTest::newRow("a loopLimitChanged() slot, after OK") << "loopLimitChanged()"
                                                         << "limit" << true;
    QTest::newRow("a countChanged() slot, after OK with Reset Count") << "countChanged()"
                                                                      << "count" << true;
    QTest::newRow("a handler run by the dialog's own loop") << "the dialog's loop"
                                                            << "" << true;
    QTest::newRow("a propertyDialogRequested() slot: no dialog") << "propertyDialogRequested()"
                                                                 << "" << false;
}

// A running loop waits while the property dialog is open. A handler or a slot that throws on the
// way out of the dialog, or before it, leaves the loop going on, and the error is shown as the
// platform shows every handler's error.
void TestHostile::throwingHandlerLeavesTheLoopGoingOn()
{
    QFETCH(QString, thrower);
    QFETCH(QString, change);
    QFETCH(bool, dialog);

    QWidget window;
    window.resize(200, 100);
    auto* widget = new CyclomatWidget(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TCyclomat* cyclomat = CyclomatWidgetPrivate::get(widget)->cyclomat();
    auto* iterLabel = cyclomat->findChild<TLabel*>(QStringLiteral("IterLabel"));
    auto* countLabel = cyclomat->findChild<TLabel*>(QStringLiteral("CountLabel"));
    auto* timer = &cyclomat->Loop().Timer();
    widget->setLoopLimit(100);
    widget->startLoop();
    QCOMPARE(widget->count(), 1);

    int thrown = 0;
    const auto raise = [&] {
        ++thrown;
        throw Exception(QStringLiteral("thrown by %1").arg(thrower));
    };
    if (thrower == "OnChange")
        cyclomat->SetOnChange([&](TObject*) { raise(); });
    else if (thrower == "changed()")
        connect(widget, &CyclomatWidget::changed, this, raise);
    else if (thrower == "intervalChanged()")
        connect(widget, &CyclomatWidget::intervalChanged, this, raise);
    else if (thrower == "loopLimitChanged()")
        connect(widget, &CyclomatWidget::loopLimitChanged, this, raise);
    else if (thrower == "countChanged()")
        connect(widget, &CyclomatWidget::countChanged, this, raise);
    else if (thrower == "propertyDialogRequested()")
        connect(widget, &CyclomatWidget::propertyDialogRequested, this, raise);
    if (dialog)
        modals.DriveForm([&](TForm& form) {
            TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
            QCOMPARE(iterLabel->Caption(), QStringLiteral("Suspend"));
            if (thrower == "the dialog's loop")
                raise();
            if (change == "interval")
                d.EditInterval()->SetText("250");
            else if (change == "limit")
                d.EditLoopLimit()->SetText("50");
            else
                d.CheckBox_ResetCount()->SetChecked(true);
            d.OKBtn()->PerformClick();
        });
    // A component's handler is a form's: the platform shows its message. A slot on one of the
    // widget's signals is a Qt program's: the widget writes a warning, and opens no box.
    if (thrower.endsWith(QLatin1String("()"))) {
        const QString signal = thrower.chopped(2);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Cyclomat: a slot on %1 of a CyclomatWidget "
                                                       "raised an exception: thrown by %2")
                                            .arg(signal, thrower)));
    } else {
        modals.AnswerBox(idOk, [&](const ModalScript::Box& box) {
            QCOMPARE(box.text, QStringLiteral("thrown by %1").arg(thrower));
        });
    }

    Click(iterLabel->Widget(), Qt::RightButton, QPoint(60, 5));

    QCOMPARE(thrown, 1);
    QVERIFY(cyclomat->findChildren<TCyclomatDlg*>().isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The loop goes on, as after a dialog that closed without an error.
    QVERIFY(widget->isLooping());
    QCOMPARE(iterLabel->Caption(), QStringLiteral("Stop "));
    QCOMPARE(countLabel->Color(), clWhite);
    QVERIFY(timer->Enabled());
    if (change == "interval")
        QCOMPARE(widget->interval(), 250);
    if (change == "limit")
        QCOMPARE(widget->loopLimit(), 50);
    // Its next step comes, and the one after it.
    QObject::disconnect(widget, nullptr, this, nullptr);
    cyclomat->SetOnChange({});
    const int before = widget->count();
    QVERIFY(timer->DeliverTick());
    QVERIFY(timer->DeliverTick());
    QCOMPARE(widget->count(), before + 2);
}

// An exception that leaves a modal form's loop travels on, and the form is left as a closed one:
// not modal, hidden, and ready to be shown again.
void TestHostile::exceptionOutOfAModalLoopLeavesTheFormClosed()
{
    TForm form(nullptr);
    modals.DriveForm([](TForm&) { throw Exception(QStringLiteral("thrown while open")); });
    try {
        form.ShowModal();
        QFAIL("the exception did not travel on");
    } catch (const Exception& error) {
        QCOMPARE(error.Message(), QStringLiteral("thrown while open"));
    }
    QVERIFY(!form.Modal());
    QVERIFY(!form.Visible());
    QVERIFY(!form.Widget()->isVisible());
    QCOMPARE(form.Widget()->windowModality(), Qt::NonModal);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    modals.DriveForm([](TForm& shown) { shown.SetModalResult(mrOk); });
    QCOMPARE(form.ShowModal(), mrOk);
}

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
