// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The loop's engine on its own, as a face without widgets drives it, in a program that loads no
// widget library: the order of its events, what a handler that frees the loop or raises leaves
// behind, the suspension, the wrapping count, and the meter's records.

#include "core/loop/clickloop_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace Cyclomat;

namespace {

const char* const eventNames[] = {"start", "resume", "stop", "before", "after"};
const char* const lookNames[] = {"idle", "at limit", "running", "clicking"};

// A face that clicks by counting at once and writes down what the loop has it do; a hook of a
// row may run in any of its calls.
struct Face : ClickLoopFace {
    Face() : loop(std::make_unique<ClickLoop>(*this, [] { return QStringLiteral("Loop"); })) {}

    void SendClick() override
    {
        log << QStringLiteral("press");
        if (Run(onSendClick))
            loop->CountClick();
    }
    void ShowCaption(PanelCaption shown) override { caption = shown; }
    void ShowCount(qint32 shown) override { count = shown; }
    void ShowCounter(CounterLook shown) override { look = shown; }
    void PaintCounterNow() override {}
    void IterEvent(LoopEvent event) override
    {
        log << QLatin1String(eventNames[int(event)]);
        if (onEvent)
            onEvent(event);
    }
    void Clicked() override
    {
        log << QStringLiteral("click %1 %2").arg(count).arg(QLatin1String(lookNames[int(look)]));
        Run(onClicked);
    }
    void Changed() override
    {
        log << QStringLiteral("changed");
        Run(onChanged);
    }

    // Runs `hook`; returns whether the loop is still there.
    bool Run(const std::function<void()>& hook)
    {
        if (hook)
            hook();
        return loop != nullptr;
    }

    std::unique_ptr<ClickLoop> loop;
    QStringList log;
    PanelCaption caption = PanelCaption::Start;
    qint32 count = 0;
    CounterLook look = CounterLook::Idle;
    std::function<void(LoopEvent)> onEvent;
    std::function<void()> onSendClick;
    std::function<void()> onClicked;
    std::function<void()> onChanged;
};

using Hook = std::function<void(Face&)>;

} // namespace

Q_DECLARE_METATYPE(Hook)

class TestClickLoop : public QObject {
    Q_OBJECT

private slots:
    void noWidgetLibraryIsLoaded();
    void stepsNotifyInOrder_data();
    void stepsNotifyInOrder();
    void handlerMayFreeTheLoop_data();
    void handlerMayFreeTheLoop();
    void failingClickHaltsWithTheTimerOff();
    void suspensionHoldsTheLoop();
    void countWrapsAndIsBelowTheLimitAgain();
    void meterRecordsEveryClick();
};

// The engine needs Qt Core alone: neither Qt's widgets nor its GUI library are in the process.
void TestClickLoop::noWidgetLibraryIsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY(mapped.contains("libcyclomatcore.so"));
    QVERIFY2(!mapped.contains("libQt6Widgets"), "the widget library is loaded");
    QVERIFY2(!mapped.contains("libQt6Gui"), "the GUI library is loaded");
}

void TestClickLoop::stepsNotifyInOrder_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("looping");
    QTest::addColumn<int>("look");

    QTest::newRow("limit 0: stops before any click")
        << 0 << QStringList{"start", "stop"} << false << int(CounterLook::AtLimit);
    QTest::newRow("limit 1: the first click reaches the limit")
        << 1 << QStringList{"start", "before", "press", "click 1 clicking", "stop", "after"}
        << false << int(CounterLook::AtLimit);
    QTest::newRow("limit 2: running after the first step")
        << 2 << QStringList{"start", "before", "press", "click 1 clicking", "after"} << true
        << int(CounterLook::Running);
}

void TestClickLoop::stepsNotifyInOrder()
{
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    QFETCH(bool, looping);
    QFETCH(int, look);

    Face face;
    face.loop->SetLoopLimit(limit);
    face.log.clear();
    face.loop->Start();

    QCOMPARE(face.log, expected);
    QCOMPARE(face.loop->Looping(), looping);
    QCOMPARE(face.loop->Timer().Enabled(), looping);
    QCOMPARE(int(face.look), look);
    QCOMPARE(face.caption, looping ? PanelCaption::Stop : PanelCaption::Start);
}

void TestClickLoop::handlerMayFreeTheLoop_data()
{
    QTest::addColumn<Hook>("arm");
    QTest::addColumn<QString>("last");

    const auto free = [](Face& face) { return [&face] { face.loop.reset(); }; };
    const auto onEvent = [](LoopEvent freeing) {
        return Hook([freeing](Face& face) {
            face.onEvent = [&face, freeing](LoopEvent event) {
                if (event == freeing)
                    face.loop.reset();
            };
        });
    };
    QTest::newRow("the start's handler") << onEvent(LoopEvent::Start) << "start";
    QTest::newRow("the handler before the click") << onEvent(LoopEvent::BeforeClick) << "before";
    QTest::newRow("the handler after the click") << onEvent(LoopEvent::AfterClick) << "after";
    QTest::newRow("the press of the button")
        << Hook([free](Face& face) { face.onSendClick = free(face); }) << "press";
    QTest::newRow("the click's handler")
        << Hook([free](Face& face) { face.onClicked = free(face); }) << "click 1 clicking";
}

// Nothing of the loop is touched once a handler has freed it (the sanitizer builds watch), and
// nothing more is reported.
void TestClickLoop::handlerMayFreeTheLoop()
{
    QFETCH(Hook, arm);
    QFETCH(QString, last);

    Face face;
    arm(face);
    face.loop->Start();

    QVERIFY(!face.loop);
    QCOMPARE(face.log.last(), last);
}

// A click handler that raises ends the click there: the count stays up, the counter keeps its
// look, and the timer stays off, so that the loop halts with the count that reached the fault.
// Without an application to show it, the message loop writes the exception as a warning.
void TestClickLoop::failingClickHaltsWithTheTimerOff()
{
    Face face;
    face.loop->SetInterval(1);
    face.loop->Start();
    face.onClicked = [] { throw std::runtime_error("the fault"); };

    QTest::ignoreMessage(QtWarningMsg, "Cyclomat: a handler raised an exception: the fault");
    QVERIFY(face.loop->Timer().DeliverTick());

    QCOMPARE(face.count, 2);
    QCOMPARE(face.look, CounterLook::Clicking);
    QVERIFY(face.loop->Looping());
    QVERIFY(!face.loop->Timer().Enabled());
    QCOMPARE(face.loop->Meter().Summary().failures, 1);
}

void TestClickLoop::suspensionHoldsTheLoop()
{
    Face face;
    face.loop->Start();
    {
        const ClickLoop::Suspension suspended(*face.loop);
        QCOMPARE(face.caption, PanelCaption::Suspend);
        QVERIFY(!face.loop->Timer().Enabled());
        QVERIFY(face.loop->Looping());
        // The dialog's exchange lowers the limit to the count.
        face.loop->SetLoopLimit(1);
    }
    QCOMPARE(face.caption, PanelCaption::Stop);
    QVERIFY(face.loop->Timer().Enabled());

    // The next step finds the limit and stops without a click.
    face.log.clear();
    QVERIFY(face.loop->Timer().DeliverTick());
    QCOMPARE(face.log, QStringList{"stop"});

    // A loop freed while it is suspended is left alone as the suspension ends.
    auto suspended = std::make_unique<ClickLoop::Suspension>(*face.loop);
    face.loop.reset();
    suspended.reset();
}

void TestClickLoop::countWrapsAndIsBelowTheLimitAgain()
{
    Face face;
    face.loop->SetLoopLimit(2147483647);
    face.loop->SetCount(2147483647);
    QVERIFY(!face.loop->BelowLimit());

    face.loop->CountClick();

    QCOMPARE(face.count, -2147483647 - 1);
    QVERIFY(face.loop->BelowLimit());
    QCOMPARE(face.look, CounterLook::Idle);
}

// A click that leaks one QObject reads as one object per click, counted through Qt's hooks.
void TestClickLoop::meterRecordsEveryClick()
{
    Face face;
    face.loop->SetInterval(1);
    QObject leaks;
    face.onClicked = [&] { new QObject(&leaks); };
    face.loop->Start();
    while (face.loop->Count() < 300)
        QVERIFY(face.loop->Timer().DeliverTick());
    face.loop->Stop();

    const QList<ClickRecord> records = face.loop->Meter().Records();
    QCOMPARE(records.size(), 300);
    QCOMPARE(records.last().index, 300);
    QVERIFY(records.last().objects > 0);
    QCOMPARE(face.loop->Meter().Summary().objectsPerClick, 1.0);
}

QTEST_GUILESS_MAIN(TestClickLoop)
#include "tst_clickloop.moc"
