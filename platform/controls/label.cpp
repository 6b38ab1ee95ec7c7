// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "label_p.h"
#include "platform/painting/digitlayout_p.h"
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
        auto& label = static_cast<TLabel&>(Control());
        QPainter painter(this);
        const TLabel::PaintLook& look = label.LookToPaint();
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            painter.fillRect(rect(), look.painted);
        const Qt::Alignment alignment =
            QStyle::visualAlignment(layoutDirection(), this->alignment());
        const QString shown = text();
        const QRect room = contentsRect();
        if (const DigitLayout* digits = DigitLayout::IsDigits(shown) ? label.Digits() : nullptr;
            digits && DrawsTextPlainly() &&
            (alignment & ~Qt::AlignAbsolute) == (Qt::AlignLeft | Qt::AlignTop)) {
            // Glyph for glyph what the style's drawing of the text below shows, where all of the
            // ink falls inside the room for it: the style clips any that reaches out.
            const QPointF origin(room.left(), room.top() + digits->Ascent());
            if (QRectF(room).contains(digits->Ink(shown).translated(origin))) {
                painter.setPen(look.text.color(QPalette::WindowText));
                digits->Draw(painter, origin, shown);
                return;
            }
        }
        style()->drawItemText(&painter, room, alignment, look.text, isEnabled(), shown,
                              QPalette::WindowText);
    }

private:
    // Whether the style draws an enabled label's text as the painter's drawText does, with
    // nothing of its own and no style sheet's rules.
    bool DrawsTextPlainly() const
    {
        const QStyle* drawing = style();
        const QString name = drawing->name();
        return isEnabled() && !drawing->inherits("QStyleSheetStyle") &&
               (name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
                name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0);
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

const TLabel::PaintLook& TLabel::LookToPaint() const
{
    const QWidget& widget = *Widget();
    const QWidget* parent = widget.parentWidget();
    const QPalette& palette = widget.palette();
    PaintLook::From from{.palette = palette.cacheKey(),
                         .group = palette.currentColorGroup(),
                         .color = Color(),
                         .parentColor = Parent() ? Parent()->Color() : TColor{},
                         .fontColor = Font()->Color(),
                         .transparent = transparent_,
                         .styleSheet = widget.testAttribute(Qt::WA_StyleSheetTarget)};
    if (parent) {
        from.parentPalette = parent->palette().cacheKey();
        from.parentGroup = parent->palette().currentColorGroup();
        from.parentRole = parent->backgroundRole();
    }
    if (look_.known && look_.from == from)
        return look_;
    const Backdrop behind = Behind();
    const QColor pen = TextColor(behind);
    look_.from = from;
    look_.known = true;
    look_.painted = behind.painted;
    look_.text = palette;
    look_.text.setColor(QPalette::Active, QPalette::WindowText, pen);
    look_.text.setColor(QPalette::Inactive, QPalette::WindowText, pen);
    return look_;
}

const DigitLayout* TLabel::Digits()
{
    if (!digitsKnown_) {
        digits_ = DigitLayout::Of(Widget()->font(), Widget());
        digitsKnown_ = true;
    }
    return digits_.get();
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

// A label is as large as its bounds, and no larger or smaller: Qt's label takes a new text for a
// new size hint, and would ask its parent for a layout, one posted event and one wake-up of the
// event loop, at every step of a counter.
void TLabel::ApplyBounds()
{
    if (QWidget* widget = Widget())
        widget->setFixedSize(qMax(Width(), 0), qMax(Height(), 0));
    TControl::ApplyBounds();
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
    digits_.reset();
    digitsKnown_ = false;
    AdjustBounds();
}

TLabel::TextExtent TLabel::ExtentOf(const QString& text)
{
    // The text's ink can reach beyond its advance and the font's line: an italic leans out on the
    // right, and at some scales a descender goes below the font's descent. Margins keep room for
    // it, so that no pixel of the text is cut off.
    const auto extent = [](const QRectF& line, const QRectF& ink) {
        const QMargins overhang(qCeil(qMax(0.0, line.left() - ink.left())),
                                qCeil(qMax(0.0, line.top() - ink.top())),
                                qCeil(qMax(0.0, ink.right() - line.right())),
                                qCeil(qMax(0.0, ink.bottom() - line.bottom())));
        return TextExtent{QSize(qCeil(line.width()) + overhang.left() + overhang.right(),
                                qCeil(line.height()) + overhang.top() + overhang.bottom()),
                          overhang};
    };
    if (const DigitLayout* digits = DigitLayout::IsDigits(text) ? Digits() : nullptr)
        return extent(QRectF(0, -digits->Ascent(), digits->Advance(text), digits->Height()),
                      digits->Ink(text));
    // Shaping the text is the dear part of measuring it; a label that comes back to a text it
    // showed before finds its extent here.
    constexpr qsizetype kRemembered = 256;
    if (const auto known = extents_.constFind(text); known != extents_.constEnd())
        return *known;
    if (extents_.size() >= kRemembered)
        extents_.clear();
    const QFontMetricsF metrics(Widget()->font(), Widget());
    const TextExtent measured =
        extent(QRectF(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()),
               metrics.boundingRect(text));
    extents_.insert(text, measured);
    return measured;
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
