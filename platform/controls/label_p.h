// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

#include <QHash>
#include <QMargins>
#include <QPalette>
#include <QSize>
#include <memory>

namespace Cyclomat {

class DigitLayout;

// A text label: aligned text, opaque on its colour unless transparent, and, with AutoSize, a
// size that follows its text and font.
class CYCLOMAT_EXPORT TLabel : public TControl {
    Q_OBJECT
    Q_CLASSINFO("Default:Align", "alNone")
    Q_CLASSINFO("Default:Alignment", "taLeftJustify")
    Q_CLASSINFO("Default:AutoSize", "True")
    Q_CLASSINFO("Default:Transparent", "False")
    Q_PROPERTY(Cyclomat::Platform::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Cyclomat::Platform::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TLabel(TComponent* owner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    // The control that the label names for assistive technology, as its caption names it for
    // the eye; none by default.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);

    // The height that `text` takes in the label's font, with the ink that reaches beyond its line.
    int TextHeight(const QString& text) { return ExtentOf(text).size.height(); }

protected:
    void ApplyBounds() override;
    void CMColorChanged() override;
    void CMTextChanged() override;
    void CMFontChanged() override;
    void Loaded() override;

private:
    friend class LabelWidget;

    // What shows behind the text: the label's colour, or its parent's through a transparent
    // label; a background that a style sheet gives it counts as the palette's.
    struct Backdrop {
        TColor color;
        QColor painted;
    };
    Backdrop Behind() const;
    // The colour of the text on `behind`: the font's, where it is legible there.
    QColor TextColor(const Backdrop& behind) const;
    // What a paint shows, which the look alone decides: the colour behind the text, and the
    // palette that draws the text. Worked out again only once something it comes from changes.
    struct PaintLook {
        struct From {
            qint64 palette = 0;
            qint64 parentPalette = 0;
            QPalette::ColorGroup group = QPalette::Active;
            QPalette::ColorGroup parentGroup = QPalette::Active;
            QPalette::ColorRole parentRole = QPalette::Window;
            TColor color;
            TColor parentColor;
            TColor fontColor;
            bool transparent = false;
            bool styleSheet = false;
            bool operator==(const From&) const = default;
        };
        From from;
        bool known = false;
        QColor painted;
        QPalette text;
    };
    const PaintLook& LookToPaint() const;
    // How the digits of the label's font lay out, or null where they are shaped.
    const DigitLayout* Digits();
    void AdjustBounds();
    // The room a text takes in the label's font: its line, and margins around it for ink that
    // reaches beyond the line.
    struct TextExtent {
        QSize size;
        QMargins overhang;
    };
    TextExtent ExtentOf(const QString& text);

    QPointer<TWinControl> focusControl_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool transparent_ = false;
    // The extents of texts measured in the current font.
    QHash<QString, TextExtent> extents_;
    std::shared_ptr<const DigitLayout> digits_;
    bool digitsKnown_ = false;
    mutable PaintLook look_;
};

} // namespace Cyclomat
