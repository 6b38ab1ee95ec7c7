// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatwidget.h"

#include "clickstatistics_p.h"
#include "component/cyclomatmenu_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "core/runtime/threadgate_p.h"
#include "cyclomatwidget_p.h"
#include "platform/base/exception_p.h"
#include "platform/controls/widgethost_p.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMetaMethod>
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

namespace {

// What an exception that a handler raised says: its message, or a fixed text for one that is no
// std::exception.
QString Describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& platformError) {
        return platformError.Message();
    } catch (const std::exception& other) {
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString NameOf(const QPointer<CyclomatWidget>& widget)
{
    return widget && !widget->objectName().isEmpty() ? widget->objectName()
                                                     : QStringLiteral("a CyclomatWidget");
}

// Emits `signal` of `widget` through `emitting`. A program's slot that raises ends the work it was
// called from, as a handler's exception does, but the widget opens no box for it: a warning
// names it, and the exception that goes on says it has been reported.
template <typename F>
void EmitReporting(const QPointer<CyclomatWidget>& widget, const char* signal, F&& emitting)
{
    try {
        std::forward<F>(emitting)();
    } catch (const ReportedFailure&) {
        throw;
    } catch (...) {
        qWarning().noquote().nospace()
            << "Cyclomat: a slot on " << signal << " of " << NameOf(widget)
            << " raised an exception: " << Describe(std::current_exception());
        throw ReportedFailure();
    }
}

} // namespace

void CyclomatWidgetComponent::Click()
{
    const QPointer<CyclomatWidget> widget = widget_;
    try {
        TCyclomat::Click();
        if (widget)
            Q_EMIT widget->clicked();
    } catch (const ReportedFailure&) {
        throw;
    } catch (...) {
        if (!GoesOnAfterFailure(widget, Describe(std::current_exception())))
            throw ReportedFailure();
    }
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

bool CyclomatWidgetComponent::GoesOnAfterFailure(const QPointer<CyclomatWidget>& widget,
                                                 const QString& message)
{
    Meter().MarkFailed();
    const qint64 click = Meter().CurrentClick();
    qWarning().noquote().nospace()
        << "Cyclomat: click " << click << " of " << NameOf(widget) << " failed: " << message;
    if (!widget)
        return false;
    const bool goesOn = !CyclomatWidgetPrivate::get(widget)->haltOnFailure_;
    // A halted loop's clicks so far, once the failing click is over and recorded.
    if (!goesOn && Looping())
        QMetaObject::invokeMethod(
            widget,
            [widget] {
                if (widget)
                    Q_EMIT widget->clickSummaryReady(ClickSummaryPrivate::Make(
                        CyclomatWidgetPrivate::get(widget)->component_->Meter().Summary()));
            },
            Qt::QueuedConnection);
    // The last thing done here: a slot may free the widget, and the component with it.
    Q_EMIT widget->clickFailed(int(click), message);
    return goesOn;
}

void CyclomatWidgetComponent::DoIterEvent(TIterState state)
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoIterEvent(state);
    if (widget)
        EmitReporting(widget, "iterEvent", [&] { Q_EMIT widget->iterEvent(state); });
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

void CyclomatWidgetComponent::DoChange()
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoChange();
    if (widget)
        EmitReporting(widget, "changed", [&] { Q_EMIT widget->changed(); });
    if (widget)
        CyclomatWidgetPrivate::get(widget)->ReportChanges();
}

void CyclomatWidgetComponent::DoBeforeDialog(bool& permit)
{
    const QPointer<CyclomatWidget> widget = widget_;
    TCyclomat::DoBeforeDialog(permit);
    if (widget)
        EmitReporting(widget, "propertyDialogRequested",
                      [&] { Q_EMIT widget->propertyDialogRequested(&permit); });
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
    // A slot on the change that it reports may delete the widget, and the component with it.
    if (Survives(*this, [this] { TCyclomat::IterFontChanged(); }))
        FitPanelToFont();
}

void CyclomatWidgetComponent::ShowContextMenu(QPoint at)
{
    if (!widget_)
        return;
    const CyclomatWidgetPrivate& d = *CyclomatWidgetPrivate::get(widget_);
    // Through Qt's own handling of the widget's policy: its contextMenuEvent(), the signal of a
    // custom policy, its actions, or the parent's menu where it has none.
    const QPoint global = d.button_->mapToGlobal(at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, widget_->mapFromGlobal(global), global,
                            QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(widget_, &event);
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
    QObject::connect(button_, &QAbstractButton::pressed, q, &CyclomatWidget::pressed);
    QObject::connect(button_, &QAbstractButton::released, q, &CyclomatWidget::released);
    // The right-click's menu comes as the component asks for it, by the widget's policy; the
    // toolkit's own context-menu events of the children stop at the component.
    component_->Widget()->setContextMenuPolicy(Qt::PreventContextMenu);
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
        EmitReporting(self, QMetaMethod::fromSignal(signal).name().constData(), [&] {
            Q_EMIT(q->*signal)(current);
        });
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
    return d_func()->Answer("CyclomatWidget::iterFont()", [this](const TCyclomat& c) {
        // In points, as Qt's fonts and the tools that edit them count.
        QFont font = c.IterFont()->ToQFont();
        if (font.pixelSize() > 0)
            font.setPointSizeF(font.pixelSize() * 72.0 / logicalDpiY());
        return font;
    });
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

QString CyclomatWidget::text() const
{
    return caption();
}

void CyclomatWidget::setText(const QString& text)
{
    setCaption(text);
}

QIcon CyclomatWidget::icon() const
{
    return d_func()->Answer("CyclomatWidget::icon()",
                            [this](const TCyclomat&) { return d_func()->button_->icon(); });
}

void CyclomatWidget::setIcon(const QIcon& icon)
{
    d_func()->Write("CyclomatWidget::setIcon()", [this, icon](CyclomatWidgetComponent&) {
        d_func()->button_->setIcon(icon);
        updateGeometry();
    });
}

QSize CyclomatWidget::iconSize() const
{
    return d_func()->Answer("CyclomatWidget::iconSize()",
                            [this](const TCyclomat&) { return d_func()->button_->iconSize(); });
}

void CyclomatWidget::setIconSize(const QSize& size)
{
    d_func()->Write("CyclomatWidget::setIconSize()", [this, size](CyclomatWidgetComponent&) {
        d_func()->button_->setIconSize(size);
        updateGeometry();
    });
}

QKeySequence CyclomatWidget::shortcut() const
{
    return d_func()->Answer("CyclomatWidget::shortcut()",
                            [this](const TCyclomat&) { return d_func()->button_->shortcut(); });
}

void CyclomatWidget::setShortcut(const QKeySequence& shortcut)
{
    d_func()->Write("CyclomatWidget::setShortcut()", [this, shortcut](CyclomatWidgetComponent&) {
        d_func()->button_->setShortcut(shortcut);
    });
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

void CyclomatWidget::click()
{
    d_func()->Write("CyclomatWidget::click()",
                    [this](CyclomatWidgetComponent&) { d_func()->button_->click(); });
}

void CyclomatWidget::animateClick()
{
    d_func()->Write("CyclomatWidget::animateClick()",
                    [this](CyclomatWidgetComponent&) { d_func()->button_->animateClick(); });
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

bool CyclomatWidget::haltOnFailure() const
{
    return d_func()->Answer("CyclomatWidget::haltOnFailure()",
                            [this](const TCyclomat&) { return d_func()->haltOnFailure_; });
}

void CyclomatWidget::setHaltOnFailure(bool halt)
{
    d_func()->Write("CyclomatWidget::setHaltOnFailure()", [this, halt](CyclomatWidgetComponent&) {
        if (std::exchange(d_func()->haltOnFailure_, halt) != halt)
            Q_EMIT haltOnFailureChanged(halt);
    });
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

QMenu* CyclomatWidget::createStandardContextMenu()
{
    Q_D(CyclomatWidget);
    if (d->gate_.Refuses("CyclomatWidget::createStandardContextMenu()"))
        return nullptr;
    return CreateCyclomatMenu(*this, {.showClickStatistics = [this] { showClickStatistics(); },
                                      .showPropertyDialog = [this] { showPropertyDialog(); }});
}

void CyclomatWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CyclomatWidget::showClickStatistics()
{
    d_func()->Write("CyclomatWidget::showClickStatistics()",
                    [](CyclomatWidgetComponent& c) { c.ShowClickStatistics(); });
}

} // namespace Cyclomat
