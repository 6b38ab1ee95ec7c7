// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "quicktoolkit_p.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace Cyclomat::Attach {

namespace {

// Finds, describes, clicks and picks the Qt Quick buttons of the running program, handing each out
// as a QuickButton behind the TargetButton interface. FindButtons walks the item tree of the
// top-level Quick windows, while picking filters the whole application's events and reports the
// button under a Ctrl+Shift press. A QuickButton holds its item through a QPointer, so Facts,
// Shown and Enabled still answer once the item is destroyed, whereas Click needs a live item in a
// window. The exported function at the end creates the toolkit.
constexpr char kButtonClass[] = "QQuickAbstractButton";

QList<QQuickWindow*> QuickWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            windows << quick;
    return windows;
}

void AddButtons(QQuickItem* item, TargetButtons& buttons)
{
    // The walk goes on below a match, so a button nested in another is listed too, after the outer
    // one.
    if (item->inherits(kButtonClass))
        buttons.push_back(std::make_unique<QuickButton>(*item));
    for (QQuickItem* child : item->childItems())
        AddButtons(child, buttons);
}

// The accessible name that QML gave the item through its attached Accessible object.
QString AccessibleName(const QQuickItem& item)
{
    for (const QObject* child : item.children())
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("name").toString();
    return {};
}

// Milliseconds since the first click, as the time of a mouse event.
quint64 Timestamp()
{
    // One clock serves all buttons, so the times do not fall back from one click to the next,
    // whichever button is clicked.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return quint64(clock.elapsed());
}

} // namespace

QuickButton::QuickButton(QQuickItem& item) : item_(&item) {}

QObject* QuickButton::Object() const
{
    return item_;
}

ButtonFacts QuickButton::Facts() const
{
    ButtonFacts facts;
    if (!item_)
        return facts;
    facts.kind = QStringLiteral("quick");
    facts.objectName = item_->objectName();
    facts.text = item_->property("text").toString();
    facts.accessibleName = AccessibleName(*item_);
    // Climbing outwards and prepending puts the outermost name first: a button in "row" in "page"
    // of the window "main" gives main, page, row. Unnamed items leave no gap.
    for (const QQuickItem* item = item_->parentItem(); item; item = item->parentItem())
        if (!item->objectName().isEmpty())
            facts.path.prepend(item->objectName());
    if (const QQuickWindow* window = item_->window()) {
        facts.title = window->title();
        if (!window->objectName().isEmpty())
            facts.path.prepend(window->objectName());
    }
    return facts;
}

bool QuickButton::Shown() const
{
    // An item's visibility does not tell whether its window is shown, so the window is asked as
    // well.
    return item_ && item_->isVisible() && item_->window() && item_->window()->isVisible() &&
           item_->width() > 0 && item_->height() > 0;
}

bool QuickButton::Enabled() const
{
    return item_ && item_->isEnabled();
}

void QuickButton::Click()
{
    QQuickWindow* window = item_->window();
    const QPointF at = item_->mapToScene(QPointF(item_->width() / 2, item_->height() / 2));
    const QPointF global = window->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    press.setTimestamp(Timestamp());
    // The press may destroy the window or the item. The release therefore uses only the window,
    // once it is known to live, and the positions worked out before the press.
    const QPointer<QQuickWindow> alive(window);
    QCoreApplication::sendEvent(window, &press);
    if (!alive)
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    release.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(window, &release);
}

bool QuickToolkit::ShowsWindow() const
{
    const QList<QQuickWindow*> windows = QuickWindows();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](const QQuickWindow* window) { return window->isVisible(); });
}

void QuickToolkit::FindButtons(TargetButtons& buttons) const
{
    for (QQuickWindow* window : QuickWindows())
        AddButtons(window->contentItem(), buttons);
}

void QuickToolkit::StartPicking(std::function<void(std::unique_ptr<TargetButton>)> picked)
{
    picked_ = std::move(picked);
    qApp->installEventFilter(this);
}

void QuickToolkit::StopPicking()
{
    // Emptying the callback also silences a pick still queued by eventFilter, which tests it again
    // when it runs.
    picked_ = nullptr;
    qApp->removeEventFilter(this);
}

// The window hands a press to the items under it, one after the other: the button is picked by
// the first of them that is a button or lies in one.
bool QuickToolkit::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!picked_ || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
                     type != QEvent::MouseButtonDblClick))
        return false;
    // Both keys are required, but further ones do no harm: Ctrl+Shift+Alt picks, Ctrl alone does
    // not.
    constexpr Qt::KeyboardModifiers pick = Qt::ControlModifier | Qt::ShiftModifier;
    auto* item = qobject_cast<QQuickItem*>(watched);
    if (!item || (static_cast<QMouseEvent*>(event)->modifiers() & pick) != pick)
        return false;
    while (item && !item->inherits(kButtonClass))
        item = item->parentItem();
    if (!item)
        return false;
    if (type == QEvent::MouseButtonPress) {
        // Queued, so that the callback runs after the delivery of this press has ended; the item
        // may be gone by then, hence the QPointer.
        QMetaObject::invokeMethod(
            this,
            [this, pointer = QPointer<QQuickItem>(item)] {
                if (pointer && picked_)
                    picked_(std::make_unique<QuickButton>(*pointer));
            },
            Qt::QueuedConnection);
    }
    // Releases and double clicks are swallowed like the press, so picking does not also operate
    // the button.
    return true;
}

void QuickToolkit::CloseWindows()
{
    for (QQuickWindow* window : QuickWindows())
        if (window->isVisible())
            window->close();
}

} // namespace Cyclomat::Attach

extern "C" Q_DECL_EXPORT Cyclomat::Attach::Toolkit* cyclomat_attach_toolkit()
{
    return new Cyclomat::Attach::QuickToolkit;
}
