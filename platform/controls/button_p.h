// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

class QPushButton;

namespace Cyclomat {

// A push button. Every click is reported through Click(), however it came: the mouse, the
// keyboard, or the default and cancel keys of its form.
class CYCLOMAT_EXPORT TButton : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default:Cancel", "False")
    Q_CLASSINFO("Default:Default", "False")
    Q_CLASSINFO("Default:ModalResult", "0")
    Q_CLASSINFO("Default:TabStop", "True")
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TModalResult ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TKeyEvent OnKeyUp MEMBER OnKeyUp)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TButton(TComponent* owner);

    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    bool Default() const;
    void SetDefault(bool isDefault);
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult modalResult) { modalResult_ = modalResult; }

    // Clicks the button as the keyboard would.
    void PerformClick();

    // A press and a release of the left button at the button's point (0, 0), sent at once
    // through the toolkit's normal click processing: the click has been reported, and the
    // button's own mouse events raised, when this returns. A handler that frees the button
    // ends it there. The button paints the press and the release with the next frame.
    void SendClick();

protected:
    void Click() override;
    void CMTextChanged() override;

    QPushButton& PushButton() const;

    // For buttons whose widget is a kind of push button of its own.
    TButton(TComponent* owner, const WidgetFactory& makeWidget);

private:
    void Connect();
    void HoldRepaints();
    void ReleaseRepaints();

    bool cancel_ = false;
    // The press and release of a simulated click are being sent, their repaints held back.
    bool repaintsHeld_ = false;
    TModalResult modalResult_ = mrNone;
};

} // namespace Cyclomat
