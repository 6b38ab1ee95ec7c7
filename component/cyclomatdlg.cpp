// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "cyclomatdlg_p.h"
#include "platform/base/application_p.h"
#include "platform/base/convert_p.h"
#include "platform/controls/bevel_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/label_p.h"
#include "platform/forms/formreader_p.h"

#include <algorithm>
#include <iterator>

namespace Cyclomat {

namespace {
constexpr qint32 kMaxInterval = 65535;
constexpr qint32 kMaxLoopLimit = 2147483647;
const QString kDefaultLoopLimit = QStringLiteral("1000000");
} // namespace

TCyclomatDlg::TCyclomatDlg(TComponent* owner) : TForm(owner)
{
    CreateFromDefinition(QStringLiteral(":/forms/CyclomatDlg.dfm"));
    // Each box is named by the label before it, without the label's colon.
    const std::pair<const char*, TWinControl*> labels[] = {{"Label1", EditInterval()},
                                                           {"LabelLoops", EditLoopLimit()}};
    for (const auto& [name, box] : labels) {
        TLabel& label = *Control<TLabel>(name);
        label.SetFocusControl(box);
        box->Widget()->setAccessibleName(label.Caption().remove(QLatin1Char(':')).trimmed());
    }
    // The count is a label, read by its own text; the one before it says what it is.
    LabelCountValue()->Widget()->setAccessibleDescription(
        Control<TLabel>("LabelCount")->Caption().remove(QLatin1Char(':')).trimmed());
    // A dialog for a control in a Qt program shows that program's font, as its control does.
    if (const auto* control = qobject_cast<const TControl*>(owner);
        control && control->Font()->FromQt())
        Font()->AssignFont(control->Font()->ToQFont());
    FitToText();
}

void TCyclomatDlg::CMFontChanged()
{
    TForm::CMFontChanged();
    FitToText();
}

void TCyclomatDlg::CMStyleChanged()
{
    TForm::CMStyleChanged();
    FitToText();
}

void TCyclomatDlg::FitToText()
{
    if (Loading())
        return;
    // The least room between two columns or rows, and between the frame and what it holds: as
    // little as the definition keeps in its own font. A column that must move for the text
    // before it moves to the room that the definition gives its columns, so that a label in a
    // larger font never touches the box beside it.
    constexpr int kTightGap = 3;
    constexpr int kColumnGap = 7;
    constexpr int kRowGap = 4;
    constexpr int kFrame = 6;
    struct Row {
        TControl* label;
        TControl* box;
        TControl* side;
    };
    const Row rows[] = {
        {Control<TLabel>("Label1"), EditInterval(), Control<TLabel>("Label2")},
        {Control<TLabel>("LabelLoops"), EditLoopLimit(), CheckBox_SetDefault()},
        {Control<TLabel>("LabelCount"), LabelCountValue(), CheckBox_ResetCount()},
    };
    // Each control first takes the size that its own text needs.
    for (TCheckBox* box : {CheckBox_SetDefault(), CheckBox_ResetCount()})
        box->FitCaption();
    for (TEdit* edit : {EditInterval(), EditLoopLimit()})
        edit->FitText();
    TLabel& count = *LabelCountValue();
    count.SetHeight(qMax(count.Height(), count.TextHeight(QStringLiteral("-0123456789"))));

    const auto right = [](const TControl* c) { return c->Left() + c->Width(); };
    const auto bottom = [](const TControl* c) { return c->Top() + c->Height(); };
    const auto moveBy = [](TControl* c, int dx, int dy) {
        if (dx != 0 || dy != 0)
            c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    };
    // Columns move right where the one before them reaches into them.
    for (auto column : {&Row::box, &Row::side}) {
        const auto before = column == &Row::box ? &Row::label : &Row::box;
        int shift = 0;
        for (const Row& row : rows)
            if (right(row.*before) + kTightGap > (row.*column)->Left())
                shift = qMax(shift, right(row.*before) + kColumnGap - (row.*column)->Left());
        for (const Row& row : rows)
            moveBy(row.*column, shift, 0);
    }
    // Rows move down where the one above them reaches into them.
    for (size_t i = 1; i < std::size(rows); ++i) {
        const Row& above = rows[i - 1];
        const Row& row = rows[i];
        const int aboveBottom =
            std::max({bottom(above.label), bottom(above.box), bottom(above.side)});
        const int top = std::min({row.label->Top(), row.box->Top(), row.side->Top()});
        const int shift = qMax(0, aboveBottom + kRowGap - top);
        for (TControl* control : {row.label, row.box, row.side})
            moveBy(control, 0, shift);
    }
    // The frame holds them all, and the buttons stay below it.
    TControl& frame = *Control<TBevel>("Bevel1");
    int contentRight = 0;
    int contentBottom = 0;
    for (const Row& row : rows)
        for (const TControl* control : {row.label, row.box, row.side}) {
            contentRight = qMax(contentRight, right(control));
            contentBottom = qMax(contentBottom, bottom(control));
        }
    const int frameGrowth = qMax(0, contentBottom + kFrame - bottom(&frame));
    frame.SetBounds(frame.Left(), frame.Top(),
                    qMax(frame.Width(), contentRight + kFrame - frame.Left()),
                    frame.Height() + frameGrowth);
    // The buttons keep their glyph and caption whole, side by side.
    int buttonsRight = 0;
    int buttonsBottom = 0;
    int nextLeft = 0;
    for (TBitBtn* button : {OKBtn(), CancelBtn()}) {
        const QSize needed = button->NeededSize();
        const int left = qMax(button->Left(), nextLeft);
        button->SetBounds(left, button->Top() + frameGrowth, qMax(button->Width(), needed.width()),
                          qMax(button->Height(), needed.height()));
        nextLeft = right(button) + kColumnGap * 3;
        buttonsRight = qMax(buttonsRight, right(button));
        buttonsBottom = qMax(buttonsBottom, bottom(button));
    }
    // The window keeps the margins around them that its definition gives.
    const int margin = frame.Left() - kFrame;
    SetClientWidth(std::max({ClientWidth(), right(&frame) + margin, buttonsRight + margin}));
    SetClientHeight(qMax(ClientHeight(), buttonsBottom + margin - 1));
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
        Application().ShowMessage(
            tr("Wrong Interval value %1. Changed to %2").arg(value).arg(kMaxInterval));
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
