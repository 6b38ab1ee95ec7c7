// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What the QML loop costs: the process's CPU per step of a CyclomatLoop clicking a Controls
// button at interval 1, its count shown on a Text, against a QML expert's loop doing the same: a
// Timer at interval 1 whose handler calls the button's click path with a press and a release
// through its window, and a handler of the button's clicked that counts on a Text. The two take
// turns, a loop of each a round, in one window, and the figure is their ratio's minimum, median
// and maximum over the rounds, against the goal of at most 1.0; then the same for a
// CyclomatButton, whose panel shows the count in its colours, for scale. Run:
// build/bench/cyclomat-bench-quick (on Qt's offscreen platform unless a display or
// QT_QPA_PLATFORM is set).

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kSteps = 2000;
constexpr double kGoal = 1.0;

double ProcessCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1e9 + double(used.tv_nsec);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The expert's click path: a press and a release of the left button through the item's window at
// its centre, as a user's click comes.
class Clicker : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void click(QQuickItem* item) const
    {
        QQuickWindow* window = item->window();
        const QPointF point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPointF global = window->mapToGlobal(point);
        QMouseEvent press(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, point, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &release);
    }
};

const char kScene[] = R"(
import QtQuick
import QtQuick.Controls
import Cyclomat

Window {
    width: 520
    height: 220
    visible: true
    property int expertCount: 0
    property alias loop: loop
    property alias cyclomatButton: cyclomatButton
    property alias expertTimer: expertTimer

    Button { id: ours; x: 10; y: 10; width: 150; text: "Ours" }
    Text { x: 10; y: 60; text: loop.count }
    CyclomatLoop { id: loop; target: ours; interval: 1 }

    CyclomatButton { id: cyclomatButton; x: 10; y: 110; width: 150; text: "Cyclomat"; interval: 1 }

    Button {
        id: expert
        x: 260; y: 10; width: 150
        text: "Expert"
        onClicked: expertText.text = ++expertCount
    }
    Text { id: expertText; x: 260; y: 60 }
    Timer { id: expertTimer; interval: 1; repeat: true; onTriggered: clicker.click(expert) }
}
)";

// Calls `check` each time a property of `object` changes, through its NOTIFY signal.
class Watch : public QObject {
    Q_OBJECT
public:
    Watch(QObject& object, const char* property, std::function<void()> check)
        : check_(std::move(check))
    {
        const QMetaObject& type = *object.metaObject();
        const QMetaMethod changed = type.property(type.indexOfProperty(property)).notifySignal();
        connect(&object, changed, this, metaObject()->method(metaObject()->indexOfSlot("Check()")));
    }
    Q_SLOT void Check() { check_(); }

private:
    std::function<void()> check_;
};

// The process's CPU per step of one loop of kSteps steps: started by `start`, and done when
// `done` says so as `property` of `object` changes.
double CpuPerStep(const std::function<void()>& start, QObject& object, const char* property,
                  const std::function<bool()>& done, const std::function<void()>& stop)
{
    QEventLoop events;
    const Watch watch(object, property, [&] {
        if (done())
            events.quit();
    });
    const double before = ProcessCpuNs();
    start();
    if (!done())
        events.exec();
    const double used = ProcessCpuNs() - before;
    stop();
    return used / kSteps;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::printf("Platform: %s\n", qPrintable(QGuiApplication::platformName()));

    Clicker clicker;
    QQmlApplicationEngine engine;
#ifdef CYCLOMAT_QML_BUILD_DIR
    engine.addImportPath(QStringLiteral(CYCLOMAT_QML_BUILD_DIR));
#endif
    engine.rootContext()->setContextProperty(QStringLiteral("clicker"), &clicker);
    engine.loadData(kScene);
    if (engine.rootObjects().isEmpty())
        return 1;
    QObject& window = *engine.rootObjects().constFirst();
    QObject& loop = *window.property("loop").value<QObject*>();
    QObject& button = *window.property("cyclomatButton").value<QObject*>();
    QObject& timer = *window.property("expertTimer").value<QObject*>();
    // The window shows before the loops run: a button that does not show is not clicked.
    while (!static_cast<QQuickWindow&>(window).isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    const auto runLoop = [](QObject& ours) {
        return CpuPerStep(
            [&] {
                ours.setProperty("loopLimit", kSteps);
                QMetaObject::invokeMethod(&ours, "start");
            },
            ours, "looping", [&] { return !ours.property("looping").toBool(); }, [] {});
    };
    const auto runExpert = [&] {
        window.setProperty("expertCount", 0);
        return CpuPerStep([&] { timer.setProperty("running", true); }, window, "expertCount",
                          [&] { return window.property("expertCount").toInt() >= kSteps; },
                          [&] { timer.setProperty("running", false); });
    };
    // A first turn of each fills the caches that all then share.
    runLoop(loop);
    runLoop(button);
    runExpert();

    struct Row {
        const char* name;
        QObject* ours;
        bool goal;
        std::vector<double> ratios;
        std::vector<double> oursNs;
        std::vector<double> expertNs;
    };
    Row rows[] = {{"CyclomatLoop on a Button, its count on a Text", &loop, true, {}, {}, {}},
                  {"CyclomatButton, its count on its panel", &button, false, {}, {}, {}}};
    for (int round = 0; round < kRounds; ++round)
        for (Row& row : rows) {
            const double ours = runLoop(*row.ours);
            const double expert = runExpert();
            row.oursNs.push_back(ours);
            row.expertNs.push_back(expert);
            row.ratios.push_back(ours / expert);
        }

    std::printf("The QML loop's CPU per step at interval 1 against a QML expert's loop (a Timer "
                "that presses and releases the button through its window and counts on a Text), "
                "%d rounds of %d steps each\n",
                kRounds, kSteps);
    for (const Row& row : rows) {
        const auto [low, high] = std::minmax_element(row.ratios.begin(), row.ratios.end());
        const double ratio = Median(row.ratios);
        std::printf("  %s: %.1f us against %.1f us per step (medians)\n", row.name,
                    Median(row.oursNs) / 1e3, Median(row.expertNs) / 1e3);
        if (row.goal)
            std::printf("  ratio min %.2f / median %.2f / max %.2f (goal at most %.2f: %s)\n", *low,
                        ratio, *high, kGoal, ratio <= kGoal ? "met" : "not met");
        else
            std::printf("  ratio min %.2f / median %.2f / max %.2f (for scale)\n", *low, ratio,
                        *high);
    }
    return 0;
}

#include "quick.moc"
