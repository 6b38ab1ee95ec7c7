// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "label.h"

#include "widget.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace Cyclomat {

namespace {
QLabel& LabelOf(const TControl& control)
{
    return *static_cast<QLabel*>(control.Widget());
}
} // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, [](TControl& self) { return new ControlWidget<QLabel>(self); })
{
    QLabel& label = LabelOf(*this);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAutoFillBackground(true);
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment_ == taRightJustify ? Qt::AlignRight
                                     : alignment_ == taCenter     ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
    LabelOf(*this).setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    if (transparent == transparent_)
        return;
    transparent_ = transparent;
    LabelOf(*this).setAutoFillBackground(!transparent_);
    Invalidate();
}

void TLabel::CMTextChanged()
{
    LabelOf(*this).setText(Caption());
    AdjustBounds();
}

void TLabel::CMFontChanged()
{
    AdjustBounds();
}

void TLabel::Loaded()
{
    TControl::Loaded();
    AdjustBounds();
}

void TLabel::AdjustBounds()
{
    if (!autoSize_ || Loading())
        return;
    // An empty caption still measures one blank, so that the label keeps a line's height.
    const QString text = Caption().isEmpty() ? QStringLiteral(" ") : Caption();
    // The text's ink can reach beyond its advance and the font's line: an italic leans out on the
    // right, and at some scales a descender goes below the font's descent. Margins keep room for
    // it, so that no pixel of the text is cut off.
    const QFontMetricsF metrics(Widget()->font(), Widget());
    const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
    const QRectF ink = metrics.boundingRect(text);
    const QMargins overhang(qCeil(qMax(0.0, line.left() - ink.left())),
                            qCeil(qMax(0.0, line.top() - ink.top())),
                            qCeil(qMax(0.0, ink.right() - line.right())),
                            qCeil(qMax(0.0, ink.bottom() - line.bottom())));
    QLabel& label = LabelOf(*this);
    label.setContentsMargins(overhang);
    const int width = qCeil(line.width()) + overhang.left() + overhang.right();
    const int height = qCeil(line.height()) + overhang.top() + overhang.bottom();
    // A right-aligned label keeps its right edge.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    SetBounds(left, Top(), width, height);
}

} // namespace Cyclomat
