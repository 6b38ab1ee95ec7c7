// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "form_p.h"
#include "formreader_p.h"
#include "formregistry_p.h"
#include "platform/base/application_p.h"
#include "platform/controls/button_p.h"
#include "platform/controls/controlaccessible_p.h"
#include "platform/controls/widget_p.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>

namespace Cyclomat {

namespace {

// A form: its role follows its border, which its definition may set after the form is made.
class FormInterface : public QAccessibleWidget {
public:
    FormInterface(QWidget& widget, const TForm& form) : QAccessibleWidget(&widget), form_(&form) {}
    QAccessible::Role role() const override
    {
        return form_ && form_->BorderStyle() == TForm::bsDialog ? QAccessible::Dialog
                                                                : QAccessible::Window;
    }

private:
    QPointer<const TForm> form_;
};

// Form definitions bind the handlers of a form's close, and assistive technology sees a form as
// a frame or a dialog.
[[maybe_unused]] const bool registered = [] {
    RegisterEventType<TCloseEvent>();
    RegisterControlAccessibility(
        TForm::staticMetaObject, [](QWidget& widget, const TControl& form) {
            return new FormInterface(widget, static_cast<const TForm&>(form));
        });
    return true;
}();

} // namespace

// The window of a form: its close box closes the form the platform's way. The window accepts the
// close only once the form has closed, so that a program's quit, which asks every window to close
// and gives up at the first that refuses, is held up only by a form that stays open. A modal form
// closes at once, cancelled, when its OnClose agrees, as a QDialog rejects itself on a close.
class FormWidget : public ControlWidget<QWidget> {
public:
    using ControlWidget<QWidget>::ControlWidget;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        const QPointer<TForm> form = &static_cast<TForm&>(Control());
        bool closes = false;
        HandleMessage([&] {
            form->Close();
            closes = form && (form->Modal() ? form->CloseModal() : !form->Visible());
        });
        event->setAccepted(!form || closes);
    }
};

TForm::TForm(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new FormWidget(self); })
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
    canvas_ = std::make_unique<TCanvas>(Widget(), [this](TColor color) { return ToQColor(color); });
    ApplyWindowFlags();
}

void TForm::CreateFromDefinition(const QString& resource)
{
    ReadComponentResource(*this, resource);
    HandleMessage([this] { OnCreate(this); });
}

TForm::~TForm()
{
    if (modalLoop_)
        modalLoop_->exit();
    if (Application().MainForm() == this)
        Application().SetMainForm(nullptr);
}

int TForm::ClientWidth() const
{
    return Width();
}

int TForm::ClientHeight() const
{
    return Height();
}

void TForm::ApplyBounds()
{
    if (QWidget* window = Widget()) {
        window->move(Left(), Top());
        const QSize size(qMax(Width(), 1), qMax(Height(), 1));
        if (borderStyle_ == bsSizeable) {
            window->setMinimumSize(0, 0);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window->resize(size);
        } else {
            window->setFixedSize(size);
        }
    }
}

TForm::TWindowState TForm::WindowState() const
{
    // The user may have changed it with the window's own buttons.
    if (Widget() && Widget()->isVisible()) {
        if (Widget()->isMinimized())
            return wsMinimized;
        if (Widget()->isMaximized())
            return wsMaximized;
        return wsNormal;
    }
    return windowState_;
}

void TForm::SetWindowState(TWindowState state)
{
    windowState_ = state;
    if (!Widget() || !Widget()->isVisible())
        return;
    switch (state) {
    case wsNormal:
        Widget()->showNormal();
        break;
    case wsMinimized:
        Widget()->showMinimized();
        break;
    case wsMaximized:
        Widget()->showMaximized();
        break;
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_)
        return;
    borderStyle_ = style;
    ApplyWindowFlags();
    ApplyBounds();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == borderIcons_)
        return;
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    QWidget* window = Widget();
    Qt::WindowFlags flags = borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window;
    if (borderStyle_ == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_.testFlag(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ != bsDialog && borderIcons_.testFlag(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (borderStyle_ == bsSizeable && borderIcons_.testFlag(biMaximize))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown)
        window->show();
}

TWinControl* TForm::ActiveControl() const
{
    if (QWidget* focus = Widget()->focusWidget())
        for (TWinControl* control : findChildren<TWinControl*>())
            if (control->Widget() == focus)
                return control;
    return activeControl_;
}

void TForm::SetActiveControl(TWinControl* control)
{
    activeControl_ = control;
    if (control && Widget()->isVisible())
        control->SetFocus();
}

void TForm::CenterOnScreen()
{
    const QScreen* screen = Widget()->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    SetBounds(area.left() + (area.width() - Width()) / 2,
              area.top() + (area.height() - Height()) / 2, Width(), Height());
}

void TForm::Show()
{
    if (!Widget()->isVisible() && position_ == poScreenCenter)
        CenterOnScreen();
    SetVisible(true);
    switch (windowState_) {
    case wsNormal:
        Widget()->show();
        break;
    case wsMinimized:
        Widget()->showMinimized();
        break;
    case wsMaximized:
        // Fill the screen even where no window manager does it for us.
        if (const QScreen* screen = Widget()->screen())
            Widget()->setGeometry(screen->availableGeometry());
        Widget()->showMaximized();
        break;
    }
    if (activeControl_)
        activeControl_->SetFocus();
    HandleMessage([this] { OnShow(this); });
}

TModalResult TForm::ShowModal()
{
    // Anything that runs while the form is shown may free it: its owner, a timer, another
    // window. The modal loop then ends as if the form had been cancelled, and nothing of the
    // form is touched again.
    const QPointer<TForm> alive(this);
    modalResult_ = mrNone;
    modalClosing_ = false;
    modal_ = true;
    Widget()->setWindowModality(Qt::ApplicationModal);
    // A secondary window, as a dialog over its parent is: the close of the program's last main
    // window ends the program while the form is open.
    Widget()->setAttribute(Qt::WA_QuitOnClose, false);
    // However the loop ends, by a close or by an exception that travels through it.
    const TStateGuard hidden(*this, [this] {
        modal_ = false;
        Widget()->hide();
        Widget()->setWindowModality(Qt::NonModal);
        Widget()->setAttribute(Qt::WA_QuitOnClose, true);
        SetVisible(false);
    });
    Show();
    if (TModalSeam* seam = Application().ModalSeam()) {
        while (alive && !modalClosing_) {
            if (!seam->DriveModalForm(*this)) {
                if (alive)
                    modalResult_ = mrCancel;
                break;
            }
            if (alive && modalResult_ != mrNone)
                CloseModal();
        }
    } else {
        RunModalLoop(alive);
    }
    return alive ? modalResult_ : mrCancel;
}

void TForm::RunModalLoop(const QPointer<TForm>& alive)
{
    // An event loop of Qt's own, as QDialog::exec() runs: QCoreApplication::exit() ends it along
    // with every loop beneath it, and once the program is ending it returns at once.
    QEventLoop loop;
    modalLoop_ = &loop;
    const TStateGuard ended(*this, [this] { modalLoop_ = nullptr; });
    while (!modalClosing_) {
        if (modalResult_ == mrNone) {
            modalLoopEndedByForm_ = false;
            loop.exec(QEventLoop::DialogExec);
            if (!alive)
                return;
            if (!modalLoopEndedByForm_) {
                // The program is ending: the form goes as cancelled, without asking.
                modalResult_ = mrCancel;
                break;
            }
        }
        // A close of the window may have been refused already.
        if (modalResult_ != mrNone)
            CloseModal();
        if (!alive)
            return;
    }
}

void TForm::SetModalResult(TModalResult modalResult)
{
    modalResult_ = modalResult;
    if (modalResult_ != mrNone && modalLoop_) {
        modalLoopEndedByForm_ = true;
        modalLoop_->exit();
    }
}

bool TForm::CloseModal()
{
    if (modalClosing_)
        return true;
    bool closes = false;
    if (!Survives(*this, [&] { HandleMessage([&] { closes = DoClose() != caNone; }); }))
        return true;
    // OnClose may have run the message loop, in which the form was closed all the same: the
    // program's end closes every window.
    if (closes)
        modalClosing_ = true;
    else if (!modalClosing_)
        modalResult_ = mrNone;
    return modalClosing_;
}

TCloseAction TForm::DoClose()
{
    TCloseAction action = caHide;
    OnClose(this, action);
    return action;
}

void TForm::Close()
{
    if (modal_) {
        SetModalResult(mrCancel);
        return;
    }
    if (DoClose() == caNone)
        return;
    Widget()->hide();
    SetVisible(false);
    if (Application().MainForm() == this)
        QCoreApplication::quit();
}

void TForm::CMTextChanged()
{
    Widget()->setWindowTitle(Caption());
}

bool TForm::DialogKey(quint16 key)
{
    const bool enter = key == 0x0D;
    if (!enter && key != 0x1B)
        return false;
    // Enter presses the button that has the focus, and the default button from anywhere else.
    TButton* button = enter ? FocusedButton() : nullptr;
    if (!button)
        button = FindDialogButton(enter);
    if (!button)
        return false;
    button->PerformClick();
    return true;
}

TButton* TForm::FocusedButton() const
{
    auto* button = qobject_cast<TButton*>(ActiveControl());
    return button && button->Focused() && button->Enabled() ? button : nullptr;
}

TButton* TForm::FindDialogButton(bool wantDefault) const
{
    for (TButton* button : findChildren<TButton*>()) {
        if (!button->Visible() || !button->Enabled())
            continue;
        if (wantDefault ? button->Default() : button->Cancel())
            return button;
    }
    return nullptr;
}

void TForm::Paint(QPainter& painter)
{
    painter.fillRect(QRect(0, 0, Width(), Height()), ToQColor(Color()));
    canvas_->PaintStrokes(painter);
}

bool TForm::TakeModalResult(TModalResult result)
{
    SetModalResult(result);
    return true;
}

TForm* ParentForm(const TControl& control)
{
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* form = qobject_cast<TForm*>(parent))
            return form;
    return nullptr;
}

} // namespace Cyclomat
