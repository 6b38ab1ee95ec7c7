#pragma once

#include "control.h"

class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
Q_DECLARE_METATYPE(TCloseAction)
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
Q_DECLARE_METATYPE(TCloseEvent)

// A top-level window. Shown modally, it runs a message loop of its own until its ModalResult
// becomes nonzero and its OnClose handler lets it close. Enter clicks the form's default button
// and Escape its cancel button.
class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TCloseEvent OnClose MEMBER OnClose)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetClientHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult modalResult) { modalResult_ = modalResult; }

    void Show();
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    // Closes the form as its close box would: a modal form ends with mrCancel, any other asks its
    // OnClose handler, and the main form ends the program.
    void Close();

    TCloseEvent OnClose;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;

protected:
    void CMTextChanged() override;
    bool DialogKey(quint16 key) override;
    void Paint(QPainter& painter) override;
    void ApplyBounds() override;

private:
    friend class FormWidget;

    // Asks OnClose whether the form may close; returns the action it chose.
    TCloseAction DoClose();
    void CloseModal();
    TButton* FindDialogButton(bool wantDefault) const;

    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
};

// The form that contains `control`, or nullptr.
TForm* ParentForm(const TControl& control);
