// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/controls/control_p.h"
#include "platform/painting/canvas_p.h"

#include <QPointer>
#include <memory>

class QEventLoop;

namespace Cyclomat {

class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<TObject*, TCloseAction&>;

// A top-level window. Shown modally, it runs a message loop of its own until its ModalResult
// becomes nonzero and its OnClose handler lets it close. Enter clicks the focused button, or the
// form's default button when the focus is elsewhere; Escape clicks the cancel button.
class CYCLOMAT_EXPORT TForm : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Stored:Width", "False")
    Q_CLASSINFO("Stored:Height", "False")
    Q_CLASSINFO("Default:BorderIcons", "[biSystemMenu, biMinimize, biMaximize]")
    Q_CLASSINFO("Default:BorderStyle", "bsSizeable")
    Q_CLASSINFO("Default:Color", "clBtnFace")
    Q_CLASSINFO("Default:Position", "poDesigned")
    Q_CLASSINFO("Default:WindowState", "wsNormal")
    Q_PROPERTY(TWinControl* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TCloseEvent OnClose MEMBER OnClose)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
public:
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)
    // Where the form opens: at its own bounds, or centred on the screen.
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    // A sizeable window, a fixed-size one, a dialog (fixed size, no minimise or maximise box),
    // or a window without a frame.
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)

    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetClientHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);

    // The control that has the focus while the form is active; the one to take it when the
    // form is shown.
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);

    // Draws on the form's surface, beneath its controls.
    TCanvas* Canvas() const { return canvas_.get(); }

    TModalResult ModalResult() const { return modalResult_; }
    // A nonzero result, while the form is shown modally, asks it to close with that result.
    void SetModalResult(TModalResult modalResult);
    // A button's modal result is the form's.
    bool TakeModalResult(TModalResult result) override;

    void Show();
    // Shows the form and runs its modal loop; returns its ModalResult. A form freed while it is
    // shown ends the loop with mrCancel. The loop ends, as QDialog::exec()'s does, when the
    // program is asked to end: QCoreApplication::quit() or exit(), the close of the main window,
    // the end of the session. The form then closes as cancelled, and the program ends with the
    // code it was given.
    TModalResult ShowModal();
    bool Modal() const { return modal_; }
    // Closes the form as its close box would: a modal form ends with mrCancel once its OnClose
    // handler agrees, any other asks its OnClose handler, and the main form ends the program.
    void Close();

    TCloseEvent OnClose;
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;

protected:
    // Reads the form's definition from the resource `resource` (":/forms/Name.dfm"), creating its
    // controls and binding its handlers, then raises OnCreate. A form class calls it at the end of
    // its constructor; a definition that cannot be read raises EReadError.
    void CreateFromDefinition(const QString& resource);

    void CMTextChanged() override;
    bool DialogKey(quint16 key) override;
    void Paint(QPainter& painter) override;
    void ApplyBounds() override;

private:
    friend class FormWidget;

    // Asks OnClose whether the form may close; returns the action it chose.
    TCloseAction DoClose();
    void RunModalLoop(const QPointer<TForm>& alive);
    // Asks OnClose whether the modal form may close with its ModalResult; a refusal clears the
    // result, and the form stays open. Returns whether it closes.
    bool CloseModal();
    TButton* FocusedButton() const;
    TButton* FindDialogButton(bool wantDefault) const;
    void ApplyWindowFlags();
    void CenterOnScreen();

    TModalResult modalResult_ = mrNone;
    bool modal_ = false;
    // The modal form has been let close.
    bool modalClosing_ = false;
    // The loop that runs while the form is shown modally, and whether the form itself ended it.
    QEventLoop* modalLoop_ = nullptr;
    bool modalLoopEndedByForm_ = false;
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = {biSystemMenu, biMinimize, biMaximize};
    QPointer<TWinControl> activeControl_;
    std::unique_ptr<TCanvas> canvas_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

// The form that contains `control`, or nullptr.
CYCLOMAT_EXPORT TForm* ParentForm(const TControl& control);

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::TCloseAction)
Q_DECLARE_METATYPE(Cyclomat::TCloseEvent)
