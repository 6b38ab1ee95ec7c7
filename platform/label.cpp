// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "label_p.h"
#include "widget_p.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace Cyclomat {

// The label's window. An opaque label fills itself with its colour before the text, so that a
// new colour costs a repaint and not a new palette.
class LabelWidget : public ControlWidget<QLabel> {
public:
    using ControlWidget<QLabel>::ControlWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            QPainter painter(this);
            painter.fillRect(rect(), static_cast<const TLabel&>(Control()).Background());
        }
        ControlWidget<QLabel>::paintEvent(event);
    }
};

namespace {
QLabel& LabelOf(const TControl& control)
{
    return *static_cast<QLabel*>(control.Widget());
}
} // namespace

TLabel::TLabel(TComponent* owner)
    : TControl(owner, [](TControl& self) { return new LabelWidget(self); })
{
    QLabel& label = LabelOf(*this);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setAttribute(Qt::WA_OpaquePaintEvent);
    SetBounds(0, 0, 65, 17);
}

QColor TLabel::Background() const
{
    return ToQColor(Color());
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
    LabelOf(*this).setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
    Invalidate();
}

void TLabel::CMColorChanged()
{
    if (!transparent_)
        Invalidate();
}

void TLabel::CMTextChanged()
{
    LabelOf(*this).setText(Caption());
    AdjustBounds();
}

void TLabel::CMFontChanged()
{
    extents_.clear();
    AdjustBounds();
}

TLabel::TextExtent TLabel::ExtentOf(const QString& text)
{
    // Shaping the text is the dear part of measuring it; a label that comes back to a text it
    // showed before, a counter running the same loop again, finds its extent here.
    constexpr qsizetype kRemembered = 256;
    if (const auto known = extents_.constFind(text); known != extents_.constEnd())
        return *known;
    if (extents_.size() >= kRemembered)
        extents_.clear();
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
    const TextExtent extent{QSize(qCeil(line.width()) + overhang.left() + overhang.right(),
                                  qCeil(line.height()) + overhang.top() + overhang.bottom()),
                            overhang};
    extents_.insert(text, extent);
    return extent;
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
    const TextExtent extent = ExtentOf(text);
    LabelOf(*this).setContentsMargins(extent.overhang);
    const int width = extent.size.width();
    const int height = extent.size.height();
    // A right-aligned label keeps its right edge.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    SetBounds(left, Top(), width, height);
}

} // namespace Cyclomat
