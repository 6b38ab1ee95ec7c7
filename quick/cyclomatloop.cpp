// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatloop.h"

#include "core/meter/clickmeter_p.h"
#include "core/runtime/messageloop_p.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <utility>

namespace Cyclomat {

namespace {

// The engine's events and looks are the loop's, in the same order.
static_assert(CyclomatLoop::IterState(LoopEvent::Start) == CyclomatLoop::LoopStart &&
              CyclomatLoop::IterState(LoopEvent::Resume) == CyclomatLoop::LoopResume &&
              CyclomatLoop::IterState(LoopEvent::Stop) == CyclomatLoop::LoopStop &&
              CyclomatLoop::IterState(LoopEvent::BeforeClick) == CyclomatLoop::BeforeClick &&
              CyclomatLoop::IterState(LoopEvent::AfterClick) == CyclomatLoop::AfterClick);
static_assert(CyclomatLoop::Look(CounterLook::Idle) == CyclomatLoop::Idle &&
              CyclomatLoop::Look(CounterLook::AtLimit) == CyclomatLoop::AtLimit &&
              CyclomatLoop::Look(CounterLook::Running) == CyclomatLoop::Running &&
              CyclomatLoop::Look(CounterLook::Clicking) == CyclomatLoop::Clicking);

// The property `name` of objects of `type`, invalid where they have none.
QMetaProperty PropertyOf(const QMetaObject& type, const char* name)
{
    return type.property(type.indexOfProperty(name));
}

// The number that `property` of `object` holds, or 0 where it has no such property.
qreal NumberOf(const QMetaProperty& property, const QObject& object)
{
    return property.isValid() ? property.read(&object).toReal() : 0;
}

// Whether a user could click `item` at `scenePoint`: it shows, takes input, and the point lies in
// its window, which shows too.
bool Clickable(const QQuickItem& item, QPointF scenePoint)
{
    const QQuickWindow* window = item.window();
    return window && window->isVisible() && item.isVisible() && item.isEnabled() &&
           item.width() > 0 && item.height() > 0 &&
           QRectF(0, 0, window->width(), window->height()).contains(scenePoint);
}

QString PanelText(PanelCaption caption)
{
    switch (caption) {
    case PanelCaption::Start:
        return CyclomatLoop::tr("Start ");
    case PanelCaption::Stop:
        return CyclomatLoop::tr("Stop ");
    case PanelCaption::Suspend:
        break;
    }
    return CyclomatLoop::tr("Suspend");
}

} // namespace

CyclomatLoop::CyclomatLoop(QObject* parent)
    : QObject(parent), loop_(std::make_unique<ClickLoop>(static_cast<ClickLoopFace&>(*this),
                                                         [this] { return ReportName(); }))
{
    // A child, so that tools and tests find the engine beneath the loop.
    loop_->setParent(this);
    reported_ = {loop_->Interval(), loop_->LoopLimit(), loop_->Count(),
                 loop_->Looping(),  shownCaption_,      shownLook_};
    // Queued, so that no handler runs inside the stop or the click that made it.
    loop_->Meter().OnSeriesEnded = [self = QPointer<CyclomatLoop>(this)](const LoopSummary&) {
        if (self)
            QMetaObject::invokeMethod(
                self,
                [self] {
                    if (self)
                        Q_EMIT self->summaryReady();
                },
                Qt::QueuedConnection);
    };
}

CyclomatLoop::~CyclomatLoop()
{
    // The report keeps the name the loop had.
    loop_->Meter().SetName([name = ReportName()] { return name; });
    loop_->Meter().OnSeriesEnded = nullptr;
    suspension_.reset();
    disconnect(clickedConnection_);
    disconnect(destroyedConnection_);
    disconnect(nameConnection_);
    loop_.reset();
}

QString CyclomatLoop::ReportName() const
{
    return objectName().isEmpty() ? targetName_ : objectName();
}

// --- The entry points ------------------------------------------------------------------------

template <typename F> void CyclomatLoop::Run(const char* name, F&& call)
{
    gate_.Run(name, [this, call = std::forward<F>(call)]() mutable {
        const QPointer<CyclomatLoop> self(this);
        HandleMessage(call);
        if (self)
            ReportChanges();
    });
}

QQuickItem* CyclomatLoop::target() const
{
    return Answer("CyclomatLoop::target()", [this] { return target_.data(); });
}

void CyclomatLoop::setTarget(QQuickItem* target)
{
    Run("CyclomatLoop::setTarget()",
        [this, target = QPointer<QQuickItem>(target)] { WriteTarget(target); });
}

void CyclomatLoop::WriteTarget(QQuickItem* target)
{
    if (target == target_)
        return;
    disconnect(clickedConnection_);
    disconnect(destroyedConnection_);
    disconnect(nameConnection_);
    target_ = target;
    targetProperties_ = {};
    if (target) {
        const QMetaObject& properties = *target->metaObject();
        targetProperties_ = {
            PropertyOf(properties, "leftInset"), PropertyOf(properties, "topInset"),
            PropertyOf(properties, "rightInset"), PropertyOf(properties, "bottomInset"),
            PropertyOf(properties, "pressed")};
        targetName_ = target->objectName();
        nameConnection_ = connect(target, &QObject::objectNameChanged, this,
                                  [this](const QString& name) { targetName_ = name; });
        // Any signal named clicked counts, whatever it carries: a button's, a MouseArea's.
        const QMetaObject& type = *target->metaObject();
        QMetaMethod clicked;
        for (int i = 0; i < type.methodCount() && !clicked.isValid(); ++i)
            if (type.method(i).methodType() == QMetaMethod::Signal &&
                type.method(i).name() == "clicked")
                clicked = type.method(i);
        if (clicked.isValid())
            clickedConnection_ =
                connect(target, clicked, this,
                        metaObject()->method(metaObject()->indexOfSlot("TargetClicked()")));
        else
            qWarning().noquote() << "CyclomatLoop: the target" << target
                                 << "has no clicked signal; its clicks are not counted";
        destroyedConnection_ = connect(target, &QObject::destroyed, this, [this] { TargetGone(); });
    }
    Q_EMIT targetChanged();
    // A loop without a target has nothing to click.
    if (!target_ && loop_->Looping())
        loop_->Stop();
}

void CyclomatLoop::TargetGone()
{
    HandleMessage([this] {
        const QPointer<CyclomatLoop> self(this);
        Q_EMIT targetChanged();
        if (self && loop_->Looping())
            loop_->Stop();
        if (self)
            ReportChanges();
    });
}

int CyclomatLoop::interval() const
{
    return Answer("CyclomatLoop::interval()", [this] { return int(loop_->Interval()); });
}

void CyclomatLoop::setInterval(int interval)
{
    Run("CyclomatLoop::setInterval()",
        [this, interval] { loop_->SetInterval(quint16(qBound(0, interval, 0xFFFF))); });
}

int CyclomatLoop::loopLimit() const
{
    return Answer("CyclomatLoop::loopLimit()", [this] { return loop_->LoopLimit(); });
}

void CyclomatLoop::setLoopLimit(int loopLimit)
{
    Run("CyclomatLoop::setLoopLimit()", [this, loopLimit] { loop_->SetLoopLimit(loopLimit); });
}

int CyclomatLoop::count() const
{
    return Answer("CyclomatLoop::count()", [this] { return loop_->Count(); });
}

bool CyclomatLoop::looping() const
{
    return Answer("CyclomatLoop::looping()", [this] { return loop_->Looping(); });
}

bool CyclomatLoop::recording() const
{
    return Answer("CyclomatLoop::recording()", [this] { return loop_->Meter().Recording(); });
}

void CyclomatLoop::setRecording(bool recording)
{
    Run("CyclomatLoop::setRecording()", [this, recording] {
        if (recording == loop_->Meter().Recording())
            return;
        loop_->Meter().SetRecording(recording);
        Q_EMIT recordingChanged();
    });
}

bool CyclomatLoop::haltOnFailure() const
{
    return Answer("CyclomatLoop::haltOnFailure()", [this] { return haltOnFailure_; });
}

void CyclomatLoop::setHaltOnFailure(bool halt)
{
    Run("CyclomatLoop::setHaltOnFailure()", [this, halt] {
        if (std::exchange(haltOnFailure_, halt) != halt)
            Q_EMIT haltOnFailureChanged();
    });
}

bool CyclomatLoop::suspended() const
{
    return Answer("CyclomatLoop::suspended()", [this] { return suspension_.has_value(); });
}

void CyclomatLoop::setSuspended(bool suspended)
{
    Run("CyclomatLoop::setSuspended()", [this, suspended] {
        if (suspended == suspension_.has_value())
            return;
        if (suspended)
            suspension_.emplace(*loop_);
        else
            suspension_.reset();
        Q_EMIT suspendedChanged();
    });
}

QString CyclomatLoop::panelText() const
{
    return Answer("CyclomatLoop::panelText()", [this] { return PanelText(reported_.caption); });
}

CyclomatLoop::Look CyclomatLoop::counterLook() const
{
    return Answer("CyclomatLoop::counterLook()", [this] { return Look(reported_.look); });
}

ClickSummaryValue CyclomatLoop::summary() const
{
    return Answer("CyclomatLoop::summary()", [this] {
        const LoopSummary summary = loop_->Meter().Summary();
        // The summary's verdict is English, as reports store it; the view words it anew.
        return ClickSummaryValue(summary, ShownVerdict(summary));
    });
}

void CyclomatLoop::start()
{
    Run("CyclomatLoop::start()", [this] {
        if (!target_) {
            qWarning("CyclomatLoop: start() without a target does nothing");
            return;
        }
        loop_->Start();
    });
}

void CyclomatLoop::stop()
{
    Run("CyclomatLoop::stop()", [this] { loop_->Stop(); });
}

void CyclomatLoop::resume()
{
    Run("CyclomatLoop::resume()", [this] {
        if (!target_) {
            qWarning("CyclomatLoop: resume() without a target does nothing");
            return;
        }
        loop_->Resume();
    });
}

void CyclomatLoop::resetCount()
{
    Run("CyclomatLoop::resetCount()", [this] { loop_->ResetCount(); });
}

void CyclomatLoop::startOrStop()
{
    if (looping())
        stop();
    else
        start();
}

void CyclomatLoop::resumeOrStop()
{
    if (looping())
        stop();
    else
        resume();
}

// --- What is reported -------------------------------------------------------------------------

void CyclomatLoop::ReportChanges()
{
    // Each value is read afresh, as a handler may have changed it again, and a handler may have
    // freed the loop.
    const QPointer<CyclomatLoop> self(this);
    const auto report = [&](auto Reported::*field, auto current, void (CyclomatLoop::*signal)()) {
        if (!self || reported_.*field == current)
            return;
        reported_.*field = current;
        Q_EMIT(this->*signal)();
    };
    report(&Reported::interval, int(loop_->Interval()), &CyclomatLoop::intervalChanged);
    if (self)
        report(&Reported::loopLimit, loop_->LoopLimit(), &CyclomatLoop::loopLimitChanged);
    if (self)
        report(&Reported::count, loop_->Count(), &CyclomatLoop::countChanged);
    if (self)
        report(&Reported::looping, loop_->Looping(), &CyclomatLoop::loopingChanged);
    if (self)
        report(&Reported::caption, shownCaption_, &CyclomatLoop::panelTextChanged);
    if (self)
        report(&Reported::look, shownLook_, &CyclomatLoop::counterLookChanged);
}

// --- The face ---------------------------------------------------------------------------------

// Where a user clicks `item`: the centre of its face, which a control draws between its insets.
QPointF CyclomatLoop::FaceCentre(const QQuickItem& item) const
{
    const qreal left = NumberOf(targetProperties_.left, item);
    const qreal top = NumberOf(targetProperties_.top, item);
    const qreal right = NumberOf(targetProperties_.right, item);
    const qreal bottom = NumberOf(targetProperties_.bottom, item);
    return {left + (item.width() - left - right) / 2, top + (item.height() - top - bottom) / 2};
}

// What the engine shows is taken down here and reported at the next point where handlers may
// run: the engine goes on with its own work after each of these.
void CyclomatLoop::ShowCaption(PanelCaption caption)
{
    shownCaption_ = caption;
}

void CyclomatLoop::ShowCount(qint32) {}

void CyclomatLoop::ShowCounter(CounterLook look)
{
    shownLook_ = look;
}

// A Qt Quick window makes its frames from the scene between events, on its own schedule: the
// counter's look is the scene's at the next frame, and no paint can be had before it.
void CyclomatLoop::PaintCounterNow() {}

void CyclomatLoop::IterEvent(LoopEvent event)
{
    const QPointer<CyclomatLoop> self(this);
    ReportChanges();
    if (self)
        Q_EMIT iterEvent(IterState(event));
}

void CyclomatLoop::Changed()
{
    ReportChanges();
}

void CyclomatLoop::SendClick()
{
    const QPointer<QQuickItem> item = target_;
    if (!item)
        return;
    const QPointF point = item->mapToScene(FaceCentre(*item));
    if (!Clickable(*item, point))
        return;
    // The engine's errors tell a failing click: the loop listens from its first click on.
    if (!engine_) {
        engine_ = qmlEngine(this) ? qmlEngine(this) : qmlEngine(item);
        if (engine_)
            connect(engine_, &QQmlEngine::warnings, this, &CyclomatLoop::EngineWarnings);
    }
    clickWindow_ = item->window();
    clickPoint_ = point;
    errors_.clear();
    if (!Deliver(QEvent::MouseButtonPress))
        return;
    // A press that the target took makes a click as it is released: the count goes up first, and
    // the release comes from Clicked(), inside the click's accounting. A target that says nothing
    // of being pressed is counted as its clicked comes; a press that it did not take (a handler
    // disabled it) is released all the same, and counts nothing.
    if (item && targetProperties_.pressed.isValid() &&
        targetProperties_.pressed.read(item).toBool()) {
        releaseDue_ = true;
        ownClickDue_ = true;
        loop_->CountClick();
        return;
    }
    Deliver(QEvent::MouseButtonRelease);
}

bool CyclomatLoop::Deliver(QEvent::Type type)
{
    const QPointer<CyclomatLoop> self(this);
    if (!clickWindow_)
        return true;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, clickPoint_, clickPoint_, clickWindow_->mapToGlobal(clickPoint_),
                      Qt::LeftButton, buttons, Qt::NoModifier);
    collecting_ = true;
    QCoreApplication::sendEvent(clickWindow_, &event);
    if (!self)
        return false;
    collecting_ = false;
    return true;
}

void CyclomatLoop::EngineWarnings(const QList<QQmlError>& warnings)
{
    if (collecting_)
        errors_ += warnings;
}

void CyclomatLoop::Clicked()
{
    const QPointer<CyclomatLoop> self(this);
    ReportChanges();
    if (!self || !std::exchange(releaseDue_, false))
        return;
    if (!Deliver(QEvent::MouseButtonRelease))
        return;
    ownClickDue_ = false;
    if (errors_.isEmpty())
        return;
    const QString message = errors_.first().toString();
    errors_.clear();
    if (!GoesOnAfterFailure(message))
        throw ReportedFailure();
}

void CyclomatLoop::TargetClicked()
{
    // The loop's own click, counted as its release began.
    if (std::exchange(ownClickDue_, false))
        return;
    const QPointer<CyclomatLoop> self(this);
    HandleMessage([this] { loop_->CountClick(); });
    if (self)
        ReportChanges();
}

bool CyclomatLoop::GoesOnAfterFailure(const QString& message)
{
    const QPointer<CyclomatLoop> self(this);
    loop_->Meter().MarkFailed();
    const qint64 click = loop_->Meter().CurrentClick();
    const QString name = ReportName().isEmpty() ? QStringLiteral("a CyclomatLoop") : ReportName();
    qWarning().noquote().nospace()
        << "Cyclomat: click " << click << " of " << name << " failed: " << message;
    const bool goesOn = !haltOnFailure_;
    // A halted loop's clicks so far, once the failing click is over and recorded.
    if (!goesOn && loop_->Looping())
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    Q_EMIT self->summaryReady();
            },
            Qt::QueuedConnection);
    // The last thing done here: a handler may free the loop.
    Q_EMIT clickFailed(int(click), message);
    return self && goesOn;
}

} // namespace Cyclomat
