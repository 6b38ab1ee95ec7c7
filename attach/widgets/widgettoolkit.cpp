// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attachpanel_p.h"
#include "widgettoolkit_p.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace Cyclomat::Attach {

namespace {

// The program's top-level widgets in the order their windows were made, those not made yet
// last, and none of the probe's own.
QWidgetList ProgramWindows()
{
    const QWindowList order = QGuiApplication::allWindows();
    QWidgetList windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (!IsProbeWindow(*widget) && !(widget->windowType() == Qt::Desktop))
            windows << widget;
    // A widget without a window yet has a null handle, which is not found and is placed past the
    // end: with three windows the places are 0 to 2, and such a widget gets 3. The stable sort
    // keeps those ties in their given order.
    const auto place = [&order](const QWidget* widget) {
        const qsizetype at = order.indexOf(widget->windowHandle());
        return at < 0 ? order.size() : at;
    };
    std::stable_sort(windows.begin(), windows.end(),
                     [&place](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    return windows;
}

bool PicksWith(const QMouseEvent& event)
{
    constexpr Qt::KeyboardModifiers pick = Qt::ControlModifier | Qt::ShiftModifier;
    return (event.modifiers() & pick) == pick;
}

} // namespace

WidgetButton::WidgetButton(QAbstractButton& button) : button_(&button) {}

QObject* WidgetButton::Object() const
{
    return button_;
}

ButtonFacts WidgetButton::Facts() const
{
    ButtonFacts facts;
    if (!button_)
        return facts;
    facts.kind = QStringLiteral("widget");
    facts.title = button_->window()->windowTitle();
    facts.objectName = button_->objectName();
    facts.text = button_->text();
    facts.accessibleName = button_->accessibleName();
    // The climb ends at the button's own window, whose name still counts. A button in "box" in the
    // dialog "prefs", itself a child of "main", gives prefs, box.
    for (const QWidget* widget = button_->parentWidget(); widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            facts.path.prepend(widget->objectName());
        if (widget->isWindow())
            break;
    }
    return facts;
}

bool WidgetButton::Shown() const
{
    return button_ && button_->isVisible();
}

bool WidgetButton::Enabled() const
{
    return button_ && button_->isEnabled();
}

void WidgetButton::Click()
{
    // Needs a live button, as the pointer is tested only after the press. The centre is taken in
    // floating point: a button of 90 by 51 is clicked at (45, 25.5).
    const QPointF at = QRectF(button_->rect()).center();
    const QPointF global = button_->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(button_, &press);
    // A handler of pressed() may have freed the button.
    if (!button_)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Returns only after the handlers of released() and clicked() have; they may free the button,
    // so nothing of it is used afterwards.
    QCoreApplication::sendEvent(button_, &release);
}

bool WidgetToolkit::ShowsWindow() const
{
    const QWidgetList windows = ProgramWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QWidget* window) { return window->isVisible(); });
}

void WidgetToolkit::FindButtons(TargetButtons& buttons) const
{
    for (QWidget* window : ProgramWindows()) {
        // findChildren() lists descendants only, so a button that is itself a top-level window is
        // added here.
        if (auto* button = qobject_cast<QAbstractButton*>(window))
            buttons.push_back(std::make_unique<WidgetButton>(*button));
        // The search also descends into child dialogs, which are top-level windows with a turn of
        // their own. Comparing window() lists their buttons once, and keeps out those in a probe
        // window that is a child of this one.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->window() == window)
                buttons.push_back(std::make_unique<WidgetButton>(*button));
    }
}

void WidgetToolkit::StartPicking(std::function<void(std::unique_ptr<TargetButton>)> picked)
{
    picked_ = std::move(picked);
    qApp->installEventFilter(this);
}

void WidgetToolkit::StopPicking()
{
    // A pick already queued finds the callback empty and does nothing.
    picked_ = nullptr;
    qApp->removeEventFilter(this);
}

// The button is picked by the widget that the press goes to, wherever the window is on the
// screen; the press and its release go no further.
bool WidgetToolkit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The order of the tests matters: the event may be cast to a mouse event only once its type is
    // known to be one. Receivers that are not widgets, such as the QWindow that gets the press
    // first, are let through so that the widget's own event follows.
    if (!picked_ || !watched->isWidgetType() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
         type != QEvent::MouseButtonDblClick) ||
        !PicksWith(*static_cast<QMouseEvent*>(event)))
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The probe's own windows keep their clicks, even with both keys held.
    if (IsProbeWindow(*widget->window()))
        return false;
    QAbstractButton* button = nullptr;
    // A press on a child of a button, such as a label laid in it, picks that button. The window
    // itself is still tested, but the climb does not go on to the parent of a dialog.
    for (QWidget* at = widget; at && !button; at = at->isWindow() ? nullptr : at->parentWidget())
        button = qobject_cast<QAbstractButton*>(at);
    if (!button)
        return false;
    if (type == QEvent::MouseButtonPress) {
        // Handed over from the event loop, once the press is done with.
        QMetaObject::invokeMethod(
            this,
            [this, pointer = QPointer<QAbstractButton>(button)] {
                if (pointer && picked_)
                    picked_(std::make_unique<WidgetButton>(*pointer));
            },
            Qt::QueuedConnection);
    }
    return true;
}

void WidgetToolkit::CloseWindows()
{
    // Does not go through ProgramWindows(), so the probe's own windows are closed as well.
    QApplication::closeAllWindows();
}

std::unique_ptr<Panel> WidgetToolkit::MakePanel(ClickLoop& loop, const TargetButton& button)
{
    // Gives no panel for a freed button, whose object is null, or for one that is no widget, such
    // as a Qt Quick item. The panel's click handlers keep a reference to `loop`, which must
    // outlive it.
    auto* widget = qobject_cast<QWidget*>(button.Object());
    if (!widget)
        return nullptr;
    return std::make_unique<AttachPanel>(loop, *widget);
}

} // namespace Cyclomat::Attach

// The Qt Quick toolkit exports the same C name, so the two belong in separate libraries. The
// caller gets a plain pointer that nothing here keeps or frees.
extern "C" Q_DECL_EXPORT Cyclomat::Attach::Toolkit* cyclomat_attach_toolkit()
{
    return new Cyclomat::Attach::WidgetToolkit;
}
