// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatwidget.h"

#include "platform/widgethost_p.h"

#include <QPointer>

namespace Cyclomat {

// The component as the widget holds it: it raises each of its events to its handler first, as
// always, and then as the widget's signal. A handler or a slot may delete the widget, and the
// component with it, so nothing here touches either once user code has run without checking.
class CyclomatWidget::Component : public TCyclomat {
public:
    // The base constructor runs before widget_ is set and before these overrides take effect, so
    // nothing raised during construction reaches the widget.
    Component(TComponent* owner, CyclomatWidget& widget) : TCyclomat(owner), widget_(&widget) {}

    // The widget is going: no more signals.
    void Detach() { widget_ = nullptr; }

protected:
    void Click() override
    {
        // The copy lives on the stack, so it can still be read after the handler has deleted this
        // component and its widget_ member. It is null after Detach() or once the widget has gone.
        const QPointer<CyclomatWidget> widget = widget_;
        TCyclomat::Click();
        if (widget)
            emit widget->clicked();
    }

    void DoIterEvent(TIterState state) override
    {
        const QPointer<CyclomatWidget> widget = widget_;
        TCyclomat::DoIterEvent(state);
        if (widget)
            emit widget->iterEvent(state);
    }

    // The widget sends changed() first, then the signals of the single properties. The pointer is
    // tested again in between, since a slot of changed() may delete the widget.
    void DoChange() override
    {
        const QPointer<CyclomatWidget> widget = widget_;
        TCyclomat::DoChange();
        if (widget)
            emit widget->changed();
        if (widget)
            widget->ReportChanges();
    }

private:
    QPointer<CyclomatWidget> widget_;
};

CyclomatWidget::CyclomatWidget(QWidget* parent)
    : QWidget(parent), host_(std::make_unique<TWidgetHost>(*this))
{
    component_ = new Component(host_.get(), *this);
    // The button's part of the component's size as it is made, before the host stretches it.
    buttonSize_ = QSize(component_->Width(), component_->Height() - component_->IterHeight() - 1);
    component_->SetParent(host_.get());
    component_->SetAlign(alClient);
    setFocusProxy(component_->Widget());
    // Taken before the first report as the baseline. Against the zeros of a fresh Properties, the
    // first comparison would announce defaults such as the interval of 3000 as changes.
    reported_ = CurrentProperties();
    connect(component_, &TCyclomat::PropertiesChanged, this, &CyclomatWidget::ReportChanges);
}

CyclomatWidget::~CyclomatWidget()
{
    // The host is a member and goes only after this body, so the component still exists here. Cut
    // off now, it can't emit through a partly destroyed widget while it is torn down.
    component_->Detach();
    setFocusProxy(nullptr);
}

TCyclomat* CyclomatWidget::cyclomat() const
{
    return component_;
}

int CyclomatWidget::interval() const
{
    return component_->GetInterval();
}

void CyclomatWidget::setInterval(int interval)
{
    // Clamped before the cast, which would wrap: 70000 becomes 65535 instead of 4464, and -5
    // becomes 0, which stops the timer.
    component_->SetInterval(quint16(qBound(0, interval, 0xFFFF)));
}

int CyclomatWidget::loopLimit() const
{
    return component_->LoopLimit();
}

void CyclomatWidget::setLoopLimit(int loopLimit)
{
    component_->SetLoopLimit(loopLimit);
}

bool CyclomatWidget::iterVisible() const
{
    return component_->IterVisible();
}

void CyclomatWidget::setIterVisible(bool visible)
{
    component_->SetIterVisible(visible);
}

int CyclomatWidget::iterHeight() const
{
    return component_->IterHeight();
}

void CyclomatWidget::setIterHeight(int height)
{
    // Without the clamp, -1 would wrap to a panel 65535 pixels high.
    component_->SetIterHeight(quint16(qBound(0, height, 0xFFFF)));
}

QString CyclomatWidget::caption() const
{
    return component_->Caption();
}

void CyclomatWidget::setCaption(const QString& caption)
{
    component_->SetCaption(caption);
}

bool CyclomatWidget::iterShowHint() const
{
    return component_->IterShowHint();
}

void CyclomatWidget::setIterShowHint(bool show)
{
    component_->SetIterShowHint(show);
}

QString CyclomatWidget::iterStartHint() const
{
    return component_->IterStartHint();
}

void CyclomatWidget::setIterStartHint(const QString& hint)
{
    component_->SetIterStartHint(hint);
}

QString CyclomatWidget::iterCountHint() const
{
    return component_->IterCountHint();
}

void CyclomatWidget::setIterCountHint(const QString& hint)
{
    component_->SetIterCountHint(hint);
}

QSize CyclomatWidget::sizeHint() const
{
    // The extra pixel matches the one taken off in the constructor: 51 - 17 - 1 leaves 33 for the
    // button, and 33 + 17 + 1 gives 51 again. A hidden panel adds nothing.
    const int panel = iterVisible() ? iterHeight() + 1 : 0;
    return buttonSize_ + QSize(0, panel);
}

void CyclomatWidget::startLoop()
{
    component_->StartLoop();
}

void CyclomatWidget::stopLoop()
{
    component_->StopLoop();
}

void CyclomatWidget::resumeLoop()
{
    component_->ResumeLoop();
}

void CyclomatWidget::resetCount()
{
    component_->ResetCount();
}

CyclomatWidget::Properties CyclomatWidget::CurrentProperties() const
{
    // Filled by position, so the order must stay that of the fields in Properties; two swapped
    // integers would still compile.
    return {interval(), loopLimit(),    iterVisible(),   iterHeight(),
            caption(),  iterShowHint(), iterStartHint(), iterCountHint()};
}

void CyclomatWidget::ReportChanges()
{
    // Done before any signal, while the widget surely exists and reported_ still holds the old
    // values. Only these two properties enter into sizeHint().
    if (iterVisible() != reported_.iterVisible || iterHeight() != reported_.iterHeight)
        updateGeometry();
    // Each value is read afresh, as a slot may have changed it again; and a slot may have
    // deleted the widget.
    const QPointer<CyclomatWidget> self(this);
    const auto report = [&](auto Properties::*field, auto read, auto signal) {
        if (!self)
            return;
        const auto current = (this->*read)();
        // Makes a repeated call harmless: DoChange() and PropertiesChanged both lead here, and
        // whichever comes second finds nothing left to report.
        if (reported_.*field == current)
            return;
        // Stored before the signal, as a slot may set the property and so re-enter this method.
        // The nested call then compares with the value being announced, and its newer record isn't
        // overwritten on return.
        reported_.*field = current;
        emit(this->*signal)(current);
    };
    report(&Properties::interval, &CyclomatWidget::interval, &CyclomatWidget::intervalChanged);
    report(&Properties::loopLimit, &CyclomatWidget::loopLimit, &CyclomatWidget::loopLimitChanged);
    report(&Properties::iterVisible, &CyclomatWidget::iterVisible,
           &CyclomatWidget::iterVisibleChanged);
    report(&Properties::iterHeight, &CyclomatWidget::iterHeight,
           &CyclomatWidget::iterHeightChanged);
    report(&Properties::caption, &CyclomatWidget::caption, &CyclomatWidget::captionChanged);
    report(&Properties::iterShowHint, &CyclomatWidget::iterShowHint,
           &CyclomatWidget::iterShowHintChanged);
    report(&Properties::iterStartHint, &CyclomatWidget::iterStartHint,
           &CyclomatWidget::iterStartHintChanged);
    report(&Properties::iterCountHint, &CyclomatWidget::iterCountHint,
           &CyclomatWidget::iterCountHintChanged);
}

} // namespace Cyclomat
