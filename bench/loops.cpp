// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "loops.h"

#include "platform/base/timer_p.h"
#include "stats.h"
#include "tests/support/descriptors.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <limits>
#include <valgrind/callgrind.h>

using namespace Cyclomat;

namespace Bench {

namespace {

// A panel holds ten rows of ten. Both sides of the comparison build their windows from these
// numbers, so a change here alters them alike.
constexpr int kPerRow = 10;
constexpr int kPerPanel = 100;
constexpr int kSingleHeight = 150;

// Book-keeping of one run: its steps, and the process's CPU and the wall clock from its start.
// Under callgrind, a run to its limit is a profile of its own, named after its side.
class Recorder {
public:
    explicit Recorder(const char* side = nullptr) : side_(side) {}
    void Start()
    {
        if (side_)
            CALLGRIND_ZERO_STATS;
        steps_ = 0;
        recording_ = true;
        cpuStart_ = ProcessCpuNs();
        wallStart_ = lastStep_ = NowNs();
    }
    // The last thing that a step's handler does.
    void Step()
    {
        if (!recording_)
            return;
        ++steps_;
        lastStep_ = NowNs();
    }
    // Closes the run. After a run to its end, the event loop first paints what the last step
    // left; a window cut out of a running loop is closed as it stands.
    LoopRun Finish(bool paintLastStep)
    {
        if (paintLastStep)
            QCoreApplication::processEvents();
        if (side_)
            CALLGRIND_DUMP_STATS_AT(side_);
        recording_ = false;
        LoopRun run;
        run.steps = steps_;
        run.cpuNs = double(ProcessCpuNs() - cpuStart_);
        run.seconds = double(lastStep_ - wallStart_) / 1e9;
        return run;
    }

private:
    const char* side_;
    bool recording_ = false;
    int steps_ = 0;
    long long cpuStart_ = 0;
    long long wallStart_ = 0;
    long long lastStep_ = 0;
};

// What a run of loops does at each of its moments.
struct RunScript {
    // This and `stop` have no default and must be given, since calling an empty std::function
    // throws.
    std::function<void()> start;
    // The loops have settled: the run is measured from now on.
    std::function<void()> settled = [] {};
    // The run is measured: what it learns of the loops goes into the run.
    std::function<void(LoopRun&)> measured = [](LoopRun&) {};
    std::function<void()> stop;
};

// Runs the event loop: the script starts from inside it; after `settleMs` the recorder starts,
// and `windowMs` later the run is measured, the script stops and the loop returns.
LoopRun RunWindow(Recorder& recorder, const RunScript& script, int settleMs, int windowMs)
{
    // The loop is also the context of the three timers, so none of them can fire into these locals
    // once it is gone. Both later deadlines count from here: with 100 ms to settle and a window of
    // 500 ms they fall at 100 and 600 ms.
    QEventLoop loop;
    LoopRun run;
    QTimer::singleShot(0, &loop, script.start);
    QTimer::singleShot(settleMs, Qt::PreciseTimer, &loop, [&] {
        // Called before the recorder starts, so that copying ten thousand counters is not charged
        // to the measured window.
        script.settled();
        recorder.Start();
    });
    QTimer::singleShot(settleMs + windowMs, Qt::PreciseTimer, &loop, [&] {
        // The figures are closed first, which keeps the work below out of them. The descriptors
        // are counted before the script stops the loops, while their timers are still running.
        run = recorder.Finish(false);
        run.timerDescriptors = OpenTimerDescriptors();
        script.measured(run);
        script.stop();
        loop.quit();
    });
    loop.exec();
    // Delivers what stopping the loops left behind, such as repaints, so that it does not weigh on
    // the next run.
    QCoreApplication::processEvents();
    return run;
}

// Each loop's clicks over the measured part of a run.
class ClickCounts {
public:
    explicit ClickCounts(int loops) : clicks_(size_t(loops), 0) {}
    void Click(size_t loop) { ++clicks_[loop]; }
    // Keeps a copy instead of clearing, and Measured subtracts it: 7 clicks at this moment and 57
    // at the end give 50. Without this call the clicks since the start stand.
    void Settled() { atSettle_ = clicks_; }
    std::vector<int> Measured() const
    {
        std::vector<int> measured = clicks_;
        for (size_t i = 0; i < measured.size() && i < atSettle_.size(); ++i)
            measured[i] -= atSettle_[i];
        return measured;
    }

private:
    std::vector<int> clicks_;
    std::vector<int> atSettle_;
};

// The wait gives up after Qt's default time-out and returns false, in which case the run goes on
// without an exposed window. The events handled afterwards let the first paints happen before
// anything is measured.
bool ShowExposed(QWidget& window)
{
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();
    return exposed;
}

// Where the loop `index` of a run of many sits on its panel.
QPoint PlaceOnPanel(int index)
{
    // The operators group from the left. Index 237 is column 7 and row 3 of its panel, at x = 4 +
    // 7 * 94 = 662 and y = 4 + 3 * 55 = 169. The pitch leaves 4 pixels between neighbours of 90 by
    // 51.
    return {4 + index % kPerRow * 94, 4 + index % kPerPanel / kPerRow * 55};
}

// --- The component ---------------------------------------------------------------------------

TForm* NewForm(const QString& caption, QRect bounds)
{
    // Has no owner, so the caller must delete the form; ComponentLoops keeps it in a unique_ptr.
    auto* form = new TForm(nullptr);
    form->SetCaption(caption);
    form->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    return form;
}

TCyclomat* AddComponent(TComponent& owner, TWinControl& parent, QPoint at)
{
    // The form becomes the owner, yet the runs of a single component hold theirs in a unique_ptr
    // and delete it while the form lives on.
    auto* component = new TCyclomat(&owner);
    component->SetParent(&parent);
    component->SetCaption(QStringLiteral("Cyclomat"));
    component->SetBounds(at.x(), at.y(), 90, 51);
    return component;
}

class ComponentLoops : public Loops {
public:
    ComponentLoops(int count, QPoint at)
        : single_(NewForm(QStringLiteral("One component"), {at, QSize(kGridWidth, kSingleHeight)})),
          grid_(NewForm(QStringLiteral("Components"),
                        {at + QPoint(0, kSingleHeight + 20), QSize(kGridWidth, kGridHeight)}))
    {
        std::vector<TPanel*> panels;
        // Rounds up: 1 and 100 components need one panel, 101 need two and 10000 need a hundred.
        // `count` must be at least 1, because front() is called on the list below.
        for (int i = 0; i < (count + kPerPanel - 1) / kPerPanel; ++i) {
            panels.push_back(new TPanel(grid_.get()));
            panels.back()->SetParent(grid_.get());
            panels.back()->SetBounds(0, 0, kGridWidth, kGridHeight);
        }
        // The panels lie on top of one another at the same place. Raising the first leaves
        // components 0 to 99 in view and the others covered.
        panels.front()->BringToFront();
        for (int i = 0; i < count; ++i)
            components_.push_back(
                AddComponent(*grid_, *panels[size_t(i / kPerPanel)], PlaceOnPanel(i)));
        single_->Show();
        grid_->Show();
        exposed_ = QTest::qWaitForWindowExposed(single_->Widget()) &&
                   QTest::qWaitForWindowExposed(grid_->Widget());
    }

    bool Exposed() const override { return exposed_; }

    LoopRun RunToLimit(int interval, int limit) override
    {
        const std::unique_ptr<TCyclomat> component(
            AddComponent(*single_, *single_, QPoint(20, 60)));
        QCoreApplication::processEvents();
        Recorder recorder("component");
        QEventLoop loop;
        component->SetInterval(quint16(interval));
        component->SetLoopLimit(limit);
        component->OnClick = [&](TObject*) { recorder.Step(); };
        component->SetOnIterEvent([&](TObject*, TIterState state) {
            if (state == isLoopStop)
                loop.quit();
        });
        QTimer::singleShot(0, &loop, [&] {
            recorder.Start();
            component->StartLoop();
        });
        loop.exec();
        return recorder.Finish(true);
    }

    LoopRun RunFor(int running, int interval, int settleMs, int windowMs) override
    {
        // One component is one on a form of its own, made afresh.
        std::unique_ptr<TCyclomat> single;
        // `running` must not exceed the number of components built, or the range runs past the end
        // of the vector.
        std::vector<TCyclomat*> components(components_.begin(), components_.begin() + running);
        if (running == 1) {
            single.reset(AddComponent(*single_, *single_, QPoint(20, 60)));
            components = {single.get()};
            QCoreApplication::processEvents();
        }
        Recorder recorder;
        ClickCounts clicks(running);
        for (size_t i = 0; i < components.size(); ++i) {
            components[i]->SetInterval(quint16(interval));
            // The largest limit keeps the loops from ending by themselves, so StopLoop at the end
            // of the window decides.
            components[i]->SetLoopLimit(std::numeric_limits<qint32>::max());
            // The index is captured by value, as each handler needs its own; the counters and the
            // recorder are locals captured by reference.
            components[i]->OnClick = [&, i](TObject*) {
                clicks.Click(i);
                recorder.Step();
            };
        }
        const LoopRun run =
            RunWindow(recorder,
                      {.start =
                           [&] {
                               for (TCyclomat* component : components)
                                   component->StartLoop();
                           },
                       .settled = [&] { clicks.Settled(); },
                       .measured = [&](LoopRun& r) { r.clicks = clicks.Measured(); },
                       .stop =
                           [&] {
                               for (TCyclomat* component : components)
                                   component->StopLoop();
                           }},
                      settleMs, windowMs);
        // The grid's components outlive this call, and their handlers would otherwise keep
        // references to locals that are about to go.
        for (TCyclomat* component : components)
            component->OnClick = {};
        return run;
    }

private:
    std::unique_ptr<TForm> single_;
    std::unique_ptr<TForm> grid_;
    std::vector<TCyclomat*> components_;
    bool exposed_ = false;
};

// --- The component's step as a Qt expert writes it ----------------------------------------------

// A label that paints a background colour of its own beneath its text: a colour for a state
// costs a repaint, not a new palette.
class CountLabel : public QLabel {
public:
    using QLabel::QLabel;
    void SetBackground(QColor color)
    {
        // Setting the same colour again costs no repaint. update() merely asks for a paint, so
        // several changes before the next paint event become one paint in the last colour.
        if (color == background_)
            return;
        background_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The temporary painter ends with this statement. It must be finished before QLabel opens
        // its own, since a widget takes one active painter at a time.
        QPainter(this).fillRect(rect(), background_);
        QLabel::paintEvent(event);
    }

private:
    QColor background_ = Qt::lightGray;
};

// A single-shot QTimer of the component's kind, armed again as the step's handler returns; its
// tick presses and releases a QPushButton synchronously, and the button's click shows the count
// on a CountLabel, yellow while the handler runs, then white.
class ExpertLoop {
public:
    ExpertLoop(QWidget& parent, QPoint at)
        : button_(new QPushButton(QStringLiteral("Cyclomat"), &parent)),
          label_(new CountLabel(QStringLiteral("0"), &parent))
    {
        // Button and label together cover 90 by 51 pixels (18 + 33 = 51 in height), the bounds
        // that AddComponent gives the component.
        button_->setGeometry(at.x(), at.y() + 18, 90, 33);
        label_->setGeometry(at.x() + 1, at.y() + 1, 16, 16);
        // In runs of one loop the window is already visible, and a child added to a visible window
        // stays hidden until it is shown.
        button_->show();
        label_->show();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, button_, [this] { Tick(); });
        QObject::connect(button_, &QPushButton::clicked, button_, [this] { Clicked(); });
    }
    // The parent window outlives the loop, so the widgets must be deleted here or each run would
    // leave a pair behind on it.
    ~ExpertLoop()
    {
        delete button_;
        delete label_;
    }
    ExpertLoop(const ExpertLoop&) = delete;
    ExpertLoop& operator=(const ExpertLoop&) = delete;

    std::function<void()> onClick;
    std::function<void()> onFinished;

    void Start(int interval, int limit)
    {
        interval_ = interval;
        limit_ = limit;
        count_ = 0;
        label_->SetBackground(Qt::white);
        // The first step does not wait for the interval: Tick() clicks at once, and Clicked()
        // stops the timer armed here and arms it again after the handler.
        timer_.start(interval_);
        Tick();
    }
    void Stop()
    {
        timer_.stop();
        label_->SetBackground(Qt::lightGray);
    }

private:
    void Tick()
    {
        // The centre lies inside the button, as it must: a release outside would not emit
        // clicked().
        const QPointF at = button_->rect().center();
        const QPointF global = button_->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // The last button argument is the state after the event: left held for the press, none for
        // the release.
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // sendEvent delivers directly, so Clicked() has run to its end and the timer is armed
        // again, or the loop finished, before Tick() returns.
        QCoreApplication::sendEvent(button_, &press);
        QCoreApplication::sendEvent(button_, &release);
    }
    void Clicked()
    {
        timer_.stop();
        label_->setText(QString::number(++count_));
        // Yellow is painted if the handler lets paint events through. Otherwise the white set
        // below replaces it before the next paint.
        label_->SetBackground(Qt::yellow);
        if (onClick)
            onClick();
        label_->SetBackground(Qt::white);
        // The interval counts from the end of the handler: at 10 ms, a handler that takes 3 ms
        // puts the clicks about 13 ms apart. With a limit of 1000 the thousandth click makes the
        // test false and finishes the run. The first step is done before the limit is tested, so
        // there is at least one.
        if (count_ < limit_)
            timer_.start(interval_);
        else if (onFinished)
            onFinished();
    }

    QPushButton* button_;
    CountLabel* label_;
    QTimer timer_;
    int interval_ = 0;
    int limit_ = 0;
    int count_ = 0;
};

class ExpertLoops : public Loops {
public:
    ExpertLoops(int count, QPoint at)
    {
        single_.setWindowTitle(QStringLiteral("One loop in plain Qt"));
        single_.setGeometry(QRect(at, QSize(kGridWidth, kSingleHeight)));
        grid_.setWindowTitle(QStringLiteral("Loops in plain Qt"));
        grid_.setGeometry(
            QRect(at + QPoint(0, kSingleHeight + 20), QSize(kGridWidth, kGridHeight)));
        std::vector<QWidget*> panels;
        for (int i = 0; i < (count + kPerPanel - 1) / kPerPanel; ++i) {
            panels.push_back(new QWidget(&grid_));
            panels.back()->setAutoFillBackground(true);
            panels.back()->setGeometry(0, 0, kGridWidth, kGridHeight);
        }
        panels.front()->raise();
        for (int i = 0; i < count; ++i)
            loops_.push_back(
                std::make_unique<ExpertLoop>(*panels[size_t(i / kPerPanel)], PlaceOnPanel(i)));
        exposed_ = ShowExposed(single_) && ShowExposed(grid_);
    }

    bool Exposed() const override { return exposed_; }

    LoopRun RunToLimit(int interval, int limit) override
    {
        ExpertLoop loop(single_, QPoint(20, 60));
        QCoreApplication::processEvents();
        Recorder recorder("expert");
        QEventLoop running;
        loop.onClick = [&] { recorder.Step(); };
        loop.onFinished = [&] { running.quit(); };
        QTimer::singleShot(0, &running, [&] {
            recorder.Start();
            loop.Start(interval, limit);
        });
        running.exec();
        LoopRun run = recorder.Finish(true);
        loop.Stop();
        return run;
    }

    LoopRun RunFor(int running, int interval, int settleMs, int windowMs) override
    {
        // One loop is one on a window of its own, made afresh.
        std::vector<ExpertLoop*> loops;
        std::unique_ptr<ExpertLoop> single;
        if (running == 1) {
            single = std::make_unique<ExpertLoop>(single_, QPoint(20, 60));
            loops = {single.get()};
            QCoreApplication::processEvents();
        } else {
            // The loops are taken in index order, so up to a hundred of them all sit on the
            // visible panel. `running` must not exceed the number built.
            for (int i = 0; i < running; ++i)
                loops.push_back(loops_[size_t(i)].get());
        }
        Recorder recorder;
        ClickCounts clicks(running);
        const auto count = size_t(running);
        for (size_t i = 0; i < count; ++i)
            loops[i]->onClick = [&, i] {
                clicks.Click(i);
                recorder.Step();
            };
        const LoopRun run =
            RunWindow(recorder,
                      {.start =
                           [&] {
                               // Each Start() performs a full click, so starting ten thousand
                               // loops is itself a burst of work, which the settling time keeps
                               // out of the figures.
                               for (size_t i = 0; i < count; ++i)
                                   loops[i]->Start(interval, std::numeric_limits<int>::max());
                           },
                       .settled = [&] { clicks.Settled(); },
                       .measured = [&](LoopRun& r) { r.clicks = clicks.Measured(); },
                       .stop =
                           [&] {
                               for (size_t i = 0; i < count; ++i)
                                   loops[i]->Stop();
                           }},
                      settleMs, windowMs);
        // The loops of the grid live on after this call, so the handlers referring to its locals
        // are removed.
        for (size_t i = 0; i < count; ++i)
            loops[i]->onClick = {};
        return run;
    }

private:
    QWidget single_;
    QWidget grid_;
    // Declared after the windows and therefore destroyed before them. The loops delete their
    // buttons and labels first, which also takes these off their parents; in the other order the
    // windows would delete them and the loops would do so again.
    std::vector<std::unique_ptr<ExpertLoop>> loops_;
    bool exposed_ = false;
};

// --- Timers --------------------------------------------------------------------------------------

// Counts the ticks of a timer armed again as each tick's handler returns, and records how late
// each came after its deadline, one interval after it was armed; the last one ends `loop`.
class TickLog {
public:
    TickLog(int interval, int ticks, QEventLoop& loop)
        : intervalNs_(interval * 1000000LL), ticks_(ticks), loop_(loop)
    {
    }
    void Start()
    {
        run_ = {};
        cpuStart_ = ProcessCpuNs();
        startNs_ = armedNs_ = NowNs();
    }
    // Returns whether the timer is to be armed again; then it is, at once.
    bool Tick()
    {
        // The clock is read before any book-keeping, so the log's own work does not count as
        // lateness. Armed at 0 with an interval of 10 ms, a tick at 10.2 ms is 0.2 ms late.
        const long long now = NowNs();
        ++run_.steps;
        run_.latenessMs.push_back(double(now - armedNs_ - intervalNs_) / 1e6);
        // The next deadline counts from this tick and not from a fixed grid, so one late tick does
        // not make the following ones late. The moment is taken just before the caller arms the
        // timer, and the cost of arming shows up in the next lateness.
        armedNs_ = now;
        if (run_.steps < ticks_)
            return true;
        run_.cpuNs = double(ProcessCpuNs() - cpuStart_);
        run_.seconds = double(now - startNs_) / 1e9;
        loop_.quit();
        return false;
    }
    LoopRun Run() const { return run_; }

private:
    long long intervalNs_;
    int ticks_;
    // Held by reference: the loop must outlive the log, so the callers declare it first.
    QEventLoop& loop_;
    LoopRun run_;
    long long cpuStart_ = 0;
    long long startNs_ = 0;
    long long armedNs_ = 0;
};

} // namespace

std::unique_ptr<Loops> MakeComponents(int count, QPoint at)
{
    return std::make_unique<ComponentLoops>(count, at);
}

std::unique_ptr<Loops> MakeExpertLoops(int count, QPoint at)
{
    return std::make_unique<ExpertLoops>(count, at);
}

LoopRun RunTimer(TimerKind kind, int interval, int ticks)
{
    QEventLoop loop;
    TickLog log(interval, ticks, loop);
    // Each kind of timer as the same two moves: armed one interval ahead, and a tick's handler.
    TTimer component(nullptr);
    QTimer bare;
    std::function<void()> arm;
    const auto tick = [&] {
        if (log.Tick())
            arm();
    };
    if (kind == TimerKind::Component) {
        component.SetEnabled(false);
        component.SetInterval(quint16(interval));
        component.OnTimer = [&](TObject*) {
            component.SetEnabled(false);
            tick();
        };
        arm = [&] { component.SetEnabled(true); };
    } else {
        bare.setSingleShot(true);
        bare.setTimerType(Qt::PreciseTimer);
        QObject::connect(&bare, &QTimer::timeout, tick);
        arm = [&] { bare.start(interval); };
    }
    QTimer::singleShot(0, &loop, [&] {
        log.Start();
        arm();
    });
    loop.exec();
    return log.Run();
}

// Uses the Recorder instead of a TickLog, so its steps per second are reckoned as in RunToLimit,
// from the start to the last step, and can be set against a loop's clicks per second. It keeps no
// lateness.
LoopRun RunRearmedBareTimer(int interval, int ticks)
{
    Recorder recorder;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        recorder.Step();
        if (++count < ticks)
            timer.start(interval);
        else
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        recorder.Start();
        timer.start(interval);
    });
    loop.exec();
    return recorder.Finish(true);
}

TimerWithLabel::TimerWithLabel()
{
    window_.setWindowTitle(QStringLiteral("Timer and label"));
    window_.setGeometry(0, 400, 200, 60);
    // The window is the parent and deletes the label, so the plain pointer needs no cleaning up.
    label_ = new QLabel(QStringLiteral("0"), &window_);
    label_->setGeometry(20, 20, 60, 16);
    exposed_ = ShowExposed(window_);
}

LoopRun TimerWithLabel::RunFor(int interval, int settleMs, int windowMs)
{
    Recorder recorder;
    QTimer timer;
    // This timer repeats by itself and is not armed again at each tick, unlike the others here.
    // The script fills in no clicks, so that list stays empty in the result.
    timer.setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        label_->setText(QString::number(++count));
        recorder.Step();
    });
    return RunWindow(recorder,
                     {.start = [&] { timer.start(interval); }, .stop = [&] { timer.stop(); }},
                     settleMs, windowMs);
}

} // namespace Bench
