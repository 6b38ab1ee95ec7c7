// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "control_p.h"
#include "core/runtime/guard_p.h"
#include "core/runtime/messageloop_p.h"
#include "cursors_p.h"
#include "keys_p.h"
#include "platform/painting/scheme_p.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <optional>

namespace Cyclomat {

namespace {

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

} // namespace

// --- TControl ---------------------------------------------------------------------------------

TControl::TControl(TComponent* owner, const WidgetFactory& makeWidget)
    : TComponent(owner), font_(std::make_unique<TFont>())
{
    widget_ = makeWidget(*this);
    widget_->hide();
    font_->OnChange = [this](TObject*) { FontAttributesChanged(); };
    widget_->setFont(font_->ToQFont());
    TakeParentFont();
    // Style sheets name a control's widget by the control's name.
    QObject::connect(
        this, &QObject::objectNameChanged, widget_,
        [widget = widget_.data()](const QString& name) { widget->setObjectName(name); });
}

TControl::~TControl()
{
    DestroyComponents();
    // The widget goes with the control, straight from its parent, as a Qt widget's children go:
    // it is not made a window of its own first, which would ask the application for its palette
    // and font, and there may be no application left; and it leaves its window's focus chain
    // as it is deleted, in one step, where taken out first it would walk the whole chain.
    if (parent_)
        parent_->controls_.removeOne(this);
    parent_ = nullptr;
    delete widget_.data();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->controls_.removeOne(this);
    parent_ = parent;
    if (!widget_)
        return;
    if (!parent_) {
        widget_->hide();
        widget_->setParent(nullptr);
        return;
    }
    parent_->controls_.append(this);
    widget_->setParent(parent_->Widget());
    ApplyBounds();
    TakeParentFont();
    TakeParentColor();
    TakeParentShowHint();
    ApplyColors();
    widget_->setVisible(visible_);
    RequestAlign();
    parent_->AppendToTabChain(*this);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyBounds();
    RequestAlign();
}

void TControl::ApplyBounds()
{
    if (!widget_)
        return;
    const int width = qMax(width_, 0);
    const int left =
        parent_ && parent_->MirrorsControls() ? parent_->ClientWidth() - left_ - width : left_;
    widget_->setGeometry(left, top_, width, qMax(height_, 0));
}

void TControl::SetAlign(TAlign align)
{
    if (align == align_)
        return;
    align_ = align;
    RequestAlign();
}

void TControl::RequestAlign()
{
    if (align_ != alNone && parent_)
        parent_->AlignControls();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (widget_ && parent_)
        widget_->setVisible(visible_);
    RequestAlign();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (widget_)
        widget_->setEnabled(enabled_);
    CMEnabledChanged();
}

void TControl::SetCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    CMTextChanged();
}

void TControl::SetColor(TColor color)
{
    parentColor_ = false;
    if (color == color_)
        return;
    color_ = color;
    CMColorChanged();
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == parentColor_)
        return;
    parentColor_ = parentColor;
    TakeParentColor();
}

void TControl::TakeParentColor()
{
    if (!parentColor_ || !parent_ || parent_->color_ == color_)
        return;
    color_ = parent_->color_;
    CMColorChanged();
}

void TControl::CMColorChanged()
{
    ApplyColors();
}

QPalette TControl::Surroundings() const
{
    const QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
    return parent && !widget_->isWindow() ? parent->palette() : QApplication::palette(widget_);
}

QPalette TControl::OwnColors(const QPalette&) const
{
    return QPalette();
}

void TControl::SetOwnColor(QPalette& own, const QPalette& around, QPalette::ColorRole role,
                           const QColor& color)
{
    if (color == around.color(QPalette::Active, role))
        return;
    own.setColor(QPalette::Active, role, color);
    own.setColor(QPalette::Inactive, role, color);
}

QPalette TControl::TextBoxColors(const QPalette& around) const
{
    QPalette own;
    const QColor base = ColorIn(around, color_);
    SetOwnColor(own, around, QPalette::Base, base);
    SetOwnColor(
        own, around, QPalette::Text,
        LegibleText(around, font_->Color(), color_, base, TextRoleOn(color_, QPalette::Text)));
    return own;
}

void TControl::ApplyColors()
{
    // A style sheet that reaches the widget has given it the sheet's colours, and gives back the
    // control's own once it no longer applies.
    if (!widget_ || applyingColors_ || widget_->testAttribute(Qt::WA_StyleSheetTarget))
        return;
    const QScopedValueRollback applying(applyingColors_, true);
    // A palette that sets only the control's roles; the widget takes the rest from around it.
    const QPalette own = OwnColors(Surroundings());
    if (own.resolveMask() == ownColors_.resolveMask() && own == ownColors_)
        return;
    ownColors_ = own;
    widget_->setPalette(own);
}

void TControl::SetFont(TFont* font)
{
    if (font)
        font_->Assign(*font);
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_)
        return;
    parentFont_ = parentFont;
    TakeParentFont();
}

void TControl::TakeParentFont()
{
    if (!parentFont_)
        return;
    // The font's change notification reaches handlers, which may throw.
    takingParentFont_ = true;
    const TStateGuard taken(*this, [this] { takingParentFont_ = false; });
    if (parent_) {
        font_->Assign(*parent_->Font());
        return;
    }
    // A window whose definition stores no font of its own shows the application's, once the
    // application sets one.
    if (!widget_ || !widget_->isWindow())
        return;
    if (const QFont font = QApplication::font(widget_); font != DesktopFont()) {
        font_->AssignFont(font);
    } else if (font_->FromQt()) {
        TFont standard;
        standard.SetColor(font_->Color());
        font_->Assign(standard);
    }
}

void TControl::FontAttributesChanged()
{
    // A font written by hand is the control's own; one taken from the parent keeps following it.
    if (!takingParentFont_)
        parentFont_ = false;
    if (widget_)
        widget_->setFont(font_->ToQFont());
    ApplyColors();
    CMFontChanged();
}

void TControl::SetHint(const QString& hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    UpdateToolTip();
}

void TControl::SetShowHint(bool showHint)
{
    parentShowHint_ = false;
    if (showHint == showHint_)
        return;
    showHint_ = showHint;
    CMShowHintChanged();
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    if (parentShowHint == parentShowHint_)
        return;
    parentShowHint_ = parentShowHint;
    TakeParentShowHint();
}

void TControl::TakeParentShowHint()
{
    if (!parentShowHint_ || !parent_ || parent_->showHint_ == showHint_)
        return;
    showHint_ = parent_->showHint_;
    CMShowHintChanged();
}

void TControl::CMShowHintChanged()
{
    UpdateToolTip();
}

void TControl::UpdateToolTip()
{
    if (widget_)
        widget_->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetCursor(TCursor cursor)
{
    if (cursor == cursor_)
        return;
    cursor_ = cursor;
    if (!widget_)
        return;
    if (cursor_ == crDefault)
        widget_->unsetCursor();
    else
        widget_->setCursor(CursorShapeOf(cursor_));
}

void TControl::BringToFront()
{
    if (widget_)
        widget_->raise();
}

void TControl::SendToBack()
{
    if (widget_)
        widget_->lower();
}

void TControl::Invalidate()
{
    if (widget_)
        widget_->update();
}

void TControl::Repaint()
{
    if (widget_)
        widget_->repaint();
}

void TControl::Click()
{
    OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    OnMouseMove(this, shift, x, y);
}

void TControl::Paint(QPainter&) {}

void TControl::DeliverMouseDown(const QMouseEvent& event)
{
    const auto button = MouseButtonOf(event.button());
    if (!button)
        return;
    // The second press of a double-click is a mouse-down of its own, not the start of a click.
    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick;
    if (*button == mbLeft && !doubleClick)
        leftPressed_ = true;
    TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
    shift.setFlag(ssDouble, doubleClick);
    const QPoint at = event.position().toPoint();
    HandleMessage([&] { MouseDown(*button, shift, at.x(), at.y()); });
}

void TControl::DeliverMouseUp(const QMouseEvent& event)
{
    const auto button = MouseButtonOf(event.button());
    if (!button)
        return;
    const QPoint at = event.position().toPoint();
    const bool clicked = clickOnRelease_ && *button == mbLeft && leftPressed_ && widget_ &&
                         widget_->rect().contains(at);
    if (*button == mbLeft)
        leftPressed_ = false;
    HandleMessage([&] {
        // Either handler may free the control.
        if (clicked && !Survives(*this, [&] { Click(); }))
            return;
        if (!Survives(*this, [&] {
                MouseUp(*button, ShiftStateOf(event.modifiers(), event.buttons()), at.x(), at.y());
            }))
            return;
        if (*button == mbRight && popupMenu_ && widget_) {
            const QPoint screen = widget_->mapToGlobal(at);
            popupMenu_->Popup(screen.x(), screen.y());
        }
    });
}

void TControl::DeliverMouseMove(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    HandleMessage(
        [&] { MouseMove(ShiftStateOf(event.modifiers(), event.buttons()), at.x(), at.y()); });
}

QColor TControl::ToQColor(TColor color) const
{
    return ColorIn(widget_ ? widget_->palette() : QApplication::palette(), color);
}

// --- TWinControl ------------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* owner, const WidgetFactory& makeWidget)
    : TControl(owner, makeWidget)
{
}

bool TWinControl::TakeModalResult(TModalResult result)
{
    return Parent() && Parent()->TakeModalResult(result);
}

TWinControl::~TWinControl()
{
    // A windowed control takes its child controls with it, whoever owns them.
    while (!controls_.isEmpty())
        delete controls_.takeLast();
}

bool TWinControl::TabStop() const
{
    return Widget() && Widget()->focusPolicy() == Qt::StrongFocus;
}

void TWinControl::SetTabStop(bool tabStop)
{
    if (Widget())
        Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    int order = 0;
    for (TControl* sibling : Parent()->controls_) {
        auto* windowed = qobject_cast<TWinControl*>(sibling);
        if (!windowed)
            continue;
        if (windowed == this)
            return order;
        ++order;
    }
    return -1;
}

void TWinControl::SetTabOrder(int tabOrder)
{
    tabOrder_ = tabOrder;
    if (Parent())
        Parent()->UpdateTabChain();
}

void TWinControl::AppendToTabChain(TControl& control)
{
    auto* windowed = qobject_cast<TWinControl*>(&control);
    if (!windowed)
        return;
    if (windowed->tabOrder_ >= 0) {
        UpdateTabChain();
        return;
    }
    // A control that asks for no place comes last, after the chain as it stands: only its link
    // to the control before it is new, so that a form of thousands of controls is built in
    // linear time.
    for (qsizetype i = controls_.size() - 2; i >= 0; --i) {
        if (auto* previous = qobject_cast<TWinControl*>(controls_[i])) {
            if (previous->Widget() && windowed->Widget())
                QWidget::setTabOrder(previous->Widget(), windowed->Widget());
            return;
        }
    }
}

void TWinControl::UpdateTabChain()
{
    // Siblings are kept in their tab order: a control that asks for a place moves there.
    QList<TWinControl*> windowed;
    for (TControl* control : controls_)
        if (auto* w = qobject_cast<TWinControl*>(control))
            windowed.append(w);
    std::stable_sort(windowed.begin(), windowed.end(), [](TWinControl* a, TWinControl* b) {
        const auto key = [](TWinControl* c) {
            return c->tabOrder_ < 0 ? std::numeric_limits<int>::max() : c->tabOrder_;
        };
        return key(a) < key(b);
    });
    for (qsizetype i = 1; i < windowed.size(); ++i)
        if (windowed[i - 1]->Widget() && windowed[i]->Widget())
            QWidget::setTabOrder(windowed[i - 1]->Widget(), windowed[i]->Widget());
    // Keep the controls' list in the same order for TabOrder(), leaving graphic controls in place.
    qsizetype next = 0;
    for (TControl*& control : controls_)
        if (qobject_cast<TWinControl*>(control))
            control = windowed[next++];
}

void TWinControl::SetFocus()
{
    if (Widget())
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const
{
    return Widget() && Widget()->hasFocus();
}

void TWinControl::SetFocusKey(const QString& key)
{
    if (!Widget())
        return;
    auto* shortcut = new QShortcut(QKeySequence(key), Widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] { SetFocus(); });
}

void TWinControl::ApplyBounds()
{
    QWidget* widget = Widget();
    const QSize before = widget ? widget->size() : QSize();
    TControl::ApplyBounds();
    // The toolkit holds back the resize of a hidden widget until it is shown; a window that
    // exists is told its new size at once all the same, so that it lays out its children now.
    if (widget && widget->testAttribute(Qt::WA_WState_Created) && !widget->isVisible() &&
        widget->size() != before)
        DeliverResize(widget->width(), widget->height());
}

QRect TWinControl::AlignRect() const
{
    return QRect(0, 0, ClientWidth(), ClientHeight());
}

void TWinControl::AlignControls()
{
    if (aligning_)
        return;
    // Each control's new bounds reach handlers, which may throw.
    aligning_ = true;
    const TStateGuard aligned(*this, [this] { aligning_ = false; });
    QRect rest = AlignRect();
    const auto place = [&](TAlign align) {
        for (TControl* control : controls_) {
            if (control->Align() != align || !control->Visible())
                continue;
            const int w = control->Width();
            const int h = control->Height();
            switch (align) {
            case alTop:
                control->SetBounds(rest.left(), rest.top(), rest.width(), h);
                rest.setTop(rest.top() + h);
                break;
            case alBottom:
                control->SetBounds(rest.left(), rest.bottom() + 1 - h, rest.width(), h);
                rest.setBottom(rest.bottom() - h);
                break;
            case alLeft:
                control->SetBounds(rest.left(), rest.top(), w, rest.height());
                rest.setLeft(rest.left() + w);
                break;
            case alRight:
                control->SetBounds(rest.right() + 1 - w, rest.top(), w, rest.height());
                rest.setRight(rest.right() - w);
                break;
            case alClient:
                control->SetBounds(rest.left(), rest.top(), rest.width(), rest.height());
                break;
            case alNone:
                break;
            }
        }
    };
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        place(align);
}

void TWinControl::WMSize(int, int) {}

void TWinControl::KeyDown(quint16& key, TShiftState shift)
{
    OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(quint16& key, TShiftState shift)
{
    OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    OnKeyPress(this, key);
}

bool TWinControl::DialogKey(quint16)
{
    return false;
}

bool TWinControl::DeliverDialogKey(const QKeyEvent& event)
{
    bool used = false;
    HandleMessage([&] { used = DialogKey(VirtualKeyOf(event)); });
    return used;
}

void TWinControl::CMColorChanged()
{
    TControl::CMColorChanged();
    for (TControl* control : controls_)
        control->TakeParentColor();
}

QPalette TWinControl::OwnColors(const QPalette& around) const
{
    QPalette own;
    if (const auto* button = qobject_cast<const QPushButton*>(Widget())) {
        // The caption sits on the face that the style paints, which may not be the palette's.
        SetOwnColor(own, around, QPalette::ButtonText,
                    LegibleText(around, Font()->Color(), clBtnFace, PaintedFace(*button),
                                QPalette::ButtonText));
        return own;
    }
    SetOwnColor(own, around, QPalette::Window, ColorIn(around, Color()));
    return own;
}

void TWinControl::DeliverLayoutDirectionChange()
{
    for (TControl* control : controls_)
        control->ApplyBounds();
}

void TWinControl::CMFontChanged()
{
    for (TControl* control : controls_)
        control->TakeParentFont();
}

void TWinControl::CMShowHintChanged()
{
    TControl::CMShowHintChanged();
    for (TControl* control : controls_)
        control->TakeParentShowHint();
}

void TWinControl::DeliverResize(int width, int height)
{
    // A window's size is the user's to change; a child's follows the control's bounds.
    if (Widget() && Widget()->isWindow()) {
        width_ = width;
        height_ = height;
    }
    HandleMessage([&] {
        AlignControls();
        WMSize(width, height);
    });
    // Mirrored controls keep their distance from the right edge, which has moved.
    if (MirrorsControls())
        DeliverLayoutDirectionChange();
}

void TWinControl::DeliverFocusIn()
{
    HandleMessage([&] { WMSetFocus(); });
}

void TWinControl::DeliverKeyDown(const QKeyEvent& event,
                                 const std::function<void(QKeyEvent*)>& passOn)
{
    // A handler that clears the key, or fails, keeps it from the control's own processing; one
    // that changes a character passes the new one on. One that frees the control ends it all.
    const QPointer<TWinControl> alive(this);
    std::optional<QKeyEvent> forwarded;
    bool passOnKey = false;
    HandleMessage([&] {
        quint16 key = VirtualKeyOf(event);
        if (key != 0) {
            KeyDown(key, ShiftStateOf(event.modifiers(), {}));
            if (!alive || key == 0)
                return;
        }
        const QString text = TypedText(event);
        const QString typed = FilterTyped(text);
        if (!alive || (!text.isEmpty() && typed.isEmpty()))
            return;
        if (typed != text)
            forwarded.emplace(event.type(), event.key(), event.modifiers(), typed,
                              event.isAutoRepeat());
        passOnKey = true;
    });
    if (alive && passOnKey)
        passOn(forwarded ? &*forwarded : const_cast<QKeyEvent*>(&event));
}

QString TWinControl::FilterTyped(const QString& text)
{
    // Each character goes through KeyPress as the one byte it has on this platform; one that has
    // none arrives as "?", and goes on as typed unless the handler changes or clears it.
    // A handler that frees the control gets no more characters.
    const QPointer<TWinControl> alive(this);
    QString kept;
    for (const QChar typed : text) {
        const char asByte = typed.unicode() < 0x100 ? char(typed.unicode()) : '?';
        char key = asByte;
        KeyPress(key);
        if (!alive)
            return {};
        if (key == 0)
            continue;
        kept += key == asByte ? typed : QChar(uchar(key));
    }
    return kept;
}

void TWinControl::DeliverInputMethod(const QInputMethodEvent& event,
                                     const std::function<void(QInputMethodEvent*)>& passOn)
{
    // Text composed through an input method is typed too.
    const QPointer<TWinControl> alive(this);
    std::optional<QInputMethodEvent> forwarded;
    bool passOnText = false;
    HandleMessage([&] {
        const QString typed = FilterTyped(event.commitString());
        if (!alive)
            return;
        if (typed != event.commitString()) {
            forwarded.emplace(event.preeditString(), event.attributes());
            forwarded->setCommitString(typed, event.replacementStart(), event.replacementLength());
        }
        passOnText = true;
    });
    if (alive && passOnText)
        passOn(forwarded ? &*forwarded : const_cast<QInputMethodEvent*>(&event));
}

void TWinControl::DeliverKeyUp(const QKeyEvent& event,
                               const std::function<void(QKeyEvent*)>& passOn)
{
    const QPointer<TWinControl> alive(this);
    bool passOnKey = false;
    HandleMessage([&] {
        quint16 key = VirtualKeyOf(event);
        if (key != 0) {
            KeyUp(key, ShiftStateOf(event.modifiers(), {}));
            if (!alive || key == 0)
                return;
        }
        passOnKey = true;
    });
    if (alive && passOnKey)
        passOn(const_cast<QKeyEvent*>(&event));
}

} // namespace Cyclomat
