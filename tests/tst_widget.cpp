// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The component as a Qt widget in a plain main window: its size in a layout, its properties and
// their notifications, its signals beside the component's own handlers, the property dialog and
// its refusal, the iteration state as a Qt type, and what happens when a slot deletes it. And the
// widget as a citizen of a Qt program: its hints beside other buttons, the fonts that Qt passes
// on, style sheets, the disabled look, a right-to-left layout and the keys.

#include "component/cyclomatdlg_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/label_p.h"
#include "support/modalscript.h"
#include "support/pixels.h"
#include "support/widgetfixture.h"
#include "widget/cyclomatwidget_p.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Cyclomat;

namespace {

// Indexed by a TIterState, so the order must follow the enumeration. iterStateIsAQtEnumeration()
// checks that its five values run from 0 to 4.
const char* const stateNames[] = {"start", "resume", "stop", "before", "after"};

// The first argument of each signal that `spy` recorded.
template <typename T> QList<T> Arguments(const QSignalSpy& spy)
{
    // The signal must have at least one argument. An argument that cannot be converted to T comes
    // out as a default T.
    QList<T> values;
    for (const QList<QVariant>& arguments : spy)
        values << qvariant_cast<T>(arguments.at(0));
    return values;
}

// The property dialog's next exchange: `act` fills it in, and then OK is clicked.
void AcceptDialog(ModalScript& modals, std::function<void(TCyclomatDlg&)> act = {})
{
    // This only queues the step. The dialog opens later, when the test asks for it, so `act` is
    // moved into the step; what it captures by reference must live until the dialog has closed.
    modals.DriveForm([act = std::move(act)](TForm& form) {
        TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
        if (act)
            act(dialog);
        dialog.OKBtn()->PerformClick();
    });
}

} // namespace

// Tests of plain properties use a bare widget. Those that need a shown window mostly use
// WindowWithWidget, which also gives access to the controls and the timer inside the component.
// Where a tick of the loop matters, the test delivers it by hand with DeliverTick(), so the result
// does not hang on the clock.
class TestWidget : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    // Runs after each data row, so that a dialog step left unused fails the row that queued it.
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void sizeHint_data();
    void sizeHint();
    void fillsItsPlaceInALayout_data();
    void fillsItsPlaceInALayout();
    void properties_data();
    void properties();
    void outOfRangeValuesAreClamped_data();
    void outOfRangeValuesAreClamped();
    void ctrlRightClickHidesThePanel();
    void propertyDialogChangesAreReported();
    void signalsFollowTheHandlers();
    void realClickReachesHandlerAndSignal();
    void slotsDriveTheLoop();
    void countAndLoopingFollowEveryChange_data();
    void countAndLoopingFollowEveryChange();
    void iterFontWritesWhatTheFontSets_data();
    void iterFontWritesWhatTheFontSets();
    void iterFontFollowsTheComponent();
    void showPropertyDialogSaysWhetherItWasAccepted_data();
    void showPropertyDialogSaysWhetherItWasAccepted();
    void propertyDialogRequestedComesEachTimeItIsAskedFor_data();
    void propertyDialogRequestedComesEachTimeItIsAskedFor();
    void iterStateIsAQtEnumeration();
    void slotMayDeleteTheWidget_data();
    void slotMayDeleteTheWidget();
    void focusGoesToTheButton();
    void keysTheComponentLeavesGoOnToTheWindow();
    void returnAndEnterClickTheFocusedButton_data();
    void returnAndEnterClickTheFocusedButton();

    void sizeHintGrowsWithCaptionAndFont_data();
    void sizeHintGrowsWithCaptionAndFont();
    void keepsItsHeightBesideAPushButton();
    void followsTheFontThatQtPassesOn_data();
    void followsTheFontThatQtPassesOn();
    void panelIsLegibleUnderAStyleSheet_data();
    void panelIsLegibleUnderAStyleSheet();
    void disabledPanelIsDrawnDisabled();
    void panelMirrorsRightToLeft();

private:
    // Holds the steps for modal dialogs. A step is queued before the action that opens the dialog,
    // because that action returns after the dialog has closed.
    ModalScript modals;
};

void TestWidget::sizeHint_data()
{
    QTest::addColumn<bool>("iterVisible");
    QTest::addColumn<int>("iterHeight");
    QTest::addColumn<QSize>("expected");

    // The height is the button's 33, the panel's 17 and one frame row: 33 + 17 + 1 = 51. The other
    // rows follow the same sum: 33 + 30 + 1 = 64, and 33 + 0 + 1 = 34. A hidden panel takes its
    // frame row with it, which leaves 33.
    QTest::newRow("as made: the component's 90 by 51") << true << 17 << QSize(90, 51);
    QTest::newRow("panel hidden: the button alone") << false << 17 << QSize(90, 33);
    QTest::newRow("a taller panel: the button keeps its height") << true << 30 << QSize(90, 64);
    QTest::newRow("a panel of no height: its frame row alone") << true << 0 << QSize(90, 34);
}

void TestWidget::sizeHint()
{
    QFETCH(bool, iterVisible);
    QFETCH(int, iterHeight);
    QFETCH(QSize, expected);

    CyclomatWidget widget;
    // The height is written even when the panel is then hidden, so the hint must leave out a
    // height that is set but not shown.
    widget.setIterHeight(iterHeight);
    widget.setIterVisible(iterVisible);

    QCOMPARE(widget.sizeHint(), expected);
}

void TestWidget::fillsItsPlaceInALayout_data()
{
    QTest::addColumn<bool>("iterVisible");
    QTest::addColumn<int>("iterHeight");

    QTest::newRow("as made") << true << 17;
    QTest::newRow("panel hidden before the window shows") << false << 17;
    QTest::newRow("a taller panel set before the window shows") << true << 30;
}

// Follows the sizes from the window through the widget to the component's button and panel, also
// when the panel was changed before there was a window to lay out.
void TestWidget::fillsItsPlaceInALayout()
{
    QFETCH(bool, iterVisible);
    QFETCH(int, iterHeight);

    // The callback sets the widget up before the window is shown.
    WindowWithWidget w([&](CyclomatWidget& widget) {
        widget.setIterHeight(iterHeight);
        widget.setIterVisible(iterVisible);
    });
    // The component has no form here, and its window is the plain main window, so nothing it does
    // may count on a TForm around it.
    QCOMPARE(ParentForm(*w.cyclomat), nullptr);
    QCOMPARE(w.cyclomat->Widget()->window(), &w.window);

    // The layout gives the widget the whole window; the component's own layout places the
    // panel across its top and the button beneath it.
    const int buttonTop = iterVisible ? iterHeight + 1 : 0;
    // With a panel of 17 the button starts at row 18, and in a window of 300 by 200 it is 300 by
    // 182. The second size is smaller than the first, so shrinking is covered as well as growing.
    for (const QSize size : {QSize(300, 200), QSize(160, 90)}) {
        w.window.resize(size);
        // The window system may answer a resize later, so the first check waits. The geometry
        // inside must then agree at once.
        QTRY_COMPARE(w.widget->size(), size);
        QCOMPARE(w.cyclomat->Widget()->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(w.ButtonGeometry(), QRect(0, buttonTop, size.width(), size.height() - buttonTop));
        // The label is as high as iterHeight says, without the frame row, and a hidden panel has a
        // height of 0.
        QCOMPARE(w.iterLabel->Height(), iterVisible ? iterHeight : 0);
    }
}

// `value` differs from what a new widget holds and `other` differs from `value`, so each write in
// the test is a real change and must bring one notification.
void TestWidget::properties_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("componentName");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("other");

    QTest::newRow("interval") << QByteArray("interval") << QByteArray("Interval") << QVariant(250)
                              << QVariant(40);
    // The negative limit comes back as it was written: this property has no lower bound at 0,
    // unlike the interval.
    QTest::newRow("loopLimit") << QByteArray("loopLimit") << QByteArray("LoopLimit") << QVariant(5)
                               << QVariant(-3);
    QTest::newRow("iterVisible") << QByteArray("iterVisible") << QByteArray("IterVisible")
                                 << QVariant(false) << QVariant(true);
    QTest::newRow("iterHeight") << QByteArray("iterHeight") << QByteArray("IterHeight")
                                << QVariant(25) << QVariant(12);
    QTest::newRow("caption") << QByteArray("caption") << QByteArray("Caption")
                             << QVariant(QStringLiteral("Step")) << QVariant(QString());
    QTest::newRow("iterShowHint") << QByteArray("iterShowHint") << QByteArray("IterShowHint")
                                  << QVariant(true) << QVariant(false);
    QTest::newRow("iterStartHint")
        << QByteArray("iterStartHint") << QByteArray("IterStartHint")
        << QVariant(QStringLiteral("Starts the loop")) << QVariant(QStringLiteral("Go"));
    QTest::newRow("iterCountHint")
        << QByteArray("iterCountHint") << QByteArray("IterCountHint")
        << QVariant(QStringLiteral("Resumes the loop")) << QVariant(QString());
}

// Takes one property through both doors, first the widget's and then the component's, and checks
// that value and notification agree whichever was used.
void TestWidget::properties()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, componentName);
    QFETCH(QVariant, value);
    QFETCH(QVariant, other);

    CyclomatWidget widget;
    TCyclomat* component = CyclomatWidgetPrivate::get(&widget)->cyclomat();
    // Looked up by name, as Designer does. An unknown name gives index -1 and so an invalid
    // property, which the next check catches.
    const QMetaProperty property =
        widget.metaObject()->property(widget.metaObject()->indexOfProperty(name));
    QVERIFY(property.isValid() && property.hasNotifySignal() && property.isDesignable());
    QSignalSpy notified(&widget, property.notifySignal());
    // The component may hold the value in another type than the widget, so it is converted to the
    // type of `value` before the two are compared.
    const auto componentValue = [&] {
        QVariant read = component->property(componentName);
        read.convert(value.metaType());
        return read;
    };

    // Written through the widget: the component holds it, and one notification says so.
    QVERIFY(widget.setProperty(name, value));
    QCOMPARE(componentValue(), value);
    QCOMPARE(widget.property(name), value);
    QCOMPARE(notified.size(), 1);
    // takeFirst() also empties the spy, so each later step counts its own notifications from 0.
    QCOMPARE(notified.takeFirst().at(0), value);

    // The same value again is no change.
    QVERIFY(widget.setProperty(name, value));
    QCOMPARE(notified.size(), 0);

    // Written to the component itself: the widget reports it all the same.
    QVariant forComponent = other;
    // Converted beforehand and checked, so that a value the component's type cannot take fails
    // here and not as a puzzling difference further on.
    QVERIFY(forComponent.convert(component->property(componentName).metaType()));
    QVERIFY(component->setProperty(componentName, forComponent));
    QCOMPARE(widget.property(name), other);
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified.takeFirst().at(0), other);
}

// The numbers tell clamping from wrapping round in 16 bits: there 70000 would become 4464, 65536
// would become 0, and -1 would become 65535.
void TestWidget::outOfRangeValuesAreClamped_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("kept");

    QTest::newRow("a negative interval is 0") << QByteArray("interval") << -5 << 0;
    QTest::newRow("an interval above 65535 is 65535") << QByteArray("interval") << 70000 << 65535;
    QTest::newRow("a negative panel height is 0") << QByteArray("iterHeight") << -1 << 0;
    QTest::newRow("a panel height above 65535 is 65535")
        << QByteArray("iterHeight") << 65536 << 65535;
}

void TestWidget::outOfRangeValuesAreClamped()
{
    QFETCH(QByteArray, name);
    QFETCH(int, written);
    QFETCH(int, kept);

    CyclomatWidget widget;
    widget.setProperty(name, written);

    QCOMPARE(widget.property(name).toInt(), kept);
}

// Hiding the panel by hand must be reported as a property change. The window keeps its size, so
// the button grows into the panel's place while the size hint shrinks to the button's own 33.
void TestWidget::ctrlRightClickHidesThePanel()
{
    WindowWithWidget w;
    QSignalSpy visibility(w.widget, &CyclomatWidget::iterVisibleChanged);
    // Taken before the click, to show afterwards that the layout has not resized the widget.
    const QSize size = w.widget->size();

    QTest::mouseClick(w.button->Widget(), Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));

    QCOMPARE(visibility.size(), 1);
    QCOMPARE(visibility.at(0).at(0), QVariant(false));
    QCOMPARE(w.widget->size(), size);
    QCOMPARE(w.ButtonGeometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(w.widget->sizeHint(), QSize(90, 33));
}

// Follows an edit in the dialog all the way out: from the text boxes through the component's
// properties to its handler and the widget's signals.
void TestWidget::propertyDialogChangesAreReported()
{
    WindowWithWidget w;
    // The component's name appears in the dialog's caption, which the step below compares.
    w.cyclomat->SetName(QStringLiteral("Stepper"));
    QStringList log;
    w.cyclomat->SetOnChange([&](TObject*) { log << "OnChange"; });
    connect(w.widget, &CyclomatWidget::changed, this, [&] { log << "changed"; });
    connect(w.widget, &CyclomatWidget::intervalChanged, this,
            [&](int interval) { log << QStringLiteral("interval %1").arg(interval); });
    connect(w.widget, &CyclomatWidget::loopLimitChanged, this,
            [&](int limit) { log << QStringLiteral("loopLimit %1").arg(limit); });

    // The step must be queued before the right-click, which opens the dialog and comes back when
    // it is closed. The boxes show the current values first, so 3000 is read before it is
    // overwritten.
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
        QCOMPARE(dialog.Caption(), QStringLiteral("Stepper properties"));
        QCOMPARE(dialog.EditInterval()->Text(), QStringLiteral("3000"));
        dialog.EditInterval()->SetText(QStringLiteral("250"));
        dialog.EditLoopLimit()->SetText(QStringLiteral("7"));
        dialog.OKBtn()->PerformClick();
    });
    QTest::mouseClick(w.iterLabel->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(40, 5));

    // Each changed property runs its full sequence before the next begins: the component's
    // OnChange, the widget's changed(), and then the signal of that property. The interval comes
    // before the loop limit.
    QCOMPARE(log, QStringList({"OnChange", "changed", "interval 250", "OnChange", "changed",
                               "loopLimit 7"}));
    QCOMPARE(w.widget->interval(), 250);
    QCOMPARE(w.widget->loopLimit(), 7);
}

// Pins the order in which one event reaches the two kinds of listener: the component's handler
// first, and the widget's signal straight after it, before the next event begins.
void TestWidget::signalsFollowTheHandlers()
{
    WindowWithWidget w;
    QStringList log;
    w.cyclomat->OnClick = [&](TObject* sender) {
        QCOMPARE(sender, w.cyclomat);
        log << "OnClick";
    };
    w.cyclomat->SetOnIterEvent([&](TObject*, TIterState state) {
        log << QStringLiteral("OnIterEvent %1").arg(stateNames[state]);
    });
    connect(w.widget, &CyclomatWidget::clicked, this, [&] { log << "clicked"; });
    connect(w.widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        log << QStringLiteral("iterEvent %1").arg(stateNames[state]);
    });
    // With a limit of 2, the start makes the first click and the one tick below makes the last.
    w.widget->setLoopLimit(2);

    w.widget->startLoop();
    QVERIFY(w.timer->DeliverTick());

    // One round in full. The round that reaches the limit differs: the stop is reported between
    // the click and that click's "after", so "after" is the last entry of the log.
    const QStringList step = {"OnIterEvent before", "iterEvent before", "OnClick", "clicked",
                              "OnIterEvent after",  "iterEvent after"};
    QCOMPARE(log, QStringList({"OnIterEvent start", "iterEvent start"}) + step +
                      QStringList({"OnIterEvent before", "iterEvent before", "OnClick", "clicked",
                                   "OnIterEvent stop", "iterEvent stop", "OnIterEvent after",
                                   "iterEvent after"}));
    QVERIFY(!w.timer->Enabled());
}

// Sends a mouse event to the button's own Qt widget, so the whole path from Qt's event to the
// component's handler and out again as a signal is covered.
void TestWidget::realClickReachesHandlerAndSignal()
{
    WindowWithWidget w;
    QStringList log;
    w.cyclomat->OnClick = [&](TObject*) { log << "OnClick"; };
    connect(w.widget, &CyclomatWidget::clicked, this, [&] { log << "clicked"; });

    QTest::mouseClick(w.button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

    QCOMPARE(log, QStringList({"OnClick", "clicked"}));
}

void TestWidget::slotsDriveTheLoop()
{
    WindowWithWidget w;
    QSignalSpy clicks(w.widget, &CyclomatWidget::clicked);
    QStringList states;
    // The events around each click are left out, so that the list shows just the changes of the
    // loop itself.
    connect(w.widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        if (state != isBeforeClick && state != isAfterClick)
            states << stateNames[state];
    });
    // Reads the counter's label and not the property, so the test sees what a user would see.
    const auto count = [&] { return w.cyclomat->findChild<TLabel*>("CountLabel")->Caption(); };

    // Called by name, which works only for slots and other invokable methods. The count goes 1 at
    // the start, 2 at the tick, stays through the stop, 3 at the resume, and 0 at the reset.
    QMetaObject::invokeMethod(w.widget, "startLoop");
    QVERIFY(w.timer->DeliverTick());
    QMetaObject::invokeMethod(w.widget, "stopLoop");
    QCOMPARE(count(), "2");
    // A tick is not delivered while the timer is off, which proves the stop.
    QVERIFY(!w.timer->DeliverTick());
    QMetaObject::invokeMethod(w.widget, "resumeLoop");
    QCOMPARE(count(), "3");
    QMetaObject::invokeMethod(w.widget, "resetCount");
    QCOMPARE(count(), "0");
    // Resetting the count does not stop the loop. The clicks counted below are those of the start,
    // the tick and the resume, so 3.
    QVERIFY(w.timer->Enabled());

    QCOMPARE(clicks.size(), 3);
    QCOMPARE(states, QStringList({"start", "stop", "resume"}));
}

// `counts` and `looping` list the arguments that the two notifications must carry, in order; an
// empty list means that the signal must not come at all.
void TestWidget::countAndLoopingFollowEveryChange_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<bool>>("looping");

    // Before each change the button has been clicked three times, and a running loop has been
    // started since: its first click made the count 1.
    const QList<bool> none;
    // The three earlier clicks matter here: the count goes from 3 back to 0 and then to 1, so the
    // restart is seen as a change of its own.
    QTest::newRow("startLoop(): the count starts at 0 again, and the first click comes at once")
        << false << "startLoop()" << QList<int>{0, 1} << QList<bool>{true};
    QTest::newRow("a click on the panel starts it the same way")
        << false << "click the panel" << QList<int>{0, 1} << QList<bool>{true};
    QTest::newRow("resumeLoop(): the count goes on")
        << false << "resumeLoop()" << QList<int>{4} << QList<bool>{true};
    QTest::newRow("a click on the counter resumes it the same way")
        << false << "click the counter" << QList<int>{4} << QList<bool>{true};
    QTest::newRow("a click on the button counts, and loops nothing")
        << false << "click the button" << QList<int>{4} << none;
    QTest::newRow("resetCount()") << false << "resetCount()" << QList<int>{0} << none;
    QTest::newRow("ResetCount on the component itself")
        << false << "ResetCount" << QList<int>{0} << none;
    QTest::newRow("Reset Count in the property dialog")
        << false << "dialog: Reset Count" << QList<int>{0} << none;
    QTest::newRow("a tick of the running loop counts one more")
        << true << "tick" << QList<int>{2} << none;
    // The count does not change when the loop stops, so there is one signal and not two.
    QTest::newRow("stopLoop(): the count stays")
        << true << "stopLoop()" << QList<int>{} << QList<bool>{false};
    QTest::newRow("the loop limit reached stops the loop")
        << true << "limit" << QList<int>{2} << QList<bool>{false};
    // The timer is held while the dialog is open, but the loop still counts as looping, so neither
    // signal comes.
    QTest::newRow("the property dialog holds the loop and leaves it running")
        << true << "dialog: OK" << QList<int>{} << none;
}

void TestWidget::countAndLoopingFollowEveryChange()
{
    QFETCH(bool, running);
    QFETCH(QString, change);
    QFETCH(QList<int>, counts);
    QFETCH(QList<bool>, looping);

    WindowWithWidget w;
    const QMetaObject* meta = w.widget->metaObject();
    // Both are properties to read and follow: they notify, but they can be changed only through
    // the loop's own methods.
    for (const char* name : {"count", "looping"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY(property.hasNotifySignal() && !property.isWritable());
    }
    // Gives a count of 3. If the loop is then started, the count falls to 0 and its first click
    // makes it 1.
    for (int i = 0; i < 3; ++i)
        w.button->SendClick();
    if (running)
        w.widget->startLoop();
    // The spies are made after the set-up, so they record only what the change itself causes.
    QSignalSpy countSpy(w.widget, &CyclomatWidget::countChanged);
    QSignalSpy loopingSpy(w.widget, &CyclomatWidget::loopingChanged);

    // The strings are the ones in the data rows. Several lead to the same result by different
    // ways, such as a slot, a mouse click or the component's own method.
    if (change == "startLoop()") {
        w.widget->startLoop();
    } else if (change == "click the panel") {
        QTest::mouseClick(w.iterLabel->Widget(), Qt::LeftButton, {}, QPoint(40, 5));
    } else if (change == "resumeLoop()") {
        w.widget->resumeLoop();
    } else if (change == "click the counter") {
        QTest::mouseClick(w.countLabel->Widget(), Qt::LeftButton, {}, QPoint(2, 2));
    } else if (change == "click the button") {
        QTest::mouseClick(w.button->Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    } else if (change == "resetCount()") {
        w.widget->resetCount();
    } else if (change == "ResetCount") {
        w.cyclomat->ResetCount();
    } else if (change.startsWith("dialog")) {
        AcceptDialog(modals, [&](TCyclomatDlg& dialog) {
            // The value must not change while the dialog is open: a loop that is held is still
            // reported as looping.
            QVERIFY(w.widget->isLooping() == running);
            if (change.endsWith("Reset Count"))
                dialog.CheckBox_ResetCount()->SetChecked(true);
        });
        QVERIFY(w.widget->showPropertyDialog());
    } else if (change == "tick") {
        QVERIFY(w.timer->DeliverTick());
    } else if (change == "stopLoop()") {
        w.widget->stopLoop();
    } else if (change == "limit") {
        // The count is 1 at this point, so the next tick makes it 2, reaches the limit and stops
        // the loop.
        w.widget->setLoopLimit(2);
        QVERIFY(w.timer->DeliverTick());
    }

    QCOMPARE(Arguments<int>(countSpy), counts);
    QCOMPARE(Arguments<bool>(loopingSpy), looping);
    // With no notification expected, the count is still what the set-up left: 1 if the loop was
    // started, and 3 otherwise. The looping state below is worked out in the same way.
    const int count = counts.isEmpty() ? (running ? 1 : 3) : counts.last();
    QCOMPARE(w.widget->property("count"), QVariant(count));
    // The label and the property must agree, as a signal alone would not prove that the counter
    // was redrawn with the new number.
    QCOMPARE(w.countLabel->Caption(), QString::number(count));
    QCOMPARE(w.widget->property("looping"), QVariant(looping.isEmpty() ? running : looping.last()));
}

// A QFont remembers which of its attributes were set. The rows check that those replace the
// panel's and that the rest stay as they were. Heights are negative, for the size of the
// characters in pixels.
void TestWidget::iterFontWritesWhatTheFontSets_data()
{
    QTest::addColumn<QFont>("written");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<TFontStyles>("style");

    // Nothing but the weight is set here, so the panel keeps its family and its 11 pixels.
    QFont bold;
    bold.setBold(true);
    QTest::newRow("bold alone: family and size stay")
        << bold << "MS Sans Serif" << -11 << TFontStyles(fsBold);
    QFont family(QStringLiteral("DejaVu Sans"));
    family.setPixelSize(15);
    QTest::newRow("a family and a size in pixels")
        << family << "DejaVu Sans" << -15 << TFontStyles();
    // A point is 1/72 of an inch, so 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    QFont points;
    points.setPointSize(12);
    QTest::newRow("12 points are 16 pixels at 96 dots per inch")
        << points << "MS Sans Serif" << -16 << TFontStyles();
    QFont styled;
    styled.setItalic(true);
    styled.setUnderline(true);
    styled.setStrikeOut(true);
    QTest::newRow("italic, underline and strike-out")
        << styled << "MS Sans Serif" << -11 << (fsItalic | fsUnderline | fsStrikeOut);
}

void TestWidget::iterFontWritesWhatTheFontSets()
{
    QFETCH(QFont, written);
    QFETCH(QString, name);
    QFETCH(int, height);
    QFETCH(TFontStyles, style);

    WindowWithWidget w;
    // pixelSize() is -1 for a font whose size is not given in pixels. The heights expected for
    // such rows hold at 96 dots per inch, so another screen cannot check them.
    if (written.pixelSize() <= 0 && w.widget->logicalDpiY() != 96)
        QSKIP("the screen does not have 96 dots per inch");
    QSignalSpy notified(w.widget, &CyclomatWidget::iterFontChanged);

    w.widget->setIterFont(written);

    const TFont& font = *w.cyclomat->IterFont();
    QCOMPARE(font.Name(), name);
    QCOMPARE(font.Height(), height);
    QCOMPARE(font.Style(), style);
    // A QFont has no colour, so writing one must leave the panel's navy alone.
    QCOMPARE(font.Color(), clNavy);
    // Both labels of the panel show it.
    QCOMPARE(w.iterLabel->Widget()->font(), font.ToQFont());
    QCOMPARE(w.countLabel->Widget()->font(), font.ToQFont());
    // One write gives one notification, even when it changes several attributes at once, as the
    // row with italic, underline and strike-out does.
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified.at(0).at(0).value<QFont>(), w.widget->iterFont());
    QCOMPARE(w.widget->iterFont().family(), name);
    // Given in points, as Designer and Qt's fonts count.
    QCOMPARE(w.widget->iterFont().pixelSize(), -1);
    // The points are turned back into pixels to compare them with the component's height, whose
    // sign is the opposite.
    QCOMPARE(PixelsOf(w.widget->iterFont(), *w.widget), -height);

    // The same font again is no change.
    w.widget->setIterFont(w.widget->iterFont());
    // The font as first written, with its unset attributes, must also count as no change, although
    // it is not equal to the full font that the property returns.
    w.widget->setIterFont(written);
    QCOMPARE(notified.size(), 1);
}

// Here the panel's font is changed on the component and not through the widget, which must notice
// it and report what a Qt font can express.
void TestWidget::iterFontFollowsTheComponent()
{
    CyclomatWidget widget;
    const QFont made = widget.iterFont();
    QCOMPARE(made.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(PixelsOf(made, widget), 11);
    QVERIFY(!made.bold() && !made.italic());
    const QMetaProperty property =
        widget.metaObject()->property(widget.metaObject()->indexOfProperty("iterFont"));
    QVERIFY(property.isWritable() && property.isDesignable() && property.hasNotifySignal());
    QSignalSpy notified(&widget, &CyclomatWidget::iterFontChanged);
    // This is the component's own font object, not a copy, so changes made to it in place must
    // reach the widget.
    TFont& font = *CyclomatWidgetPrivate::get(&widget)->cyclomat()->IterFont();

    // The colour is the panel's own, and no part of a Qt font.
    font.SetColor(clRed);
    QCOMPARE(notified.size(), 0);

    // A style is part of a Qt font, so this change is notified, unlike the colour above.
    font.SetStyle(fsItalic);
    QCOMPARE(notified.size(), 1);
    QVERIFY(notified.at(0).at(0).value<QFont>().italic());
    QVERIFY(widget.iterFont().italic());
}

void TestWidget::showPropertyDialogSaysWhetherItWasAccepted_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("interval");

    QTest::newRow("OK: accepted, and the dialog's interval applies") << "OK" << true << 250;
    QTest::newRow("Cancel: not accepted, and nothing changes") << "Cancel" << false << 3000;
    QTest::newRow("refused by OnBeforeDialog: no dialog") << "OnBeforeDialog" << false << 3000;
    QTest::newRow("refused by a slot: no dialog") << "slot" << false << 3000;
}

// The return value must say what happened, and in each case the loop must be running again
// afterwards, whether or not a dialog came up.
void TestWidget::showPropertyDialogSaysWhetherItWasAccepted()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(int, interval);

    WindowWithWidget w;
    // A loop is started so that the step can see it held while the dialog is open, and the end of
    // the test can see it go on.
    w.widget->startLoop();
    // No dialog step is queued for a refusal: a dialog would fail the test.
    if (answer == "OK" || answer == "Cancel") {
        modals.DriveForm([&](TForm& form) {
            TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
            // The loop waits while the dialog is open.
            QVERIFY(!w.timer->Enabled());
            QCOMPARE(w.iterLabel->Caption(), QStringLiteral("Suspend"));
            // The text is changed for Cancel too, so that the row shows the edit being thrown away
            // and the interval staying at 3000.
            dialog.EditInterval()->SetText(QStringLiteral("250"));
            (answer == "OK" ? dialog.OKBtn() : dialog.CancelBtn())->PerformClick();
        });
    } else if (answer == "OnBeforeDialog") {
        w.cyclomat->SetOnBeforeDialog([](TObject*, bool& permit) { permit = false; });
    } else {
        // The signal hands over a pointer, and the slot refuses by writing through it. That works
        // because the slot runs within the call of the signal; a queued one would come too late.
        connect(w.widget, &CyclomatWidget::propertyDialogRequested, this,
                [](bool* permit) { *permit = false; });
    }

    QCOMPARE(w.widget->showPropertyDialog(), accepted);
    QCOMPARE(w.widget->interval(), interval);
    // Holds for all four answers. The panel's caption is back from "Suspend" to the one of a
    // running loop, with its trailing space.
    QVERIFY(w.timer->Enabled());
    QCOMPARE(w.iterLabel->Caption(), QStringLiteral("Stop "));
}

void TestWidget::propertyDialogRequestedComesEachTimeItIsAskedFor_data()
{
    QTest::addColumn<QString>("request");

    QTest::newRow("a right-click on the panel") << "right-click the panel";
    QTest::newRow("a right-click on the counter") << "right-click the counter";
    QTest::newRow("the context-menu key") << "Menu";
    QTest::newRow("Shift+F10") << "Shift+F10";
    QTest::newRow("the panel's ShowMenu action, as assistive technology asks")
        << "assistive technology";
    QTest::newRow("showPropertyDialog()") << "showPropertyDialog()";
}

// Every way of asking must pass the same two gates in the same order, the component's handler and
// then the widget's signal, and a refusal must not use up the next request.
void TestWidget::propertyDialogRequestedComesEachTimeItIsAskedFor()
{
    QFETCH(QString, request);

    WindowWithWidget w;
    QStringList log;
    // The handler logs `permit` without changing it, so the signal that follows still gets true.
    w.cyclomat->SetOnBeforeDialog(
        [&](TObject*, bool& permit) { log << QStringLiteral("OnBeforeDialog %1").arg(permit); });
    // The slot refuses every time: a dialog would fail the test, as no step is queued for it.
    connect(w.widget, &CyclomatWidget::propertyDialogRequested, this, [&](bool* permit) {
        log << QStringLiteral("propertyDialogRequested %1").arg(*permit);
        *permit = false;
    });
    // Keys reach the component through the focused button, so the window must be active and the
    // focus must have arrived before the key is sent.
    const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.widget->setFocus();
        QTRY_VERIFY(w.button->Focused());
        QTest::keyClick(w.button->Widget(), key, modifiers);
    };

    // Asked twice, because the state left by a refused request could block the second one.
    for (int time = 0; time < 2; ++time) {
        if (request == "right-click the panel") {
            QTest::mouseClick(w.iterLabel->Widget(), Qt::RightButton, {}, QPoint(40, 5));
        } else if (request == "right-click the counter") {
            QTest::mouseClick(w.countLabel->Widget(), Qt::RightButton, {}, QPoint(2, 2));
        } else if (request == "Menu") {
            key(Qt::Key_Menu, Qt::NoModifier);
        } else if (request == "Shift+F10") {
            key(Qt::Key_F10, Qt::ShiftModifier);
        } else if (request == "assistive technology") {
            // Goes through the accessibility interface of the panel's label, as a screen reader
            // would, without a mouse or key event.
            QAccessibleInterface* panel =
                QAccessible::queryAccessibleInterface(w.iterLabel->Widget());
            panel->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            // Delivers whatever the action has posted, so that the log is complete before the next
            // round.
            QCoreApplication::processEvents();
        } else {
            // The slot refuses here as well, so the method reports that nothing was accepted.
            QVERIFY(!w.widget->showPropertyDialog());
        }
    }

    // A bool is written into the text as 1 or 0, so the 1 means that each listener found the
    // request still permitted.
    const QStringList once = {"OnBeforeDialog 1", "propertyDialogRequested 1"};
    QCOMPARE(log, once + once);
}

// The enumeration must be known to Qt under its full name, or signals that carry it could not be
// recorded, queued or connected by name.
void TestWidget::iterStateIsAQtEnumeration()
{
    // Its values by name, in the order of the component's iteration events.
    const QMetaEnum states = QMetaEnum::fromType<TIterState>();
    QCOMPARE(states.scope(), "Cyclomat");
    QCOMPARE(states.keyCount(), 5);
    // value() takes an index and not a value, so equality here means that the enumeration starts
    // at 0 and has no gaps. stateNames relies on the same numbering.
    for (int value = isLoopStart; value <= isAfterClick; ++value)
        QCOMPARE(states.value(value), value);
    QCOMPARE(states.key(isLoopStop), "isLoopStop");
    QCOMPARE(QVariant::fromValue(isBeforeClick).toString(), QStringLiteral("isBeforeClick"));
    QCOMPARE(QMetaType::fromName("Cyclomat::TIterState"), QMetaType::fromType<TIterState>());

    // A spy and a queued connection carry it.
    WindowWithWidget w;
    QSignalSpy spied(w.widget, &CyclomatWidget::iterEvent);
    QList<TIterState> queued;
    QObject receiver;
    // A queued connection copies the argument into an event, which needs the metatype. This is the
    // case that a direct connection would not test.
    connect(
        w.widget, &CyclomatWidget::iterEvent, &receiver, [&](TIterState state) { queued << state; },
        Qt::QueuedConnection);
    // A connection by name compares text, so the argument must be spelled with its namespace, just
    // as the signal declares it. A wrong spelling would leave the spy invalid.
    QSignalSpy spiedByName(w.widget, SIGNAL(iterEvent(Cyclomat::TIterState)));
    QVERIFY(spiedByName.isValid());
    w.widget->startLoop();
    w.widget->stopLoop();
    // The start brings its own event and then the pair around the first click; the stop adds one
    // more.
    const QList<TIterState> expected = {isLoopStart, isBeforeClick, isAfterClick, isLoopStop};
    QCOMPARE(Arguments<TIterState>(spied), expected);
    QCOMPARE(Arguments<TIterState>(spiedByName), expected);
    QCOMPARE(spied.at(0).at(0).metaType(), QMetaType::fromType<TIterState>());
    // Nothing has been delivered yet, as no event loop has run since the signals. The next check
    // runs one while it waits.
    QVERIFY(queued.isEmpty());
    QTRY_COMPARE(queued, expected);
}

// Each string names the moment at which the widget is deleted, and the test also chooses from it
// the action that brings that moment about.
void TestWidget::slotMayDeleteTheWidget_data()
{
    QTest::addColumn<QString>("deleteAt");

    QTest::newRow("iterEvent after the first click of startLoop()") << "iterEvent after";
    QTest::newRow("iterEvent at stopLoop()") << "iterEvent stop";
    QTest::newRow("clicked() from the first click of startLoop()") << "clicked";
    QTest::newRow("OnClick from the first click of startLoop()") << "OnClick";
    QTest::newRow("OnIterEvent at stopLoop()") << "OnIterEvent stop";
    QTest::newRow("changed() from setInterval()") << "changed";
    QTest::newRow("OnChange from setInterval()") << "OnChange";
    QTest::newRow("intervalChanged() from setInterval()") << "intervalChanged";
    QTest::newRow("iterVisibleChanged() from setIterVisible()") << "iterVisibleChanged";
    QTest::newRow("countChanged() from the first click of startLoop()") << "countChanged 1";
    QTest::newRow("countChanged() from resetCount()") << "countChanged 0";
    QTest::newRow("countChanged() from the property dialog's Reset Count")
        << "countChanged 0 in the dialog";
    QTest::newRow("loopingChanged() at startLoop()") << "loopingChanged true";
    QTest::newRow("loopingChanged() at stopLoop()") << "loopingChanged false";
    QTest::newRow("iterFontChanged() from setIterFont()") << "iterFontChanged";
    QTest::newRow("propertyDialogRequested() from showPropertyDialog()")
        << "propertyDialogRequested";
}

// Deletes the widget from inside one of its own notifications. The call that caused it must still
// return in good order, and no later notification may come.
void TestWidget::slotMayDeleteTheWidget()
{
    QFETCH(QString, deleteAt);

    WindowWithWidget w;
    // Becomes null when the widget is deleted, which is how the test can tell without touching it.
    QPointer<CyclomatWidget> widget = w.widget;
    QStringList reached;
    // The arrival is recorded before the deletion, so the deleting place is the last entry of the
    // list. Any report that came later would stand behind it and fail the check at the end.
    const auto arrive = [&](const QString& where) {
        reached << where;
        if (where == deleteAt)
            delete widget;
    };
    w.cyclomat->SetOnIterEvent([&](TObject*, TIterState state) {
        arrive(QStringLiteral("OnIterEvent %1").arg(stateNames[state]));
    });
    w.cyclomat->SetOnChange([&](TObject*) { arrive("OnChange"); });
    w.cyclomat->OnClick = [&](TObject*) { arrive("OnClick"); };
    connect(widget, &CyclomatWidget::clicked, this, [&] { arrive("clicked"); });
    connect(widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        arrive(QStringLiteral("iterEvent %1").arg(stateNames[state]));
    });
    connect(widget, &CyclomatWidget::changed, this, [&] { arrive("changed"); });
    connect(widget, &CyclomatWidget::intervalChanged, this, [&] { arrive("intervalChanged"); });
    connect(widget, &CyclomatWidget::iterVisibleChanged, this,
            [&] { arrive("iterVisibleChanged"); });
    // The suffix goes into the recorded name as well. It keeps this row's "countChanged 0" apart
    // from the one of resetCount().
    const bool inDialog = deleteAt.endsWith("in the dialog");
    connect(widget, &CyclomatWidget::countChanged, this, [&](int count) {
        arrive(
            QStringLiteral("countChanged %1%2").arg(count).arg(inDialog ? " in the dialog" : ""));
    });
    connect(widget, &CyclomatWidget::loopingChanged, this, [&](bool looping) {
        arrive(QStringLiteral("loopingChanged %1").arg(looping ? "true" : "false"));
    });
    connect(widget, &CyclomatWidget::iterFontChanged, this, [&] { arrive("iterFontChanged"); });
    connect(widget, &CyclomatWidget::propertyDialogRequested, this,
            [&] { arrive("propertyDialogRequested"); });

    // These moments all come within the first start of the loop, so a single startLoop() reaches
    // each of them.
    if (deleteAt.endsWith("after") || deleteAt == "clicked" || deleteAt == "OnClick" ||
        deleteAt == "countChanged 1" || deleteAt == "loopingChanged true") {
        widget->startLoop();
    } else if (deleteAt.endsWith("stop") || deleteAt == "loopingChanged false") {
        // The loop must run before it can stop. What the start reports is cleared, so the list
        // begins with the stop.
        widget->startLoop();
        reached.clear();
        widget->stopLoop();
    } else if (deleteAt == "iterVisibleChanged") {
        widget->setIterVisible(false);
    } else if (deleteAt == "countChanged 0") {
        // The click makes the count 1; without it, a reset would change nothing and the signal
        // would not come.
        w.button->SendClick();
        widget->resetCount();
    } else if (inDialog) {
        w.button->SendClick();
        // Here the widget goes while showPropertyDialog() is still applying what the dialog was
        // given. The call must still return true, since OK was clicked.
        AcceptDialog(modals,
                     [](TCyclomatDlg& dialog) { dialog.CheckBox_ResetCount()->SetChecked(true); });
        QVERIFY(widget->showPropertyDialog());
    } else if (deleteAt == "iterFontChanged") {
        QFont bold;
        bold.setBold(true);
        widget->setIterFont(bold);
    } else if (deleteAt == "propertyDialogRequested") {
        // Nobody has refused, yet the widget is gone before the dialog could open, so the answer
        // is false.
        QVERIFY(!widget->showPropertyDialog());
    } else {
        // Left for the rows of changed(), OnChange and intervalChanged(), which one new interval
        // reaches in turn.
        widget->setInterval(100);
    }

    QVERIFY(widget.isNull());
    // Nothing is reported from a deleted widget.
    QCOMPARE(reached.last(), deleteAt);
    // Events that were still under way when the widget was deleted get their chance here, and must
    // not reach what is gone.
    QCoreApplication::processEvents();
}

// The widget passes the focus on to the button inside it, both when it is set in code and when it
// comes by the Tab key.
void TestWidget::focusGoesToTheButton()
{
    WindowWithWidget w;
    // A second place for the focus, so that it can leave the button before Tab has to bring it
    // back.
    auto* before = new QLineEdit(w.window.centralWidget());
    w.layout->insertWidget(0, before);
    before->show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));

    w.widget->setFocus();
    QTRY_VERIFY(w.button->Focused());

    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(w.button->Focused());
}

// The component sits in a real QDialog here, because a dialog reacts to Escape. That happens only
// if the button and the component pass the key on to their parents unhandled.
void TestWidget::keysTheComponentLeavesGoOnToTheWindow()
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* widget = new CyclomatWidget(&dialog);
    layout->addWidget(widget);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    widget->setFocus();
    // The key is sent to the innermost widget, the one that has the focus, so that it takes the
    // whole way up.
    QWidget* button = CyclomatWidgetPrivate::get(widget)
                          ->cyclomat()
                          ->findChild<TButton*>(QStringLiteral("Button"))
                          ->Widget();
    QTRY_VERIFY(button->hasFocus());

    QTest::keyClick(button, Qt::Key_Escape);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestWidget::returnAndEnterClickTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The keypad's key differs from Return both in its code and in the modifier that comes with
    // it, so each needs a row.
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// In a plain window, as on a form, Return and Enter click the focused button, and the keys
// that the component leaves alone still go on.
void TestWidget::returnAndEnterClickTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    WindowWithWidget w;
    QSignalSpy clicked(w.widget, &CyclomatWidget::clicked);
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.widget->setFocus();
    QTRY_VERIFY(w.button->Focused());

    QTest::keyClick(w.button->Widget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // One key press makes one click. The loop is not started by it, so the count stays at 1.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(w.widget->count(), 1);
    QVERIFY(!w.widget->isLooping());
}

namespace {

// What the window shows of `control`.
QImage Shown(const TControl& control)
{
    // Grabs the part of the window and not the label alone, so that the picture includes what is
    // painted behind and over it. mapTo() finds the label's place in the window.
    QWidget* widget = control.Widget();
    return widget->window()
        ->grab(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()))
        .toImage();
}

// A font for the whole application while it lives; the one before comes back afterwards.
class ApplicationFont {
public:
    // The member is initialised before the body runs, so it holds the font from before the change.
    explicit ApplicationFont(const QFont& font) : before_(QApplication::font())
    {
        QApplication::setFont(font);
    }
    // Restoring it in the destructor also covers a test that ends early at a failed check.
    ~ApplicationFont() { QApplication::setFont(before_); }
    // Not copyable, since each copy would set the application's font back once more.
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont before_;
};

// Differs from the application's font in the size alone, so a test that uses it changes nothing
// but the size.
QFont PointFont(int points)
{
    QFont font = QApplication::font();
    font.setPointSize(points);
    return font;
}

} // namespace

void TestWidget::sizeHintGrowsWithCaptionAndFont_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points"); // 0: the component's own font

    QTest::newRow("a short caption: the component's own size") << "Step" << 0;
    QTest::newRow("a long caption: as wide as a push button that shows it")
        << "Run the whole test suite" << 0;
    QTest::newRow("a 14-point font: the button and the panel, which follows it, grow")
        << "Run the whole test suite" << 14;
}

// Measures the widget against real push buttons with the same caption, so the expected sizes
// follow the style and fonts in use and are not fixed numbers.
void TestWidget::sizeHintGrowsWithCaptionAndFont()
{
    QFETCH(QString, caption);
    QFETCH(int, points);

    CyclomatWidget widget;
    widget.setCaption(caption);
    // 0 points means that no font is written, so the widget keeps the component's own.
    if (points)
        widget.setFont(PointFont(points));
    const TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    auto& panel = *cyclomat.findChild<TLabel*>(QStringLiteral("IterLabel"));
    // A push button of the caption, in the font the button shows and in the widget's own.
    QPushButton shown(caption);
    // Two push buttons are needed because the font that the component draws with and the font that
    // the widget reports need not be the same. The hint must be wide enough for both.
    shown.setFont(cyclomat.Font()->ToQFont());
    QPushButton same(caption);
    same.setFont(widget.font());

    const QSize hint = widget.sizeHint();
    QVERIFY(hint.width() >= qMax(90, qMax(shown.sizeHint().width(), same.sizeHint().width())));
    QVERIFY(hint.height() >= 51);
    // Until it is written, the panel follows what its texts need where 17 pixels are not
    // enough, and iterHeight says so.
    auto& counter = *cyclomat.findChild<TLabel*>(QStringLiteral("CountLabel"));
    const int iterHeight = widget.iterHeight();
    QCOMPARE(iterHeight, int(cyclomat.IterHeight()));
    // The panel must hold its captions, and the counter, with one row less, must hold digits.
    QVERIFY(iterHeight >= panel.TextHeight(QStringLiteral("Stop Suspend")));
    QVERIFY(iterHeight - 1 >= counter.TextHeight(QStringLiteral("1234567890")));
    // The panel is higher than 17 in the row with the larger font, and stays at 17 in the other
    // two.
    QCOMPARE(points != 0, iterHeight > 17);
    // The button keeps 33 as its least height and grows if its font needs more; the panel and its
    // frame row come on top. In the component's own font, as long as the push button needs no more
    // than 33, that is 33 + 17 + 1 = 51.
    QCOMPARE(hint.height(), qMax(33, shown.sizeHint().height()) + iterHeight + 1);
    // The least: the panel, and the least that the button needs beneath it.
    QCOMPARE(widget.minimumSizeHint(), shown.minimumSizeHint() + QSize(0, iterHeight + 1));
}

// In a row of buttons, it is never squashed to the height of the other buttons.
void TestWidget::keepsItsHeightBesideAPushButton()
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* widget = new CyclomatWidget;
    // A long caption makes the widget's own hint the wide one, so the row has to respect its width
    // as well as its height.
    widget->setCaption(QStringLiteral("Run the whole test suite"));
    auto* other = new QPushButton(QStringLiteral("Cancel"));
    row->addWidget(widget);
    row->addWidget(other);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(widget)->cyclomat();
    QWidget& button = *cyclomat.findChild<TButton*>(QStringLiteral("Button"))->Widget();

    // The window opens at the size its layout asks for, so the widget must get exactly its hint,
    // while the push button beside it keeps its own lower height.
    QCOMPARE(widget->size(), widget->sizeHint());
    QCOMPARE(other->height(), other->sizeHint().height());
    QCOMPARE(cyclomat.findChild<TLabel*>(QStringLiteral("IterLabel"))->Height(), 17);
    // Looks inside the widget too: the hint is of use only if the button beneath the panel gets
    // enough of it.
    QVERIFY(button.height() >= button.minimumSizeHint().height());
    QVERIFY(button.width() >= button.sizeHint().width());
}

void TestWidget::followsTheFontThatQtPassesOn_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("the application's font") << "application";
    QTest::newRow("a parent widget's font") << "parent";
}

// A 14-point font reaches the button, the panel and the property dialog, which lays itself out
// for it; the panel takes the height its text needs, which iterHeight follows until it is
// written, and then keeps.
void TestWidget::followsTheFontThatQtPassesOn()
{
    QFETCH(QString, from);
    const QFont large = PointFont(14);
    // Filled only in the row for the application's font. It is declared before the window, so the
    // window is destroyed first and the old font comes back after it.
    std::unique_ptr<ApplicationFont> applicationFont;
    if (from == QLatin1String("application"))
        applicationFont = std::make_unique<ApplicationFont>(large);
    WindowWithWidget w([&](CyclomatWidget& widget) {
        // Set before the window shows, and on the parent, so the widget has to inherit it and is
        // not told of it directly.
        if (from == QLatin1String("parent"))
            widget.parentWidget()->setFont(large);
    });

    QCOMPARE(w.widget->font(), large);
    QCOMPARE(w.button->Widget()->font(), large);
    QCOMPARE(w.iterLabel->Widget()->font(), large);
    QCOMPARE(w.countLabel->Widget()->font(), large);
    QCOMPARE(w.widget->iterFont(), large);
    const QFontMetrics metrics(large);
    // Without a written height, the panel grows past its 17 rows to fit the text, and the label
    // must really have the height that the property reports.
    QVERIFY(w.widget->iterHeight() > 17);
    QCOMPARE(w.iterLabel->Height(), w.widget->iterHeight());
    QVERIFY(w.iterLabel->Height() >= metrics.height());
    QVERIFY(w.countLabel->Height() >= metrics.height());
    QCOMPARE(w.ButtonGeometry().top(), w.iterLabel->Height() + 1);

    // The dialog shows the font too, each box right of the label before it, inside the frame.
    bool shown = false;
    // The boxes and labels are checked by position and size, not by fixed numbers, as the dialog's
    // layout depends on the metrics of the font.
    AcceptDialog(modals, [&](TCyclomatDlg& dialog) {
        shown = true;
        for (const char* name : {"Label1", "LabelLoops", "LabelCount"}) {
            const auto& label = *qobject_cast<TLabel*>(dialog.FindComponent(name));
            QCOMPARE(label.Widget()->font(), large);
            QVERIFY(label.Width() >= QFontMetrics(large).horizontalAdvance(label.Caption()));
            // The label's name is given as the message, so a failure says which of the three runs
            // into the box.
            QVERIFY2(label.Left() + label.Width() < dialog.EditInterval()->Left(), name);
        }
        QCOMPARE(dialog.EditInterval()->Widget()->font(), large);
        QVERIFY(dialog.EditInterval()->Height() >= metrics.height());
        const TControl& frame = *qobject_cast<TControl*>(dialog.FindComponent("Bevel1"));
        for (TCheckBox* box : {dialog.CheckBox_SetDefault(), dialog.CheckBox_ResetCount()})
            QVERIFY(box->Left() + box->Width() <= frame.Left() + frame.Width());
        // The OK button starts below the frame, so the frame's growth has pushed it down.
        QVERIFY(dialog.OKBtn()->Top() >= frame.Top() + frame.Height());
    });
    QVERIFY(w.widget->showPropertyDialog());
    QVERIFY(shown);

    // Written, the panel's font is the widget's own no more.
    QFont bold;
    // Only the weight is written, so the panel keeps the size it had inherited at that moment, the
    // one of the 14-point font.
    bold.setBold(true);
    w.widget->setIterFont(bold);
    // The new font still reaches the button, but the panel no longer follows, as the checks below
    // show.
    w.widget->setFont(PointFont(10));
    QCOMPARE(w.button->Widget()->font().pointSize(), 10);
    QVERIFY(w.widget->iterFont().bold());
    QCOMPARE(PixelsOf(w.widget->iterFont(), *w.widget), QFontInfo(large).pixelSize());
}

void TestWidget::panelIsLegibleUnderAStyleSheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QColor>("counter"); // what the counter is filled with; invalid: the sheet's

    const QString dark = QStringLiteral("QWidget { background: #202020; color: #f0f0f0 }");
    QTest::newRow("a dark sheet: light panel text") << dark << false << QColor();
    QTest::newRow("a dark sheet, a loop running: the counter keeps its white")
        << dark << true << QColor(Qt::white);
    // The second rule names the counter by its object name, which outranks the rule for every
    // QWidget. With the loop running, it must also win over the white.
    QTest::newRow("a sheet that names the counter: its background")
        << dark + QStringLiteral(" QLabel#CountLabel { background: #006000 }") << true
        << QColor(0x00, 0x60, 0x00);
}

// Judges the panel by its pixels: a style sheet may change the background, and the text must still
// stand out from whatever is drawn behind it.
void TestWidget::panelIsLegibleUnderAStyleSheet()
{
    QFETCH(QString, sheet);
    QFETCH(bool, running);
    QFETCH(QColor, counter);
    qApp->setStyleSheet(sheet);
    // The sheet holds for the whole application, so it must be taken off even when a check ends
    // the test early. The guard is declared before the window and so runs after the window is
    // gone.
    const auto noSheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    WindowWithWidget w;
    if (running)
        w.widget->startLoop();

    for (const TLabel* label : {w.iterLabel, w.countLabel}) {
        const QImage shown = Shown(*label);
        // The message gives the label's name and the contrast that was found, since a bare
        // comparison would not say how far off it was.
        QVERIFY2(TextContrast(shown) >= 4.5,
                 qPrintable(label->objectName() + ' ' + QString::number(TextContrast(shown))));
    }
    const QColor sheetBackground(0x20, 0x20, 0x20);
    // Text covers less of a label than its background does, so the most common colour is taken as
    // the background.
    QCOMPARE(MostCommonColor(Shown(*w.iterLabel)), sheetBackground);
    QCOMPARE(MostCommonColor(Shown(*w.countLabel)), counter.isValid() ? counter : sheetBackground);
}

// Disabled, the panel's text takes the palette's disabled colour, as Qt's labels draw theirs.
void TestWidget::disabledPanelIsDrawnDisabled()
{
    WindowWithWidget w;
    // Whether the heart of the text in `shown`, the pixel that stands out most from the
    // background, is of `color`, give or take the edge of a glyph.
    const auto inkIs = [](const QImage& shown, const QColor& color) {
        const QColor background = MostCommonColor(shown);
        // Starts at the background and moves to any pixel that contrasts more, so the blended
        // edges of the glyphs lose against their solid middle.
        QColor ink = background;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (Contrast(background, shown.pixelColor(x, y)) > Contrast(background, ink))
                    ink = shown.pixelColor(x, y);
        // The differences of the three channels are added up. An ink of (10, 10, 130) is 10 + 10 +
        // 2 = 22 away from dark blue, (0, 0, 128), and passes.
        return qAbs(ink.red() - color.red()) + qAbs(ink.green() - color.green()) +
                   qAbs(ink.blue() - color.blue()) <=
               24;
    };
    // Checked while still enabled, so that the colour found after disabling is known to be a
    // change.
    QVERIFY(inkIs(Shown(*w.iterLabel), QColor(Qt::darkBlue)));

    w.widget->setEnabled(false);

    // Asked of the label's own palette, so the test holds for whatever style and palette are in
    // use.
    const QColor disabled =
        w.iterLabel->Widget()->palette().color(QPalette::Disabled, QPalette::WindowText);
    // If the two colours were the same, the checks below would pass without proving anything.
    QVERIFY(disabled != QColor(Qt::darkBlue));
    for (const TLabel* label : {w.iterLabel, w.countLabel}) {
        QVERIFY(!label->Widget()->isEnabled());
        QVERIFY2(inkIs(Shown(*label), disabled), qPrintable(label->objectName()));
    }
}

// Right to left, the counter sits at the panel's right end and "Start" at its left.
void TestWidget::panelMirrorsRightToLeft()
{
    WindowWithWidget w;
    w.widget->setLayoutDirection(Qt::RightToLeft);
    // Both rectangles are in the coordinates of the same parent, so their right edges can be
    // compared directly.
    const QRect panel = w.iterLabel->Widget()->geometry();
    const QRect counter = w.countLabel->Widget()->geometry();
    QCOMPARE(counter.right(), panel.right());
    // Mirroring moves the counter and must not stretch it.
    QCOMPARE(counter.width(), w.countLabel->Width());
    // The panel's own layout stays as it is.
    QCOMPARE(w.countLabel->Left(), 1);
    // "Start" is drawn at the left end, out of the counter's way.
    const QImage shown = w.iterLabel->Widget()->grab().toImage();
    const QColor background = MostCommonColor(shown);
    // Holds the column of the rightmost pixel that clearly differs from the background. It stays
    // at -1 if no text is drawn, which the first check after the loops rules out.
    int inkRight = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (Contrast(background, shown.pixelColor(x, y)) > 3.0)
                inkRight = qMax(inkRight, x);
    QVERIFY(inkRight >= 0);
    // The counter's left edge is turned into the label's own coordinates before it is compared
    // with the ink.
    QVERIFY(inkRight < counter.left() - panel.left());
    QVERIFY(inkRight < shown.width() / 2);

    // Back to left to right, the counter returns to the left end.
    w.widget->setLayoutDirection(Qt::LeftToRight);
    // The direction can be switched while the widget lives, and column 1 is where the component
    // itself places the counter.
    QCOMPARE(w.countLabel->Widget()->geometry().left(), 1);
}

QTEST_MAIN(TestWidget)
#include "tst_widget.moc"
