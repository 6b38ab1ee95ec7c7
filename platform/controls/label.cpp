// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "label_p.h"
#include "platform/painting/scheme_p.h"
#include "widget_p.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

namespace Cyclomat {

// The label's window. It paints the label's colours as they are when it paints, so that a new
// colour costs a repaint and not a new palette: an opaque label fills itself with its colour,
// and the text goes on top in a colour legible there, as Qt draws a label's text, disabled too.
class LabelWidget : public ControlWidget<QLabel> {
public:
    using ControlWidget<QLabel>::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& label = static_cast<const TLabel&>(Control());
        QPainter painter(this);
        const TLabel::Backdrop behind = label.Behind();
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            painter.fillRect(rect(), behind.painted);
        QPalette colors = palette();
        const QColor pen = label.TextColor(behind);
        colors.setColor(QPalette::Active, QPalette::WindowText, pen);
        colors.setColor(QPalette::Inactive, QPalette::WindowText, pen);
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), colors,
                              isEnabled(), text(), QPalette::WindowText);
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

TLabel::Backdrop TLabel::Behind() const
{
    const QWidget& widget = *Widget();
    const QWidget* parent = widget.parentWidget();
    if (transparent_ || !parent) {
        const TColor color = Parent() ? Parent()->Color() : clBtnFace;
        return {color,
                parent ? parent->palette().color(parent->backgroundRole()) : ToQColor(color)};
    }
    // A style sheet that gives the label a background of its own, one that its parent does not
    // share, names it: that background then takes the place of a colour the label sets itself.
    const QColor sheet = widget.palette().color(QPalette::Window);
    if (!IsSystemColor(Color()) && widget.testAttribute(Qt::WA_StyleSheetTarget) &&
        sheet != parent->palette().color(QPalette::Window))
        return {clBtnFace, sheet};
    return {Color(), ToQColor(Color())};
}

QColor TLabel::TextColor(const Backdrop& behind) const
{
    return LegibleText(Widget()->palette(), Font()->Color(), behind.color, behind.painted,
                       TextRoleOn(behind.color, QPalette::WindowText));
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

void TLabel::SetFocusControl(TWinControl* control)
{
    focusControl_ = control;
    LabelOf(*this).setBuddy(control ? control->Widget() : nullptr);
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
