// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "platform/forms/form_p.h"

namespace Cyclomat {

class TBitBtn;
class TCheckBox;
class TEdit;
class TLabel;

// The property dialog of a TCyclomat: edits its Interval and LoopLimit and can reset its count.
// The creator fills EditInterval, EditLoopLimit and LabelCountValue and reads them back after a
// close with OK. Pressing OK checks and normalises both numbers; an interval above 65535 is
// refused with a message, and the dialog stays open with 65535 in its box.
//
// Opened for a control that shows a Qt program's font, it shows that font too. Its definition
// places the controls for the font it stores; a font or a style whose text needs more room moves
// the columns and rows apart and makes the frame and the window larger, and nothing moves while
// the text fits.
class CYCLOMAT_EXPORT TCyclomatDlg : public TForm {
    Q_OBJECT
public:
    explicit TCyclomatDlg(TComponent* owner);

    TEdit* EditInterval() const;
    TEdit* EditLoopLimit() const;
    TLabel* LabelCountValue() const;
    TBitBtn* OKBtn() const;
    TBitBtn* CancelBtn() const;
    TCheckBox* CheckBox_SetDefault() const;
    TCheckBox* CheckBox_ResetCount() const;

    bool ValidateInterval();
    bool ValidateLoopLimit();
    bool ValidateAll();

    // Lays the controls out for the text as the font and the style show it.
    void FitToText();

public slots:
    // Handlers bound by name from the form definition.
    void FormCreate(TObject* sender);
    void FormShow(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void OKBtnClick(TObject* sender);
    void EditLoopLimitKeyPress(TObject* sender, char& key);
    void CheckBox_SetDefaultClick(TObject* sender);
    void CheckBox_ResetCountClick(TObject* sender);

protected:
    void CMFontChanged() override;
    void CMStyleChanged() override;

private:
    template <class T> T* Control(const char* name) const;

    bool FOKPressed = false;
    QString FIntervalHint;
    QString FSavedLoopLimit;
    QString FSavedCount;
};

} // namespace Cyclomat
