// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The records that a loop leaves: which clicks are recorded and from when, failures, a click
// that stops its loop whatever its handler does next, a start and a resume, the clicks'
// numbers, a leak, recording switched off; Qt's object hooks as the count borrows them; and the
// budget of the heap's readings.

#include "core/meter/clickmeter_p.h"
#include "core/meter/objectcounter_p.h"
#include "platform/base/exception_p.h"
#include "support/meterfixture.h"
#include "support/modalscript.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Cyclomat;

namespace {

// A hook that another tool might have installed before the component counts objects.
int toolAdds = 0;
// A hook is a plain function that gets only the object, so the counts have to be globals. A test
// that compares them sets both to 0 first, or takes the difference from a value it read before.
int toolRemoves = 0;
void ToolAdded(QObject*)
{
    ++toolAdds;
}
void ToolRemoved(QObject*)
{
    ++toolRemoves;
}

// A tool's hooks installed over those found in `table`, calling them on, as such tools do.
quintptr* chainedTable = nullptr;
// What the add slot held before ChainedAdded took its place. It must be set before that hook goes
// into a table, since the hook calls through it without a check.
quintptr chainedAdd = 0;
quintptr chainedRemove = 0;
void ChainedAdded(QObject* object)
{
    ++toolAdds;
    // The table keeps its functions as integers, so the address is cast back to the hook's
    // signature before the call.
    reinterpret_cast<void (*)(QObject*)>(chainedAdd)(object);
}
void ChainedRemoved(QObject* object)
{
    ++toolRemoves;
    reinterpret_cast<void (*)(QObject*)>(chainedRemove)(object);
}

// A program's own hooks, put in the table in main(), that call on the hooks they found there or
// do not.
int programAdds = 0;
int programRemoves = 0;
bool programChains = false;
quintptr programFoundAdd = 0;
quintptr programFoundRemove = 0;
void ProgramAdded(QObject* object)
{
    ++programAdds;
    if (programChains && programFoundAdd)
        reinterpret_cast<void (*)(QObject*)>(programFoundAdd)(object);
}
void ProgramRemoved(QObject* object)
{
    ++programRemoves;
    if (programChains && programFoundRemove)
        reinterpret_cast<void (*)(QObject*)>(programFoundRemove)(object);
}

// Calls the object hooks that `table` holds, as a QObject's constructor and destructor do.
void ObjectMade(const quintptr* table)
{
    // Slot 3 is called when an object is made and slot 4 when one goes. The object passed is null,
    // so a hook reached from here may count but must not look into the object. The slot must be
    // filled: a zero in it would be called as a function.
    reinterpret_cast<void (*)(QObject*)>(table[3])(nullptr);
}
void ObjectGone(const quintptr* table)
{
    reinterpret_cast<void (*)(QObject*)>(table[4])(nullptr);
}

// What a click's handler does to its own loop.
using LoopCall = std::function<void(TCyclomat&)>;

} // namespace

Q_DECLARE_METATYPE(LoopCall)

class TestClickMeter : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY2(HooksPutBack(), "Qt's object hooks were not put back");
    }

    void loopClicksAreRecordedOthersAreNot();
    void recordSpansThePressAndNotWhatCameBefore();
    void cpuIsWhatTheThreadUsedInTheClick_data();
    void cpuIsWhatTheThreadUsedInTheClick();
    void failingHandlerIsRecorded();
    void clickThatStopsTheLoopIsInItsSummary();
    void clickThatStopsTheLoopBelongsToItWhateverFollows_data();
    void clickThatStopsTheLoopBelongsToItWhateverFollows();
    void startBeginsAfreshResumeGoesOn();
    void recordsBearTheirClicksNumbers();
    void currentClickIsTheOneMeasured();
    void markedClickIsAFailure();
    void leakingHandlerShowsInTheRecords();
    void recordingOffRecordsNothingAndCountsNoObjects();
    void hooksFoundAreCalledOnAndPutBack();
    void lastLoopToStopPutsTheHooksBack();
    void toolThatHookedInAfterKeepsItsHooks();
    void hooksTakenBackCallEveryHookOnce_data();
    void hooksTakenBackCallEveryHookOnce();
    void objectsAreNotCountedWithoutHooks_data();
    void objectsAreNotCountedWithoutHooks();

    // Last: after it, the heap of the test's thread is read rarely for a while, as after any
    // heap that was dear to read.
    void heapIsReadWithinItsShareOfTheLoop();

private:
    // The answers for modal dialogs. They have to be queued before the dialog opens, because the
    // call that opens it returns only once it is closed.
    ModalScript modals;
};

// --- The records of a loop --------------------------------------------------------------------

void TestClickMeter::loopClicksAreRecordedOthersAreNot()
{
    CyclomatFixture f;
    CyclomatFixture::ClickWidget(f.button);
    QVERIFY(f.cyclomat->Meter().Records().isEmpty());

    RunLoop(f, 3);
    // A click while idle is no click of the loop.
    CyclomatFixture::ClickWidget(f.button);

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 3);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const ClickRecord& record = records.at(i);
        QCOMPARE(record.index, i + 1);
        QVERIFY(record.durationNs > 0);
        QVERIFY(record.cpuNs >= 0);
        QVERIFY(record.heapBytes > 0);
        QVERIFY(record.objects > 0);
        QVERIFY(!record.failed);
    }
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, 3);
    QCOMPARE(f.cyclomat->Meter().Summary().verdict, "too few clicks to judge");
}

void TestClickMeter::recordSpansThePressAndNotWhatCameBefore()
{
    // Waits on the clock for `ns`, and says how long it waited.
    const auto wait = [](qint64 ns) {
        const qint64 start = ClickMeter::NowNs();
        // A busy wait on the meter's own clock, so that the waits and the recorded durations can
        // be compared directly. The time returned is at least `ns`, and more if the thread was
        // interrupted.
        while (ClickMeter::NowNs() - start < ns) {
        }
        return ClickMeter::NowNs() - start;
    };
    CyclomatFixture f;
    qint64 pressed = 0;
    f.cyclomat->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        // Keeps the time that really passed rather than the nominal 2 ms, so the lower bound below
        // is as strict as it can be.
        pressed = wait(2000000);
    };
    f.onIterEvent = [&](TIterState state) {
        // These 50 ms pass before the press. A record that took them in would reach the upper
        // bound checked below, while the 2 ms inside the press must be in it.
        if (state == isBeforeClick)
            wait(50000000);
    };
    RunLoop(f, 1);

    const qint64 duration = f.cyclomat->Meter().Records().value(0).durationNs;
    QVERIFY2(duration >= pressed, qPrintable(QString::number(duration)));
    QVERIFY2(duration < 50000000, qPrintable(QString::number(duration)));
}

void TestClickMeter::cpuIsWhatTheThreadUsedInTheClick_data()
{
    QTest::addColumn<bool>("working");

    QTest::newRow("a handler that works uses all of its click") << true;
    QTest::newRow("a handler that sleeps uses little of it") << false;
}

// The thread's CPU clock is read once a click: a click that works all through uses its
// duration, and one that sleeps uses far less, also after clicks that worked.
void TestClickMeter::cpuIsWhatTheThreadUsedInTheClick()
{
    QFETCH(bool, working);

    constexpr qint64 kSpanNs = 30000000;
    CyclomatFixture f;
    f.onClick = [&] {
        if (!working) {
            QTest::qSleep(int(kSpanNs / 1000000));
            return;
        }
        const qint64 start = ClickMeter::ThreadCpuNs();
        while (ClickMeter::ThreadCpuNs() - start < kSpanNs) {
        }
    };
    RunLoop(f, 3);

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 3);
    for (const ClickRecord& record : records) {
        QVERIFY(record.durationNs >= kSpanNs);
        QVERIFY(record.cpuNs <= record.durationNs);
        if (working)
            QVERIFY2(record.cpuNs >= kSpanNs, qPrintable(QString::number(record.cpuNs)));
        else
            QVERIFY2(record.cpuNs < kSpanNs / 2, qPrintable(QString::number(record.cpuNs)));
    }
}

void TestClickMeter::failingHandlerIsRecorded()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(5);
    f.onClick = [&] {
        if (f.cyclomat->Count() == 2)
            throw Exception(QStringLiteral("Rabbit met the fox"));
    };
    modals.AnswerBox(idOk);

    f.cyclomat->StartLoop();
    QVERIFY(f.timer->DeliverTick());
    // The failure halts the loop; the user stops it.
    QVERIFY(!f.timer->DeliverTick());
    f.cyclomat->StopLoop();

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 2);
    QVERIFY(!records.at(0).failed);
    QVERIFY(records.at(1).failed);
    QVERIFY(records.at(1).durationNs > 0);
    QCOMPARE(f.cyclomat->Meter().Summary().failures, 1);
}

void TestClickMeter::clickThatStopsTheLoopIsInItsSummary()
{
    CyclomatFixture f;
    QList<LoopSummary> summaries;
    f.cyclomat->Meter().OnSeriesEnded = [&](const LoopSummary& summary) { summaries << summary; };
    f.onClick = [&] {
        new QObject(f.form.get());
        if (f.cyclomat->Count() == 3)
            f.cyclomat->StopLoop();
    };
    RunLoop(f, 10);

    QCOMPARE(summaries.size(), 1);
    QCOMPARE(summaries.first().clicks, 3);
    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 3);
    // The objects of the last click are counted too.
    QCOMPARE(records.at(2).objects - records.at(1).objects, 1);

    // A stop while idle ends no loop.
    f.cyclomat->StopLoop();
    QCOMPARE(summaries.size(), 1);
}

void TestClickMeter::clickThatStopsTheLoopBelongsToItWhateverFollows_data()
{
    QTest::addColumn<LoopCall>("atClick5");
    QTest::addColumn<QList<qint64>>("ended");
    QTest::addColumn<qint64>("recorded");

    QTest::newRow("stopLoop(): click 5 ends the loop")
        << LoopCall([](TCyclomat& c) { c.StopLoop(); }) << QList<qint64>{5} << qint64(5);
    QTest::newRow("stopLoop(), startLoop(): click 5 ends the first loop, the next runs its 10")
        << LoopCall([](TCyclomat& c) {
               c.StopLoop();
               c.StartLoop();
           })
        << QList<qint64>{5, 10} << qint64(10);
    QTest::newRow("stopLoop(), resumeLoop(): the loop goes on to 10") << LoopCall([](TCyclomat& c) {
        c.StopLoop();
        c.ResumeLoop();
    }) << QList<qint64>{10} << qint64(10);
    QTest::newRow("stopLoop(), startLoop(), stopLoop(): the next loop ends empty")
        << LoopCall([](TCyclomat& c) {
               c.StopLoop();
               c.StartLoop();
               c.StopLoop();
           })
        << QList<qint64>{5, 0} << qint64(0);
}

// Whatever the handler of the click that stops the loop does next, that click is the last of
// the loop it stopped, and a loop that it starts begins after it.
void TestClickMeter::clickThatStopsTheLoopBelongsToItWhateverFollows()
{
    QFETCH(LoopCall, atClick5);
    QFETCH(QList<qint64>, ended);
    QFETCH(qint64, recorded);
    CyclomatFixture f;
    QList<LoopSummary> summaries;
    f.cyclomat->Meter().OnSeriesEnded = [&](const LoopSummary& summary) { summaries << summary; };
    bool called = false;
    f.onClick = [&] {
        if (f.cyclomat->Count() == 5 && !std::exchange(called, true)) {
            atClick5(*f.cyclomat);
            // Still the click that the handler runs for.
            QCOMPARE(f.cyclomat->Meter().CurrentClick(), 5);
        }
    };
    RunLoop(f, 10);
    f.cyclomat->StopLoop();

    QList<qint64> clicks;
    for (const LoopSummary& summary : summaries)
        clicks << summary.clicks;
    QCOMPARE(clicks, ended);
    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), recorded);
    for (qsizetype i = 0; i < records.size(); ++i)
        QCOMPARE(records.at(i).index, i + 1);
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, recorded);
}

void TestClickMeter::startBeginsAfreshResumeGoesOn()
{
    CyclomatFixture f;
    RunLoop(f, 2);
    f.cyclomat->SetLoopLimit(4);
    f.cyclomat->ResumeLoop();
    while (f.timer->DeliverTick()) {
    }
    QList<qint64> indexes;
    for (const ClickRecord& record : f.cyclomat->Meter().Records())
        indexes << record.index;
    QCOMPARE(indexes, (QList<qint64>{1, 2, 3, 4}));
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, 4);

    RunLoop(f, 1);
    QCOMPARE(f.cyclomat->Meter().Records().size(), 1);
    QCOMPARE(f.cyclomat->Meter().Records().first().index, 1);
}

void TestClickMeter::leakingHandlerShowsInTheRecords()
{
    CyclomatFixture f;
    std::vector<std::unique_ptr<char[]>> kept;
    f.onClick = [&] {
        new QObject(f.form.get());
        kept.push_back(std::make_unique<char[]>(65536));
    };
    kept.reserve(40);
    RunLoop(f, 40);

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), 40);
    for (qsizetype i = 1; i < records.size(); ++i)
        QCOMPARE(records.at(i).objects - records.at(i - 1).objects, 1);
    const LoopSummary summary = f.cyclomat->Meter().Summary();
    QCOMPARE(summary.objectsPerClick, 1.0);
    QVERIFY2(std::abs(summary.heapBytesPerClick - 65536) < 65536 * 0.1,
             qPrintable(QString::number(summary.heapBytesPerClick)));
    // The allocator's own bookkeeping and Qt's may add a little to each click's 64 KiB.
    QVERIFY2(QRegularExpression(QStringLiteral("^grows about 1 object and 6[3-6] KiB per click"))
                 .match(summary.verdict)
                 .hasMatch(),
             qPrintable(summary.verdict));
}

void TestClickMeter::recordingOffRecordsNothingAndCountsNoObjects()
{
    CyclomatFixture f;
    QVERIFY(f.cyclomat->Meter().Recording());
    f.cyclomat->Meter().SetRecording(false);
    f.onClick = [] { QCOMPARE(qtHookData[3], quintptr(0)); };
    RunLoop(f, 3);
    QVERIFY(f.cyclomat->Meter().Records().isEmpty());
    QCOMPARE(f.cyclomat->Meter().Summary().verdict, "no clicks recorded");

    // Switched on while the loop runs, from the next click on.
    f.onClick = nullptr;
    f.cyclomat->SetLoopLimit(5);
    f.cyclomat->StartLoop();
    f.cyclomat->Meter().SetRecording(true);
    while (f.timer->DeliverTick()) {
    }
    QCOMPARE(f.cyclomat->Meter().Records().size(), 4);
}

// Recording off for a while: the records that there are bear the numbers of their clicks.
void TestClickMeter::recordsBearTheirClicksNumbers()
{
    CyclomatFixture f;
    f.onClick = [&] {
        // Switched in a click's handler: from the next click on.
        if (f.cyclomat->Count() == 10)
            f.cyclomat->Meter().SetRecording(false);
        else if (f.cyclomat->Count() == 20)
            f.cyclomat->Meter().SetRecording(true);
    };
    RunLoop(f, 30);
    // A resume goes on counting, recorded or not.
    f.cyclomat->SetLoopLimit(33);
    f.cyclomat->ResumeLoop();
    while (f.timer->DeliverTick()) {
    }

    QList<qint64> indexes;
    for (const ClickRecord& record : f.cyclomat->Meter().Records())
        indexes << record.index;
    QList<qint64> expected;
    for (qint64 click = 1; click <= 33; ++click)
        if (click <= 10 || click > 20)
            expected << click;
    QCOMPARE(indexes, expected);
    QCOMPARE(f.cyclomat->Meter().Summary().clicks, 23);
    QCOMPARE(f.cyclomat->Meter().CurrentClick(), 33);
}

void TestClickMeter::currentClickIsTheOneMeasured()
{
    CyclomatFixture f;
    ClickMeter& meter = f.cyclomat->Meter();
    QCOMPARE(meter.CurrentClick(), 0);
    QList<qint64> seen;
    f.onClick = [&] {
        seen << meter.CurrentClick();
        // A click of the button from inside a handler is measured inside it, and counted next.
        if (f.cyclomat->Count() == 2) {
            CyclomatFixture::ClickWidget(f.button);
            seen << meter.CurrentClick();
        }
    };
    f.onIterEvent = [&](TIterState state) {
        if (state == isBeforeClick)
            seen << -meter.CurrentClick();
    };
    meter.SetRecording(false);
    RunLoop(f, 4);

    // Before each click, the last one counted; in its handler, its own number.
    QCOMPARE(seen, (QList<qint64>{0, 1, -1, 2, 3, 2, -3, 4}));
    QCOMPARE(meter.CurrentClick(), 4);

    // A start begins the count again.
    f.onClick = nullptr;
    qint64 atStart = -1;
    f.onIterEvent = [&](TIterState state) {
        if (state == isLoopStart)
            atStart = meter.CurrentClick();
    };
    RunLoop(f, 1);
    QCOMPARE(atStart, 0);
    QCOMPARE(meter.CurrentClick(), 1);
    // A click while idle is no click of the loop.
    CyclomatFixture::ClickWidget(f.button);
    QCOMPARE(meter.CurrentClick(), 1);
}

// A face that catches a handler's exception itself marks the click failed, and the loop goes on.
void TestClickMeter::markedClickIsAFailure()
{
    CyclomatFixture f;
    ClickMeter& meter = f.cyclomat->Meter();
    // Outside a measurement: nothing, neither now nor for the next click.
    meter.MarkFailed();
    f.onIterEvent = [&](TIterState state) {
        if (state == isBeforeClick || state == isAfterClick)
            meter.MarkFailed();
    };
    f.onClick = [&] {
        if (f.cyclomat->Count() == 3)
            meter.MarkFailed();
    };
    RunLoop(f, 5);
    meter.MarkFailed();

    QList<bool> failed;
    for (const ClickRecord& record : meter.Records())
        failed << record.failed;
    QCOMPARE(failed, (QList<bool>{false, false, true, false, false}));
    QCOMPARE(meter.Summary().failures, 1);
    QCOMPARE(meter.Summary().verdict, "too few clicks to judge; 1 of 5 clicks failed");
}

// --- Qt's object hooks ------------------------------------------------------------------------

void TestClickMeter::hooksFoundAreCalledOnAndPutBack()
{
    // Put into Qt's real table before the fixture exists, so that the objects made from here on
    // reach the tool's counters and the loop finds the slots taken.
    qtHookData[3] = quintptr(&ToolAdded);
    qtHookData[4] = quintptr(&ToolRemoved);
    toolAdds = toolRemoves = 0;
    // Runs even when a check leaves the function early; without it the tool's hooks would stay in
    // the process's table for the tests that follow.
    const auto putBack = qScopeGuard([] { qtHookData[3] = qtHookData[4] = 0; });
    {
        CyclomatFixture f;
        f.onClick = [&] {
            // During a click the slot holds the component's hook. The tool's counters must move
            // all the same, which shows that the component's hook calls on to the one it found.
            QCOMPARE_NE(qtHookData[3], quintptr(&ToolAdded));
            const int adds = toolAdds;
            const int removes = toolRemoves;
            delete new QObject;
            QCOMPARE(toolAdds, adds + 1);
            QCOMPARE(toolRemoves, removes + 1);
        };
        RunLoop(f, 3);
        QVERIFY(toolAdds >= 3);
        QVERIFY(toolRemoves >= 3);
        QCOMPARE(qtHookData[3], quintptr(&ToolAdded));
        QCOMPARE(qtHookData[4], quintptr(&ToolRemoved));
        const QList<ClickRecord> records = f.cyclomat->Meter().Records();
        // The handler deletes the object it makes, so the number of live objects is the same at
        // the first and the last click.
        QCOMPARE(records.first().objects, records.last().objects);
    }
}

void TestClickMeter::lastLoopToStopPutsTheHooksBack()
{
    CyclomatFixture first;
    CyclomatFixture second;
    first.cyclomat->SetLoopLimit(10);
    second.cyclomat->SetLoopLimit(10);
    first.cyclomat->StartLoop();
    second.cyclomat->StartLoop();
    QVERIFY(qtHookData[3] != 0);
    first.cyclomat->StopLoop();
    // The hooks are shared by both loops. The first stop must leave them in place, or the second
    // loop would lose its count midway.
    QVERIFY(qtHookData[3] != 0);
    QVERIFY(second.timer->DeliverTick());
    QVERIFY(second.cyclomat->Meter().Records().last().objects > 0);
    second.cyclomat->StopLoop();
    QCOMPARE(qtHookData[3], quintptr(0));
    QCOMPARE(qtHookData[4], quintptr(0));

    // A component that goes while its loop runs stops counting with it.
    auto* third = new TCyclomat(first.form.get());
    third->SetLoopLimit(10);
    third->StartLoop();
    QVERIFY(qtHookData[3] != 0);
    // The component goes without a StopLoop. Whether the hooks were put back is found by cleanup,
    // which checks the table after each test.
    delete third;
}

void TestClickMeter::toolThatHookedInAfterKeepsItsHooks()
{
    // A table of its own, so that Qt's real one is not touched. The first slot is the version, the
    // second the number of slots, and slots 3 and 4 are the object hooks, empty at first.
    quintptr table[7] = {3, 7, 0x060402, 0, 0, 0, 22};
    ObjectCounter counter(table);
    QVERIFY(counter.Acquire());
    // The tests compare with this reading, so nothing depends on the number from which the counter
    // starts.
    const qint64 start = counter.Live();
    ObjectMade(table);
    QCOMPARE(counter.Live(), start + 1);

    // A tool hooks in over ours and calls them on.
    chainedTable = table;
    // Saved before the slots are overwritten: at this point they hold the counter's own hooks,
    // which the tool has to call on.
    chainedAdd = table[3];
    chainedRemove = table[4];
    table[3] = quintptr(&ChainedAdded);
    table[4] = quintptr(&ChainedRemoved);
    toolAdds = toolRemoves = 0;
    // The slots no longer hold the counter's hooks, so it must not write to them; putting back the
    // zeros it once found would cut the tool off.
    counter.Release();
    QCOMPARE(table[3], quintptr(&ChainedAdded));
    QCOMPARE(counter.Live(), -1);
    // The tool still calls on to the counter's hook, though nobody uses the counter now. That hook
    // has to remain callable after the release.
    ObjectMade(table);
    QCOMPARE(toolAdds, 1);

    // Counting again through the tool's chain: ours are not installed a second time.
    QVERIFY(counter.Acquire());
    const qint64 again = counter.Live();
    ObjectMade(table);
    ObjectGone(table);
    ObjectGone(table);
    // One object made and two gone leave one less. If the counter had been hooked in over the tool
    // as well, each event would reach it twice.
    QCOMPARE(counter.Live(), again - 1);
    QCOMPARE(toolAdds, 2);
    QCOMPARE(toolRemoves, 2);
    QCOMPARE(table[3], quintptr(&ChainedAdded));
    // The tool goes and puts ours back; the last user then puts back what it found.
    table[3] = chainedAdd;
    table[4] = chainedRemove;
    // Now the slots hold the counter's own hooks again, so this release may write back the zeros
    // found at the first Acquire.
    counter.Release();
    QCOMPARE(table[3], quintptr(0));
    QCOMPARE(table[4], quintptr(0));
}

void TestClickMeter::hooksTakenBackCallEveryHookOnce_data()
{
    QTest::addColumn<bool>("toolBefore");
    QTest::addColumn<bool>("chains");

    QTest::newRow("the program's hooks call nothing on") << false << false;
    QTest::newRow("the program's hooks call ours on") << false << true;
    QTest::newRow("a tool's before ours, the program's call nothing on") << true << false;
    QTest::newRow("a tool's before ours, the program's call ours on") << true << true;
}

// A program puts its own hooks in the table after ours, in main(): taken back, ours call the
// program's, and every hook of the three gets each object once, whether the program's call ours
// on or not.
void TestClickMeter::hooksTakenBackCallEveryHookOnce()
{
    QFETCH(bool, toolBefore);
    QFETCH(bool, chains);
    quintptr table[7] = {3, 7, 0x060402, 0, 0, 0, 22};
    if (toolBefore) {
        table[3] = quintptr(&ToolAdded);
        table[4] = quintptr(&ToolRemoved);
    }
    ObjectCounter counter(table);
    // Taking back what is ours already, or while not counting, changes nothing.
    counter.TakeBack();
    QCOMPARE(table[3], toolBefore ? quintptr(&ToolAdded) : quintptr(0));
    QVERIFY(counter.Acquire());
    const quintptr ours = table[3];
    counter.TakeBack();
    QCOMPARE(table[3], ours);

    programChains = chains;
    programFoundAdd = std::exchange(table[3], quintptr(&ProgramAdded));
    programFoundRemove = std::exchange(table[4], quintptr(&ProgramRemoved));
    toolAdds = toolRemoves = programAdds = programRemoves = 0;
    const qint64 start = counter.Live();
    ObjectMade(table);
    // Without the program's calling on, ours lost the object.
    QCOMPARE(counter.Live(), chains ? start + 1 : start);

    counter.TakeBack();
    QCOMPARE(table[3], ours);
    const qint64 taken = counter.Live();
    toolAdds = toolRemoves = programAdds = programRemoves = 0;
    ObjectMade(table);
    ObjectMade(table);
    ObjectGone(table);
    QCOMPARE(counter.Live(), taken + 1);
    QCOMPARE(programAdds, 2);
    QCOMPARE(programRemoves, 1);
    QCOMPARE(toolAdds, toolBefore ? 2 : 0);
    QCOMPARE(toolRemoves, toolBefore ? 1 : 0);

    // The last user goes: the program's hooks are in the table again, as it put them there.
    counter.Release();
    QCOMPARE(counter.Live(), -1);
    QCOMPARE(table[3], quintptr(&ProgramAdded));
    QCOMPARE(table[4], quintptr(&ProgramRemoved));
    programAdds = 0;
    ObjectMade(table);
    QCOMPARE(programAdds, 1);
}

void TestClickMeter::objectsAreNotCountedWithoutHooks_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("table");

    QTest::newRow("no table: Qt exports none") << 0 << 0 << false;
    QTest::newRow("a table without a version") << 0 << 7 << true;
    // Four slots end at index 3, so the hook for objects that go, at index 4, would lie outside
    // the table.
    QTest::newRow("a table too short to hold the object hooks") << 1 << 4 << true;
}

void TestClickMeter::objectsAreNotCountedWithoutHooks()
{
    QFETCH(int, version);
    QFETCH(int, size);
    QFETCH(bool, table);
    quintptr hooks[7] = {quintptr(version), quintptr(size), 0, 0, 0, 0, 0};
    ObjectCounter counter(table ? hooks : nullptr);
    QVERIFY(!counter.Acquire());
    QCOMPARE(counter.Live(), -1);
    QCOMPARE(hooks[3], quintptr(0));
    // A release after a failed Acquire must do no harm, so that a caller need not remember whether
    // it succeeded.
    counter.Release();
}

// glibc counts the heap in use by walking its free chunks: on a heap of many, as a program that
// has run for long has, one reading costs more than a click. The loop then reads the heap only
// now and then, and still finds the leak.
void TestClickMeter::heapIsReadWithinItsShareOfTheLoop()
{
    std::vector<void*> chunks(60000);
    for (size_t i = 0; i < chunks.size(); ++i)
        chunks[i] = std::malloc(64 + i % 8 * 16);
    const auto freeChunks = qScopeGuard([&] {
        for (size_t i = 0; i < chunks.size(); i += 2)
            std::free(chunks[i]);
    });
    // Every other chunk freed, so that none merges with its neighbours.
    for (size_t i = 1; i < chunks.size(); i += 2)
        std::free(std::exchange(chunks[i], nullptr));
    qint64 readNs = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 3; ++i) {
        const qint64 before = ClickMeter::NowNs();
        ClickMeter::HeapInUse();
        readNs = std::min(readNs, ClickMeter::NowNs() - before);
    }
    if (readNs < 100000)
        QSKIP("this allocator counts its heap without walking it");

    // Clicks of half a millisecond each, which a reading of the heap outlasts.
    constexpr int kClicks = 1000;
    CyclomatFixture f;
    std::vector<std::unique_ptr<char[]>> kept;
    kept.reserve(kClicks);
    f.onClick = [&] {
        kept.push_back(std::make_unique<char[]>(4096));
        const qint64 until = ClickMeter::NowNs() + 500000;
        while (ClickMeter::NowNs() < until) {
        }
    };
    const qint64 startNs = ClickMeter::NowNs();
    RunLoop(f, kClicks);
    const qint64 loopNs = ClickMeter::NowNs() - startNs;

    const QList<ClickRecord> records = f.cyclomat->Meter().Records();
    QCOMPARE(records.size(), kClicks);
    const auto read =
        std::count_if(records.cbegin(), records.cend(),
                      [](const ClickRecord& record) { return record.heapBytes >= 0; });
    QVERIFY2(read * readNs <= loopNs / 10,
             qPrintable(QStringLiteral("%1 readings of %2 µs in a loop of %3 ms")
                            .arg(read)
                            .arg(readNs / 1000)
                            .arg(loopNs / 1000000)));
    const double perClick = f.cyclomat->Meter().Summary().heapBytesPerClick;
    QVERIFY2(std::abs(perClick - 4096) < 4096 * 0.1, qPrintable(QString::number(perClick)));
}

QTEST_MAIN(TestClickMeter)
#include "tst_clickmeter.moc"
