// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/runtime/guard_p.h"
#include "memo_p.h"
#include "platform/base/piecework_p.h"
#include "widget_p.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <utility>

namespace Cyclomat {

namespace {
QPlainTextEdit& TextEditOf(const TControl& control)
{
    return *static_cast<QPlainTextEdit*>(control.Widget());
}
} // namespace

TMemo::TMemo(TComponent* owner)
    : TWinControl(owner, [](TControl& self) { return new ControlWidget<QPlainTextEdit>(self); }),
      lines_(std::make_unique<TStrings>())
{
    // A text box keeps the window colour whatever its parent's colour.
    SetParentColor(false);
    SetBounds(0, 0, 185, 89);
    // Tab moves the focus on, as everywhere else on a form: a memo takes no tab characters.
    TextEditOf(*this).setTabChangesFocus(true);
    SetScrollBars(ssNone);
    lines_->OnChange = [this](TObject*) { ShowLines(); };
    QObject::connect(&TextEditOf(*this), &QPlainTextEdit::textChanged, this,
                     [this] { TakeTypedText(); });
}

TMemo::~TMemo() = default;

void TMemo::SetLines(TStrings* lines)
{
    lines_->SetStrings(lines ? lines->Strings() : QStringList());
}

bool TMemo::ReadOnly() const
{
    return TextEditOf(*this).isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly)
{
    QPlainTextEdit& edit = TextEditOf(*this);
    edit.setReadOnly(readOnly);
    // A read-only memo is still read with the keyboard: the cursor keys, Ctrl+Home and Ctrl+End
    // move through the text and select it.
    if (readOnly)
        edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    const bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    QPlainTextEdit& edit = TextEditOf(*this);
    edit.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

namespace {

// A block that goes on with the line of the block before it: a row of a long line.
constexpr int kContinuedRow = 1;

// The rows in which `line` shows: pieces of kMaxRowLength characters, cut between characters.
QStringList RowsOf(const QString& line)
{
    QStringList rows;
    qsizetype at = 0;
    while (line.size() - at > kMaxRowLength) {
        qsizetype cut = kMaxRowLength;
        if (line[at + cut - 1].isHighSurrogate())
            --cut;
        rows.append(line.sliced(at, cut));
        at += cut;
    }
    rows.append(line.sliced(at));
    return rows;
}

} // namespace

void TMemo::ShowLines()
{
    QPlainTextEdit& edit = TextEditOf(*this);
    const QStringList& lines = lines_->Strings();
    const unsigned showing = ++showings_;
    showingLines_ = true;
    const TStateGuard shown(*this, [this, showing] {
        if (showings_ == showing)
            showingLines_ = false;
    });
    qsizetype characters = 0;
    bool longLine = false;
    for (const QString& line : lines) {
        characters += line.size() + 1;
        longLine = longLine || line.size() > kMaxRowLength;
    }
    if (characters <= kPieceSize && !longLine) {
        edit.setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    // Piece by piece, each of whole rows; a handler run between two pieces may free the memo or
    // give it other lines.
    edit.clear();
    const QPointer<TMemo> alive(this);
    TPiecework work;
    QTextCursor end(edit.document());
    QString piece;
    QList<int> continued; // the rows of this piece that go on with a line, counted in the piece
    int rowsInPiece = 0;
    int firstRow = 0;
    const auto showPiece = [&] {
        end.movePosition(QTextCursor::End);
        end.insertText(piece);
        for (const int row : continued)
            edit.document()->findBlockByNumber(firstRow + row).setUserState(kContinuedRow);
        firstRow += rowsInPiece;
        piece.clear();
        continued.clear();
        rowsInPiece = 0;
    };
    for (const QString& line : lines) {
        const QStringList rows = RowsOf(line);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (piece.size() + rows[i].size() > kPieceSize && rowsInPiece > 0) {
                showPiece();
                work.LetTheLoopRun();
                if (!alive || showings_ != showing)
                    return;
            }
            if (firstRow + rowsInPiece > 0)
                piece += QLatin1Char('\n');
            if (i > 0)
                continued.append(rowsInPiece);
            piece += rows[i];
            ++rowsInPiece;
        }
    }
    showPiece();
}

void TMemo::TakeTypedText()
{
    if (showingLines_)
        return;
    // The lines as the blocks hold them, each row of a long line put back onto its line.
    QStringList lines;
    for (QTextBlock block = TextEditOf(*this).document()->begin(); block.isValid();
         block = block.next()) {
        if (block.userState() == kContinuedRow && !lines.isEmpty())
            lines.last() += block.text();
        else
            lines.append(block.text());
    }
    if (lines == QStringList{QString()})
        lines.clear();
    // Store without notifying: the widget already shows what was typed.
    auto notify = std::exchange(lines_->OnChange, {});
    const TStateGuard notifyAgain(*this, [&] { lines_->OnChange = std::move(notify); });
    lines_->SetStrings(lines);
}

} // namespace Cyclomat
