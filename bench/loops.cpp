// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "loops.h"

#include "stats.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <limits>

using namespace Cyclomat;

namespace Bench {

namespace {

// Book-keeping of one run: its steps, the returns of their handlers and the starts of the
// steps after them, and the process's CPU and the wall clock from the start on.
class Recorder {
public:
    explicit Recorder(int interval) : interval_(interval) {}

    void Start()
    {
        run_ = {};
        handlerReturned_ = -1;
        cpuStart_ = ProcessCpuNs();
        wallStart_ = lastReturn_ = NowNs();
    }
    void StepStarted()
    {
        stepStarted_ = NowNs();
        if (handlerReturned_ >= 0)
            run_.latenessMs.push_back(double(stepStarted_ - handlerReturned_) / 1e6 - interval_);
    }
    void StepEnded() { run_.insideUs.push_back(double(NowNs() - stepStarted_) / 1e3); }
    // The last thing that a step's handler does.
    void HandlerReturns()
    {
        ++run_.steps;
        Armed();
    }
    // The next step is due one interval from now.
    void Armed() { handlerReturned_ = lastReturn_ = NowNs(); }
    int Steps() const { return run_.steps; }
    // Closes the run. After a run to its end, the event loop first paints what the last step
    // left; a window cut out of a running loop is closed as it stands.
    LoopRun Finish(bool paintLastStep)
    {
        if (paintLastStep)
            QCoreApplication::processEvents();
        run_.cpuNs = double(ProcessCpuNs() - cpuStart_);
        run_.seconds = double(lastReturn_ - wallStart_) / 1e9;
        return run_;
    }

private:
    int interval_;
    LoopRun run_;
    long long handlerReturned_ = -1;
    long long stepStarted_ = 0;
    long long cpuStart_ = 0;
    long long wallStart_ = 0;
    long long lastReturn_ = 0;
};

// Runs the event loop: `start` is called from inside it, and after `settleMs` the recorder
// starts; `windowMs` later `stop` is called and the loop returns.
LoopRun RunWindow(Recorder& recorder, const std::function<void()>& start,
                  const std::function<void()>& stop, int settleMs, int windowMs)
{
    QEventLoop loop;
    LoopRun run;
    QTimer::singleShot(0, &loop, start);
    QTimer::singleShot(settleMs, Qt::PreciseTimer, &loop, [&] { recorder.Start(); });
    QTimer::singleShot(settleMs + windowMs, Qt::PreciseTimer, &loop, [&] {
        run = recorder.Finish(false);
        stop();
        loop.quit();
    });
    loop.exec();
    QCoreApplication::processEvents();
    return run;
}

bool ShowExposed(QWidget& window)
{
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();
    return exposed;
}

TCyclomat* AddComponent(TForm& form, int left, int top)
{
    auto* component = new TCyclomat(&form);
    component->SetParent(&form);
    component->SetCaption(QStringLiteral("Cyclomat"));
    component->SetBounds(left, top, 90, 51);
    return component;
}

QWidget* WidgetOf(TCyclomat& component, const char* child)
{
    return component.findChild<TControl*>(QLatin1String(child))->Widget();
}

} // namespace

// --- PaintCounter -----------------------------------------------------------------------------

void PaintCounter::Watch(QWidget* widget, const std::string& name)
{
    watched_.emplace_back(widget, name);
    widget->installEventFilter(this);
}

void PaintCounter::Forget()
{
    for (const auto& [widget, name] : watched_)
        widget->removeEventFilter(this);
    watched_.clear();
    paints_.clear();
}

void PaintCounter::Reset()
{
    paints_.clear();
}

std::vector<std::pair<std::string, int>> PaintCounter::Counts() const
{
    std::vector<std::pair<std::string, int>> counts;
    for (const auto& [widget, name] : watched_) {
        const auto found = paints_.find(widget);
        counts.emplace_back(name, found == paints_.end() ? 0 : found->second);
    }
    return counts;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints_[watched];
    return false;
}

// --- ComponentSide ----------------------------------------------------------------------------

ComponentSide::ComponentSide(int gridCount)
{
    single_ = std::make_unique<TForm>(nullptr);
    single_->SetCaption(QStringLiteral("One component"));
    single_->SetBounds(0, 0, 400, 300);

    constexpr int kColumns = 10;
    const int rows = (gridCount + kColumns - 1) / kColumns;
    grid_ = std::make_unique<TForm>(nullptr);
    grid_->SetCaption(QStringLiteral("Many components"));
    grid_->SetBounds(0, 330, kColumns * 94 + 16, rows * 55 + 16);
    for (int i = 0; i < gridCount; ++i)
        gridComponents_.push_back(
            AddComponent(*grid_, 8 + (i % kColumns) * 94, 8 + (i / kColumns) * 55));

    single_->Show();
    grid_->Show();
    exposed_ = QTest::qWaitForWindowExposed(single_->Widget()) &&
               QTest::qWaitForWindowExposed(grid_->Widget());
    RenewComponent();
}

ComponentSide::~ComponentSide() = default;

void ComponentSide::RenewComponent()
{
    paints_.Forget();
    delete component_;
    component_ = AddComponent(*single_, 20, 100);
    QCoreApplication::processEvents();
    paints_.Watch(WidgetOf(*component_, "Button"), "button");
    paints_.Watch(WidgetOf(*component_, "CountLabel"), "counter");
    paints_.Watch(WidgetOf(*component_, "IterLabel"), "iterator label");
    paints_.Watch(component_->Widget(), "panel");
    paints_.Watch(single_->Widget(), "form");
}

LoopRun ComponentSide::RunToLimit(int interval, int limit)
{
    RenewComponent();
    Recorder recorder(interval);
    QEventLoop loop;
    TCyclomat& component = *component_;
    component.SetInterval(quint16(interval));
    component.SetLoopLimit(limit);
    component.OnClick = [&](TObject*) { recorder.HandlerReturns(); };
    component.SetOnIterEvent([&](TObject*, TIterState state) {
        if (state == isBeforeClick)
            recorder.StepStarted();
        else if (state == isAfterClick)
            recorder.StepEnded();
        else if (state == isLoopStop)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        recorder.Start();
        component.StartLoop();
    });
    loop.exec();
    LoopRun run = recorder.Finish(true);
    component.OnClick = {};
    component.SetOnIterEvent({});
    return run;
}

LoopRun ComponentSide::RunFor(int running, int interval, int settleMs, int windowMs)
{
    std::vector<TCyclomat*> components(gridComponents_.begin(), gridComponents_.begin() + running);
    if (running == 1)
        components = {component_};
    Recorder recorder(interval);
    for (TCyclomat* component : components) {
        component->SetInterval(quint16(interval));
        component->SetLoopLimit(std::numeric_limits<qint32>::max());
        component->OnClick = [&](TObject*) { recorder.HandlerReturns(); };
        component->SetOnIterEvent([&](TObject*, TIterState state) {
            if (state == isBeforeClick)
                recorder.StepStarted();
            else if (state == isAfterClick)
                recorder.StepEnded();
        });
    }
    LoopRun run = RunWindow(
        recorder,
        [&] {
            for (TCyclomat* component : components)
                component->StartLoop();
        },
        [&] {
            for (TCyclomat* component : components)
                component->StopLoop();
        },
        settleMs, windowMs);
    for (TCyclomat* component : components) {
        component->OnClick = {};
        component->SetOnIterEvent({});
    }
    // Steps of several components follow each other: no step is late after another's handler.
    run.latenessMs.clear();
    return run;
}

// --- PlainQtSide ------------------------------------------------------------------------------

namespace {
void SetBackground(QLabel& label, Qt::GlobalColor color)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, color);
    label.setPalette(palette);
}
} // namespace

// One run of the plain-Qt loop.
class PlainQtSide::Step {
public:
    Step(PlainQtSide& side, int interval, int limit)
        : side_(side), interval_(interval), limit_(limit), recorder_(interval)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        clicked_ = QObject::connect(side.button_, &QPushButton::clicked, [this] { Clicked(); });
    }
    ~Step() { QObject::disconnect(clicked_); }

    Recorder& Record() { return recorder_; }
    void Start(const std::function<void()>& finished)
    {
        finished_ = finished;
        count_ = 0;
        SetBackground(*side_.label_, Qt::white);
        timer_.start();
        Tick();
    }
    void Stop()
    {
        timer_.stop();
        SetBackground(*side_.label_, Qt::lightGray);
    }

private:
    void Tick()
    {
        recorder_.StepStarted();
        QPushButton& button = *side_.button_;
        const QPointF at = button.rect().center();
        const QPointF global = button.mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &press);
        QCoreApplication::sendEvent(&button, &release);
    }
    void Clicked()
    {
        timer_.stop();
        QLabel& label = *side_.label_;
        label.setText(QString::number(++count_));
        SetBackground(label, Qt::yellow);
        recorder_.HandlerReturns();
        SetBackground(label, Qt::white);
        if (count_ < limit_)
            timer_.start(interval_);
        else if (finished_)
            finished_();
    }

    PlainQtSide& side_;
    int interval_;
    int limit_;
    Recorder recorder_;
    QTimer timer_;
    QMetaObject::Connection clicked_;
    std::function<void()> finished_;
    int count_ = 0;
};

PlainQtSide::PlainQtSide()
{
    window_.setWindowTitle(QStringLiteral("Plain Qt"));
    window_.setGeometry(420, 0, 400, 300);
    button_ = new QPushButton(QStringLiteral("Cyclomat"), &window_);
    button_->setGeometry(20, 118, 90, 33);
    label_ = new QLabel(QStringLiteral("0"), &window_);
    label_->setGeometry(21, 101, 16, 16);
    label_->setAutoFillBackground(true);
    SetBackground(*label_, Qt::lightGray);
    exposed_ = ShowExposed(window_);
    paints_.Watch(button_, "button");
    paints_.Watch(label_, "label");
    paints_.Watch(&window_, "window");
}

LoopRun PlainQtSide::RunToLimit(int interval, int limit)
{
    Step step(*this, interval, limit);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        step.Record().Start();
        step.Start([&] { loop.quit(); });
    });
    loop.exec();
    LoopRun run = step.Record().Finish(true);
    step.Stop();
    QCoreApplication::processEvents();
    return run;
}

LoopRun PlainQtSide::RunFor(int interval, int settleMs, int windowMs)
{
    Step step(*this, interval, std::numeric_limits<int>::max());
    return RunWindow(
        step.Record(), [&] { step.Start({}); }, [&] { step.Stop(); }, settleMs, windowMs);
}

// --- Bare timers ------------------------------------------------------------------------------

LoopRun RunBareTimer(int interval, int ticks)
{
    Recorder recorder(interval);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        recorder.StepStarted();
        recorder.HandlerReturns();
        timer.stop();
        if (recorder.Steps() < ticks)
            timer.start(interval);
        else
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        recorder.Start();
        recorder.Armed();
        timer.start(interval);
    });
    loop.exec();
    return recorder.Finish(true);
}

TimerWithLabel::TimerWithLabel()
{
    window_.setWindowTitle(QStringLiteral("Timer and label"));
    window_.setGeometry(840, 0, 200, 100);
    label_ = new QLabel(QStringLiteral("0"), &window_);
    label_->setGeometry(20, 20, 60, 16);
    exposed_ = ShowExposed(window_);
}

LoopRun TimerWithLabel::RunFor(int interval, int settleMs, int windowMs)
{
    Recorder recorder(interval);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        recorder.StepStarted();
        label_->setText(QString::number(++count));
        recorder.HandlerReturns();
    });
    return RunWindow(
        recorder, [&] { timer.start(interval); }, [&] { timer.stop(); }, settleMs, windowMs);
}

} // namespace Bench
