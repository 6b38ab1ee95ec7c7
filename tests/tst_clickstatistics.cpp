// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What the clicks cost as a program sees it: the widget's records, summary and signal, its
// recording switch, the statistics window as the keyboard, a screen reader and the palette meet
// it and as it saves the records, the demo that opens it, and the menu that a right-click on the
// button opens.

#include "demo/mainform.h"
#include "platform/controls/image_p.h"
#include "platform/controls/menu_p.h"
#include "statistics/clickplot_p.h"
#include "statistics/quantity_p.h"
#include "support/looks.h"
#include "support/meterfixture.h"
#include "support/modalscript.h"
#include "support/pixels.h"
#include "widget/cyclomatwidget_p.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace Cyclomat;

// Drives a click meter and its statistics window in the way a program and its user do, and checks
// what each of them shows. Most tests start a loop, call the timer's DeliverTick by hand until it
// returns false, and then read the records, the window's state or a picture of it. The helpers
// below bring a window to a known state and find its parts, while ModalSteps answers file dialogs
// from a timer, because a test that opens one may be blocked inside it. Application-wide state
// that a test changes, such as palette, working directory or environment, is put back by a guard,
// since a failed check returns from the test early. The metatype declarations let the _data
// functions pass these types as columns.
Q_DECLARE_METATYPE(Cyclomat::Quantity)

// --- What the window tests share --------------------------------------------------------------

// An owner of a click meter, made afresh for a test: the component whose clicks it records,
// and what deletes the owner with its meter.
struct MeterOwner {
    // Holds whatever must outlive the test's steps: a whole fixture, or for a bare widget nothing
    // but a deleter. A shared_ptr made from nullptr with a deleter still runs that deleter when
    // the last copy goes, so the widget is deleted even if the test stops early.
    std::shared_ptr<void> keep;
    // Not owned here, and dangling once `remove` has run; the tests must not use it after that.
    TCyclomat* cyclomat = nullptr;
    // Deletes the owner in the middle of a test. For a widget, `keep` calls it once more at the
    // end, so it goes through a QPointer: the second call then deletes null, which does nothing.
    std::function<void()> remove;
};
using MakeOwner = std::function<MeterOwner()>;
// Lets a function that makes an owner be a column of test data. Rows carry the function and not
// the owner, so the owner is made within the test that uses it and not while the rows are built.
Q_DECLARE_METATYPE(MakeOwner)

// What a user does at a modal window.
using AtModal = std::function<void(QWidget&)>;
// An empty AtModal is a valid row value too; the test that fetches it has to check it before
// calling.
Q_DECLARE_METATYPE(AtModal)

namespace {

// Stands in for the user at the modal windows that open while a test runs, also those that
// block the test's own code in a loop of theirs: each step waits for a modal window of its
// class and acts on it, in turn. A modal window that no step waits for is written down, and
// rejected, so that no test waits for a person.
class ModalSteps : public QObject {
public:
    // Starts the polling, which then keeps itself going. Make it before the code that opens a
    // dialog and queue the steps at once: a modal window that is found while no step is queued
    // gets rejected.
    ModalSteps() { Poll(); }

    // Queues a step for the next modal window of class T. The class is checked by `awaits` and the
    // action is stored without its type; the static_cast holds because Poll calls `act` only on a
    // widget for which `awaits` has just returned true.
    template <class T> void Then(std::function<void(T&)> act)
    {
        steps_.append({[](QWidget& modal) { return qobject_cast<T*>(&modal) != nullptr; },
                       [act](QWidget& modal) { act(static_cast<T&>(modal)); }});
    }
    // True as soon as the last step has been taken from the queue, which is before its action has
    // returned. Tests therefore go on to wait for the action's effects separately.
    bool Done() const { return steps_.isEmpty(); }
    // The class and the text of each window that was rejected; a test that expects no surprises
    // checks that this is empty.
    const QStringList& Unexpected() const { return unexpected_; }

private:
    // One queued step, tied to a window class and not to a particular window.
    struct Step {
        // Tells whether this step is meant for the modal window at hand.
        std::function<bool(QWidget&)> awaits;
        // May delete the window, or open another modal loop before it returns.
        std::function<void(QWidget&)> act;
    };

    // Looks once at the active modal window and acts on it at most once. The next look is booked
    // before anything else: if it were booked last, an action that opens a nested loop would hold
    // it up, and the step for the inner window would never run. The timer has this object as its
    // context, so the looks end when the object is destroyed.
    void Poll()
    {
        // A timer of its own for every look, so that a loop that a step opens sees the next.
        QTimer::singleShot(10, this, &ModalSteps::Poll);
        // Nothing to do without a modal window, with the one handled last, which may stay active
        // for several looks while it closes, or with one that is already hidden.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == acted_ || modal->isHidden())
            return;
        // Remembered before the action, since a nested look can come while the action still runs.
        // Only the latest window is remembered, so a dialog that becomes active again after
        // another one closed is looked at anew. As a QPointer it turns null on deletion, so a new
        // window at the same address is not taken for the old one.
        acted_ = modal;
        // Only the first step is asked. If the window is of another class, the step stays queued,
        // the window is treated as unexpected, and Done() stays false.
        if (!steps_.isEmpty() && steps_.first().awaits(*modal)) {
            // Taken first: the step may open a loop in which the next one acts.
            steps_.takeFirst().act(*modal);
            // The action may have deleted the window, so `modal` is not touched again.
            return;
        }
        // A message box is told apart by its text, other windows by their title.
        const auto* box = qobject_cast<QMessageBox*>(modal);
        // Written down before the window is closed, while its class and text can still be read.
        unexpected_ << QStringLiteral("%1 \"%2\"")
                           .arg(QLatin1String(modal->metaObject()->className()),
                                box ? box->text() : modal->windowTitle());
        // Rejecting ends a dialog's exec() with a refusal, so the code blocked in it goes on as if
        // the user had cancelled. A modal widget that is no QDialog has no result and is just
        // closed.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    // In the order in which the windows are expected to open.
    QList<Step> steps_;
    QStringList unexpected_;
    // The window handled last, or null when it has been deleted.
    QPointer<QWidget> acted_;
};

// Types `path` into a file dialog's name box, and presses Enter, as a user would.
void ChooseFile(QFileDialog& files, const QString& path)
{
    // The name that Qt's own file dialog gives its line edit, so this works with that dialog and
    // not with a native one. A failing QVERIFY here is recorded, but leaves only this helper and
    // not the test that called it.
    auto* name = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    // May not return at once: if the file exists, the dialog asks about replacing it in a modal
    // loop of its own, inside this call. The dialog can be gone afterwards, so nothing follows
    // that uses it.
    QTest::keyClick(name, Qt::Key_Return);
}

// What `window`'s picture shows of `area` of `widget`, one of its children.
QImage Part(const QImage& window, const QWidget& widget, const QRect& area)
{
    // The rectangle is moved from the widget's coordinates to the window's and used as image
    // pixels, which fits as long as the picture was taken at a device pixel ratio of 1.
    return window.copy(QRect(widget.mapTo(widget.window(), area.topLeft()), area.size()));
}

// The statistics window of `cyclomat`'s meter, if it is open.
ClickStatisticsWindow* WindowOf(TCyclomat& cyclomat)
{
    // Null both when there is no window and when the window is of another class.
    return qobject_cast<ClickStatisticsWindow*>(cyclomat.Meter().Window());
}

// The statistics window of `cyclomat` after a loop of `clicks` that made an object each, open
// without the focus and with its plots made for their width.
ClickStatisticsWindow* WindowAfterLoop(TCyclomat& cyclomat, int clicks)
{
    // Collects the objects that the clicks make. It is a child of the component, so all of them go
    // with it, and the count of live objects rises by one with each click.
    QObject* objects = new QObject(&cyclomat);
    cyclomat.OnClick = [objects](TObject*) { new QObject(objects); };
    // The loop is run to its limit without waiting for real time: each DeliverTick stands for one
    // timer tick, and false means that the loop has ended.
    cyclomat.SetLoopLimit(clicks);
    cyclomat.StartLoop();
    while (cyclomat.Loop().Timer().DeliverTick()) {
    }
    cyclomat.ShowClickStatistics(false);
    ClickStatisticsWindow* window = WindowOf(cyclomat);
    // Null tells the caller that no window was opened or exposed in time; the callers check it
    // with QVERIFY before going on.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    // The plots are made again for the width that the window's layout gives them.
    QCoreApplication::processEvents();
    // The handler set above stays on the component, so later clicks in the same test go on making
    // objects.
    return window;
}

// The plots of `window`, from the top.
QList<ClickPlot*> PlotsOf(const ClickStatisticsWindow& window)
{
    // findChildren gives no promise about position on screen, so the plots are sorted by their y.
    // Callers compare and name them in that order.
    QList<ClickPlot*> plots = window.findChildren<ClickPlot*>();
    std::sort(plots.begin(), plots.end(),
              [](const ClickPlot* a, const ClickPlot* b) { return a->y() < b->y(); });
    return plots;
}

} // namespace

// One object serves all the tests, so what it holds carries over from one to the next unless
// init() resets it. Qt Test runs each private slot as a test, feeds a test from the slot of the
// same name ending in _data, and calls init() and cleanup() around every row.
class TestClickStatistics : public QObject {
    Q_OBJECT

private slots:
    // Drops what an earlier test may have left queued, so that one failure does not spread to the
    // next test.
    void init() { modals.Reset(); }
    // Runs after a failed test as well. Both checks concern state that outlives a single test, so
    // a leak is reported against the test that caused it.
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY2(HooksPutBack(), "Qt's object hooks were not put back");
    }

    void widgetGivesRecordsSummaryAndSignal();
    void widgetRecordingSwitch();
    void windowIsOneAndFollowsTheLoop();
    void windowIsReachableByKeyboardAndScreenReader();
    void windowFollowsThePalette();
    void windowSavesCsvAndJson();
    void windowGoesWithItsOwnerWhileSaving_data();
    void windowGoesWithItsOwnerWhileSaving();
    void windowSaysInALineWhereTheClicksWent_data();
    void windowSaysInALineWhereTheClicksWent();
    void windowHoldsNoMoreAsTheClicksGoOn();
    void windowIsLegibleInEveryLook_data();
    void windowIsLegibleInEveryLook();
    void plotsShareOneClickAxisBesideTheirLabels();
    void valueAxisEndsReadApartAndTrue_data();
    void valueAxisEndsReadApartAndTrue();
    void demoShowsWhatTheClicksCostAfterEachExample();
    void rightClickOnTheButtonOpensTheMenu();
    void programsMenuTakesThePlaceOfTheComponents_data();
    void programsMenuTakesThePlaceOfTheComponents();

private:
    ModalScript modals;
};

// --- The widget and the window ----------------------------------------------------------------

void TestClickStatistics::widgetGivesRecordsSummaryAndSignal()
{
    CyclomatWidget widget;
    widget.setObjectName(QStringLiteral("Stepper"));
    widget.setLoopLimit(3);
    // The widget's public interface has no way to step the loop that this test uses, so it reaches
    // the component behind the widget and drives its timer directly.
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    QCOMPARE(cyclomat.Meter().Name(), "Stepper");
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Connected before the loop starts, so that a signal sent too early would be counted as well.
    QSignalSpy summaries(&widget, &CyclomatWidget::clickSummaryReady);
    // Set in the handler of the loop's stop: true would mean that the summary was sent before the
    // stop had run its course.
    bool signalInsideTheStop = false;
    connect(&widget, &CyclomatWidget::iterEvent, this, [&](TIterState state) {
        if (state == isLoopStop)
            signalInsideTheStop = !summaries.isEmpty();
    });

    widget.startLoop();
    while (cyclomat.Loop().Timer().DeliverTick()) {
    }
    // From the event loop, once the stop is over.
    QCOMPARE(summaries.size(), 0);
    // Runs the event loop until the signal comes or a second has passed; until here no event loop
    // has run since the loop began.
    QVERIFY(summaries.wait(1000));
    QVERIFY(!signalInsideTheStop);
    QCOMPARE(summaries.size(), 1);
    // The signal carries the public ClickSummary by value in a QVariant. It has to agree with what
    // the widget answers when asked directly.
    const auto summary = qvariant_cast<ClickSummary>(summaries.first().first());
    QCOMPARE(summary.clicks(), 3);
    QCOMPARE(summary.verdict(), widget.clickSummary().verdict());
    QCOMPARE(widget.clickRecords().size(), 3);
    QCOMPARE(widget.clickRecords().last().index, 3);
}

// Setting the same value twice must give one change signal, and the switch must reach the meter
// behind the widget, so that a loop started afterwards leaves no records.
void TestClickStatistics::widgetRecordingSwitch()
{
    CyclomatWidget widget;
    QVERIFY(widget.isRecording());
    QCOMPARE(widget.property("recording"), QVariant(true));
    QSignalSpy changes(&widget, &CyclomatWidget::recordingChanged);
    widget.setRecording(false);
    widget.setRecording(false);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first(), QVariant(false));
    QVERIFY(!CyclomatWidgetPrivate::get(&widget)->cyclomat()->Meter().Recording());
    widget.setLoopLimit(2);
    widget.startLoop();
    QVERIFY(widget.clickRecords().isEmpty());
}

// Showing the window twice must give one window. The same window is then read in the middle of a
// loop and after its end, and has to disappear with its component.
void TestClickStatistics::windowIsOneAndFollowsTheLoop()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Story"));
    f.cyclomat->ShowClickStatistics(false);
    f.cyclomat->ShowClickStatistics(false);
    ClickStatisticsWindow* window = StatisticsWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), "Story click statistics");
    QCOMPARE(window->Verdict(), "no clicks recorded");
    // Counts the windows themselves among all top-level widgets; a second one would not show up
    // through StatisticsWindow() alone.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += qobject_cast<ClickStatisticsWindow*>(widget) != nullptr;
    QCOMPARE(windows, 1);

    // One object a click, left alive under the form, is what makes the verdict speak of growth by
    // about 1 object.
    f.onClick = [&] { new QObject(f.form.get()); };
    f.cyclomat->SetLoopLimit(40);
    f.cyclomat->StartLoop();
    // StartLoop makes the first click itself, so 29 ticks bring the count to 30, ten short of the
    // limit of 40.
    for (int tick = 0; tick < 29; ++tick)
        QVERIFY(f.timer->DeliverTick());
    // Refreshed by hand, so that what is read next does not depend on timing.
    window->Refresh();
    QCOMPARE(window->Summary().clicks, 30);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Clicks"))->text(), "30");
    while (f.timer->DeliverTick()) {
    }
    window->Refresh();
    QCOMPARE(window->Verdict(), f.cyclomat->Meter().Summary().verdict);
    QVERIFY(window->Verdict().startsWith("grows about 1 object"));
    // One plot each for duration, heap and objects. With only 40 clicks each plot keeps a point
    // for every click; a long loop is thinned to the plot's width.
    const QList<ClickPlot*> plots = window->findChildren<ClickPlot*>();
    QCOMPARE(plots.size(), 3);
    for (const ClickPlot* plot : plots)
        QCOMPARE(plot->Points().size(), 40);

    // The window goes with its component.
    const QPointer<ClickStatisticsWindow> alive(window);
    // No event loop runs between the deletion and the check, so the window must be deleted at once
    // and not later.
    delete f.cyclomat;
    QVERIFY(!alive);
}

// Goes round the window with Tab alone and reads what Qt's accessibility interfaces report for
// each stop, then closes it with Escape.
void TestClickStatistics::windowIsReachableByKeyboardAndScreenReader()
{
    CyclomatFixture f;
    RunLoop(f, 3);
    // Without the argument `false` the window takes the focus, which the key presses below rely
    // on. Activation comes from the window system, hence the wait.
    f.cyclomat->ShowClickStatistics();
    ClickStatisticsWindow* window = StatisticsWindow();
    QTRY_VERIFY(window->isActiveWindow());

    // Tab goes round the plots and the buttons.
    QStringList visited;
    // The walk ends where it began, whichever widget that is. The bound of 20 stops it if Tab
    // never comes back to the first widget.
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    do {
        QWidget* focused = QApplication::focusWidget();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        QVERIFY(accessible);
        visited << accessible->text(QAccessible::Name);
        QTest::keyClick(focused, Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && visited.size() < 20);
    // Sorted, because the starting point is not fixed: the test is about which widgets can be
    // reached, not about their order.
    visited.sort();
    QCOMPARE(visited, (QStringList{"Click duration", "Close", "Heap in use", "Live objects",
                                   "Save as CSV…", "Save as JSON…"}));

    // A plot is a picture to the eye only, so its description has to put the range into words:
    // here the three clicks of the loop.
    for (ClickPlot* plot : window->findChildren<ClickPlot*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(plot);
        QCOMPARE(accessible->role(), QAccessible::Chart);
        QVERIFY2(accessible->text(QAccessible::Description).contains("clicks 1 to 3"),
                 qPrintable(accessible->text(QAccessible::Description)));
    }
    // The label itself shows just the number; its accessible name adds what the number means, so
    // that it makes sense when read alone.
    QAccessibleInterface* clicks =
        QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("Clicks")));
    QCOMPARE(clicks->text(QAccessible::Name), "Clicks: 3");
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(
        window->findChild<QLabel*>(QStringLiteral("Verdict")));
    QCOMPARE(verdict->text(QAccessible::Name), "Verdict: too few clicks to judge");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window->isVisible());
}

// Changes the application's palette while the window is open, and checks that both the plot's
// painting and the window take up the new colours.
void TestClickStatistics::windowFollowsThePalette()
{
    const QPalette previous = QApplication::palette();
    // The palette belongs to the whole application, and the checks below return on failure, so it
    // is put back by a guard.
    const auto back = qScopeGuard([&] { QApplication::setPalette(previous); });
    CyclomatFixture f;
    RunLoop(f, 3);
    f.cyclomat->ShowClickStatistics(false);
    ClickPlot* plot = StatisticsWindow()->findChild<ClickPlot*>();

    // Base and Window differ on purpose, so that a plot painted with the wrong role would be
    // noticed.
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(20, 24, 28));
    dark.setColor(QPalette::Window, QColor(40, 44, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    QApplication::setPalette(dark);
    // Lets the palette change reach the open widgets before the picture is taken.
    QApplication::processEvents();
    const QImage image = plot->grab().toImage();
    // A spot in the middle, three rows from the bottom, where the plot should show nothing but its
    // background, the Base colour.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 3), QColor(20, 24, 28));
    // Shows that the colour really changed, which the check above would not if the palette had
    // been the same before.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() - 3) !=
            previous.color(QPalette::Base));
    QCOMPARE(StatisticsWindow()->palette().color(QPalette::Window), QColor(40, 44, 48));
}

// Saves through the window's own functions, without a dialog, and reads the files back.
void TestClickStatistics::windowSavesCsvAndJson()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Saved"));
    RunLoop(f, 4);
    f.cyclomat->ShowClickStatistics(false);
    const ClickStatisticsWindow& window = *StatisticsWindow();
    const QTemporaryDir dir;

    QString error;
    QVERIFY(window.SaveCsv(dir.filePath(QStringLiteral("clicks.csv")), &error));
    QFile csv(dir.filePath(QStringLiteral("clicks.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // Trimmed first, since the line break at the end would otherwise give one more, empty line.
    // That leaves the header and four records: 5 lines.
    const QList<QByteArray> lines = csv.readAll().trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.first(), "index,durationNs,cpuNs,failed,heapBytes,objects");
    QVERIFY(lines.last().startsWith("4,"));

    QVERIFY(window.SaveJson(dir.filePath(QStringLiteral("clicks.json")), &error));
    // Reads the saved file with the helper that reads reports, so the JSON has to have the same
    // shape as a report, with the component under its name.
    const QJsonObject entry =
        ReportComponent(dir.filePath(QStringLiteral("clicks.json")), QStringLiteral("Saved"));
    QCOMPARE(entry.value(QLatin1String("samples")).toArray().size(), 4);

    // The directory does not exist: saving must return false and say why, and must not merely
    // leave an empty error.
    QVERIFY(!window.SaveCsv(dir.filePath(QStringLiteral("none/clicks.csv")), &error));
    QVERIFY(!error.isEmpty());
}

// Three kinds of owner, each with two moments to vanish, make six rows.
void TestClickStatistics::windowGoesWithItsOwnerWhileSaving_data()
{
    QTest::addColumn<MakeOwner>("makeOwner");
    QTest::addColumn<AtModal>("atDialog");
    QTest::addColumn<bool>("asksFirst");

    // The widget has no parent and no fixture, so its deletion is arranged here, through a
    // QPointer that both `remove` and the deleter of `keep` use.
    const MakeOwner widget = [] {
        auto* widget = new CyclomatWidget;
        widget->show();
        const QPointer<CyclomatWidget> alive(widget);
        const auto remove = [alive] { delete alive.data(); };
        // Gone at the end of the test, if the test did not take it away.
        return MeterOwner{std::shared_ptr<void>(nullptr, [remove](void*) { remove(); }),
                          CyclomatWidgetPrivate::get(widget)->cyclomat(), remove};
    };
    // Only the component is deleted; the fixture and its form live on. The QPointer guards against
    // deleting it twice.
    const MakeOwner component = [] {
        auto f = std::make_shared<CyclomatFixture>();
        const QPointer<TCyclomat> alive(f->cyclomat);
        return MeterOwner{f, f->cyclomat, [alive] { delete alive.data(); }};
    };
    // Deletes the whole form and the component with it. The fixture object stays, because `remove`
    // holds a share in it too.
    const MakeOwner form = [] {
        auto f = std::make_shared<CyclomatFixture>();
        return MeterOwner{f, f->cyclomat, [f] { f->form.reset(); }};
    };
    // A file of the directory where the test runs, which is there already.
    const AtModal replace = [](QWidget& dialog) {
        // The directory is asked for when the step runs, not when the row is built. By then the
        // test has moved to its temporary directory, so the path names the file that the test put
        // there.
        ChooseFile(static_cast<QFileDialog&>(dialog),
                   QDir::current().filePath(QStringLiteral("clicks.csv")));
    };
    for (const auto& [name, make] : {std::pair{"a CyclomatWidget", widget},
                                     {"a component on a form", component},
                                     {"the form of a component", form}}) {
        // The empty AtModal tells the test to remove the owner as soon as the file dialog is up.
        QTest::addRow("%s goes while the file dialog is open", name) << make << AtModal() << false;
        QTest::addRow("%s goes while the file dialog asks whether to replace a file", name)
            << make << replace << true;
    }
}

// Deletes the owner while a dialog opened by its window is still on the screen. Window, dialog and
// question must all go without a crash or a leftover modal window, and the file must stay as it
// was.
void TestClickStatistics::windowGoesWithItsOwnerWhileSaving()
{
    QFETCH(MakeOwner, makeOwner);
    QFETCH(AtModal, atDialog);
    QFETCH(bool, asksFirst);
    const QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // Declared after `dir`, and so destroyed before it: the process leaves the directory before
    // that is removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QFile existing(dir.filePath(QStringLiteral("clicks.csv")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // Known contents, to tell at the end whether the file was written to.
    existing.write("kept\n");
    existing.close();

    MeterOwner owner = makeOwner();
    ClickStatisticsWindow* shown = WindowAfterLoop(*owner.cyclomat, 5);
    QVERIFY(shown);
    // From here on the window is watched through a QPointer, as it is expected to be deleted
    // during the click below.
    const QPointer<ClickStatisticsWindow> window(shown);
    QPointer<QFileDialog> dialog;
    // The steps are queued before the click, because the click may not return until the dialogs
    // are closed. They refer to `owner` and `dialog`, which are declared earlier and so outlive
    // them.
    ModalSteps user;
    user.Then<QFileDialog>([&](QFileDialog& files) {
        dialog = &files;
        if (atDialog)
            atDialog(files);
        else
            owner.remove();
    });
    // With a file to replace, the first step only chooses it; the owner goes in the second, while
    // the question lies on top of the dialog.
    if (asksFirst)
        user.Then<QMessageBox>([&](QMessageBox&) { owner.remove(); });

    window->findChild<QPushButton*>(QStringLiteral("SaveCsv"))->click();
    // The window has to be gone once the steps are done, whereas the dialog may need further turns
    // of the event loop, so it is waited for.
    QTRY_VERIFY(user.Done());
    QVERIFY(!window);
    QTRY_VERIFY(!dialog);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(user.Unexpected().isEmpty(), qPrintable(user.Unexpected().join(QLatin1String(", "))));
    // Nothing was saved in the owner's place.
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // Both the contents and the length are compared, so an emptied or appended file fails too.
    QCOMPARE(existing.readAll(), "kept\n");
}

// The second file lies in a directory that is never made, so that writing it fails.
void TestClickStatistics::windowSaysInALineWhereTheClicksWent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("said");

    QTest::newRow("a file that can be written") << "clicks.csv"
                                                << "The clicks were saved to";
    QTest::newRow("a file in a directory that is not there") << "none/clicks.csv"
                                                             << "The clicks could not be saved to";
}

// Saves through the real button and dialog, and expects the outcome, good or bad, as a line in the
// window and not as a message box.
void TestClickStatistics::windowSaysInALineWhereTheClicksWent()
{
    QFETCH(QString, file);
    QFETCH(QString, said);
    CyclomatFixture f;
    ClickStatisticsWindow* window = WindowAfterLoop(*f.cyclomat, 4);
    QVERIFY(window);
    const QTemporaryDir dir;
    const QString path = dir.filePath(file);
    ModalSteps user;
    user.Then<QFileDialog>([&](QFileDialog& files) { ChooseFile(files, path); });

    window->findChild<QPushButton*>(QStringLiteral("SaveCsv"))->click();
    QTRY_VERIFY(user.Done());
    QCoreApplication::processEvents();
    QVERIFY2(user.Unexpected().isEmpty(), qPrintable(user.Unexpected().join(QLatin1String(", "))));
    // Looked up after saving, and waited for, since it need not be visible the moment the dialog
    // closes.
    auto* line = window->findChild<QLabel*>(QStringLiteral("Saved"));
    QTRY_VERIFY(line->isVisible());
    QVERIFY2(line->text().startsWith(said), qPrintable(line->text()));
    // The line shows the path with the platform's separators, so the expected path is converted in
    // the same way.
    QVERIFY2(line->text().contains(QDir::toNativeSeparators(path)), qPrintable(line->text()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(accessible->text(QAccessible::Name), line->text());
    // The expected text decides this too: \"were saved\" calls for a file, \"could not be saved\"
    // for none.
    QCOMPARE(QFile::exists(path), said.contains(QLatin1String("were saved")));

    // No box of the library's own: no modal window, and no other window than the form's and
    // the statistics'.
    QVERIFY(!QApplication::activeModalWidget());
    // Hidden top-level widgets are let through; only what the user can see counts.
    for (const QWidget* shown : QApplication::topLevelWidgets())
        QVERIFY2(!shown->isVisible() || shown == window || shown == f.form->Widget(),
                 shown->metaObject()->className());
}

// Compares the heap early and late in a long loop with the window in use, so that memory kept by
// the window for each click would show up as growth.
void TestClickStatistics::windowHoldsNoMoreAsTheClicksGoOn()
{
    // A clean loop of a few thousand clicks, nothing of the test's own growing with them, with
    // the window open, refreshed and painted as it runs.
    CyclomatWidget widget;
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    TCyclomat& cyclomat = *CyclomatWidgetPrivate::get(&widget)->cyclomat();
    cyclomat.SetInterval(2);
    cyclomat.ShowClickStatistics(false);
    ClickStatisticsWindow* window = WindowOf(cyclomat);
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    cyclomat.SetLoopLimit(4000);
    cyclomat.StartLoop();
    int clicks = 0;
    qint64 shownClicks = 0;
    // The heap in use after the window showed the first thousand clicks, and after it showed
    // them all.
    qint64 heapAfterThousand = 0;
    // Every 20 ticks the window is refreshed and given a chance to paint. The number it shows must
    // have risen each time, which proves that the refresh really took in new clicks.
    while (cyclomat.Loop().Timer().DeliverTick()) {
        if (++clicks % 20 == 0) {
            window->Refresh();
            QCoreApplication::processEvents();
            QVERIFY(window->Summary().clicks > shownClicks);
            shownClicks = window->Summary().clicks;
            // Measured only after a thousand ticks, so that what is allocated once at the start,
            // for the window and its first pictures, is not counted as growth.
            if (clicks == 1000)
                heapAfterThousand = ClickMeter::HeapInUse();
        }
    }
    window->Refresh();
    QCoreApplication::processEvents();
    const qint64 heapGrown = ClickMeter::HeapInUse() - heapAfterThousand;
    const LoopSummary summary = cyclomat.Meter().Summary();
    QCOMPARE(summary.clicks, 4000);
    // Looks at the slope that the meter itself worked out for the loop; the check of `heapGrown`
    // below measures the same run from outside, including the window's work.
    QVERIFY2(summary.heapBytesPerClick < GrowthThresholds::heapBytesPerClick,
             qPrintable(QString::number(summary.heapBytesPerClick)));
    QCOMPARE(summary.objectsPerClick, 0.0);
    // About 3,000 clicks lie between the two measurements, so the allowance is 3,000 times what a
    // single click may cost.
    QVERIFY2(heapGrown < 3000 * GrowthThresholds::heapBytesPerClick,
             qPrintable(QStringLiteral("%1 bytes more over 3,000 clicks").arg(heapGrown)));

    // A point a pixel column at most.
    for (const ClickPlot* plot : PlotsOf(*window)) {
        // Needed beside the next check, which a plot with no points would pass as well.
        QVERIFY(!plot->Points().empty());
        QVERIFY2(qsizetype(plot->Points().size()) <= plot->PlotArea().width(),
                 qPrintable(QStringLiteral("%1 points in %2 columns")
                                .arg(plot->Points().size())
                                .arg(plot->PlotArea().width())));
    }
}

// Four styles with three palettes each make twelve rows; rows of a style that is not installed are
// skipped by the test.
void TestClickStatistics::windowIsLegibleInEveryLook_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    // Made only to ask for its light palette. The palette is returned by value, so the rows keep
    // it after the style is deleted.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        QTest::addRow("%s, light palette", style) << style << fusion->standardPalette();
        QTest::addRow("%s, dark palette", style) << style << DarkPalette();
        // A palette that sets nothing: the application takes the style's own.
        QTest::addRow("%s, its own palette", style) << style << QPalette();
    }
}

// Judges the window by its picture: each piece of text needs a contrast of at least 4.5, each
// plot's line at least 3. Faults are collected, so that one run names every place that is hard to
// read.
void TestClickStatistics::windowIsLegibleInEveryLook()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("the style is not installed");
    // Made before the fixture, so the window is built under this look and is gone before the look
    // ends.
    const LookScope look(style, palette);
    CyclomatFixture f;
    ClickStatisticsWindow* window = WindowAfterLoop(*f.cyclomat, 200);
    QVERIFY(window);
    const QImage shown = window->grab().toImage();

    QStringList illegible;
    // The verdict, the summary's names and values.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Hidden or empty labels have no text in the picture to measure.
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const double contrast = TextContrast(Part(shown, *label, label->contentsRect()));
        if (contrast < 4.5)
            illegible << QStringLiteral("%1 %2").arg(label->text()).arg(contrast);
    }
    for (const ClickPlot* plot : PlotsOf(*window)) {
        // The title above the area, the values' labels to its left, the clicks' below; clear of
        // the frame and of the focus's.
        const QRect area = plot->PlotArea();
        // The strips below are cut from this smaller rectangle, whose margin of 4 pixels keeps the
        // frames out; a frame's colour could otherwise be taken for text.
        const QRect inside = plot->rect().adjusted(4, 4, -4, -4);
        // The strip of the value labels reaches 8 pixels above and below the area, leaving room
        // for labels level with its ends. With an area 60 high that starts at 40, it covers rows
        // 32 to 107.
        const QList<std::pair<const char*, QRect>> texts{
            {"title", QRect(inside.topLeft(), QPoint(inside.right(), area.top() - 10))},
            {"value labels", QRect(inside.left(), area.top() - 8, area.left() - 2 - inside.left(),
                                   area.height() + 16)},
            {"click labels", QRect(QPoint(area.left(), area.bottom() + 2), inside.bottomRight())}};
        for (const auto& [what, part] : texts) {
            const double contrast = TextContrast(Part(shown, *plot, part));
            if (contrast < 4.5)
                illegible
                    << QStringLiteral("%1's %2 %3").arg(plot->accessibleName(), what).arg(contrast);
        }
        const QImage lines = Part(shown, *plot, area);
        // Rests on the background covering more of the area than anything else; the line is then
        // the most common of the remaining colours.
        const QColor background = MostCommonColor(lines);
        const QColor line = MostCommonColorBut(lines, background);
        const double contrast = Contrast(line, background);
        if (contrast < 3)
            illegible << QStringLiteral("%1's line %2 on %3: %4")
                             .arg(plot->accessibleName(), line.name(), background.name())
                             .arg(contrast);
    }
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QLatin1String(", "))));
}

// Checks the plots pixel by pixel: the line stays within its area, nothing else is drawn there,
// and the first and last click stand in the same columns in all three plots.
void TestClickStatistics::plotsShareOneClickAxisBesideTheirLabels()
{
    CyclomatFixture f;
    ClickStatisticsWindow* window = WindowAfterLoop(*f.cyclomat, 300);
    QVERIFY(window);
    const QImage shown = window->grab().toImage();

    QStringList faults;
    QList<std::pair<int, int>> ends;
    for (const ClickPlot* plot : PlotsOf(*window)) {
        const QString name = plot->accessibleName();
        // The ends of a value axis read apart when the values differ.
        const QStringList labels = plot->ValueLabels();
        // One label will do when all values are equal; two must differ. Any other number is a
        // fault.
        if (labels.size() != 1 && (labels.size() != 2 || labels.first() == labels.last()))
            faults << QStringLiteral("%1 labels its values %2").arg(name, labels.join(" to "));

        // Within the area nothing but the line on its background; the line nowhere else.
        const QRect area = plot->PlotArea();
        // A picture of the whole plot, so x and y below are the plot's own coordinates and can be
        // compared with `area` directly.
        const QImage image = Part(shown, *plot, plot->rect());
        const QColor background = MostCommonColor(image.copy(area));
        const QColor line = MostCommonColorBut(image.copy(area), background);
        // Starting values beyond both edges: the first pixel of the line replaces both of them.
        int left = image.width();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Colours are compared exactly, so a blended pixel at the line's edge counts as a
                // fault as well. The line has to be drawn without smoothing.
                const QColor pixel = image.pixelColor(x, y);
                const bool inArea = area.contains(x, y);
                if (pixel == line && !inArea)
                    faults << QStringLiteral("%1 has its line at %2,%3 outside %4,%5 %6x%7")
                                  .arg(name)
                                  .arg(x)
                                  .arg(y)
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height());
                else if (inArea && pixel != line && pixel != background)
                    faults << QStringLiteral("%1 shows %2 at %3,%4 among its line")
                                  .arg(name, pixel.name())
                                  .arg(x)
                                  .arg(y);
                if (pixel == line && inArea) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        // The first and the last click, where the window shows them.
        const int origin = plot->mapTo(window, QPoint(0, 0)).x();
        ends.append({origin + left, origin + right});
        // One misplaced line can give thousands of faults. Past 20 different ones the remaining
        // plots are skipped; `ends` is then incomplete, but the check on the faults fails before
        // it is read.
        faults.removeDuplicates();
        if (faults.size() > 20)
            break;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1String("\n"))));
    QCOMPARE(ends.size(), 3);
    QCOMPARE(ends.at(1), ends.at(0));
    QCOMPARE(ends.at(2), ends.at(0));
}

// Pairs of values that are close together or lie on either side of a change of unit, where
// rounding could easily make both ends read the same.
void TestClickStatistics::valueAxisEndsReadApartAndTrue_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    // With two decimals both ends would read 6.64 MiB, since they are about 6.6376 and 6.6404.
    QTest::newRow("a heap between 6.637 and 6.641 MiB")
        << Quantity::Bytes << 6960000.0 << 6963000.0;
    // One byte is about a millionth of a MiB, so a few decimals cannot keep these apart.
    QTest::newRow("a heap of 6.64 MiB that grows by a byte")
        << Quantity::Bytes << 6961234.0 << 6961235.0;
    QTest::newRow("durations a microsecond apart, in milliseconds")
        << Quantity::Duration << 1232000.0 << 1233000.0;
    // Written in seconds, these differ only in the ninth decimal. A double holds both values
    // exactly.
    QTest::newRow("durations a nanosecond apart, over a second")
        << Quantity::Duration << 1e9 << 1e9 + 1;
    // The two ends fall on either side of the step from ns to µs.
    QTest::newRow("durations of nanoseconds and microseconds")
        << Quantity::Duration << 999.0 << 1000.0;
    QTest::newRow("a byte under a KiB and a KiB") << Quantity::Bytes << 1023.0 << 1024.0;
    QTest::newRow("a thousand objects and one more") << Quantity::Count << 1000.0 << 1001.0;
    QTest::newRow("far apart: bytes and GiB") << Quantity::Bytes << 12.0 << 3e9;
}

// Reads the two labels back as numbers. They must differ, and each must be as close to its value
// as its last digit allows, so neither too few decimals nor invented ones pass.
void TestClickStatistics::valueAxisEndsReadApartAndTrue()
{
    QFETCH(Quantity, quantity);
    QFETCH(double, low);
    QFETCH(double, high);
    const auto [bottom, top] = WriteRange(quantity, low, high);
    QVERIFY2(bottom != top, qPrintable(bottom));

    // Each end reads its value, to within half of its last digit.
    const QHash<QString, double> units{{"", 1},       {"ns", 1},        {"µs", 1e3},
                                       {"ms", 1e6},   {"s", 1e9},       {"bytes", 1},
                                       {"KiB", 1024}, {"MiB", 1048576}, {"GiB", 1073741824}};
    // The labels may group their digits, as in 1,000, which this locale reads as one number.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const auto& [text, value] : {std::pair{bottom, low}, {top, high}}) {
        // Number and unit are split at the first space. A plain count has no unit, which gives the
        // empty key with factor 1.
        const QString number = text.section(QLatin1Char(' '), 0, 0);
        const QString unit = text.section(QLatin1Char(' '), 1);
        QVERIFY2(units.contains(unit), qPrintable(text));
        bool ok = false;
        const double read = english.toDouble(number, &ok);
        QVERIFY2(ok, qPrintable(text));
        const qsizetype point = number.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : int(number.size() - point - 1);
        // The worth of the last digit in the base unit. For 6.638 MiB that is 0.001 times 1048576,
        // about 1048.6 bytes, so the label may be off by 524.3; for 6960000 bytes it is off by
        // about 447.5 and passes.
        const double step = std::pow(10.0, -decimals) * units.value(unit);
        // The small factor leaves room for floating-point error where a value lies exactly half a
        // digit away.
        QVERIFY2(std::abs(read * units.value(unit) - value) <= step / 2 * 1.000001,
                 qPrintable(QStringLiteral("%1 for %2").arg(text).arg(value, 0, 'f', 0)));
    }
}

// Runs the demo's two examples to their ends and expects a statistics window after each loop, but
// none after clicks made by hand.
void TestClickStatistics::demoShowsWhatTheClicksCostAfterEachExample()
{
    const QTemporaryDir windows;
    for (const char* name : {"one.ini", "two.ini"}) {
        // Opening the file for writing creates it, and the destructor closes it; the walk needs
        // only the names.
        QFile file(windows.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Set before the form is made, so that the demo finds these two files and not whatever the
    // machine has.
    qputenv("WINDIR", QFile::encodeName(windows.path()));
    const auto forget = qScopeGuard([] { qunsetenv("WINDIR"); });
    TForm1 form(nullptr);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const auto runToTheEnd = [](TCyclomat& cyclomat) {
        cyclomat.StartLoop();
        while (cyclomat.Loop().Timer().DeliverTick()) {
        }
    };

    // The story, which ends by itself on its seventh click, and then the walk, past its last file.
    runToTheEnd(form.Cyclomat1());
    // Right after the loop there is no window yet: it opens from the event loop, which the next
    // line lets run.
    QVERIFY(!StatisticsWindow());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat1 click statistics")));
    ClickStatisticsWindow* story = StatisticsWindow(QStringLiteral("Cyclomat1 click statistics"));
    QCOMPARE(story->Summary().clicks, 7);
    // The window must not take the focus from the demo when it appears by itself.
    QVERIFY(story->testAttribute(Qt::WA_ShowWithoutActivating));
    runToTheEnd(form.Cyclomat2());
    QTRY_VERIFY(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics")));
    // Two files and one more click that goes past the last: 3.
    QCOMPARE(StatisticsWindow(QStringLiteral("Cyclomat2 click statistics"))->Summary().clicks, 3);

    // A story that ends under the user's own clicks, with no loop running, shows nothing.
    story->close();
    // Puts the story back to its beginning, so that it can be played again by hand. The window was
    // closed first, so that it would be noticed if it opened again.
    form.ButtonResetClick(nullptr);
    auto* button = form.Cyclomat1().findChild<TButton*>(QStringLiteral("Button"));
    // Real mouse events on the button, with no loop started; seven clicks take the story to its
    // end, as they did above.
    for (int click = 0; click < 7; ++click)
        QTest::mouseClick(button->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!form.ImageRabbit().Visible());
    // Gives a window that was put off to the event loop the chance to open. Without this the last
    // check could pass simply by coming too early.
    QCoreApplication::processEvents();
    QVERIFY(!story->isVisible());
}

// --- The component's menu ---------------------------------------------------------------------

void TestClickStatistics::rightClickOnTheButtonOpensTheMenu()
{
    CyclomatFixture f;
    RunLoop(f, 2);
    // Drops what the loop logged, so that only the right-click's events are compared.
    f.log.clear();
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
    // Still passed on, and no click; no dialog opens.
    QCOMPARE(f.log, (QStringList{"down 5,24", "up 5,24"}));
    // The menu is found as the open popup, so this also shows that the mouse click has returned
    // while the menu is still up.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "CyclomatMenu");
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"Click &statistics…", "&Properties…"}));

    // Triggered directly and then closed. No window may exist until the event loop runs, which is
    // what the two checks below tell apart.
    menu->actions().first()->trigger();
    menu->close();
    QVERIFY(!StatisticsWindow());
    // The choice runs once the menu's own work is over.
    QTRY_VERIFY(StatisticsWindow());
    QCOMPARE(StatisticsWindow()->Summary().clicks, 2);
}

void TestClickStatistics::programsMenuTakesThePlaceOfTheComponents_data()
{
    QTest::addColumn<bool>("programsMenu");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("a PopupMenu of the program's") << true << Qt::KeyboardModifiers();
    QTest::newRow("Ctrl+right-click hides the panel, and opens no menu")
        << false << Qt::KeyboardModifiers(Qt::ControlModifier);
}

// Both rows right-click the same button, and in neither may the component's own menu turn up.
void TestClickStatistics::programsMenuTakesThePlaceOfTheComponents()
{
    QFETCH(bool, programsMenu);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    CyclomatFixture f;
    // Made in both rows and owned by the form, but given to the component in only one; in the
    // other it must not open.
    auto* menu = new TPopupMenu(f.form.get());
    menu->Menu()->addAction(QStringLiteral("The program's"));
    if (programsMenu)
        f.cyclomat->SetPopupMenu(menu);
    QTest::mouseClick(f.button->Widget(), Qt::RightButton, modifiers, QPoint(5, 6));
    QWidget* popup = QApplication::activePopupWidget();
    // Null is the expected answer where no menu may open.
    QCOMPARE(popup, programsMenu ? menu->Menu() : nullptr);
    // An open popup catches the mouse and keyboard, and would disturb the tests that follow.
    if (popup)
        popup->close();
    QVERIFY(!f.button->Widget()->findChild<QMenu*>(QStringLiteral("CyclomatMenu")));
}

// Makes the application object before any test runs; the widgets, palettes and styles used here
// need it.
QTEST_MAIN(TestClickStatistics)
#include "tst_clickstatistics.moc"
