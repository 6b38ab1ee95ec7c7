// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

namespace Cyclomat {

// A panel: a windowed container drawn as a raised one-pixel frame on the button face colour,
// its caption centred. Aligned children share the area inside the frame.
class CYCLOMAT_EXPORT TCustomPanel : public TWinControl {
    Q_OBJECT
public:
    // Turns ParentColor off, so a new panel starts in its own face colour rather than its
    // parent's.
    explicit TCustomPanel(TComponent* owner);

    TBevelCut BevelInner() const { return bevelInner_; }
    // Like the other two bevel setters, it does nothing when the value is unchanged; otherwise it
    // realigns the children and then repaints.
    void SetBevelInner(TBevelCut bevel);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    // The thickness of each bevel, not of the whole frame, which FrameWidth works out.
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);

protected:
    // Insets the base class's area by FrameWidth on all four sides, which keeps aligned children
    // off the bevels.
    QRect AlignRect() const override;
    // The caption is drawn by Paint and not by a child widget, so a new text needs a repaint.
    void CMTextChanged() override;
    // Has to cover every pixel of the panel, because the constructor marks the widget as opaque
    // and Qt then clears nothing beneath it.
    void Paint(QPainter& painter) override;

private:
    // Depends on all three bevel fields, so a change to any of them must be followed by
    // AlignControls.
    int FrameWidth() const;

    // These initial values are repeated as text in TPanel's Default entries; change both together.
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    // In pixels, and counted once for each bevel that is not bvNone.
    int bevelWidth_ = 1;
};

// The panel as forms place it, with its published properties.
class CYCLOMAT_EXPORT TPanel : public TCustomPanel {
    Q_OBJECT
    Q_CLASSINFO("Default:Align", "alNone")
    Q_CLASSINFO("Default:BevelInner", "bvNone")
    Q_CLASSINFO("Default:BevelOuter", "bvRaised")
    Q_CLASSINFO("Default:BevelWidth", "1")
    Q_CLASSINFO("Default:Color", "clBtnFace")
    Q_CLASSINFO("Default:ParentColor", "False")
    Q_CLASSINFO("Default:TabStop", "False")
    Q_PROPERTY(Cyclomat::Platform::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Cyclomat::Platform::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Cyclomat::Platform::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    using TCustomPanel::TCustomPanel;
};

} // namespace Cyclomat
