// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatwidget.h"

#include "clickstatistics_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/runtime/threadgate_p.h"
#include "cyclomatwidget_p.h"
#include "platform/controls/widgethost_p.h"

#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace Cyclomat {

namespace {
// The panel's height as the component is made, which a panel that follows its font keeps while
// the font needs no more.
constexpr int kDefaultIterHeight = 17;
} // namespace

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

void CyclomatWidgetComponent::IterFontChanged()
{
    TCyclomat::IterFontChanged();
    FitPanelToFont();
}

void CyclomatWidgetComponent::FitPanelToFont()
{
    if (widget_ && !CyclomatWidgetPrivate::get(widget_)->iterHeightSet_)
        WriteIterHeight(quint16(qMax(kDefaultIterHeight, FontRows())));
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
    // The font it was made with may need more than the panel's default height.
    component_->FitPanelToFont();
    button_ = qobject_cast<QPushButton*>(
        component_->findChild<TButton*>(QStringLiteral("Button"))->Widget());
    // Never squashed below its hint, as a push button's row expects, and free to fill a place
    // that its layout gives it.
    q->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    q->setFocusProxy(component_->Widget());
    reported_ = CurrentProperties();
    QObject::connect(component_, &TCyclomat::PropertiesChanged, q, [this] { ReportChanges(); });
}

int CyclomatWidgetPrivate::PanelRows() const
{
    return component_->IterVisible() ? component_->IterHeight() + 1 : 0;
}

// What the style gives a push button of the inner button's caption and icon in `font`, as
// QPushButton asks for it.
QSize PushButtonHint(const QPushButton& button, const QFont& font)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.fontMetrics = QFontMetrics(font, &button);
    QSize size(0, 0);
    if (!option.icon.isNull())
        size = QSize(option.iconSize.width() + 4, option.iconSize.height());
    const QSize text = option.fontMetrics.size(
        Qt::TextShowMnemonic, option.text.isEmpty() ? QStringLiteral("XXXX") : option.text);
    if (!option.text.isEmpty() || size.width() == 0)
        size.rwidth() += text.width();
    if (!option.text.isEmpty() || size.height() == 0)
        size.setHeight(qMax(size.height(), text.height()));
    option.rect.setSize(size);
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, size, &button);
}

QSize CyclomatWidgetPrivate::SizeHint() const
{
    Q_Q(const CyclomatWidget);
    // No less than the component as it is made, than its button asks for, and than a push button
    // of the same caption in the widget's own font, which a program may have set apart from the
    // font the button shows.
    const QSize button =
        buttonSize_.expandedTo(button_->sizeHint()).expandedTo(PushButtonHint(*button_, q->font()));
    return button + QSize(0, PanelRows());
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

// Every entry point goes through the widget's gate: from another thread, a setter or a slot is
// queued and a getter refused. What lies behind is for the widget's thread: the engine, and the
// component's members for its own thread.

int CyclomatWidget::interval() const
{
    return d_func()->Answer("CyclomatWidget::interval()",
                            [](const TCyclomat& c) { return int(c.GetInterval()); });
}

void CyclomatWidget::setInterval(int interval)
{
    d_func()->Write("CyclomatWidget::setInterval()", [interval](CyclomatWidgetComponent& c) {
        c.Loop().SetInterval(quint16(qBound(0, interval, 0xFFFF)));
    });
}

int CyclomatWidget::loopLimit() const
{
    return d_func()->Answer("CyclomatWidget::loopLimit()",
                            [](const TCyclomat& c) { return c.LoopLimit(); });
}

void CyclomatWidget::setLoopLimit(int loopLimit)
{
    d_func()->Write("CyclomatWidget::setLoopLimit()",
                    [loopLimit](CyclomatWidgetComponent& c) { c.Loop().SetLoopLimit(loopLimit); });
}

bool CyclomatWidget::iterVisible() const
{
    return d_func()->Answer("CyclomatWidget::iterVisible()",
                            [](const TCyclomat& c) { return c.IterVisible(); });
}

void CyclomatWidget::setIterVisible(bool visible)
{
    d_func()->Write("CyclomatWidget::setIterVisible()",
                    [visible](CyclomatWidgetComponent& c) { c.WriteIterVisible(visible); });
}

int CyclomatWidget::iterHeight() const
{
    return d_func()->Answer("CyclomatWidget::iterHeight()",
                            [](const TCyclomat& c) { return int(c.IterHeight()); });
}

void CyclomatWidget::setIterHeight(int height)
{
    d_func()->Write("CyclomatWidget::setIterHeight()", [this, height](CyclomatWidgetComponent& c) {
        d_func()->iterHeightSet_ = true;
        c.WriteIterHeight(quint16(qBound(0, height, 0xFFFF)));
    });
}

QFont CyclomatWidget::iterFont() const
{
    return d_func()->Answer("CyclomatWidget::iterFont()",
                            [](const TCyclomat& c) { return c.IterFont()->ToQFont(); });
}

void CyclomatWidget::setIterFont(const QFont& font)
{
    d_func()->Write("CyclomatWidget::setIterFont()", [this, font](CyclomatWidgetComponent& c) {
        const QFont current = c.IterFont()->ToQFont();
        if (font.resolve(current) == current)
            return;
        d_func()->iterFontSet_ = true;
        TFont changed;
        changed.Assign(*c.IterFont());
        CopyFont(font, changed, *this);
        c.WriteIterFont(&changed);
    });
}

QString CyclomatWidget::caption() const
{
    return d_func()->Answer("CyclomatWidget::caption()",
                            [](const TCyclomat& c) { return c.Caption(); });
}

void CyclomatWidget::setCaption(const QString& caption)
{
    d_func()->Write("CyclomatWidget::setCaption()",
                    [caption](CyclomatWidgetComponent& c) { c.SetCaption(caption); });
}

bool CyclomatWidget::iterShowHint() const
{
    return d_func()->Answer("CyclomatWidget::iterShowHint()",
                            [](const TCyclomat& c) { return c.IterShowHint(); });
}

void CyclomatWidget::setIterShowHint(bool show)
{
    d_func()->Write("CyclomatWidget::setIterShowHint()",
                    [show](CyclomatWidgetComponent& c) { c.WriteIterShowHint(show); });
}

QString CyclomatWidget::iterStartHint() const
{
    return d_func()->Answer("CyclomatWidget::iterStartHint()",
                            [](const TCyclomat& c) { return c.IterStartHint(); });
}

void CyclomatWidget::setIterStartHint(const QString& hint)
{
    d_func()->Write("CyclomatWidget::setIterStartHint()",
                    [hint](CyclomatWidgetComponent& c) { c.WriteIterStartHint(hint); });
}

QString CyclomatWidget::iterCountHint() const
{
    return d_func()->Answer("CyclomatWidget::iterCountHint()",
                            [](const TCyclomat& c) { return c.IterCountHint(); });
}

void CyclomatWidget::setIterCountHint(const QString& hint)
{
    d_func()->Write("CyclomatWidget::setIterCountHint()",
                    [hint](CyclomatWidgetComponent& c) { c.WriteIterCountHint(hint); });
}

int CyclomatWidget::count() const
{
    return d_func()->Answer("CyclomatWidget::count()",
                            [](const TCyclomat& c) { return c.Count(); });
}

bool CyclomatWidget::isLooping() const
{
    return d_func()->Answer("CyclomatWidget::isLooping()",
                            [](const TCyclomat& c) { return c.Looping(); });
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
    d_func()->Write("CyclomatWidget::startLoop()",
                    [](CyclomatWidgetComponent& c) { c.Loop().Start(); });
}

void CyclomatWidget::stopLoop()
{
    d_func()->Write("CyclomatWidget::stopLoop()",
                    [](CyclomatWidgetComponent& c) { c.Loop().Stop(); });
}

void CyclomatWidget::resumeLoop()
{
    d_func()->Write("CyclomatWidget::resumeLoop()",
                    [](CyclomatWidgetComponent& c) { c.Loop().Resume(); });
}

void CyclomatWidget::resetCount()
{
    d_func()->Write("CyclomatWidget::resetCount()",
                    [](CyclomatWidgetComponent& c) { c.ClearCount(); });
}

bool CyclomatWidget::showPropertyDialog()
{
    Q_D(CyclomatWidget);
    return d->gate_.Answer("CyclomatWidget::showPropertyDialog()",
                           [d] { return d->component_->RunPropertyDialog(); });
}

bool CyclomatWidget::isRecording() const
{
    return d_func()->Answer("CyclomatWidget::isRecording()",
                            [](const TCyclomat& c) { return c.Meter().Recording(); });
}

void CyclomatWidget::setRecording(bool recording)
{
    d_func()->Write("CyclomatWidget::setRecording()",
                    [this, recording](CyclomatWidgetComponent& c) {
                        if (recording == c.Meter().Recording())
                            return;
                        c.Meter().SetRecording(recording);
                        Q_EMIT recordingChanged(recording);
                    });
}

QList<ClickRecord> CyclomatWidget::clickRecords() const
{
    return d_func()->Answer("CyclomatWidget::clickRecords()",
                            [](const TCyclomat& c) { return c.Meter().Records(); });
}

ClickSummary CyclomatWidget::clickSummary() const
{
    return d_func()->Answer("CyclomatWidget::clickSummary()", [](const TCyclomat& c) {
        return ClickSummaryPrivate::Make(c.Meter().Summary());
    });
}

void CyclomatWidget::showClickStatistics()
{
    d_func()->Write("CyclomatWidget::showClickStatistics()",
                    [](CyclomatWidgetComponent& c) { c.ShowClickStatistics(); });
}

} // namespace Cyclomat
