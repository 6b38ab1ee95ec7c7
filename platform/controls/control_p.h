// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The controls: TControl, a visual control that draws through a Qt widget of its own, and
// TWinControl, a control with a window, which holds other controls and takes the keyboard; and
// the drag-and-drop handlers that every control publishes.

#include "cyclomat_export.h"
#include "menu_p.h"
#include "platform/base/component_p.h"
#include "platform/painting/font_p.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace Cyclomat {

class TWinControl;

// Drag and drop: the handlers a control publishes. The toolkit's own drag and drop is not routed
// to them, so they are stored and restored but not raised.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>; // also the type of OnEndDrag
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;

// A visual control: bounds in its parent's client area, alignment, visibility, enabled state,
// caption, colour, font, hint and cursor, and the mouse events. It draws through a Qt widget of
// its own, which reports the toolkit's events back to the control; each report is one message,
// handled through HandleMessage().
//
// A control publishes Tag, Left, Top, Width, Height, Cursor, Hint and HelpContext; the rest of
// what a class publishes is declared by that class, in its own order. The class infos give the
// storage rules of a form definition for the properties that controls share; a class may
// override one with its own.
class CYCLOMAT_EXPORT TControl : public TComponent {
    Q_OBJECT
    Q_CLASSINFO("Default:Cursor", "crDefault")
    Q_CLASSINFO("Default:HelpContext", "0")
    Q_CLASSINFO("Default:Enabled", "True")
    Q_CLASSINFO("Default:Visible", "True")
    Q_CLASSINFO("Default:ParentColor", "True")
    Q_CLASSINFO("Default:ParentFont", "True")
    Q_CLASSINFO("Default:ParentShowHint", "True")
    Q_CLASSINFO("Default:DragCursor", "crDrag")
    Q_CLASSINFO("Default:DragMode", "dmManual")
    Q_CLASSINFO("Stored:Color", "ParentColor=False")
    Q_CLASSINFO("Stored:Font", "ParentFont=False")
    Q_CLASSINFO("Stored:ShowHint", "ParentShowHint=False")
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Cyclomat::Platform::TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
public:
    ~TControl() override;

    QWidget* Widget() const { return widget_; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    virtual void SetBounds(int left, int top, int width, int height);
    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint);
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int helpContext) { helpContext_ = helpContext; }
    TDragMode DragMode() const { return dragMode_; }
    void SetDragMode(TDragMode dragMode) { dragMode_ = dragMode; }
    TCursor DragCursor() const { return dragCursor_; }
    void SetDragCursor(TCursor dragCursor) { dragCursor_ = dragCursor; }
    // The menu that a right-click on the control pops up.
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* popupMenu) { popupMenu_ = popupMenu; }

    void BringToFront();
    void SendToBack();
    // Marks the control for repainting with the next paint message.
    void Invalidate();
    // Repaints the control at once.
    void Repaint();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnEndDrag;

protected:
    // Builds the control's own widget, a ControlWidget that reports to the control.
    using WidgetFactory = std::function<QWidget*(TControl&)>;
    TControl(TComponent* owner, const WidgetFactory& makeWidget);

    // Controls that take a click from a press and release of the left button inside them (labels,
    // panels); buttons report their clicks themselves.
    void SetClickOnRelease(bool clickOnRelease) { clickOnRelease_ = clickOnRelease; }

    virtual void Click();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void CMEnabledChanged() {}
    virtual void CMTextChanged() {}
    virtual void CMFontChanged() {}
    virtual void CMColorChanged();
    virtual void CMShowHintChanged();
    // The style that draws the control changed: what its text needs may have changed with it.
    virtual void CMStyleChanged() {}
    // Draws a control that paints itself.
    virtual void Paint(QPainter& painter);
    // Places the widget at the control's bounds.
    virtual void ApplyBounds();

    // A colour as the control draws it: a system colour as its widget's palette gives it.
    QColor ToQColor(TColor color) const;
    // The palette around the control: its parent widget's, or the application's for a window.
    QPalette Surroundings() const;
    // The roles of its widget's palette that the control's colour and font set, worked out from
    // the palette `around` it; the roles it leaves unset follow the widget's surroundings, as
    // Qt passes palettes on. A control that paints itself reads its colours when it paints and
    // sets none.
    virtual QPalette OwnColors(const QPalette& around) const;
    // Sets `role` of `own` to `color` where that differs from the palette `around`, so that the
    // rest goes on following the surroundings; the disabled look stays the palette's.
    static void SetOwnColor(QPalette& own, const QPalette& around, QPalette::ColorRole role,
                            const QColor& color);
    // The colours of a box of text: the control's colour under the text in its font's colour.
    QPalette TextBoxColors(const QPalette& around) const;
    // Puts the control's colours on its widget afresh, as its palette, its style or its own
    // colour or font have changed.
    void ApplyColors();

    // Reports a press or a release of a mouse button, as the widget does.
    void DeliverMouseDown(const QMouseEvent& event);
    void DeliverMouseUp(const QMouseEvent& event);

private:
    template <class Base> friend class ControlWidget;
    friend class TWinControl;

    void DeliverMouseMove(const QMouseEvent& event);
    void DeliverPaint(QPainter& painter) { Paint(painter); }
    // The widget's palette changed.
    void DeliverLookChange() { ApplyColors(); }
    // The widget's style changed, or the style polished it.
    void DeliverStyleChange()
    {
        ApplyColors();
        CMStyleChanged();
    }
    void FontAttributesChanged();
    // A control with a parent takes its parent's font; a window, the application's.
    void TakeParentFont();
    void TakeParentColor();
    void TakeParentShowHint();
    void UpdateToolTip();
    void RequestAlign();

    QPointer<QWidget> widget_;
    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    TColor color_ = clWindow;
    bool parentColor_ = true;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    QString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TCursor cursor_ = crDefault;
    int helpContext_ = 0;
    TDragMode dragMode_ = dmManual;
    TCursor dragCursor_ = crDrag;
    QPointer<TPopupMenu> popupMenu_;
    bool clickOnRelease_ = true;
    bool leftPressed_ = false;
    // The roles last put on the widget's palette, and whether that is being done.
    QPalette ownColors_;
    bool applyingColors_ = false;
};

// A control with a window of its own: it contains other controls, aligns them, takes the focus
// and receives the keyboard.
class CYCLOMAT_EXPORT TWinControl : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default:TabOrder", "-1")
public:
    ~TWinControl() override;

    const QList<TControl*>& Controls() const { return controls_; }

    bool TabStop() const;
    void SetTabStop(bool tabStop);
    int TabOrder() const;
    void SetTabOrder(int tabOrder);

    void SetFocus();
    bool Focused() const;
    // A key, such as "Alt+T", that gives the control the focus from anywhere in its window while
    // it shows: the way to a control that Tab passes by.
    void SetFocusKey(const QString& key);

    // Where the modal result of a button on the control goes: up to the form that holds it,
    // which takes it as its own. Returns whether a control took it.
    virtual bool TakeModalResult(TModalResult result);

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

protected:
    TWinControl(TComponent* owner, const WidgetFactory& makeWidget);

    void ApplyBounds() override;
    // The part of the client area that aligned children share.
    virtual QRect AlignRect() const;
    void AlignControls();

    // The window's client area changed size.
    virtual void WMSize(int clientWidth, int clientHeight);
    // The window received the input focus.
    virtual void WMSetFocus() {}
    virtual void KeyDown(quint16& key, TShiftState shift);
    virtual void KeyUp(quint16& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // A key that the focused control left alone (Enter, Escape); returns whether it was used.
    virtual bool DialogKey(quint16 key);

    void CMColorChanged() override;
    void CMFontChanged() override;
    void CMShowHintChanged() override;
    // The surface colour that the controls on it and the button faces' edges show; a push
    // button's caption, legible on the face its style paints.
    QPalette OwnColors(const QPalette& around) const override;
    // Whether the controls on it are placed from its right edge, as a right-to-left layout
    // direction mirrors them; their bounds stay as they are.
    virtual bool MirrorsControls() const { return false; }

private:
    template <class Base> friend class ControlWidget;
    friend class TControl;

    void DeliverLayoutDirectionChange();

    void DeliverResize(int width, int height);
    void DeliverFocusIn();
    void DeliverKeyDown(const QKeyEvent& event, const std::function<void(QKeyEvent*)>& passOn);
    void DeliverKeyUp(const QKeyEvent& event, const std::function<void(QKeyEvent*)>& passOn);
    bool DeliverDialogKey(const QKeyEvent& event);
    void DeliverInputMethod(const QInputMethodEvent& event,
                            const std::function<void(QInputMethodEvent*)>& passOn);
    // The typed text that KeyPress lets through.
    QString FilterTyped(const QString& text);
    // Links a control just added to the controls into the chain of the Tab key.
    void AppendToTabChain(TControl& control);
    void UpdateTabChain();

    QList<TControl*> controls_;
    int tabOrder_ = -1;
    bool aligning_ = false;
};

} // namespace Cyclomat

Q_DECLARE_METATYPE(Cyclomat::TDragDropEvent)
Q_DECLARE_METATYPE(Cyclomat::TDragOverEvent)
