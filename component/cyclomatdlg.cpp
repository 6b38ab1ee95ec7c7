// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatdlg_p.h"
#include "platform/application_p.h"
#include "platform/bitbtn_p.h"
#include "platform/checkbox_p.h"
#include "platform/convert_p.h"
#include "platform/edit_p.h"
#include "platform/formreader_p.h"
#include "platform/label_p.h"

namespace Cyclomat {

namespace {
constexpr qint32 kMaxInterval = 65535;
constexpr qint32 kMaxLoopLimit = 2147483647;
const QString kDefaultLoopLimit = QStringLiteral("1000000");
} // namespace

TCyclomatDlg::TCyclomatDlg(TComponent* owner) : TForm(owner)
{
    CreateFromDefinition(QStringLiteral(":/forms/CyclomatDlg.dfm"));
    // The labels beside the boxes say what they hold, but only to the eye.
    EditInterval()->Widget()->setAccessibleName(QStringLiteral("Interval in milliseconds"));
    EditLoopLimit()->Widget()->setAccessibleName(QStringLiteral("Loop limit"));
}

template <class T> T* TCyclomatDlg::Control(const char* name) const
{
    return &FindRequired<T>(*this, QLatin1String(name));
}

TEdit* TCyclomatDlg::EditInterval() const
{
    return Control<TEdit>("EditInterval");
}

TEdit* TCyclomatDlg::EditLoopLimit() const
{
    return Control<TEdit>("EditLoopLimit");
}

TLabel* TCyclomatDlg::LabelCountValue() const
{
    return Control<TLabel>("LabelCountValue");
}

TBitBtn* TCyclomatDlg::OKBtn() const
{
    return Control<TBitBtn>("OKBtn");
}

TBitBtn* TCyclomatDlg::CancelBtn() const
{
    return Control<TBitBtn>("CancelBtn");
}

TCheckBox* TCyclomatDlg::CheckBox_SetDefault() const
{
    return Control<TCheckBox>("CheckBox_SetDefault");
}

TCheckBox* TCyclomatDlg::CheckBox_ResetCount() const
{
    return Control<TCheckBox>("CheckBox_ResetCount");
}

void TCyclomatDlg::FormCreate(TObject*)
{
    FOKPressed = false;
    FIntervalHint = ShortString(EditInterval()->Hint());
}

void TCyclomatDlg::FormShow(TObject*)
{
    EditInterval()->SetHint(
        ShortString(FIntervalHint + " (" + IntToStr(0) + "-" + IntToStr(kMaxInterval) + ")"));
    CheckBox_SetDefault()->SetChecked(false);
    CheckBox_ResetCount()->SetChecked(false);
}

void TCyclomatDlg::OKBtnClick(TObject*)
{
    // OK's modal result then asks the form to close; FormClose checks the input first.
    FOKPressed = true;
}

void TCyclomatDlg::FormClose(TObject*, TCloseAction& action)
{
    if (!FOKPressed)
        return;
    FOKPressed = false;
    if (!ValidateAll())
        action = caNone;
}

bool TCyclomatDlg::ValidateAll()
{
    // Both run, so that each box shows the number that will be used.
    const bool intervalValid = ValidateInterval();
    const bool loopLimitValid = ValidateLoopLimit();
    return intervalValid && loopLimitValid;
}

bool TCyclomatDlg::ValidateInterval()
{
    TEdit& edit = *EditInterval();
    const qint32 fallback = edit.Text().isEmpty() ? 0 : kMaxInterval;
    qint32 value = StrToIntDef(edit.Text(), fallback);
    bool valid = true;
    if (value > kMaxInterval) {
        Application().ShowMessage("Wrong Interval value " + IntToStr(value) + ". Changed to " +
                                  IntToStr(kMaxInterval));
        value = kMaxInterval;
        valid = false;
    }
    edit.SetText(IntToStr(value));
    return valid;
}

bool TCyclomatDlg::ValidateLoopLimit()
{
    TEdit& edit = *EditLoopLimit();
    const qint32 fallback = edit.Text().isEmpty() ? 0 : kMaxLoopLimit;
    edit.SetText(IntToStr(StrToIntDef(edit.Text(), fallback)));
    return true;
}

void TCyclomatDlg::EditLoopLimitKeyPress(TObject*, char& key)
{
    // Of the printable characters only digits are typed. Control characters keep their work:
    // Backspace, Enter, Escape, and the edit box's Ctrl shortcuts (Ctrl+V pastes, Ctrl+Z undoes).
    const auto code = static_cast<unsigned char>(key);
    if (code < 0x20 || code == 0x7F)
        return;
    if (key < '0' || key > '9')
        key = '\0';
}

void TCyclomatDlg::CheckBox_SetDefaultClick(TObject*)
{
    if (CheckBox_SetDefault()->Checked()) {
        FSavedLoopLimit = ShortString(EditLoopLimit()->Text());
        EditLoopLimit()->SetText(kDefaultLoopLimit);
    } else {
        EditLoopLimit()->SetText(FSavedLoopLimit);
    }
}

void TCyclomatDlg::CheckBox_ResetCountClick(TObject*)
{
    if (CheckBox_ResetCount()->Checked()) {
        FSavedCount = ShortString(LabelCountValue()->Caption());
        LabelCountValue()->SetCaption(QStringLiteral("0"));
    } else {
        LabelCountValue()->SetCaption(FSavedCount);
    }
}

} // namespace Cyclomat
