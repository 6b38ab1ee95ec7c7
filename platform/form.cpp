/*
 * Shows, closes and paints a top-level window and passes Enter and Escape to its buttons. Both
 * ways of closing meet in DoClose: Close calls it directly for a form that is not modal, but for a
 * modal one only records mrCancel in modalResult_ and leaves the question to the loop in
 * ShowModal. That loop checks modalResult_ after each round of events, and CloseModal puts it back
 * to mrNone when OnClose refuses, which keeps the loop running.
 */
#include "form.h"

#include "application.h"
#include "button.h"
#include "widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>

// The window of a form: its close box closes the form the platform's way.
class FormWidget : public ControlWidget<QWidget> {
public:
    using ControlWidget<QWidget>::ControlWidget;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Refusing the event stops Qt from hiding the window itself; Close or the end of ShowModal
        // does that.
        event->ignore();
        HandleMessage([this] { static_cast<TForm&>(Control()).Close(); });
    }
};

TForm::TForm(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new FormWidget(self); })
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm()
{
    // Leaves the application no pointer to a destroyed main form.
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
        // The window is kept at least one pixel each way, while Width and Height still report the
        // values set.
        window->resize(qMax(Width(), 1), qMax(Height(), 1));
    }
}

void TForm::Show()
{
    SetVisible(true);
    Widget()->show();
    HandleMessage([this] { OnShow(this); });
}

TModalResult TForm::ShowModal()
{
    // A result left from an earlier showing would end the loop before it began.
    modalResult_ = mrNone;
    modal_ = true;
    Widget()->setWindowModality(Qt::ApplicationModal);
    Show();
    if (TModalSeam* seam = Application().ModalSeam()) {
        while (modalResult_ == mrNone) {
            // When the seam declines to drive the form, it ends as cancelled without OnClose being
            // asked.
            if (!seam->DriveModalForm(*this)) {
                modalResult_ = mrCancel;
                break;
            }
            if (modalResult_ != mrNone)
                CloseModal();
        }
    } else {
        QEventLoop loop;
        while (modalResult_ == mrNone) {
            loop.processEvents(QEventLoop::WaitForMoreEvents);
            if (modalResult_ != mrNone)
                CloseModal();
        }
    }
    modal_ = false;
    Widget()->hide();
    Widget()->setWindowModality(Qt::NonModal);
    SetVisible(false);
    return modalResult_;
}

void TForm::CloseModal()
{
    // Stays false unless DoClose returns something other than caNone, so the form remains open in
    // any other case.
    bool closes = false;
    HandleMessage([&] { closes = DoClose() != caNone; });
    if (!closes)
        modalResult_ = mrNone;
}

TCloseAction TForm::DoClose()
{
    // Closing is the default; the handler receives action by reference and can veto with caNone.
    TCloseAction action = caHide;
    OnClose(this, action);
    return action;
}

void TForm::Close()
{
    if (modal_) {
        modalResult_ = mrCancel;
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
    // 0x0D is Enter and 0x1B Escape; false reports that the key was not used.
    const bool enter = key == 0x0D;
    if (!enter && key != 0x1B)
        return false;
    TButton* button = FindDialogButton(enter);
    if (!button)
        return false;
    button->PerformClick();
    return true;
}

TButton* TForm::FindDialogButton(bool wantDefault) const
{
    // The first match in findChildren order wins, and hidden or disabled buttons are passed over.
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
}

TForm* ParentForm(const TControl& control)
{
    // The search starts at the parent, so a form passed in is never its own answer.
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* form = qobject_cast<TForm*>(parent))
            return form;
    return nullptr;
}
