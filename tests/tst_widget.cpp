// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The component as a Qt widget in a plain main window: its size in a layout, its properties and
// their notifications, its signals beside the component's own handlers, and what happens when
// a slot deletes it.

#include "component/cyclomatdlg_p.h"
#include "component/cyclomatwidget_p.h"
#include "platform/bitbtn_p.h"
#include "platform/edit_p.h"
#include "support/modalscript.h"

#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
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
        button = cyclomat->findChild<TButton*>(QStringLiteral("Button"));
        timer = cyclomat->findChild<TTimer*>(QStringLiteral("Timer"));
        QVERIFY(iterLabel && button && timer);
    }

    QRect ButtonGeometry() const { return button->Widget()->geometry(); }

    QMainWindow window;
    QVBoxLayout* layout = nullptr;
    CyclomatWidget* widget = nullptr;
    TCyclomat* cyclomat = nullptr;
    TLabel* iterLabel = nullptr;
    TButton* button = nullptr;
    TTimer* timer = nullptr;
};

const char* const stateNames[] = {"start", "resume", "stop", "before", "after"};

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
    void slotMayDeleteTheWidget_data();
    void slotMayDeleteTheWidget();
    void focusGoesToTheButton();
    void keysTheComponentLeavesGoOnToTheWindow();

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

    if (deleteAt.endsWith("after") || deleteAt == "clicked" || deleteAt == "OnClick") {
        widget->startLoop();
    } else if (deleteAt.endsWith("stop")) {
        widget->stopLoop();
    } else if (deleteAt == "iterVisibleChanged") {
        widget->setIterVisible(false);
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

QTEST_MAIN(TestWidget)
#include "tst_widget.moc"
