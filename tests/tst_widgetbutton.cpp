// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The widget as the push button that a Qt developer knows: its button's properties, signals and
// slots, an icon that shows and a shortcut that clicks; the menu of a right-click as the widget's
// context-menu policy has it; and a click whose handler raises, which halts the loop or lets it go
// on, and is told, never in a box.

#include "support/modalscript.h"
#include "support/widgetfixture.h"

#include <QApplication>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>

namespace {

// A right-click on the widget's button, as the mouse gives it.
void RightClickButton(WindowWithWidget& w, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(w.button->Widget(), Qt::RightButton, modifiers, QPoint(5, 6));
}

// The names of the actions of the menu that pops up next, which is then closed: a menu that
// runs its own loop is read from inside it.
QStringList NextPopupActions(const std::function<void()>& open)
{
    QStringList names{QStringLiteral("no menu")};
    const auto read = [&names] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        names.clear();
        for (const QAction* action : menu->actions())
            names << action->text();
        menu->close();
    };
    QTimer::singleShot(0, read);
    open();
    read();
    QCoreApplication::processEvents();
    return names;
}

// A widget whose program extends the standard menu, as it would a line edit's.
class ExtendedMenuWidget : public CyclomatWidget {
public:
    using CyclomatWidget::CyclomatWidget;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        QMenu* menu = createStandardContextMenu();
        menu->addAction(QStringLiteral("Extra"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
};

using Raise = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Qt::ContextMenuPolicy)
Q_DECLARE_METATYPE(Raise)

class TestWidgetButton : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void buttonInterfaceIsQtsOwn_data();
    void buttonInterfaceIsQtsOwn();
    void clickAndAnimateClickAreCounted();
    void textIsTheCaption();
    void iconShowsOnTheButton();
    void shortcutClicks();

    void menuFollowsThePolicy_data();
    void menuFollowsThePolicy();
    void programExtendsTheStandardMenu();
    void panelKeepsItsOwnRightClicks();

    void failingClickIsTold_data();
    void failingClickIsTold();
    void failingSlotOfAnotherSignalOpensNoBox();

private:
    ModalScript modals;
};

void TestWidgetButton::buttonInterfaceIsQtsOwn_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("kind"); // a property's type, or -1 a signal, -2 a slot

    const auto property = [](const char* name, QMetaType::Type type) {
        QTest::newRow(name) << QByteArray(name) << int(type);
    };
    property("text", QMetaType::QString);
    property("icon", QMetaType::QIcon);
    property("iconSize", QMetaType::QSize);
    property("shortcut", QMetaType::QKeySequence);
    property("haltOnFailure", QMetaType::Bool);
    for (const char* signal :
         {"pressed()", "released()", "clickFailed(int,QString)", "haltOnFailureChanged(bool)"})
        QTest::newRow(signal) << QByteArray(signal) << -1;
    for (const char* slot : {"click()", "animateClick()"})
        QTest::newRow(slot) << QByteArray(slot) << -2;
}

// The members a push button has, as Qt's meta-object shows them to Designer, QML and scripts.
void TestWidgetButton::buttonInterfaceIsQtsOwn()
{
    QFETCH(QByteArray, member);
    QFETCH(int, kind);

    const QMetaObject& meta = CyclomatWidget::staticMetaObject;
    if (kind >= 0) {
        const QMetaProperty property = meta.property(meta.indexOfProperty(member));
        QVERIFY(property.isValid());
        QCOMPARE(property.metaType().id(), kind);
        QVERIFY(property.isWritable());
        return;
    }
    const QMetaMethod method = meta.method(meta.indexOfMethod(member));
    QVERIFY(method.isValid());
    QCOMPARE(method.methodType(), kind == -1 ? QMetaMethod::Signal : QMetaMethod::Slot);
}

void TestWidgetButton::clickAndAnimateClickAreCounted()
{
    WindowWithWidget w;
    QStringList heard;
    connect(w.widget, &CyclomatWidget::pressed, this, [&] { heard << QStringLiteral("pressed"); });
    connect(w.widget, &CyclomatWidget::released, this,
            [&] { heard << QStringLiteral("released"); });
    connect(w.widget, &CyclomatWidget::clicked, this, [&] { heard << QStringLiteral("clicked"); });

    w.widget->click();
    QCOMPARE(heard, (QStringList{"pressed", "released", "clicked"}));
    QCOMPARE(w.widget->count(), 1);

    heard.clear();
    w.widget->animateClick();
    QCOMPARE(heard, QStringList{"pressed"});
    QTRY_COMPARE(heard, (QStringList{"pressed", "released", "clicked"}));
    QCOMPARE(w.widget->count(), 2);

    // The loop's own clicks come as a user's do.
    heard.clear();
    w.widget->setLoopLimit(3);
    w.widget->startLoop();
    QCOMPARE(heard, (QStringList{"pressed", "released", "clicked"}));

    // A disabled button clicks no more.
    w.widget->setEnabled(false);
    heard.clear();
    w.widget->click();
    QVERIFY(heard.isEmpty());
}

void TestWidgetButton::textIsTheCaption()
{
    CyclomatWidget widget;
    QSignalSpy captions(&widget, &CyclomatWidget::captionChanged);
    widget.setText(QStringLiteral("&Step"));
    QCOMPARE(widget.caption(), QStringLiteral("&Step"));
    QCOMPARE(widget.property("text").toString(), QStringLiteral("&Step"));
    QCOMPARE(captions.size(), 1);
    // The mnemonic is the button's shortcut, as on a push button.
    QCOMPARE(widget.shortcut(), QKeySequence(QStringLiteral("Alt+S")));
}

// An icon of a colour that nothing else shows appears on the button, which grows for it.
void TestWidgetButton::iconShowsOnTheButton()
{
    WindowWithWidget w;
    w.widget->setCaption(QStringLiteral("Step"));
    const QSize before = w.widget->sizeHint();
    QPixmap square(32, 32);
    square.fill(QColor(255, 0, 255));
    w.widget->setIcon(QIcon(square));
    w.widget->setIconSize(QSize(32, 32));
    QCOMPARE(w.widget->iconSize(), QSize(32, 32));
    QVERIFY(!w.widget->icon().isNull());
    QVERIFY(w.widget->sizeHint().height() > before.height());

    w.widget->resize(w.widget->sizeHint());
    const QImage face = w.button->Widget()->grab().toImage();
    int magenta = 0;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            magenta += face.pixelColor(x, y) == QColor(255, 0, 255);
    QVERIFY2(magenta > 32 * 32 / 2, qPrintable(QString::number(magenta)));
}

void TestWidgetButton::shortcutClicks()
{
    WindowWithWidget w;
    w.widget->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    QSignalSpy clicks(w.widget, &CyclomatWidget::clicked);
    QApplication::setActiveWindow(&w.window);
    QTest::keyClick(&w.window, Qt::Key_K, Qt::ControlModifier);
    QTRY_COMPARE(clicks.size(), 1);
    QCOMPARE(w.widget->count(), 1);
}

void TestWidgetButton::menuFollowsThePolicy_data()
{
    QTest::addColumn<Qt::ContextMenuPolicy>("policy");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<int>("requested"); // the widget's customContextMenuRequested
    QTest::addColumn<int>("parentHears");

    const QStringList standard{"Click &statistics…", "&Properties…"};
    const QStringList none{"no menu"};
    QTest::newRow("default: the standard menu") << Qt::DefaultContextMenu << standard << 0 << 0;
    QTest::newRow("none: the parent's menu, none of its own")
        << Qt::NoContextMenu << none << 0 << 1;
    QTest::newRow("prevented: no menu at all") << Qt::PreventContextMenu << none << 0 << 0;
    QTest::newRow("custom: the signal alone") << Qt::CustomContextMenu << none << 1 << 0;
    QTest::newRow("actions: the widget's actions")
        << Qt::ActionsContextMenu << QStringList{"Mine"} << 0 << 0;
}

void TestWidgetButton::menuFollowsThePolicy()
{
    QFETCH(Qt::ContextMenuPolicy, policy);
    QFETCH(QStringList, menu);
    QFETCH(int, requested);
    QFETCH(int, parentHears);

    WindowWithWidget w;
    w.widget->setContextMenuPolicy(policy);
    w.widget->addAction(new QAction(QStringLiteral("Mine"), w.widget));
    QWidget* parent = w.widget->parentWidget();
    parent->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy widgetRequests(w.widget, &QWidget::customContextMenuRequested);
    QSignalSpy parentRequests(parent, &QWidget::customContextMenuRequested);

    QCOMPARE(NextPopupActions([&] { RightClickButton(w); }), menu);
    QCOMPARE(widgetRequests.size(), requested);
    QCOMPARE(parentRequests.size(), parentHears);
    if (requested) {
        // Where the button was clicked, in the widget's own coordinates.
        const QPoint at = widgetRequests.first().first().toPoint();
        QCOMPARE(at, w.button->Widget()->mapTo(w.widget, QPoint(5, 6)));
    }
    // Ctrl+right-click hides the panel, whatever the policy, and opens nothing.
    widgetRequests.clear();
    QCOMPARE(NextPopupActions([&] { RightClickButton(w, Qt::ControlModifier); }),
             QStringList{"no menu"});
    QVERIFY(!w.widget->iterVisible());
    QCOMPARE(widgetRequests.size(), 0);
}

void TestWidgetButton::programExtendsTheStandardMenu()
{
    QMainWindow window;
    auto* widget = new ExtendedMenuWidget(&window);
    window.setCentralWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TButton& button = *CyclomatWidgetPrivate::get(widget)->cyclomat()->findChild<TButton*>(
        QStringLiteral("Button"));

    QCOMPARE(NextPopupActions(
                 [&] { QTest::mouseClick(button.Widget(), Qt::RightButton, {}, QPoint(5, 6)); }),
             (QStringList{"Click &statistics…", "&Properties…", "Extra"}));

    // A menu of its own, the caller's.
    std::unique_ptr<QMenu> standard(widget->createStandardContextMenu());
    QCOMPARE(standard->actions().size(), 2);
}

// The panel's right-click still opens the property dialog, and asks for no menu.
void TestWidgetButton::panelKeepsItsOwnRightClicks()
{
    WindowWithWidget w;
    w.widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy requests(w.widget, &QWidget::customContextMenuRequested);
    bool asked = false;
    connect(
        w.widget, &CyclomatWidget::propertyDialogRequested, this,
        [&](bool* permit) {
            asked = true;
            *permit = false;
        },
        Qt::DirectConnection);
    QTest::mouseClick(w.iterLabel->Widget(), Qt::RightButton, {}, QPoint(30, 5));
    QVERIFY(asked);
    QCoreApplication::processEvents();
    QCOMPARE(requests.size(), 0);
}

void TestWidgetButton::failingClickIsTold_data()
{
    QTest::addColumn<bool>("halt");
    QTest::addColumn<Raise>("raise");
    QTest::addColumn<QString>("message");

    const Raise standard = [] { throw std::runtime_error("the fault"); };
    const Raise other = [] { throw 42; };
    QTest::newRow("halting: the counter stays at the failing click")
        << true << standard << "the fault";
    QTest::newRow("going on: each failure is counted") << false << standard << "the fault";
    QTest::newRow("an exception that is no std::exception") << true << other << "Unknown error";
}

// Click 3 of a loop raises. No box opens on any platform, a warning names the click, the
// program hears clickFailed, and the meter records the failed click; a halted loop waits with its
// counter yellow and sums up its clicks so far at once, a loop that goes on counts the failure.
void TestWidgetButton::failingClickIsTold()
{
    QFETCH(bool, halt);
    QFETCH(Raise, raise);
    QFETCH(QString, message);

    WindowWithWidget w;
    w.widget->setObjectName(QStringLiteral("Stepper"));
    w.widget->setHaltOnFailure(halt);
    w.widget->setInterval(1);
    w.widget->setLoopLimit(6);
    connect(w.widget, &CyclomatWidget::clicked, this, [&] {
        if (w.widget->count() == 3)
            raise();
    });
    QSignalSpy failures(w.widget, &CyclomatWidget::clickFailed);
    QSignalSpy summaries(w.widget, &CyclomatWidget::clickSummaryReady);
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("Cyclomat: click 3 of Stepper failed: ") + message));

    w.widget->startLoop();
    while (w.timer->DeliverTick()) {
    }

    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().at(0).toInt(), 3);
    QCOMPARE(failures.first().at(1).toString(), message);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w.widget->isLooping(), halt);
    QCOMPARE(w.widget->count(), halt ? 3 : 6);
    if (halt)
        QCOMPARE(w.countLabel->Color(), clYellow);
    QVERIFY(summaries.wait(1000));
    const auto summary = qvariant_cast<ClickSummary>(summaries.last().first());
    QCOMPARE(summary.clicks(), halt ? 3 : 6);
    QCOMPARE(summary.failures(), 1);
    QCOMPARE(w.widget->clickRecords().at(2).failed, true);
}

// A slot on another of the widget's signals that raises ends that work, as a handler's exception
// does, with a warning and no box.
void TestWidgetButton::failingSlotOfAnotherSignalOpensNoBox()
{
    WindowWithWidget w;
    connect(w.widget, &CyclomatWidget::iterEvent, this, [](TIterState state) {
        if (state == isLoopStart)
            throw std::runtime_error("not now");
    });
    QTest::ignoreMessage(QtWarningMsg,
                         "Cyclomat: a slot on iterEvent of a CyclomatWidget raised an exception: "
                         "not now");
    QTest::mouseClick(w.iterLabel->Widget(), Qt::LeftButton, {}, QPoint(30, 5));
    QVERIFY(!QApplication::activeModalWidget());
    // The start's handler failed before the timer came on: the loop waits for a stop.
    QVERIFY(w.widget->isLooping());
    QVERIFY(!w.timer->Enabled());
}

QTEST_MAIN(TestWidgetButton)
#include "tst_widgetbutton.moc"
