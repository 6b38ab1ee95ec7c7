// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/l10n/translations_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "core/runtime/threadgate_p.h"
#include "cyclomat_p.h"
#include "cyclomataccessible_p.h"
#include "cyclomatdlg_p.h"
#include "cyclomatmenu_p.h"
#include "platform/base/application_p.h"
#include "platform/base/convert_p.h"
#include "platform/controls/edit_p.h"
#include "platform/forms/formregistry_p.h"

#include <QCoreApplication>
#include <chrono>

namespace Cyclomat {

namespace {

// The engine's events are the component's iteration states, in the same order.
static_assert(TIterState(LoopEvent::Start) == isLoopStart &&
              TIterState(LoopEvent::Resume) == isLoopResume &&
              TIterState(LoopEvent::Stop) == isLoopStop &&
              TIterState(LoopEvent::BeforeClick) == isBeforeClick &&
              TIterState(LoopEvent::AfterClick) == isAfterClick);

// Form definitions create the component by its class name and bind its own handler types.
[[maybe_unused]] const bool registered = [] {
    RegisterClass<TCyclomat>();
    RegisterEventType<TIterEvent>();
    RegisterEventType<TPermitEvent>();
    return true;
}();

// A program that uses the component gets its texts in its user's language without a line of its
// own: the catalog is installed as the application starts, or at once in one that runs already.
void installCatalog()
{
    InstallTranslations(QStringLiteral("cyclomat"));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installCatalog)

TCyclomat::TCyclomat(TComponent* owner)
    : TCustomPanel(owner), loop_(std::make_unique<ClickLoop>(static_cast<ClickLoopFace&>(*this),
                                                             [this] { return Name(); }))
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
    FButton->OnClick = [this](TObject*) { loop_->CountClick(); };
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
    ShowCounter(loop_->Look());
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

    ShowCount(loop_->Count());
    ShowCaption(loop_->Caption());
    UpdateHints();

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
                                  .showPropertyDialog = [this] { RunPropertyDialog(); }},
                                 *Widget(), *FIterLabel->Widget(), *FCountLabel->Widget(),
                                 *FButton->Widget());
}

TCyclomat::~TCyclomat()
{
    loop_.reset();
    FCountLabel.reset();
    FIterLabel.reset();
    FButton.reset();
    FIterFont.reset();
}

// --- The loop ---------------------------------------------------------------------------------

void TCyclomat::SendClick()
{
    FButton->SendClick();
}

void TCyclomat::ShowCaption(PanelCaption caption)
{
    switch (caption) {
    case PanelCaption::Start:
        FIterLabel->SetCaption(tr("Start "));
        break;
    case PanelCaption::Stop:
        FIterLabel->SetCaption(tr("Stop "));
        break;
    case PanelCaption::Suspend:
        FIterLabel->SetCaption(tr("Suspend"));
        break;
    }
    CyclomatAccessible::PanelChanged(*FIterLabel->Widget(), *FCountLabel->Widget(),
                                     loop_->Looping(), loop_->Count());
}

void TCyclomat::ShowCounter(CounterLook look)
{
    switch (look) {
    case CounterLook::Idle:
        FCountLabel->SetColor(clBtnFace);
        break;
    case CounterLook::AtLimit:
        FCountLabel->SetColor(clRed);
        break;
    case CounterLook::Running:
        FCountLabel->SetColor(clWhite);
        break;
    case CounterLook::Clicking:
        FCountLabel->SetColor(clYellow);
        break;
    }
}

void TCyclomat::ShowCount(qint32 count)
{
    FCountLabel->SetCaption(IntToStr(count));
    CyclomatAccessible::CountChanged(*FCountLabel->Widget(), count);
}

void TCyclomat::PaintCounterNow()
{
    FCountLabel->Repaint();
}

void TCyclomat::IterEvent(LoopEvent event)
{
    DoIterEvent(TIterState(event));
}

void TCyclomat::Clicked()
{
    Click();
}

void TCyclomat::Changed()
{
    DoChange();
}

void TCyclomat::StartLoop()
{
    gate_.Run("TCyclomat::StartLoop()", [this] { loop_->Start(); });
}

void TCyclomat::ResumeLoop()
{
    gate_.Run("TCyclomat::ResumeLoop()", [this] { loop_->Resume(); });
}

void TCyclomat::StopLoop()
{
    gate_.Run("TCyclomat::StopLoop()", [this] { loop_->Stop(); });
}

void TCyclomat::ResetCount()
{
    gate_.Run("TCyclomat::ResetCount()", [this] { ClearCount(); });
}

void TCyclomat::ClearCount()
{
    loop_->ResetCount();
    emit PropertiesChanged();
}

quint16 TCyclomat::GetInterval() const
{
    return loop_->Interval();
}

void TCyclomat::SetInterval(quint16 value)
{
    gate_.Run("TCyclomat::SetInterval()", [this, value] { loop_->SetInterval(value); });
}

void TCyclomat::SetLoopLimit(qint32 value)
{
    gate_.Run("TCyclomat::SetLoopLimit()", [this, value] { loop_->SetLoopLimit(value); });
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
        FIterLabel->SetHeight(FIterHeight);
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
    gate_.Run("TCyclomat::SetIterVisible()", [this, value] { WriteIterVisible(value); });
}

void TCyclomat::WriteIterVisible(bool value)
{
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
    gate_.Run("TCyclomat::SetIterHeight()", [this, value] { WriteIterHeight(value); });
}

void TCyclomat::WriteIterHeight(quint16 value)
{
    if (value == FIterHeight)
        return;
    const int rows = PanelRows();
    FIterHeight = value;
    const int delta = rows - PanelRows();
    if (!Loading() && FIterVisible) {
        SetTop(Top() + delta);
        SetHeight(Height() - delta);
        // Laid out anew also where the component's bounds are its parent's to set.
        WMSize(ClientWidth(), ClientHeight());
    }
    emit PropertiesChanged();
}

void TCyclomat::SetIterFont(TFont* value)
{
    if (!gate_.Refuses("TCyclomat::SetIterFont()"))
        WriteIterFont(value);
}

void TCyclomat::WriteIterFont(TFont* value)
{
    if (value)
        FIterFont->Assign(*value);
}

void TCyclomat::IterFontChanged()
{
    FIterLabel->SetFont(FIterFont.get());
    FCountLabel->SetFont(FIterFont.get());
    Repaint();
    emit PropertiesChanged();
}

int TCyclomat::FontRows() const
{
    // Every text the panel shows: its captions, and the counter one row lower down.
    return qMax(FIterLabel->TextHeight(tr("Start ") + tr("Stop ") + tr("Suspend")),
                FCountLabel->TextHeight(QStringLiteral("-0123456789")) + 1);
}

bool TCyclomat::MirrorsControls() const
{
    return Widget()->layoutDirection() == Qt::RightToLeft;
}

void TCyclomat::SetIterCountHint(const QString& value)
{
    gate_.Run("TCyclomat::SetIterCountHint()", [this, value] { WriteIterCountHint(value); });
}

void TCyclomat::WriteIterCountHint(const QString& value)
{
    FIterCountHint = ShortString(value);
    UpdateHints();
}

void TCyclomat::SetIterStartHint(const QString& value)
{
    gate_.Run("TCyclomat::SetIterStartHint()", [this, value] { WriteIterStartHint(value); });
}

void TCyclomat::WriteIterStartHint(const QString& value)
{
    FIterStartHint = ShortString(value);
    UpdateHints();
}

void TCyclomat::SetIterShowHint(bool value)
{
    gate_.Run("TCyclomat::SetIterShowHint()", [this, value] { WriteIterShowHint(value); });
}

void TCyclomat::WriteIterShowHint(bool value)
{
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
    gate_.Run("TCyclomat::SetCancel()", [this, value] {
        if (value != FButton->Cancel())
            FButton->SetCancel(value);
    });
}

void TCyclomat::SetDefault(bool value)
{
    gate_.Run("TCyclomat::SetDefault()", [this, value] {
        if (value != FButton->Default())
            FButton->SetDefault(value);
    });
}

void TCyclomat::SetTabStop(bool value)
{
    gate_.Run("TCyclomat::SetTabStop()", [this, value] {
        if (value != FButton->TabStop())
            FButton->SetTabStop(value);
    });
}

void TCyclomat::SetModalResult(TModalResult value)
{
    gate_.Run("TCyclomat::SetModalResult()", [this, value] {
        if (value == FButton->ModalResult())
            return;
        if (!Loading() && value != mrNone) {
            int answer = idCancel;
            // The message box runs the message loop, in which the component may be freed.
            if (!Survives(*this,
                          [&] {
                              answer = Application().MessageBox(
                                  tr("You are changing ModalResult property"),
                                  QStringLiteral("TCyclomat"), TMsgButtons::OkCancel);
                          }) ||
                answer != idOk)
                return;
        }
        FButton->SetModalResult(value);
    });
}

void TCyclomat::SetPopupMenu(TPopupMenu* value)
{
    if (gate_.Refuses("TCyclomat::SetPopupMenu()"))
        return;
    if (value != FButton->PopupMenu())
        FButton->SetPopupMenu(value);
}

// --- Input from the children ------------------------------------------------------------------

void TCyclomat::IterLabelClick()
{
    loop_->StartOrStop();
}

void TCyclomat::CountLabelClick()
{
    loop_->ResumeOrStop();
}

bool TCyclomat::IsCtrlRightClick(TMouseButton button, TShiftState shift)
{
    return button == mbRight && shift.testFlag(ssCtrl);
}

void TCyclomat::ButtonMouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (IsCtrlRightClick(button, shift)) {
        WriteIterVisible(!FIterVisible);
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
        ShowContextMenu(QPoint(x, y));
}

void TCyclomat::ShowContextMenu(QPoint at)
{
    PopUpCyclomatMenu(*FButton->Widget(), at,
                      {.showClickStatistics = [this] { ShowClickStatistics(); },
                       .showPropertyDialog = [this] { RunPropertyDialog(); }});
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
        WriteIterVisible(!FIterVisible);
    else if (button == mbRight)
        RunPropertyDialog();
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
        RunPropertyDialog();
    } else {
        return false;
    }
    return true;
}

// --- The click statistics ---------------------------------------------------------------------

void TCyclomat::ShowClickStatistics(bool activate)
{
    Meter().Show(*Widget(), activate);
}

// --- The property dialog ----------------------------------------------------------------------

bool TCyclomat::ShowPropertyDialog()
{
    return gate_.Answer("TCyclomat::ShowPropertyDialog()", [this] { return RunPropertyDialog(); });
}

bool TCyclomat::RunPropertyDialog()
{
    bool permit = true;
    if (!Survives(*this, [&] { DoBeforeDialog(permit); }) || !permit)
        return false;
    bool accepted = false;
    {
        // A running loop waits while the dialog is open, and goes on once the exchange is over,
        // however it ends: a handler or a slot that throws on the way leaves it going on as well.
        const ClickLoop::Suspension suspended(*loop_);
        // A fresh dialog for each exchange. The component owns it, so that freeing the component
        // while the dialog is open closes the dialog as if cancelled; otherwise the exchange frees
        // it when it is over.
        const QPointer<TCyclomatDlg> dialog = new TCyclomatDlg(this);
        const TStateGuard freeDialog(*this, [&] { delete dialog.data(); });
        if (!Name().isEmpty())
            dialog->SetCaption(tr("%1 properties").arg(Name()));
        const quint16 oldInterval = GetInterval();
        dialog->EditInterval()->SetText(IntToStr(GetInterval()));
        dialog->EditLoopLimit()->SetText(IntToStr(loop_->LoopLimit()));
        dialog->LabelCountValue()->SetCaption(IntToStr(loop_->Count()));
        TModalResult result = mrCancel;
        if (!Survives(*this, [&] { result = dialog->ShowModal(); }))
            return false;
        accepted = result == mrOk;
        if (accepted) {
            // A negative interval, which only pasting can give, counts by its low 16 bits.
            const auto interval = quint16(StrToIntDef(dialog->EditInterval()->Text(), oldInterval));
            const qint32 loopLimit = StrToIntDef(dialog->EditLoopLimit()->Text(), 0);
            // Either setter's OnChange may free the component.
            if (!Survives(*this, [&] { loop_->SetInterval(interval); }) ||
                !Survives(*this, [&] { loop_->SetLoopLimit(loopLimit); }))
                return true;
            loop_->SetCount(StrToInt(dialog->LabelCountValue()->Caption()));
        }
    }
    // The last thing done here: the count may have changed, and a slot may free the component.
    if (accepted)
        emit PropertiesChanged();
    return accepted;
}

} // namespace Cyclomat
