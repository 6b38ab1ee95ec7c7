// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "control_p.h"
#include "cyclomat_export.h"
#include "platform/base/stringlist_p.h"

#include <memory>

namespace Cyclomat {

// The longest row in which a memo shows a line.
constexpr qsizetype kMaxRowLength = 4096;

// A multi-line text box showing its Lines. Typed text changes the lines; lines set by code show
// at once, many of them in pieces with the message loop let run between (see TPiecework). A line
// longer than kMaxRowLength characters shows as rows of that many, the last one shorter: laying
// out one very long line at once would hold the program up for long. Tab moves the focus to the
// next control; a read-only memo keeps a keyboard cursor, so that its text can be read and
// selected with the keys.
class CYCLOMAT_EXPORT TMemo : public TWinControl {
    Q_OBJECT
    Q_CLASSINFO("Default:Align", "alNone")
    Q_CLASSINFO("Default:Color", "clWindow")
    Q_CLASSINFO("Default:ParentColor", "False")
    Q_CLASSINFO("Default:ReadOnly", "False")
    Q_CLASSINFO("Default:ScrollBars", "ssNone")
    Q_CLASSINFO("Default:TabStop", "True")
    Q_PROPERTY(Cyclomat::Platform::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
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
    enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    Q_ENUM(TScrollStyle)

    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStrings* Lines() const { return lines_.get(); }
    // Copies the lines of `lines`; the reference is not kept.
    void SetLines(TStrings* lines);
    void Clear() { lines_->Clear(); }

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    // A horizontal scroll bar keeps long lines whole; without one they wrap.
    void SetScrollBars(TScrollStyle scrollBars);

protected:
    QPalette OwnColors(const QPalette& around) const override { return TextBoxColors(around); }

private:
    void ShowLines();
    void TakeTypedText();

    std::unique_ptr<TStrings> lines_;
    TScrollStyle scrollBars_ = ssNone;
    bool showingLines_ = false;
    // Counts the showings of the lines, so that one shown in pieces knows when a newer one has
    // taken its place.
    unsigned showings_ = 0;
};

} // namespace Cyclomat
