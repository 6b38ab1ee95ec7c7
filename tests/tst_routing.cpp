// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How the component's children pass input on, and the property-dialog exchange that a
// right-click on the iterator panel starts.

#include "component/cyclomatdlg_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"
#include "widget/cyclomatwidget_p.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

using namespace Cyclomat;

namespace {
// Presses near the top left corner, so that the point lies inside even a small label; Qt Test
// sends the press and release straight to the control's own widget.
void RightClick(TControl* control, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(control->Widget(), Qt::RightButton, modifiers, QPoint(2, 2));
}

// A running loop that has made its first click.
void StartRunning(CyclomatFixture& f)
{
    // The limit leaves room for many more steps. StartLoop makes its first click at once, without
    // a timer tick, so the count is already 1; clearing the log leaves only what the test itself
    // causes.
    f.cyclomat->SetLoopLimit(100);
    f.cyclomat->StartLoop();
    QCOMPARE(f.Count(), QStringLiteral("1"));
    f.log.clear();
}
} // namespace

// A right-click or key that opens the property dialog returns only after the dialog has closed.
// What happens in the dialog is therefore queued with DriveForm beforehand, and the checks after
// the call see the loop resumed and the numbers applied or dropped.
class TestRouting : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void vetoKeepsTheDialogClosed();
    void cancelResumesAndChangesNothing();
    void okAppliesTheNumbers_data();
    void okAppliesTheNumbers();
    void okWithResetCountContinuesFromZero();
    void countWrapsPastTheLargestValue();
    void okWithLimitReachedStopsAtTheNextStep_data();
    void okWithLimitReachedStopsAtTheNextStep();
    void okWithIntervalZeroKeepsRunningWithoutTicks();
    void dialogCaptionNamesTheComponent_data();
    void dialogCaptionNamesTheComponent();

    void ctrlRightClickTogglesThePanel_data();
    void ctrlRightClickTogglesThePanel();
    void plainRightClickOnTheButtonIsPassedOn();
    void labelsPassNoOtherPressOn();
    void keysReachTheComponentWithTheButtonsKey();
    void keysRunTheLoop_data();
    void keysRunTheLoop();
    void enterOnTheFocusedCancelButtonCancels();
    void mouseMovesAreTranslated_data();
    void mouseMovesAreTranslated();
    void simulatedClickLandsAtAnySize_data();
    void simulatedClickLandsAtAnySize();

private:
    ModalScript modals;
};

void TestRouting::vetoKeepsTheDialogClosed()
{
    CyclomatFixture f;
    StartRunning(f);
    int asked = 0;
    f.cyclomat->SetOnBeforeDialog([&](TObject* sender, bool& permit) {
        QCOMPARE(sender, f.cyclomat);
        QVERIFY(permit);
        permit = false;
        ++asked;
    });

    // No form step is queued: a dialog would fail the test.
    RightClick(f.iterLabel);
    QCOMPARE(asked, 1);
    // 'Stop ' is what the iterator label shows while a loop runs, its trailing blank included: the
    // refused dialog has not left the loop suspended.
    QCOMPARE(f.IterCaption(), QStringLiteral("Stop "));
    QVERIFY(f.timer->Enabled());
}

void TestRouting::cancelResumesAndChangesNothing()
{
    CyclomatFixture f;
    StartRunning(f);
    int changes = 0;
    f.cyclomat->SetOnChange([&](TObject*) { ++changes; });

    // Runs while the dialog is open. All three inputs are changed before Cancel, so each of them
    // could show up in the checks after the right-click.
    modals.DriveForm([&](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        // Suspended while the dialog is open, and the dialog shows the current numbers.
        QCOMPARE(f.IterCaption(), QStringLiteral("Suspend"));
        QVERIFY(!f.timer->Enabled());
        QCOMPARE(d.EditInterval()->Text(), QStringLiteral("3000"));
        QCOMPARE(d.EditLoopLimit()->Text(), QStringLiteral("100"));
        QCOMPARE(d.LabelCountValue()->Caption(), QStringLiteral("1"));
        d.EditInterval()->SetText("10");
        d.EditLoopLimit()->SetText("5");
        d.CheckBox_ResetCount()->SetChecked(true);
        d.CancelBtn()->PerformClick();
    });
    RightClick(f.countLabel);

    QCOMPARE(changes, 0);
    QCOMPARE(f.cyclomat->GetInterval(), quint16(3000));
    QCOMPARE(f.cyclomat->LoopLimit(), 100);
    QCOMPARE(f.Count(), QStringLiteral("1"));
    QCOMPARE(f.IterCaption(), QStringLiteral("Stop "));
    QCOMPARE(f.ColorName(), QStringLiteral("white"));
    QVERIFY(f.timer->Enabled());
    // No dialog object may stay behind among the component's children.
    QVERIFY(f.cyclomat->findChildren<TCyclomatDlg*>().isEmpty());
}

void TestRouting::okAppliesTheNumbers_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("loopLimit");
    QTest::addColumn<int>("expectedInterval");
    QTest::addColumn<int>("expectedLimit");
    QTest::addColumn<int>("changes");

    // One change event per number that really differs: both new gives 2, both unchanged gives 0.
    QTest::newRow("both changed") << "250"
                                  << "40" << 250 << 40 << 2;
    QTest::newRow("both as they were") << "3000"
                                       << "1000000" << 3000 << 1000000 << 0;
    // -1 is 0xFFFFFFFF in 32 bits, whose low half is 65535; in the next row -65535 is 0xFFFF0001,
    // which leaves 1. The limit is unchanged in both, so one event is expected.
    QTest::newRow("pasted minus one: its low 16 bits") << "-1"
                                                       << "1000000" << 65535 << 1000000 << 1;
    QTest::newRow("pasted -65535: its low 16 bits") << "-65535"
                                                    << "1000000" << 1 << 1000000 << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0 << 0 << 2;
    // 2147483648 is one past the largest int. It counts as 2147483647, or 0x7FFFFFFF, whose low 16
    // bits are 65535; a plain wrap would have left 0. Text without a number gives the limit
    // 2147483647 too.
    QTest::newRow("past 32 bits and pasted text") << "2147483648"
                                                  << "many" << 65535 << 2147483647 << 2;
}

void TestRouting::okAppliesTheNumbers()
{
    QFETCH(QString, interval);
    QFETCH(QString, loopLimit);
    QFETCH(int, expectedInterval);
    QFETCH(int, expectedLimit);
    QFETCH(int, changes);

    CyclomatFixture f;
    int changed = 0;
    f.cyclomat->SetOnChange([&](TObject* sender) {
        QCOMPARE(sender, f.cyclomat);
        ++changed;
    });
    modals.DriveForm([&](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.EditInterval()->SetText(interval);
        d.EditLoopLimit()->SetText(loopLimit);
        d.OKBtn()->PerformClick();
    });
    RightClick(f.iterLabel);

    QCOMPARE(f.cyclomat->GetInterval(), quint16(expectedInterval));
    QCOMPARE(f.timer->Interval(), quint16(expectedInterval));
    QCOMPARE(f.cyclomat->LoopLimit(), expectedLimit);
    QCOMPARE(changed, changes);
    QCOMPARE(f.IterCaption(), QStringLiteral("Start "));
    // The count is 0 here, so a limit of 0 is already reached and shows red; a larger one shows
    // face.
    QCOMPARE(f.ColorName(), expectedLimit > 0 ? QStringLiteral("face") : QStringLiteral("red"));
    // Closing the dialog resumes only a loop that ran before; this one was idle and stays so.
    QVERIFY(!f.timer->Enabled());
}

void TestRouting::okWithResetCountContinuesFromZero()
{
    CyclomatFixture f;
    StartRunning(f);
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.CheckBox_ResetCount()->SetChecked(true);
        d.OKBtn()->PerformClick();
    });
    RightClick(f.iterLabel);

    // OK resets the count but makes no click of its own: it stays 0 until the tick below, which
    // makes the click numbered 1.
    QCOMPARE(f.Count(), QStringLiteral("0"));
    QCOMPARE(f.IterCaption(), QStringLiteral("Stop "));
    QVERIFY(f.timer->Enabled());
    QVERIFY(f.timer->DeliverTick());
    QVERIFY(f.log.contains(QStringLiteral("click 1 yellow")));
}

void TestRouting::countWrapsPastTheLargestValue()
{
    CyclomatFixture f;
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        // OK takes the count from this caption, so writing to it brings the count to the largest
        // int without that many clicks.
        d.LabelCountValue()->SetCaption(QStringLiteral("2147483647"));
        d.OKBtn()->PerformClick();
    });
    RightClick(f.iterLabel);
    QCOMPARE(f.Count(), QStringLiteral("2147483647"));
    QCOMPARE(f.ColorName(), QStringLiteral("red"));

    CyclomatFixture::ClickWidget(f.button);

    // The click point 2,2 in the button is 2,20 in the component, 18 pixels lower. The click is
    // reported between press and release, and 2147483647 + 1 has become -2147483648.
    QCOMPARE(f.log, (QStringList{"down 2,20", "click -2147483648 yellow", "up 2,20"}));
    // Below the limit again.
    QCOMPARE(f.ColorName(), QStringLiteral("face"));
}

void TestRouting::okWithLimitReachedStopsAtTheNextStep_data()
{
    QTest::addColumn<QString>("loopLimit");
    QTest::newRow("at the count") << "1";
    QTest::newRow("below the count") << "0";
}

void TestRouting::okWithLimitReachedStopsAtTheNextStep()
{
    QFETCH(QString, loopLimit);

    CyclomatFixture f;
    StartRunning(f);
    modals.DriveForm([&](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.EditLoopLimit()->SetText(loopLimit);
        d.OKBtn()->PerformClick();
    });
    RightClick(f.iterLabel);

    // The loop resumes; the limit is checked at its next step, which sends no click.
    QCOMPARE(f.IterCaption(), QStringLiteral("Stop "));
    QVERIFY(f.timer->Enabled());
    // StartRunning emptied the log, so neither opening the dialog nor resuming has added an entry.
    QVERIFY(f.log.isEmpty());
    QVERIFY(f.timer->DeliverTick());
    // The tick sends the stop event in place of a click, so the count stays 1.
    QCOMPARE(f.log, QStringList{"stop"});
    QCOMPARE(f.IterCaption(), QStringLiteral("Start "));
    QCOMPARE(f.Count(), QStringLiteral("1"));
    QCOMPARE(f.ColorName(), QStringLiteral("red"));
}

void TestRouting::okWithIntervalZeroKeepsRunningWithoutTicks()
{
    CyclomatFixture f;
    StartRunning(f);
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.EditInterval()->SetText("0");
        d.OKBtn()->PerformClick();
    });
    RightClick(f.iterLabel);

    QCOMPARE(f.cyclomat->GetInterval(), quint16(0));
    QCOMPARE(f.IterCaption(), QStringLiteral("Stop "));
    // DeliverTick reports false because an interval of 0 gives no ticks; the loop still counts as
    // running, with 'Stop ' on the label.
    QVERIFY(!f.timer->DeliverTick());
    QCOMPARE(f.Count(), QStringLiteral("1"));
}

void TestRouting::dialogCaptionNamesTheComponent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("named") << "Cyclomat1"
                           << "Cyclomat1 properties";
    QTest::newRow("unnamed") << ""
                             << "Cyclomat properties";
}

// The caption can be read only while the dialog exists, so the comparison sits in the queued step,
// which then closes it.
void TestRouting::dialogCaptionNamesTheComponent()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    CyclomatFixture f;
    f.cyclomat->SetName(name);
    modals.DriveForm([&](TForm& form) {
        QCOMPARE(form.Caption(), caption);
        FormAs<TCyclomatDlg>(form).CancelBtn()->PerformClick();
    });
    RightClick(f.iterLabel);
}

void TestRouting::ctrlRightClickTogglesThePanel_data()
{
    // Object names of the component's children, which findChild looks up; each of the three must
    // react to the Ctrl+right-click.
    QTest::addColumn<QString>("child");
    QTest::newRow("inner button") << "Button";
    QTest::newRow("iterator label") << "IterLabel";
    QTest::newRow("counter label") << "CountLabel";
}

void TestRouting::ctrlRightClickTogglesThePanel()
{
    QFETCH(QString, child);

    CyclomatFixture f;
    // With Shift held as well it is still a Ctrl+right-click; no dialog opens.
    RightClick(f.cyclomat->findChild<TControl*>(child), Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!f.cyclomat->IterVisible());
    // The panel takes 18 pixels, so hiding it leaves 51 - 18 = 33, and showing it again restores
    // 51.
    QCOMPARE(f.cyclomat->Height(), 33);
    // The press is used up by the toggle and not passed on as a mouse event.
    QVERIFY(!f.log.join(' ').contains("down"));

    // The button is still there to bring the panel back.
    RightClick(f.button, Qt::ControlModifier);
    QVERIFY(f.cyclomat->IterVisible());
    QCOMPARE(f.cyclomat->Height(), 51);
}

void TestRouting::plainRightClickOnTheButtonIsPassedOn()
{
    CyclomatFixture f;
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    // In the component's coordinates: the button sits 18 pixels down. It is no click.
    QCOMPARE(f.log, (QStringList{"down 5,24", "up 5,24"}));
    // Unlike on the labels, a plain right-click here opens no dialog; it is only reported, so
    // nothing is counted and the panel stays.
    QCOMPARE(f.Count(), QStringLiteral("0"));
    QVERIFY(f.cyclomat->IterVisible());
}

void TestRouting::labelsPassNoOtherPressOn()
{
    CyclomatFixture f;
    for (TLabel* label : {f.iterLabel, f.countLabel})
        QTest::mouseClick(label->Widget(), Qt::MiddleButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(f.log.isEmpty());
}

void TestRouting::keysReachTheComponentWithTheButtonsKey()
{
    CyclomatFixture f;
    // Focus takes effect only in an active window, and both come through the event loop, hence the
    // waiting before the keys are sent.
    QApplication::setActiveWindow(f.form->Widget());
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));
    f.button->SetFocus();
    QTRY_VERIFY(f.button->Focused());
    QStringList keys;
    bool discard = true;
    // The key is passed by reference, so a handler can take it by setting it to 0. Here only the
    // key press handler does that; the down and up handlers just record.
    f.cyclomat->OnKeyDown = [&](TObject* sender, quint16& key, TShiftState) {
        QCOMPARE(sender, f.cyclomat);
        keys << QStringLiteral("down %1").arg(key);
    };
    f.cyclomat->OnKeyPress = [&](TObject* sender, char& key) {
        QCOMPARE(sender, f.cyclomat);
        keys << QStringLiteral("press %1").arg(int(key));
        if (discard)
            key = 0;
    };
    f.cyclomat->OnKeyUp = [&](TObject*, quint16& key, TShiftState) {
        keys << QStringLiteral("up %1").arg(key);
    };

    // The component's handler clears the blank: the button never sees it, and does not click.
    QTest::keyClick(f.button->Widget(), Qt::Key_Space);
    // 32 is the blank, both as key code and as character. Clearing the character is enough to stop
    // the click, although down and up still come through.
    QCOMPARE(keys, (QStringList{"down 32", "press 32", "up 32"}));
    QCOMPARE(f.Count(), QStringLiteral("0"));

    discard = false;
    // The lambda holds discard by reference, so the same handlers now let the blank through and
    // the button clicks.
    QTest::keyClick(f.button->Widget(), Qt::Key_Space);
    QCOMPARE(f.Count(), QStringLiteral("1"));
}

void TestRouting::keysRunTheLoop_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("running"); // else stopped after three clicks
    QTest::addColumn<bool>("handlerTakesIt");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("dialog");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // The idle rows begin with a count of 3: starting from zero clears it and clicks at once,
    // giving 1, while resuming with Shift goes on from 3 and gives 4.
    QTest::newRow("F5 starts a loop from zero")
        << int(Qt::Key_F5) << none << false << false << "Stop "
        << "1" << false;
    QTest::newRow("F5 stops a running loop") << int(Qt::Key_F5) << none << true << false << "Start "
                                             << "1" << false;
    QTest::newRow("Shift+F5 resumes from the count")
        << int(Qt::Key_F5) << shift << false << false << "Stop "
        << "4" << false;
    QTest::newRow("Shift+F5 stops a running loop")
        << int(Qt::Key_F5) << shift << true << false << "Start "
        << "1" << false;
    QTest::newRow("Ctrl+F5 is left to the button")
        << int(Qt::Key_F5) << int(Qt::ControlModifier) << false << false << "Start "
        << "3" << false;
    QTest::newRow("the context-menu key opens the property dialog")
        << int(Qt::Key_Menu) << none << false << false << "Start "
        << "3" << true;
    // The loop is suspended for the dialog and resumes on Cancel, so the label says 'Stop ' again
    // with the count still 1.
    QTest::newRow("Shift+F10 opens the property dialog")
        << int(Qt::Key_F10) << shift << true << false << "Stop "
        << "1" << true;
    QTest::newRow("F5 taken by the application's handler does nothing more")
        << int(Qt::Key_F5) << none << false << true << "Start "
        << "3" << false;
    QTest::newRow("the context-menu key taken by the handler opens no dialog")
        << int(Qt::Key_Menu) << none << false << true << "Start "
        << "3" << false;
}

void TestRouting::keysRunTheLoop()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, running);
    QFETCH(bool, handlerTakesIt);
    QFETCH(QString, caption);
    QFETCH(QString, count);
    QFETCH(bool, dialog);

    CyclomatFixture f;
    QApplication::setActiveWindow(f.form->Widget());
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));
    f.button->SetFocus();
    QTRY_VERIFY(f.button->Focused());
    if (running) {
        StartRunning(f);
    } else {
        // Three clicks tell the two kinds of start apart; from a count of 0 both would give 1.
        for (int i = 0; i < 3; ++i)
            f.button->SendClick();
    }
    // The application's handler sees the key first (after the modifier keys' own presses).
    int keysSeen = 0;
    f.cyclomat->OnKeyDown = [&](TObject*, quint16& virtualKey, TShiftState) {
        if (virtualKey >= 0x10 && virtualKey <= 0x12)
            return;
        ++keysSeen;
        // Still the old count, which shows that the handler runs before the key has any effect on
        // the loop.
        QCOMPARE(f.Count(), running ? QStringLiteral("1") : QStringLiteral("3"));
        if (handlerTakesIt)
            virtualKey = 0;
    };
    bool opened = false;
    // A step is queued only where a dialog is expected; elsewhere it would remain unused and
    // cleanup would report it.
    if (dialog) {
        modals.DriveForm([&](TForm& form) {
            opened = true;
            // A running loop waits while the dialog is open, as after a right-click.
            QCOMPARE(f.IterCaption(),
                     running ? QStringLiteral("Suspend") : QStringLiteral("Start "));
            FormAs<TCyclomatDlg>(form).CancelBtn()->PerformClick();
        });
    }

    QTest::keyClick(f.button->Widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(keysSeen, 1);
    QCOMPARE(f.IterCaption(), caption);
    QCOMPARE(f.Count(), count);
    QCOMPARE(opened, dialog);
}

void TestRouting::enterOnTheFocusedCancelButtonCancels()
{
    CyclomatFixture f;
    bool cancelled = false;
    modals.DriveForm([&](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.EditInterval()->SetText("10");
        QApplication::setActiveWindow(form.Widget());
        QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
        // Return must act on the focused button, so the dialog's window is made active first and
        // the focus is confirmed before the key is sent.
        d.CancelBtn()->SetFocus();
        QTRY_VERIFY(d.CancelBtn()->Focused());
        QTest::keyClick(d.CancelBtn()->Widget(), Qt::Key_Return);
        // Read inside the step, while the dialog still exists; the flag carries it out to the
        // check below.
        cancelled = form.ModalResult() == mrCancel;
    });
    RightClick(f.iterLabel);

    QVERIFY(cancelled);
    QCOMPARE(f.cyclomat->GetInterval(), quint16(3000));
}

void TestRouting::mouseMovesAreTranslated_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QPoint>("expected");
    // The move is sent at 3,4 within the child: the button adds 18 to y and gives 3,22, while the
    // labels' frame adds 1 to each, giving 4,5.
    QTest::newRow("inner button") << "Button" << QPoint(3, 22);
    // Both labels report in the iterator label's place, inside the panel's frame.
    QTest::newRow("iterator label") << "IterLabel" << QPoint(4, 5);
    QTest::newRow("counter label") << "CountLabel" << QPoint(4, 5);
}

void TestRouting::mouseMovesAreTranslated()
{
    QFETCH(QString, child);
    QFETCH(QPoint, expected);

    CyclomatFixture f;
    QList<QPoint> moves;
    f.cyclomat->OnMouseMove = [&](TObject* sender, TShiftState, int x, int y) {
        QCOMPARE(sender, f.cyclomat);
        moves << QPoint(x, y);
    };
    QWidget* widget = f.cyclomat->findChild<TControl*>(child)->Widget();
    const QPointF at(3, 4);
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QCOMPARE(moves, QList<QPoint>{expected});
}

void TestRouting::simulatedClickLandsAtAnySize_data()
{
    // buttonAt is where the simulated click must be reported: the button's top left corner, in the
    // component's coordinates, even when the size leaves nothing of the button visible.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("iterVisible");
    QTest::addColumn<QPoint>("buttonAt");

    QTest::newRow("as it is made, 90 by 51") << QSize(90, 51) << true << QPoint(0, 18);
    QTest::newRow("0 px wide") << QSize(0, 51) << true << QPoint(0, 18);
    QTest::newRow("18 px high: the panel covers the button")
        << QSize(90, 18) << true << QPoint(0, 18);
    QTest::newRow("0 by 0") << QSize(0, 0) << true << QPoint(0, 18);
    QTest::newRow("panel hidden, 0 px high") << QSize(90, 0) << false << QPoint(0, 0);
}

void TestRouting::simulatedClickLandsAtAnySize()
{
    QFETCH(QSize, size);
    QFETCH(bool, iterVisible);
    QFETCH(QPoint, buttonAt);

    QWidget window;
    window.resize(200, 100);
    auto* widget = new CyclomatWidget(&window);
    // Set before the geometry, because showing or hiding the panel changes the height; the other
    // way round the component could lose the size the row asks for.
    widget->setIterVisible(iterVisible);
    widget->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(widget->size(), size);

    TCyclomat* cyclomat = CyclomatWidgetPrivate::get(widget)->cyclomat();
    QStringList log;
    cyclomat->SetOnIterEvent([&](TObject*, TIterState state) {
        // Indexed by the state's numeric value, so the names must stay in the order of TIterState.
        static const char* const names[] = {"start", "resume", "stop", "before", "after"};
        log << names[state];
    });
    cyclomat->OnClick = [&](TObject*) { log << QStringLiteral("click %1").arg(cyclomat->Count()); };
    cyclomat->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log << QStringLiteral("down %1,%2").arg(x).arg(y);
    };
    cyclomat->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log << QStringLiteral("up %1,%2").arg(x).arg(y);
    };
    QSignalSpy clicked(widget, &CyclomatWidget::clicked);

    // With a limit of 1 the loop ends inside its first step, so the full sequence has happened
    // when startLoop returns and no tick is needed.
    widget->setLoopLimit(1);
    widget->startLoop();

    const QString down = QStringLiteral("down %1,%2").arg(buttonAt.x()).arg(buttonAt.y());
    const QString up = QStringLiteral("up %1,%2").arg(buttonAt.x()).arg(buttonAt.y());
    // The stop is reported after the click but before the button is released; up and after still
    // follow.
    QCOMPARE(log, (QStringList{"start", "before", down, "click 1", "stop", up, "after"}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(widget->count(), 1);
}

QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
