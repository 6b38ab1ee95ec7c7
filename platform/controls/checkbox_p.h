// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"

namespace Cyclomat {

// A tick box with a caption. OnClick follows every change of the tick, whether the user made it
// or the program set Checked. It grows to show its tick and its caption whole, in its style and
// its font, where its bounds are too small for them.
class CYCLOMAT_EXPORT TCheckBox : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default:TabStop", "True")
    Q_CLASSINFO("Default:Checked", "False")
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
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
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TKeyEvent OnKeyUp MEMBER OnKeyUp)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
public:
    explicit TCheckBox(TComponent* owner);

    bool Checked() const;
    void SetChecked(bool checked);

    // The least size that shows the tick and the caption whole.
    QSize NeededSize() const;
    // Grows the box to NeededSize(), to the right and downwards.
    void FitCaption();

protected:
    void CMTextChanged() override;
    void CMFontChanged() override;
    void CMStyleChanged() override;
    void Loaded() override;
    // The caption, legible on the parent's surface that shows around the tick box.
    QPalette OwnColors(const QPalette& around) const override;
};

} // namespace Cyclomat
