// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatwidget.h"

#include "clickstatistics_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/runtime/threadcheck_p.h"
#include "cyclomatwidget_p.h"
#include "platform/controls/widgethost_p.h"

#include <QPointer>

namespace Cyclomat {

CyclomatWidgetComponent::CyclomatWidgetComponent(TComponent* owner, CyclomatWidget& widget)
    : TCyclomat(owner), widget_(&widget)
{
    // The report names the component by the widget.
    Meter().SetName([widget = widget_] { return widget ? widget->objectName() : QString(); });
    // Queued, so that no slot runs inside the stop or the click that made it.
    Meter().OnSeriesEnded = [widget = widget_](const LoopSummary& data) {
        if (widget)
            QMetaObject::invokeMethod(
                widget,
                [widget, summary = ClickSummaryPrivate::Make(data)] {
                    Q_EMIT widget->clickSummaryReady(summary);
                },
                Qt::QueuedConnection);
    };
}

void CyclomatWidgetComponent::Detach()
{
    Meter().SetName([name = widget_ ? widget_->objectName() : QString()] { return name; });
    Meter().OnSeriesEnded = nullptr;
    widget_ = nullptr;
}

void CyclomatWidgetComponent::Click()
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::Click();
    if (widget)
        Q_EMIT widget->clicked();
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

void CyclomatWidgetComponent::DoIterEvent(TIterState state)
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoIterEvent(state);
    if (widget)
        Q_EMIT widget->iterEvent(state);
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

void CyclomatWidgetComponent::DoChange()
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoChange();
    if (widget)
        Q_EMIT widget->changed();
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

void CyclomatWidgetComponent::DoBeforeDialog(bool& permit)
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoBeforeDialog(permit);
    if (widget)
        Q_EMIT widget->propertyDialogRequested(&permit);
}

void CyclomatWidgetComponent::CMFontChanged()
{
    TCyclomat::CMFontChanged();
    if (!widget_ || CyclomatWidgetPrivate::get(widget_)->iterFontSet_)
        return;
    TFont followed;
    followed.Assign(*Font());
    followed.SetColor(IterFont()->Color());
    SetIterFont(&followed);
}

namespace {

// A Qt font as the iterator panel's font holds it, from the attributes that `font` sets over
// those of `current`. A size in points is measured in the pixels of `device`.
void CopyFont(const QFont& font, TFont& current, const QPaintDevice& device)
{
    const QFont wanted = font.resolve(current.ToQFont());
    current.SetName(wanted.family());
    const int pixels = wanted.pixelSize() > 0
                           ? wanted.pixelSize()
                           : qRound(wanted.pointSizeF() * device.logicalDpiY() / 72.0);
    current.SetHeight(-pixels);
    TFontStyles style;
    style.setFlag(fsBold, wanted.bold());
    style.setFlag(fsItalic, wanted.italic());
    style.setFlag(fsUnderline, wanted.underline());
    style.setFlag(fsStrikeOut, wanted.strikeOut());
    current.SetStyle(style);
}

} // namespace

CyclomatWidgetPrivate::CyclomatWidgetPrivate(CyclomatWidget& widget) : q_ptr(&widget) {}

CyclomatWidgetPrivate::~CyclomatWidgetPrivate() = default;

void CyclomatWidgetPrivate::Init()
{
    Q_Q(CyclomatWidget);
    host_ = std::make_unique<TWidgetHost>(*q);
    component_ = new CyclomatWidgetComponent(host_.get(), *q);
    // The button's part of the component's size as it is made, before the host stretches it.
    buttonSize_ = QSize(component_->Width(), component_->Height() - component_->IterHeight() - 1);
    component_->SetParent(host_.get());
    component_->SetAlign(alClient);
    button_ = component_->findChild<TButton*>(QStringLiteral("Button"))->Widget();
    // Never squashed below its hint, as a push button's row expects, and free to fill a place
    // that its layout gives it.
    q->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    q->setFocusProxy(component_->Widget());
    reported_ = CurrentProperties();
    QObject::connect(component_, &TCyclomat::PropertiesChanged, q, [this] { ReportChanges(); });
}

int CyclomatWidgetPrivate::PanelRows() const
{
    return component_->IterVisible() ? component_->PanelHeight() + 1 : 0;
}

QSize CyclomatWidgetPrivate::SizeHint() const
{
    return buttonSize_.expandedTo(button_->sizeHint()) + QSize(0, PanelRows());
}

QSize CyclomatWidgetPrivate::MinimumSizeHint() const
{
    return button_->minimumSizeHint() + QSize(0, PanelRows());
}

CyclomatWidgetPrivate::Properties CyclomatWidgetPrivate::CurrentProperties() const
{
    Q_Q(const CyclomatWidget);
    return {q->interval(),      q->loopLimit(), q->iterVisible(),  q->iterHeight(),
            q->iterFont(),      q->caption(),   q->iterShowHint(), q->iterStartHint(),
            q->iterCountHint(), q->count(),     q->isLooping()};
}

void CyclomatWidgetPrivate::ReportChanges()
{
    Q_Q(CyclomatWidget);
    if (q->iterVisible() != reported_.iterVisible || q->iterHeight() != reported_.iterHeight ||
        q->iterFont() != reported_.iterFont || q->caption() != reported_.caption)
        q->updateGeometry();
    // Each value is read afresh, as a slot may have changed it again; and a slot may have
    // deleted the widget.
    const QPointer<CyclomatWidget> self(q);
    const auto report = [&](auto Properties::*field, auto read, auto signal) {
        if (!self)
            return;
        const auto current = (q->*read)();
        if (reported_.*field == current)
            return;
        reported_.*field = current;
        Q_EMIT(q->*signal)(current);
    };
    report(&Properties::interval, &CyclomatWidget::interval, &CyclomatWidget::intervalChanged);
    report(&Properties::loopLimit, &CyclomatWidget::loopLimit, &CyclomatWidget::loopLimitChanged);
    report(&Properties::iterVisible, &CyclomatWidget::iterVisible,
           &CyclomatWidget::iterVisibleChanged);
    report(&Properties::iterHeight, &CyclomatWidget::iterHeight,
           &CyclomatWidget::iterHeightChanged);
    report(&Properties::iterFont, &CyclomatWidget::iterFont, &CyclomatWidget::iterFontChanged);
    report(&Properties::caption, &CyclomatWidget::caption, &CyclomatWidget::captionChanged);
    report(&Properties::iterShowHint, &CyclomatWidget::iterShowHint,
           &CyclomatWidget::iterShowHintChanged);
    report(&Properties::iterStartHint, &CyclomatWidget::iterStartHint,
           &CyclomatWidget::iterStartHintChanged);
    report(&Properties::iterCountHint, &CyclomatWidget::iterCountHint,
           &CyclomatWidget::iterCountHintChanged);
    report(&Properties::count, &CyclomatWidget::count, &CyclomatWidget::countChanged);
    report(&Properties::looping, &CyclomatWidget::isLooping, &CyclomatWidget::loopingChanged);
}

CyclomatWidget::CyclomatWidget(QWidget* parent)
    : QWidget(parent), d_ptr(std::make_unique<CyclomatWidgetPrivate>(*this))
{
    Q_D(CyclomatWidget);
    d->Init();
}

CyclomatWidget::~CyclomatWidget()
{
    Q_D(CyclomatWidget);
    d->component_->Detach();
    QObject::disconnect(d->component_, nullptr, this, nullptr);
    setFocusProxy(nullptr);
}

int CyclomatWidget::interval() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::interval()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->GetInterval();
}

void CyclomatWidget::setInterval(int interval)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setInterval()",
                            [this, interval] { setInterval(interval); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetInterval(quint16(qBound(0, interval, 0xFFFF)));
}

int CyclomatWidget::loopLimit() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::loopLimit()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->LoopLimit();
}

void CyclomatWidget::setLoopLimit(int loopLimit)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setLoopLimit()",
                            [this, loopLimit] { setLoopLimit(loopLimit); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetLoopLimit(loopLimit);
}

bool CyclomatWidget::iterVisible() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterVisible()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterVisible();
}

void CyclomatWidget::setIterVisible(bool visible)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterVisible()",
                            [this, visible] { setIterVisible(visible); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetIterVisible(visible);
}

int CyclomatWidget::iterHeight() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterHeight()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterHeight();
}

void CyclomatWidget::setIterHeight(int height)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterHeight()",
                            [this, height] { setIterHeight(height); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetIterHeight(quint16(qBound(0, height, 0xFFFF)));
}

QFont CyclomatWidget::iterFont() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterFont()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterFont()->ToQFont();
}

void CyclomatWidget::setIterFont(const QFont& font)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterFont()",
                            [this, font] { setIterFont(font); }))
        return;
    Q_D(CyclomatWidget);
    if (font.resolve(iterFont()) == iterFont())
        return;
    d->iterFontSet_ = true;
    TFont changed;
    changed.Assign(*d->component_->IterFont());
    CopyFont(font, changed, *this);
    d->component_->SetIterFont(&changed);
}

QString CyclomatWidget::caption() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::caption()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->Caption();
}

void CyclomatWidget::setCaption(const QString& caption)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setCaption()",
                            [this, caption] { setCaption(caption); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetCaption(caption);
}

bool CyclomatWidget::iterShowHint() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterShowHint()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterShowHint();
}

void CyclomatWidget::setIterShowHint(bool show)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterShowHint()",
                            [this, show] { setIterShowHint(show); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetIterShowHint(show);
}

QString CyclomatWidget::iterStartHint() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterStartHint()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterStartHint();
}

void CyclomatWidget::setIterStartHint(const QString& hint)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterStartHint()",
                            [this, hint] { setIterStartHint(hint); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetIterStartHint(hint);
}

QString CyclomatWidget::iterCountHint() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::iterCountHint()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->IterCountHint();
}

void CyclomatWidget::setIterCountHint(const QString& hint)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setIterCountHint()",
                            [this, hint] { setIterCountHint(hint); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->SetIterCountHint(hint);
}

int CyclomatWidget::count() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::count()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->Count();
}

bool CyclomatWidget::isLooping() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::isLooping()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->Looping();
}

QSize CyclomatWidget::sizeHint() const
{
    Q_D(const CyclomatWidget);
    return d->SizeHint();
}

QSize CyclomatWidget::minimumSizeHint() const
{
    Q_D(const CyclomatWidget);
    return d->MinimumSizeHint();
}

void CyclomatWidget::startLoop()
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::startLoop()",
                            [this] { startLoop(); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->StartLoop();
}

void CyclomatWidget::stopLoop()
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::stopLoop()", [this] { stopLoop(); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->StopLoop();
}

void CyclomatWidget::resumeLoop()
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::resumeLoop()",
                            [this] { resumeLoop(); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->ResumeLoop();
}

void CyclomatWidget::resetCount()
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::resetCount()",
                            [this] { resetCount(); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->ResetCount();
}

bool CyclomatWidget::showPropertyDialog()
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::showPropertyDialog()"))
        return false;
    Q_D(CyclomatWidget);
    return d->component_->ShowPropertyDialog();
}

bool CyclomatWidget::isRecording() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::isRecording()"))
        return false;
    Q_D(const CyclomatWidget);
    return d->component_->Meter().Recording();
}

void CyclomatWidget::setRecording(bool recording)
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::setRecording()",
                            [this, recording] { setRecording(recording); }))
        return;
    Q_D(CyclomatWidget);
    if (recording == isRecording())
        return;
    d->component_->Meter().SetRecording(recording);
    Q_EMIT recordingChanged(recording);
}

QList<ClickRecord> CyclomatWidget::clickRecords() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::clickRecords()"))
        return {};
    Q_D(const CyclomatWidget);
    return d->component_->Meter().Records();
}

ClickSummary CyclomatWidget::clickSummary() const
{
    if (RefusedFromElsewhere(*this, "CyclomatWidget::clickSummary()"))
        return {};
    Q_D(const CyclomatWidget);
    return ClickSummaryPrivate::Make(d->component_->Meter().Summary());
}

void CyclomatWidget::showClickStatistics()
{
    if (QueuedFromElsewhere(d_func()->calls_, "CyclomatWidget::showClickStatistics()",
                            [this] { showClickStatistics(); }))
        return;
    Q_D(CyclomatWidget);
    d->component_->ShowClickStatistics();
}

} // namespace Cyclomat
