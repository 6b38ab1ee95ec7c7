// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/meter/clickmeter_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "core/runtime/threadcheck_p.h"
#include "cyclomat_p.h"
#include "cyclomataccessible_p.h"
#include "cyclomatdlg_p.h"
#include "cyclomatmenu_p.h"
#include "platform/base/application_p.h"
#include "platform/base/convert_p.h"
#include "platform/controls/edit_p.h"
#include "platform/forms/formregistry_p.h"

#include <chrono>

namespace Cyclomat {

namespace {
// One frame of a 60 Hz screen: a colour shown for less is not seen.
constexpr std::chrono::milliseconds kFrame(16);

// Form definitions create the component by its class name and bind its own handler types.
[[maybe_unused]] const bool registered = [] {
    RegisterClass<TCyclomat>();
    RegisterEventType<TIterEvent>();
    RegisterEventType<TPermitEvent>();
    return true;
}();
} // namespace

TCyclomat::TCyclomat(TComponent* owner) : TCustomPanel(owner)
{
    FIterFont = std::make_unique<TFont>();
    FIterFont->Assign(*Font());
    FIterFont->SetColor(clNavy);
    FIterFont->OnChange = [this](TObject*) { IterFontChanged(); };

    FIterLabel = std::make_unique<TLabel>(this);
    FIterLabel->setObjectName(QStringLiteral("IterLabel"));
    FIterLabel->SetParent(this);
    FIterLabel->SetAlignment(taRightJustify);
    FIterLabel->SetLeft(0);
    FIterLabel->SetTop(0);
    FIterLabel->SetHeight(FIterHeight);
    FIterLabel->SetAlign(alTop);
    FIterLabel->SetAutoSize(false);
    FIterLabel->SetTransparent(false);
    FIterLabel->SetParentShowHint(false);
    FIterLabel->SetEnabled(Enabled());
    FIterLabel->SetFont(FIterFont.get());
    FIterLabel->OnClick = [this](TObject*) { IterLabelClick(); };
    FIterLabel->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
        LabelMouseMove(shift, x, y);
    };
    FIterLabel->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x,
                                     int y) { LabelMouseDown(button, shift, x, y); };

    FButton = std::make_unique<TButton>(this);
    FButton->setObjectName(QStringLiteral("Button"));
    FButton->SetParent(this);
    FButton->SetCaption(Caption());
    FButton->SetLeft(0);
    LayoutButton(Width(), Height());
    FButton->SetEnabled(Enabled());
    FButton->OnClick = [this](TObject*) { InnerButtonClick(); };
    FButton->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        ButtonMouseDown(button, shift, x, y);
    };
    FButton->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        ButtonMouseUp(button, shift, x, y);
    };
    FButton->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) {
        ButtonMouseMove(shift, x, y);
    };
    FButton->OnKeyPress = [this](TObject*, char& key) { OnKeyPress(this, key); };
    FButton->OnKeyDown = [this](TObject*, quint16& key, TShiftState shift) {
        ButtonKeyDown(key, shift);
    };
    FButton->OnKeyUp = [this](TObject*, quint16& key, TShiftState shift) {
        OnKeyUp(this, key, shift);
    };

    // Created after the iterator label, so that it is drawn over the label's left end.
    FCountLabel = std::make_unique<TLabel>(this);
    FCountLabel->setObjectName(QStringLiteral("CountLabel"));
    FCountLabel->SetParent(this);
    FCountLabel->SetLeft(1);
    FCountLabel->SetTop(1);
    FCountLabel->SetHeight(FIterLabel->Height() - 1);
    UpdateCountColor();
    FCountLabel->SetParentShowHint(false);
    FCountLabel->SetEnabled(Enabled());
    FCountLabel->SetFont(FIterFont.get());
    FCountLabel->OnClick = [this](TObject*) { CountLabelClick(); };
    // The counter shares the iterator label's mouse handlers.
    FCountLabel->OnMouseMove = FIterLabel->OnMouseMove;
    FCountLabel->OnMouseDown = FIterLabel->OnMouseDown;
    // The button covers both labels, as a windowed control covers graphic ones: a counter that
    // its text or font makes taller than the panel, or one left over a hidden panel, never
    // paints over the button or takes its clicks.
    FButton->BringToFront();

    ShowCount();
    UpdateIterCaption();
    UpdateHints();
    FitPanelToFont();

    FTimer = std::make_unique<TTimer>(this);
    FTimer->setObjectName(QStringLiteral("Timer"));
    FTimer->SetEnabled(false);
    FTimer->OnTimer = [this](TObject*) { Iterate(); };
    FTimer->SetInterval(3000);

    FMeter = std::make_unique<ClickMeter>([this] { return Name(); });

    SetHeight(51);
    SetWidth(90);

    // What assistive technology reads and does: the component's own facts and actions.
    CyclomatAccessible::Register(*this,
                                 {.name = [this] { return Caption(); },
                                  .count = [this] { return Count(); },
                                  .loopLimit = [this] { return LoopLimit(); },
                                  .looping = [this] { return Looping(); },
                                  .pressPanel = [this] { IterLabelClick(); },
                                  .pressCounter = [this] { CountLabelClick(); },
                                  .showPropertyDialog = [this] { ShowPropertyDialog(); }},
                                 *Widget(), *FIterLabel->Widget(), *FCountLabel->Widget(),
                                 *FButton->Widget());
}

TCyclomat::~TCyclomat()
{
    FTimer.reset();
    FCountLabel.reset();
    FIterLabel.reset();
    FButton.reset();
    FIterFont.reset();
}

// --- The loop ---------------------------------------------------------------------------------

void TCyclomat::UpdateIterCaption()
{
    FIterLabel->SetCaption(FLooping ? QStringLiteral("Stop ") : QStringLiteral("Start "));
    CyclomatAccessible::PanelChanged(*FIterLabel->Widget(), *FCountLabel->Widget(), FLooping,
                                     FCount);
}

void TCyclomat::UpdateCountColor()
{
    switch (FDisplayState) {
    case 0:
        FCountLabel->SetColor(BelowLimit() ? clBtnFace : clRed);
        break;
    case 1:
        FCountLabel->SetColor(clWhite);
        break;
    default:
        FCountLabel->SetColor(clYellow);
        break;
    }
}

void TCyclomat::ShowCount()
{
    FCountLabel->SetCaption(IntToStr(FCount));
    CyclomatAccessible::CountChanged(*FCountLabel->Widget(), FCount);
}

void TCyclomat::StartLoop()
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::StartLoop()", [this] { StartLoop(); }))
        return;
    FLooping = true;
    FCount = 0;
    FDisplayState = 1;
    UpdateIterCaption();
    UpdateCountColor();
    ShowCount();
    FMeter->LoopStarted();
    if (Notify(isLoopStart))
        BeginLooping();
}

void TCyclomat::ResumeLoop()
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::ResumeLoop()", [this] { ResumeLoop(); }))
        return;
    if (!BelowLimit())
        return;
    FLooping = true;
    FDisplayState = 1;
    UpdateIterCaption();
    UpdateCountColor();
    ShowCount();
    FMeter->LoopResumed();
    if (Notify(isLoopResume))
        BeginLooping();
}

// A start or a resume has been reported: the timer goes on and the first step runs at once,
// unless the handler stopped the loop again.
void TCyclomat::BeginLooping()
{
    if (!FLooping)
        return;
    FTimer->SetEnabled(true);
    Iterate();
}

void TCyclomat::StopLoop()
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::StopLoop()", [this] { StopLoop(); }))
        return;
    FTimer->SetEnabled(false);
    FLooping = false;
    FDisplayState = 0;
    UpdateIterCaption();
    UpdateCountColor();
    ShowCount();
    FMeter->LoopStopped();
    // The last thing done here: a handler may free the component.
    DoIterEvent(isLoopStop);
}

void TCyclomat::ResetCount()
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::ResetCount()", [this] { ResetCount(); }))
        return;
    FCount = 0;
    UpdateIterCaption();
    UpdateCountColor();
    ShowCount();
    emit PropertiesChanged();
}

void TCyclomat::Iterate()
{
    // One step at a time. A handler's message box runs the message loop inside a step: a tick
    // that comes meanwhile is dropped, and a start made from a handler leaves its first step to
    // the timer.
    if (busy_ > 0)
        return;
    ++busy_;
    const TStateGuard done(*this, [this] { --busy_; });
    const TMessageLoopMark mark;
    if (!BelowLimit()) {
        StopLoop();
        return;
    }
    if (!Notify(isBeforeClick))
        return;
    // The click's record starts at the press.
    FMeter->Pressed();
    if (!Survives(*this, [this] { FButton->SendClick(); }) || !Notify(isAfterClick))
        return;
    // The click switched the timer on as its handler returned. A handler that ran the message
    // loop meanwhile, a message box's, had the ticks of that time dropped: the next step then
    // comes one full Interval after this one ended.
    if (mark.LoopRan() && FTimer->Enabled())
        RestartTimer();
}

void TCyclomat::InnerButtonClick()
{
    ++busy_;
    const TStateGuard done(*this, [this] { --busy_; });
    ClickMeter::Measurement measured = FMeter->Measure(*this);
    if (FLooping)
        FTimer->SetEnabled(false);
    // The count wraps from the largest value to the smallest without error.
    FCount = static_cast<qint32>(static_cast<quint32>(FCount) + 1U);
    ShowCount();
    FDisplayState = 2;
    UpdateCountColor();
    // The next frame comes only after the handlers: painted now, the counter shows yellow for
    // as long as they run, and its white comes with the next frame. Handlers that last less than
    // a frame would show it for less than that, and a loop at a short interval would pay a paint
    // and a flush of the window at every step for it: the yellow is painted at once while the
    // handlers take a frame or more, as the last ones did, or as the first may.
    if (slowHandlers_)
        FCountLabel->Repaint();
    const auto handlersStart = std::chrono::steady_clock::now();
    if (!Survives(*this, [this] { Click(); }))
        return;
    slowHandlers_ = std::chrono::steady_clock::now() - handlersStart >= kFrame;
    measured.Finish();
    // A handler may have stopped the loop: read FLooping again.
    FDisplayState = FLooping ? 1 : 0;
    UpdateCountColor();
    if (FLooping) {
        if (!BelowLimit())
            StopLoop();
        else
            RestartTimer();
    }
}

// Switches the timer on afresh: its next tick comes one full Interval from now.
void TCyclomat::RestartTimer()
{
    FTimer->SetEnabled(false);
    FTimer->SetEnabled(true);
}

bool TCyclomat::Notify(TIterState state)
{
    return Survives(*this, [&] { DoIterEvent(state); });
}

quint16 TCyclomat::GetInterval() const
{
    return FTimer->Interval();
}

void TCyclomat::SetInterval(quint16 value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetInterval()",
                            [this, value] { SetInterval(value); }))
        return;
    if (value == FTimer->Interval())
        return;
    FTimer->SetInterval(value);
    DoChange();
}

void TCyclomat::SetLoopLimit(qint32 value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetLoopLimit()",
                            [this, value] { SetLoopLimit(value); }))
        return;
    if (value == FLoopLimit)
        return;
    FLoopLimit = value;
    UpdateCountColor();
    UpdateIterCaption();
    DoChange();
}

void TCyclomat::DoIterEvent(TIterState state)
{
    FOnIterEvent(this, state);
}

void TCyclomat::DoChange()
{
    FOnChange(this);
}

void TCyclomat::DoBeforeDialog(bool& permit)
{
    FOnBeforeDialog(this, permit);
}

// --- The panel and its children ---------------------------------------------------------------

void TCyclomat::WMSize(int clientWidth, int clientHeight)
{
    if (FIterVisible) {
        FIterLabel->SetHeight(PanelHeight());
        FCountLabel->SetHeight(FIterLabel->Height() - 1);
    } else {
        FIterLabel->SetHeight(0);
        FCountLabel->SetHeight(0);
    }
    LayoutButton(clientWidth, clientHeight);
}

void TCyclomat::LayoutButton(int width, int height)
{
    FButton->SetWidth(width);
    if (FIterVisible) {
        FButton->SetTop(FIterLabel->Height() + 1);
        FButton->SetHeight(height - FIterLabel->Height() - 1);
    } else {
        FButton->SetTop(0);
        FButton->SetHeight(height);
    }
}

void TCyclomat::WMSetFocus()
{
    FButton->SetFocus();
}

void TCyclomat::CMEnabledChanged()
{
    TCustomPanel::CMEnabledChanged();
    FButton->SetEnabled(Enabled());
    FIterLabel->SetEnabled(Enabled());
    FCountLabel->SetEnabled(Enabled());
}

void TCyclomat::CMTextChanged()
{
    FButton->SetCaption(Caption());
    Invalidate();
    emit PropertiesChanged();
}

void TCyclomat::SetIterVisible(bool value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetIterVisible()",
                            [this, value] { SetIterVisible(value); }))
        return;
    if (value == FIterVisible)
        return;
    FIterVisible = value;
    // From the component's own bounds: before its window first exists, its children still sit
    // where the panel's default size put them.
    if (!Loading() && !FIterVisible) {
        // Shrink to the button, which keeps its place on the screen.
        SetTop(Top() + PanelRows());
        SetHeight(Height() - PanelRows());
    } else if (!Loading()) {
        // Grow upwards by the panel and the frame row above it.
        SetTop(Top() - PanelRows());
        SetHeight(Height() + PanelRows());
    }
    emit PropertiesChanged();
}

void TCyclomat::SetIterHeight(quint16 value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetIterHeight()",
                            [this, value] { SetIterHeight(value); }))
        return;
    if (value == FIterHeight)
        return;
    const int rows = PanelRows();
    FIterHeight = value;
    const int delta = rows - PanelRows();
    if (!Loading() && FIterVisible) {
        SetTop(Top() + delta);
        SetHeight(Height() - delta);
    }
    emit PropertiesChanged();
}

void TCyclomat::SetIterFont(TFont* value)
{
    if (RefusedFromElsewhere(*this, "TCyclomat::SetIterFont()"))
        return;
    if (value)
        FIterFont->Assign(*value);
}

void TCyclomat::IterFontChanged()
{
    FIterLabel->SetFont(FIterFont.get());
    FCountLabel->SetFont(FIterFont.get());
    FitPanelToFont();
    Repaint();
    emit PropertiesChanged();
}

void TCyclomat::FitPanelToFont()
{
    const int rows = PanelRows();
    // Every text the panel shows: its captions, and the counter one row lower down.
    FFontRows = qMax(FIterLabel->TextHeight(QStringLiteral("Start Stop Suspend")),
                     FCountLabel->TextHeight(QStringLiteral("-0123456789")) + 1);
    const int delta = rows - PanelRows();
    if (delta == 0 || !FIterVisible)
        return;
    if (!Loading()) {
        SetTop(Top() + delta);
        SetHeight(Height() - delta);
    }
    // Laid out anew also where the component's bounds are its parent's to set.
    WMSize(ClientWidth(), ClientHeight());
}

bool TCyclomat::MirrorsControls() const
{
    return Widget()->layoutDirection() == Qt::RightToLeft;
}

void TCyclomat::SetIterCountHint(const QString& value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetIterCountHint()",
                            [this, value] { SetIterCountHint(value); }))
        return;
    FIterCountHint = ShortString(value);
    UpdateHints();
}

void TCyclomat::SetIterStartHint(const QString& value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetIterStartHint()",
                            [this, value] { SetIterStartHint(value); }))
        return;
    FIterStartHint = ShortString(value);
    UpdateHints();
}

void TCyclomat::SetIterShowHint(bool value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetIterShowHint()",
                            [this, value] { SetIterShowHint(value); }))
        return;
    if (value == FIterShowHint)
        return;
    FIterShowHint = value;
    UpdateHints();
}

void TCyclomat::UpdateHints()
{
    FIterLabel->SetShowHint(FIterShowHint);
    FCountLabel->SetShowHint(FIterShowHint);
    FIterLabel->SetHint(FIterStartHint);
    FCountLabel->SetHint(FIterCountHint);
    if (FCountLabel->Hint().isEmpty())
        FCountLabel->SetHint(FIterStartHint);
    emit PropertiesChanged();
}

// --- Passed through to the inner button -------------------------------------------------------

void TCyclomat::SetCancel(bool value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetCancel()", [this, value] { SetCancel(value); }))
        return;
    if (value != FButton->Cancel())
        FButton->SetCancel(value);
}

void TCyclomat::SetDefault(bool value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetDefault()",
                            [this, value] { SetDefault(value); }))
        return;
    if (value != FButton->Default())
        FButton->SetDefault(value);
}

void TCyclomat::SetTabStop(bool value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetTabStop()",
                            [this, value] { SetTabStop(value); }))
        return;
    if (value != FButton->TabStop())
        FButton->SetTabStop(value);
}

void TCyclomat::SetModalResult(TModalResult value)
{
    if (QueuedFromElsewhere(calls_, "TCyclomat::SetModalResult()",
                            [this, value] { SetModalResult(value); }))
        return;
    if (value == FButton->ModalResult())
        return;
    if (!Loading() && value != mrNone) {
        int answer = idCancel;
        // The message box runs the message loop, in which the component may be freed.
        if (!Survives(*this,
                      [&] {
                          answer = Application().MessageBox(
                              QStringLiteral("You are changing ModalResult property"),
                              QStringLiteral("TCyclomat"), TMsgButtons::OkCancel);
                      }) ||
            answer != idOk)
            return;
    }
    FButton->SetModalResult(value);
}

void TCyclomat::SetPopupMenu(TPopupMenu* value)
{
    if (RefusedFromElsewhere(*this, "TCyclomat::SetPopupMenu()"))
        return;
    if (value != FButton->PopupMenu())
        FButton->SetPopupMenu(value);
}

// --- Input from the children ------------------------------------------------------------------

void TCyclomat::IterLabelClick()
{
    if (FLooping)
        StopLoop();
    else
        StartLoop();
}

void TCyclomat::CountLabelClick()
{
    if (FLooping)
        StopLoop();
    else
        ResumeLoop();
}

bool TCyclomat::IsCtrlRightClick(TMouseButton button, TShiftState shift)
{
    return button == mbRight && shift.testFlag(ssCtrl);
}

void TCyclomat::ButtonMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (IsCtrlRightClick(button, shift)) {
        SetIterVisible(!FIterVisible);
        return;
    }
    OnMouseDown(this, button, shift, x + FButton->Left(), y + FButton->Top());
}

void TCyclomat::ButtonMouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (!Survives(*this,
                  [&] { OnMouseUp(this, button, shift, x + FButton->Left(), y + FButton->Top()); }))
        return;
    // The component's own menu, where the program gave the button none.
    if (button == mbRight && !FButton->PopupMenu() && !IsCtrlRightClick(button, shift))
        PopUpCyclomatMenu(*FButton->Widget(), QPoint(x, y),
                          {.showClickStatistics = [this] { ShowClickStatistics(); },
                           .showPropertyDialog = [this] { ShowPropertyDialog(); }});
}

void TCyclomat::ButtonMouseMove(TShiftState shift, int x, int y)
{
    OnMouseMove(this, shift, x + FButton->Left(), y + FButton->Top());
}

void TCyclomat::LabelMouseMove(TShiftState shift, int x, int y)
{
    // Both labels report in the iterator label's place.
    OnMouseMove(this, shift, x + FIterLabel->Left(), y + FIterLabel->Top());
}

void TCyclomat::LabelMouseDown(TMouseButton button, TShiftState shift, int, int)
{
    if (IsCtrlRightClick(button, shift))
        SetIterVisible(!FIterVisible);
    else if (button == mbRight)
        ShowPropertyDialog();
}

// --- The loop from the keyboard ----------------------------------------------------------------

namespace {
constexpr quint16 vkApps = 0x5D; // the context-menu key
constexpr quint16 vkF5 = 0x74;
constexpr quint16 vkF10 = 0x79;
} // namespace

void TCyclomat::ButtonKeyDown(quint16& key, TShiftState shift)
{
    // The application's handler sees every key first; a key it clears does nothing more.
    if (!Survives(*this, [&] { OnKeyDown(this, key, shift); }))
        return;
    if (key != 0 && RunKeyCommand(key, shift))
        key = 0;
}

bool TCyclomat::RunKeyCommand(quint16 key, TShiftState shift)
{
    const TShiftState modifiers = shift & TShiftState(ssShift | ssCtrl | ssAlt);
    if (key == vkF5 && modifiers == TShiftState()) {
        IterLabelClick();
    } else if (key == vkF5 && modifiers == ssShift) {
        CountLabelClick();
    } else if ((key == vkApps && modifiers == TShiftState()) ||
               (key == vkF10 && modifiers == ssShift)) {
        ShowPropertyDialog();
    } else {
        return false;
    }
    return true;
}

// --- The click statistics ---------------------------------------------------------------------

void TCyclomat::ShowClickStatistics(bool activate)
{
    FMeter->Show(*Widget(), activate);
}

// --- The property dialog ----------------------------------------------------------------------

bool TCyclomat::ShowPropertyDialog()
{
    if (RefusedFromElsewhere(*this, "TCyclomat::ShowPropertyDialog()"))
        return false;
    bool permit = true;
    if (!Survives(*this, [&] { DoBeforeDialog(permit); }) || !permit)
        return false;
    // A running loop waits while the dialog is open, and goes on once the exchange is over,
    // however it ends: a handler or a slot that throws on the way leaves it going on as well.
    if (FLooping) {
        FTimer->SetEnabled(false);
        FIterLabel->SetCaption(QStringLiteral("Suspend"));
        CyclomatAccessible::PanelChanged(*FIterLabel->Widget(), *FCountLabel->Widget(), FLooping,
                                         FCount);
    }
    bool accepted = false;
    {
        const TStateGuard resume(*this, [this] {
            UpdateCountColor();
            UpdateIterCaption();
            // The next step, one Interval from now, checks the new limit.
            if (FLooping)
                FTimer->SetEnabled(true);
        });
        // A fresh dialog for each exchange. The component owns it, so that freeing the component
        // while the dialog is open closes the dialog as if cancelled; otherwise the exchange frees
        // it when it is over.
        const QPointer<TCyclomatDlg> dialog = new TCyclomatDlg(this);
        const TStateGuard freeDialog(*this, [&] { delete dialog.data(); });
        if (!Name().isEmpty())
            dialog->SetCaption(Name() + " properties");
        const quint16 oldInterval = GetInterval();
        dialog->EditInterval()->SetText(IntToStr(GetInterval()));
        dialog->EditLoopLimit()->SetText(IntToStr(FLoopLimit));
        dialog->LabelCountValue()->SetCaption(IntToStr(FCount));
        TModalResult result = mrCancel;
        if (!Survives(*this, [&] { result = dialog->ShowModal(); }))
            return false;
        accepted = result == mrOk;
        if (accepted) {
            // A negative interval, which only pasting can give, counts by its low 16 bits.
            const auto interval = quint16(StrToIntDef(dialog->EditInterval()->Text(), oldInterval));
            const qint32 loopLimit = StrToIntDef(dialog->EditLoopLimit()->Text(), 0);
            // Either setter's OnChange may free the component.
            if (!Survives(*this, [&] { SetInterval(interval); }) ||
                !Survives(*this, [&] { SetLoopLimit(loopLimit); }))
                return true;
            FCount = StrToInt(dialog->LabelCountValue()->Caption());
            ShowCount();
        }
    }
    // The last thing done here: the count may have changed, and a slot may free the component.
    if (accepted)
        emit PropertiesChanged();
    return accepted;
}

} // namespace Cyclomat
