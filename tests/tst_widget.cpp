// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The component as a Qt widget in a plain main window: its size in a layout, its properties and
// their notifications, its signals beside the component's own handlers, the property dialog and
// its refusal, the iteration state as a Qt type, and what happens when a slot deletes it.

#include "component/cyclomatdlg_p.h"
#include "component/cyclomatwidget_p.h"
#include "platform/bitbtn_p.h"
#include "platform/checkbox_p.h"
#include "platform/edit_p.h"
#include "support/modalscript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Cyclomat;

namespace {

// A shown main window whose layout holds one widget, and the component's children.
struct WindowWithWidget {
    // `beforeShow` sets the widget up before the window first shows, as a loaded form does.
    explicit WindowWithWidget(const std::function<void(CyclomatWidget&)>& beforeShow = {})
    {
        auto* central = new QWidget(&window);
        layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new CyclomatWidget(central);
        if (beforeShow)
            beforeShow(*widget);
        layout->addWidget(widget);
        window.setCentralWidget(central);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        cyclomat = CyclomatWidgetPrivate::get(widget)->cyclomat();
        iterLabel = cyclomat->findChild<TLabel*>(QStringLiteral("IterLabel"));
        countLabel = cyclomat->findChild<TLabel*>(QStringLiteral("CountLabel"));
        button = cyclomat->findChild<TButton*>(QStringLiteral("Button"));
        timer = cyclomat->findChild<TTimer*>(QStringLiteral("Timer"));
        QVERIFY(iterLabel && countLabel && button && timer);
    }

    QRect ButtonGeometry() const { return button->Widget()->geometry(); }

    QMainWindow window;
    QVBoxLayout* layout = nullptr;
    CyclomatWidget* widget = nullptr;
    TCyclomat* cyclomat = nullptr;
    TLabel* iterLabel = nullptr;
    TLabel* countLabel = nullptr;
    TButton* button = nullptr;
    TTimer* timer = nullptr;
};

const char* const stateNames[] = {"start", "resume", "stop", "before", "after"};

// The first argument of each signal that `spy` recorded.
template <typename T> QList<T> Arguments(const QSignalSpy& spy)
{
    QList<T> values;
    for (const QList<QVariant>& arguments : spy)
        values << qvariant_cast<T>(arguments.at(0));
    return values;
}

// The property dialog's next exchange: `act` fills it in, and then OK is clicked.
void AcceptDialog(ModalScript& modals, std::function<void(TCyclomatDlg&)> act = {})
{
    modals.DriveForm([act = std::move(act)](TForm& form) {
        TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
        if (act)
            act(dialog);
        dialog.OKBtn()->PerformClick();
    });
}

} // namespace

class TestWidget : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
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

private:
    ModalScript modals;
};

void TestWidget::sizeHint_data()
{
    QTest::addColumn<bool>("iterVisible");
    QTest::addColumn<int>("iterHeight");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("as made: the component's 90 by 51") << true << 17 << QSize(90, 51);
    QTest::newRow("panel hidden: the button alone") << false << 17 << QSize(90, 33);
    QTest::newRow("a taller panel: the button keeps its height") << true << 30 << QSize(90, 64);
}

void TestWidget::sizeHint()
{
    QFETCH(bool, iterVisible);
    QFETCH(int, iterHeight);
    QFETCH(QSize, expected);

    CyclomatWidget widget;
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

void TestWidget::fillsItsPlaceInALayout()
{
    QFETCH(bool, iterVisible);
    QFETCH(int, iterHeight);

    WindowWithWidget w([&](CyclomatWidget& widget) {
        widget.setIterHeight(iterHeight);
        widget.setIterVisible(iterVisible);
    });
    QCOMPARE(ParentForm(*w.cyclomat), nullptr);
    QCOMPARE(w.cyclomat->Widget()->window(), &w.window);

    // The layout gives the widget the whole window; the component's own layout places the
    // panel across its top and the button beneath it.
    const int buttonTop = iterVisible ? iterHeight + 1 : 0;
    for (const QSize size : {QSize(300, 200), QSize(160, 90)}) {
        w.window.resize(size);
        QTRY_COMPARE(w.widget->size(), size);
        QCOMPARE(w.cyclomat->Widget()->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(w.ButtonGeometry(), QRect(0, buttonTop, size.width(), size.height() - buttonTop));
        QCOMPARE(w.iterLabel->Height(), iterVisible ? iterHeight : 0);
    }
}

void TestWidget::properties_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("componentName");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("other");

    QTest::newRow("interval") << QByteArray("interval") << QByteArray("Interval") << QVariant(250)
                              << QVariant(40);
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

void TestWidget::properties()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, componentName);
    QFETCH(QVariant, value);
    QFETCH(QVariant, other);

    CyclomatWidget widget;
    TCyclomat* component = CyclomatWidgetPrivate::get(&widget)->cyclomat();
    const QMetaProperty property =
        widget.metaObject()->property(widget.metaObject()->indexOfProperty(name));
    QVERIFY(property.isValid() && property.hasNotifySignal() && property.isDesignable());
    QSignalSpy notified(&widget, property.notifySignal());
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
    QCOMPARE(notified.takeFirst().at(0), value);

    // The same value again is no change.
    QVERIFY(widget.setProperty(name, value));
    QCOMPARE(notified.size(), 0);

    // Written to the component itself: the widget reports it all the same.
    QVariant forComponent = other;
    QVERIFY(forComponent.convert(component->property(componentName).metaType()));
    QVERIFY(component->setProperty(componentName, forComponent));
    QCOMPARE(widget.property(name), other);
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified.takeFirst().at(0), other);
}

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

void TestWidget::ctrlRightClickHidesThePanel()
{
    WindowWithWidget w;
    QSignalSpy visibility(w.widget, &CyclomatWidget::iterVisibleChanged);
    const QSize size = w.widget->size();

    QTest::mouseClick(w.button->Widget(), Qt::RightButton, Qt::ControlModifier, QPoint(5, 5));

    QCOMPARE(visibility.size(), 1);
    QCOMPARE(visibility.at(0).at(0), QVariant(false));
    QCOMPARE(w.widget->size(), size);
    QCOMPARE(w.ButtonGeometry(), QRect(QPoint(0, 0), size));
    QCOMPARE(w.widget->sizeHint(), QSize(90, 33));
}

void TestWidget::propertyDialogChangesAreReported()
{
    WindowWithWidget w;
    w.cyclomat->SetName(QStringLiteral("Stepper"));
    QStringList log;
    w.cyclomat->SetOnChange([&](TObject*) { log << "OnChange"; });
    connect(w.widget, &CyclomatWidget::changed, this, [&] { log << "changed"; });
    connect(w.widget, &CyclomatWidget::intervalChanged, this,
            [&](int interval) { log << QStringLiteral("interval %1").arg(interval); });
    connect(w.widget, &CyclomatWidget::loopLimitChanged, this,
            [&](int limit) { log << QStringLiteral("loopLimit %1").arg(limit); });

    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
        QCOMPARE(dialog.Caption(), QStringLiteral("Stepper properties"));
        QCOMPARE(dialog.EditInterval()->Text(), QStringLiteral("3000"));
        dialog.EditInterval()->SetText(QStringLiteral("250"));
        dialog.EditLoopLimit()->SetText(QStringLiteral("7"));
        dialog.OKBtn()->PerformClick();
    });
    QTest::mouseClick(w.iterLabel->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(40, 5));

    QCOMPARE(log, QStringList({"OnChange", "changed", "interval 250", "OnChange", "changed",
                               "loopLimit 7"}));
    QCOMPARE(w.widget->interval(), 250);
    QCOMPARE(w.widget->loopLimit(), 7);
}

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
    w.widget->setLoopLimit(2);

    w.widget->startLoop();
    QVERIFY(w.timer->DeliverTick());

    const QStringList step = {"OnIterEvent before", "iterEvent before", "OnClick", "clicked",
                              "OnIterEvent after",  "iterEvent after"};
    QCOMPARE(log, QStringList({"OnIterEvent start", "iterEvent start"}) + step +
                      QStringList({"OnIterEvent before", "iterEvent before", "OnClick", "clicked",
                                   "OnIterEvent stop", "iterEvent stop", "OnIterEvent after",
                                   "iterEvent after"}));
    QVERIFY(!w.timer->Enabled());
}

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
    connect(w.widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        if (state != isBeforeClick && state != isAfterClick)
            states << stateNames[state];
    });
    const auto count = [&] { return w.cyclomat->findChild<TLabel*>("CountLabel")->Caption(); };

    QMetaObject::invokeMethod(w.widget, "startLoop");
    QVERIFY(w.timer->DeliverTick());
    QMetaObject::invokeMethod(w.widget, "stopLoop");
    QCOMPARE(count(), "2");
    QVERIFY(!w.timer->DeliverTick());
    QMetaObject::invokeMethod(w.widget, "resumeLoop");
    QCOMPARE(count(), "3");
    QMetaObject::invokeMethod(w.widget, "resetCount");
    QCOMPARE(count(), "0");
    QVERIFY(w.timer->Enabled());

    QCOMPARE(clicks.size(), 3);
    QCOMPARE(states, QStringList({"start", "stop", "resume"}));
}

void TestWidget::countAndLoopingFollowEveryChange_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<bool>>("looping");

    // Before each change the button has been clicked three times, and a running loop has been
    // started since: its first click made the count 1.
    const QList<bool> none;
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
    QTest::newRow("stopLoop(): the count stays")
        << true << "stopLoop()" << QList<int>{} << QList<bool>{false};
    QTest::newRow("the loop limit reached stops the loop")
        << true << "limit" << QList<int>{2} << QList<bool>{false};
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
    for (const char* name : {"count", "looping"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        QVERIFY(property.hasNotifySignal() && !property.isWritable());
    }
    for (int i = 0; i < 3; ++i)
        w.button->SendClick();
    if (running)
        w.widget->startLoop();
    QSignalSpy countSpy(w.widget, &CyclomatWidget::countChanged);
    QSignalSpy loopingSpy(w.widget, &CyclomatWidget::loopingChanged);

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
        w.widget->setLoopLimit(2);
        QVERIFY(w.timer->DeliverTick());
    }

    QCOMPARE(Arguments<int>(countSpy), counts);
    QCOMPARE(Arguments<bool>(loopingSpy), looping);
    const int count = counts.isEmpty() ? (running ? 1 : 3) : counts.last();
    QCOMPARE(w.widget->property("count"), QVariant(count));
    QCOMPARE(w.countLabel->Caption(), QString::number(count));
    QCOMPARE(w.widget->property("looping"), QVariant(looping.isEmpty() ? running : looping.last()));
}

void TestWidget::iterFontWritesWhatTheFontSets_data()
{
    QTest::addColumn<QFont>("written");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("height");
    QTest::addColumn<TFontStyles>("style");

    QFont bold;
    bold.setBold(true);
    QTest::newRow("bold alone: family and size stay")
        << bold << "MS Sans Serif" << -11 << TFontStyles(fsBold);
    QFont family(QStringLiteral("DejaVu Sans"));
    family.setPixelSize(15);
    QTest::newRow("a family and a size in pixels")
        << family << "DejaVu Sans" << -15 << TFontStyles();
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
    if (written.pixelSize() <= 0 && w.widget->logicalDpiY() != 96)
        QSKIP("the screen does not have 96 dots per inch");
    QSignalSpy notified(w.widget, &CyclomatWidget::iterFontChanged);

    w.widget->setIterFont(written);

    const TFont& font = *w.cyclomat->IterFont();
    QCOMPARE(font.Name(), name);
    QCOMPARE(font.Height(), height);
    QCOMPARE(font.Style(), style);
    QCOMPARE(font.Color(), clNavy);
    // Both labels of the panel show it.
    QCOMPARE(w.iterLabel->Widget()->font(), font.ToQFont());
    QCOMPARE(w.countLabel->Widget()->font(), font.ToQFont());
    QCOMPARE(notified.size(), 1);
    QCOMPARE(notified.at(0).at(0).value<QFont>(), w.widget->iterFont());
    QCOMPARE(w.widget->iterFont().family(), name);
    QCOMPARE(w.widget->iterFont().pixelSize(), -height);

    // The same font again is no change.
    w.widget->setIterFont(w.widget->iterFont());
    w.widget->setIterFont(written);
    QCOMPARE(notified.size(), 1);
}

void TestWidget::iterFontFollowsTheComponent()
{
    CyclomatWidget widget;
    const QFont made = widget.iterFont();
    QCOMPARE(made.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(made.pixelSize(), 11);
    QVERIFY(!made.bold() && !made.italic());
    const QMetaProperty property =
        widget.metaObject()->property(widget.metaObject()->indexOfProperty("iterFont"));
    QVERIFY(property.isWritable() && property.isDesignable() && property.hasNotifySignal());
    QSignalSpy notified(&widget, &CyclomatWidget::iterFontChanged);
    TFont& font = *CyclomatWidgetPrivate::get(&widget)->cyclomat()->IterFont();

    // The colour is the panel's own, and no part of a Qt font.
    font.SetColor(clRed);
    QCOMPARE(notified.size(), 0);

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

void TestWidget::showPropertyDialogSaysWhetherItWasAccepted()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(int, interval);

    WindowWithWidget w;
    w.widget->startLoop();
    // No dialog step is queued for a refusal: a dialog would fail the test.
    if (answer == "OK" || answer == "Cancel") {
        modals.DriveForm([&](TForm& form) {
            TCyclomatDlg& dialog = FormAs<TCyclomatDlg>(form);
            // The loop waits while the dialog is open.
            QVERIFY(!w.timer->Enabled());
            QCOMPARE(w.iterLabel->Caption(), QStringLiteral("Suspend"));
            dialog.EditInterval()->SetText(QStringLiteral("250"));
            (answer == "OK" ? dialog.OKBtn() : dialog.CancelBtn())->PerformClick();
        });
    } else if (answer == "OnBeforeDialog") {
        w.cyclomat->SetOnBeforeDialog([](TObject*, bool& permit) { permit = false; });
    } else {
        connect(w.widget, &CyclomatWidget::propertyDialogRequested, this,
                [](bool* permit) { *permit = false; });
    }

    QCOMPARE(w.widget->showPropertyDialog(), accepted);
    QCOMPARE(w.widget->interval(), interval);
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

void TestWidget::propertyDialogRequestedComesEachTimeItIsAskedFor()
{
    QFETCH(QString, request);

    WindowWithWidget w;
    QStringList log;
    w.cyclomat->SetOnBeforeDialog(
        [&](TObject*, bool& permit) { log << QStringLiteral("OnBeforeDialog %1").arg(permit); });
    // The slot refuses every time: a dialog would fail the test, as no step is queued for it.
    connect(w.widget, &CyclomatWidget::propertyDialogRequested, this, [&](bool* permit) {
        log << QStringLiteral("propertyDialogRequested %1").arg(*permit);
        *permit = false;
    });
    const auto key = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.widget->setFocus();
        QTRY_VERIFY(w.button->Focused());
        QTest::keyClick(w.button->Widget(), key, modifiers);
    };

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
            QAccessibleInterface* panel =
                QAccessible::queryAccessibleInterface(w.iterLabel->Widget());
            panel->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            QCoreApplication::processEvents();
        } else {
            QVERIFY(!w.widget->showPropertyDialog());
        }
    }

    const QStringList once = {"OnBeforeDialog 1", "propertyDialogRequested 1"};
    QCOMPARE(log, once + once);
}

void TestWidget::iterStateIsAQtEnumeration()
{
    // Its values by name, in the order of the component's iteration events.
    const QMetaEnum states = QMetaEnum::fromType<TIterState>();
    QCOMPARE(states.scope(), "Cyclomat");
    QCOMPARE(states.keyCount(), 5);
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
    connect(
        w.widget, &CyclomatWidget::iterEvent, &receiver, [&](TIterState state) { queued << state; },
        Qt::QueuedConnection);
    QSignalSpy spiedByName(w.widget, SIGNAL(iterEvent(Cyclomat::TIterState)));
    QVERIFY(spiedByName.isValid());
    w.widget->startLoop();
    w.widget->stopLoop();
    const QList<TIterState> expected = {isLoopStart, isBeforeClick, isAfterClick, isLoopStop};
    QCOMPARE(Arguments<TIterState>(spied), expected);
    QCOMPARE(Arguments<TIterState>(spiedByName), expected);
    QCOMPARE(spied.at(0).at(0).metaType(), QMetaType::fromType<TIterState>());
    QVERIFY(queued.isEmpty());
    QTRY_COMPARE(queued, expected);
}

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

void TestWidget::slotMayDeleteTheWidget()
{
    QFETCH(QString, deleteAt);

    WindowWithWidget w;
    QPointer<CyclomatWidget> widget = w.widget;
    QStringList reached;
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

    if (deleteAt.endsWith("after") || deleteAt == "clicked" || deleteAt == "OnClick" ||
        deleteAt == "countChanged 1" || deleteAt == "loopingChanged true") {
        widget->startLoop();
    } else if (deleteAt.endsWith("stop") || deleteAt == "loopingChanged false") {
        widget->startLoop();
        reached.clear();
        widget->stopLoop();
    } else if (deleteAt == "iterVisibleChanged") {
        widget->setIterVisible(false);
    } else if (deleteAt == "countChanged 0") {
        w.button->SendClick();
        widget->resetCount();
    } else if (inDialog) {
        w.button->SendClick();
        AcceptDialog(modals,
                     [](TCyclomatDlg& dialog) { dialog.CheckBox_ResetCount()->SetChecked(true); });
        QVERIFY(widget->showPropertyDialog());
    } else if (deleteAt == "iterFontChanged") {
        QFont bold;
        bold.setBold(true);
        widget->setIterFont(bold);
    } else if (deleteAt == "propertyDialogRequested") {
        QVERIFY(!widget->showPropertyDialog());
    } else {
        widget->setInterval(100);
    }

    QVERIFY(widget.isNull());
    // Nothing is reported from a deleted widget.
    QCOMPARE(reached.last(), deleteAt);
    QCoreApplication::processEvents();
}

void TestWidget::focusGoesToTheButton()
{
    WindowWithWidget w;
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

    QCOMPARE(clicked.size(), 1);
    QCOMPARE(w.widget->count(), 1);
    QVERIFY(!w.widget->isLooping());
}

QTEST_MAIN(TestWidget)
#include "tst_widget.moc"
