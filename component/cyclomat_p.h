// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "core/loop/clickloop_p.h"
#include "core/runtime/threadgate_p.h"
#include "cyclomat_export.h"
#include "cyclomatnamespace.h"
#include "platform/controls/button_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/panel_p.h"

#include <memory>

namespace Cyclomat {

using TIterEvent = TEvent<TObject*, TIterState>;
using TPermitEvent = TEvent<TObject*, bool&>;

// A push button that can click itself: an iterator panel across its top starts and stops a
// loop in which a timer clicks the inner button every Interval milliseconds, a counter at the
// panel's left end counts the clicks, and the loop stops by itself once the count reaches
// LoopLimit. Every click, simulated or real, calls the component's OnClick.
//
// The mouse: a click on the iterator panel starts or stops the loop, a click on the counter
// resumes or stops it, a right-click on either opens the property dialog, and Ctrl+right-click
// hides or shows the panel. A right-click on the button goes to OnMouseDown and OnMouseUp, then
// opens the button's PopupMenu, or, where it has none, the component's own menu: the click
// statistics and the property dialog.
//
// The keyboard, while the inner button has the focus: Space and Enter click it; F5 starts or
// stops the loop; Shift+F5 resumes or stops it; the context-menu key or Shift+F10 opens the
// property dialog. Every key goes to OnKeyDown first and, when it types a character, to
// OnKeyPress; a key that the handler clears does nothing more, so an application that wants one
// of these keys for itself takes it there.
//
// The loop itself is the engine's (Loop()), which the component clicks for and shows. While a
// loop runs, the engine records what each click cost (Meter()): its duration, its CPU time,
// whether a handler raised an exception, and the heap and the live QObjects after it.
//
// Assistive technology sees the component as a group named by its caption. The iterator panel
// is a toggle button, checked while a loop runs: its Press action starts or stops the loop, its
// ShowMenu action opens the property dialog. The counter carries the count in its name; its
// Press action resumes or stops the loop.
//
// The component lives on the GUI thread. Its loop operations and its own setters, called from
// another thread, are queued to the GUI thread; SetIterFont, SetPopupMenu, which take objects of
// the caller's, and ShowPropertyDialog are refused there. Either way a warning names the call,
// the first time. Its getters, its handlers and its protected members are for its own thread
// alone: a face that wraps the component, and keeps the rule on threads for its own entry
// points, calls those.
class CYCLOMAT_EXPORT TCyclomat : public TCustomPanel, private ClickLoopFace {
    Q_OBJECT
    Q_PROPERTY(quint16 Interval READ GetInterval WRITE SetInterval)
    Q_PROPERTY(qint32 LoopLimit READ LoopLimit WRITE SetLoopLimit)
    Q_PROPERTY(bool IterVisible READ IterVisible WRITE SetIterVisible)
    Q_PROPERTY(TFont* IterFont READ IterFont WRITE SetIterFont)
    Q_PROPERTY(QString IterCountHint READ IterCountHint WRITE SetIterCountHint)
    Q_PROPERTY(QString IterStartHint READ IterStartHint WRITE SetIterStartHint)
    Q_PROPERTY(bool IterShowHint READ IterShowHint WRITE SetIterShowHint)
    Q_PROPERTY(quint16 IterHeight READ IterHeight WRITE SetIterHeight)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Default READ Default WRITE SetDefault)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TModalResult ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(Cyclomat::Platform::TCursor DragCursor READ DragCursor WRITE SetDragCursor)
    Q_PROPERTY(Cyclomat::Platform::TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(TNotifyEvent OnChange READ OnChange WRITE SetOnChange)
    Q_PROPERTY(TPermitEvent OnBeforeDialog READ OnBeforeDialog WRITE SetOnBeforeDialog)
    Q_PROPERTY(TIterEvent OnIterEvent READ OnIterEvent WRITE SetOnIterEvent)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_PROPERTY(TDragDropEvent OnEndDrag MEMBER OnEndDrag)
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TKeyEvent OnKeyUp MEMBER OnKeyUp)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
public:
    explicit TCyclomat(TComponent* owner);
    ~TCyclomat() override;

    // The loop, as the panel's labels drive it; programs call StopLoop and ResetCount.
    void StartLoop();
    void ResumeLoop();
    void StopLoop();
    void ResetCount();
    // The clicks counted since the last reset, and whether a loop is running (also while the
    // property dialog suspends it).
    qint32 Count() const { return loop_->Count(); }
    bool Looping() const { return loop_->Looping(); }
    // The engine that runs the loop.
    ClickLoop& Loop() const { return *loop_; }

    // The property-dialog exchange, as a right-click on the panel runs it: OnBeforeDialog may
    // refuse it; a running loop waits while the dialog is open; OK applies the dialog's values.
    // Returns whether the dialog was closed with OK.
    bool ShowPropertyDialog();

    // What each click of the loop cost: the records and their summary, and the switch that turns
    // recording off. Shows the window of the click statistics, near the component, made the
    // first time and brought back afterwards; `activate` gives it the keyboard focus.
    ClickMeter& Meter() const { return loop_->Meter(); }
    void ShowClickStatistics(bool activate = true);

    // Interval: milliseconds between the loop's clicks; 0 stops the timer. Default 3000.
    // LoopLimit: the count at which the loop stops by itself. Default 1000000.
    // Both raise OnChange when they change.
    quint16 GetInterval() const;
    void SetInterval(quint16 value);
    qint32 LoopLimit() const { return loop_->LoopLimit(); }
    void SetLoopLimit(qint32 value);

    // IterVisible: whether the iterator panel shows; the component shrinks to its button without
    // it. Default true. IterFont: the panel's font, a copy taken on writing. Default the
    // component's font in navy. IterCountHint and IterStartHint: the hints of the counter and of
    // the start/stop label, at most 255 characters; the counter shows the start hint when it has
    // none of its own. Default empty. IterShowHint: whether the panel shows them. Default false.
    // IterHeight: the panel's height in pixels; the component grows or shrinks with it.
    // Default 17.
    bool IterVisible() const { return FIterVisible; }
    void SetIterVisible(bool value);
    TFont* IterFont() const { return FIterFont.get(); }
    void SetIterFont(TFont* value);
    QString IterCountHint() const { return FIterCountHint; }
    void SetIterCountHint(const QString& value);
    QString IterStartHint() const { return FIterStartHint; }
    void SetIterStartHint(const QString& value);
    bool IterShowHint() const { return FIterShowHint; }
    void SetIterShowHint(bool value);
    quint16 IterHeight() const { return FIterHeight; }
    void SetIterHeight(quint16 value);
    // The rows that the panel's font needs to show its texts whole: what a face that lets the
    // panel follow its font gives IterHeight.
    int FontRows() const;

    // Passed through to the inner button, all off by default but TabStop: Cancel and Default make
    // it the form's Escape and Enter button; a nonzero ModalResult closes a modal form with
    // that result on each click; PopupMenu opens on a right-click of the button.
    bool Cancel() const { return FButton->Cancel(); }
    void SetCancel(bool value);
    bool Default() const { return FButton->Default(); }
    void SetDefault(bool value);
    bool TabStop() const { return FButton->TabStop(); }
    void SetTabStop(bool value);
    TModalResult ModalResult() const { return FButton->ModalResult(); }
    // A nonzero value set by code is confirmed by the user first.
    void SetModalResult(TModalResult value);
    TPopupMenu* PopupMenu() const { return FButton->PopupMenu(); }
    void SetPopupMenu(TPopupMenu* value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent handler) { FOnChange = std::move(handler); }
    const TPermitEvent& OnBeforeDialog() const { return FOnBeforeDialog; }
    void SetOnBeforeDialog(TPermitEvent handler) { FOnBeforeDialog = std::move(handler); }
    const TIterEvent& OnIterEvent() const { return FOnIterEvent; }
    void SetOnIterEvent(TIterEvent handler) { FOnIterEvent = std::move(handler); }

signals:
    // IterVisible, IterHeight, IterShowHint, a hint, Caption or IterFont may have changed, or the
    // count outside a loop's events (ResetCount, the property dialog): what raises no event of
    // its own. For Qt code that reports them.
    void PropertiesChanged();

protected:
    // What the setters of the same names do, on the component's thread.
    void WriteIterVisible(bool value);
    void WriteIterFont(TFont* value);
    void WriteIterCountHint(const QString& value);
    void WriteIterStartHint(const QString& value);
    void WriteIterShowHint(bool value);
    void WriteIterHeight(quint16 value);
    // What ResetCount and ShowPropertyDialog do, on the component's thread.
    void ClearCount();
    bool RunPropertyDialog();

    // The panel's font changed: its labels show it.
    virtual void IterFontChanged();
    // A right-click on the button at its point `at` asks for the component's own menu.
    virtual void ShowContextMenu(QPoint at);

    virtual void DoChange();
    virtual void DoBeforeDialog(bool& permit);
    virtual void DoIterEvent(TIterState state);

    void WMSize(int clientWidth, int clientHeight) override;
    void WMSetFocus() override;
    void CMEnabledChanged() override;
    void CMTextChanged() override;
    // Under a right-to-left layout direction the panel is mirrored: the counter at its right end.
    bool MirrorsControls() const override;

private:
    // What the engine has the component do: click its button and show the loop.
    void SendClick() override;
    void ShowCaption(PanelCaption caption) override;
    void ShowCount(qint32 count) override;
    void ShowCounter(CounterLook look) override;
    void PaintCounterNow() override;
    void IterEvent(LoopEvent event) override;
    void Clicked() override;
    void Changed() override;
    // The rows above the button while the iterator panel shows: the panel and the frame row.
    int PanelRows() const { return FIterHeight + 1; }
    void LayoutButton(int width, int height);
    void UpdateHints();

    void IterLabelClick();
    void CountLabelClick();
    void ButtonMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void ButtonMouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void ButtonMouseMove(TShiftState shift, int x, int y);
    void LabelMouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void LabelMouseMove(TShiftState shift, int x, int y);
    void ButtonKeyDown(quint16& key, TShiftState shift);
    bool RunKeyCommand(quint16 key, TShiftState shift);
    static bool IsCtrlRightClick(TMouseButton button, TShiftState shift);

    std::unique_ptr<ClickLoop> loop_;
    TIterEvent FOnIterEvent;
    TNotifyEvent FOnChange;
    TPermitEvent FOnBeforeDialog;

    // The iterator panel.
    bool FIterVisible = true;
    std::unique_ptr<TFont> FIterFont;
    QString FIterCountHint;
    QString FIterStartHint;
    bool FIterShowHint = false;
    quint16 FIterHeight = 17;

    std::unique_ptr<TLabel> FIterLabel;
    std::unique_ptr<TButton> FButton;
    std::unique_ptr<TLabel> FCountLabel;

    // The rule on threads for the component's entry points.
    ThreadGate gate_;
};

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::TIterEvent)
Q_DECLARE_METATYPE(Cyclomat::TPermitEvent)
