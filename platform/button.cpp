#include "button.h"

#include "application.h"
#include "form.h"
#include "widget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The whole face of the button takes clicks, its edge included, as the simulated click at the
// button's origin relies on.
class PushButton : public QPushButton {
protected:
    bool hitButton(const QPoint& at) const override { return rect().contains(at); }
};

QPushButton& PushButtonOf(const TControl& control)
{
    return *static_cast<QPushButton*>(control.Widget());
}

} // namespace

TButton::TButton(TComponent* owner)
    : TButton(owner, [](TControl& self) { return new ControlWidget<PushButton>(self); })
{
}

TButton::TButton(TComponent* owner, const WidgetFactory& makeWidget)
    : TWinControl(owner, makeWidget)
{
    SetClickOnRelease(false);
    PushButtonOf(*this).setAutoDefault(false);
    Connect();
    SetBounds(0, 0, 75, 25);
}

void TButton::Connect()
{
    QObject::connect(&PushButtonOf(*this), &QPushButton::clicked, this,
                     [this] { HandleMessage([this] { Click(); }); });
}

bool TButton::Default() const
{
    return PushButtonOf(*this).isDefault();
}

void TButton::SetDefault(bool isDefault)
{
    PushButtonOf(*this).setDefault(isDefault);
}

void TButton::SendClick()
{
    QWidget* widget = Widget();
    const QPointF origin(0, 0);
    const QPointF global = widget->mapToGlobal(origin);
    QMouseEvent press(QEvent::MouseButtonPress, origin, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, origin, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    if (!widget->isEnabled()) {
        // Disabling keeps the user's input away, not a click sent to the button itself; the
        // toolkit would drop it, so the button does its part of the work here.
        DeliverMouseDown(press);
        HandleMessage([this] { Click(); });
        DeliverMouseUp(release);
        return;
    }
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

void TButton::PerformClick()
{
    PushButtonOf(*this).click();
}

void TButton::Click()
{
    if (modalResult_ != mrNone)
        if (TForm* form = ParentForm(*this))
            form->SetModalResult(modalResult_);
    TWinControl::Click();
}

void TButton::CMTextChanged()
{
    PushButtonOf(*this).setText(Caption());
}
