// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "bitbtn_p.h"
#include "widget_p.h"

#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace Cyclomat {

namespace {
// Paints a push button in two layers: the style draws the bare face, then the control puts its
// glyph and caption on it. Each paint event of the widget calls Paint, which takes the picture for
// the button's current state from StateImage; that cuts it from the loaded strip or, with no glyph
// loaded, has KindImage draw the mark of a standard kind. NeededSize measures the same picture and
// caption, so size and drawing rest on one source. Setters only store values and invalidate; the
// layout is worked out afresh at each paint.
constexpr int kKindGlyphSize = 18;
} // namespace

// The button's window: the style draws the face, the control the glyph and caption on it.
class BitBtnWidget : public ControlWidget<WholeFacePushButton> {
public:
    using ControlWidget<WholeFacePushButton>::ControlWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        PaintBehindFace(painter);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The option arrives with the button's own text, which follows the caption. It is emptied
        // so that the style cannot draw the caption a second time under Paint's.
        option.text.clear();
        option.icon = QIcon();
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        static_cast<TBitBtn&>(Control()).Paint(painter);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }
};

TBitBtn::TBitBtn(TComponent* owner)
    : TButton(owner, [](TControl& self) { return new BitBtnWidget(self); }),
      glyph_(std::make_unique<TPicture>())
{
    // The base constructor has already made the widget by now, but glyph_ exists only from here
    // on, so nothing run by the base constructor may paint.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

// The unique_ptr deletes the picture here, where TPicture must be a complete type.
TBitBtn::~TBitBtn() = default;

// Takes over the picture's data, not the pointer: glyph_ stays the same object and keeps its
// OnChange handler. Null passes on empty data.
void TBitBtn::SetGlyph(TPicture* glyph)
{
    glyph_->SetData(glyph ? glyph->Data() : QByteArray());
}

// A standard kind overwrites caption, modal result, default and cancel, so values that should
// differ must be set after it. Going back to bkCustom leaves them as they are.
void TBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == kind_)
        return;
    kind_ = kind;
    if (kind_ != bkCustom) {
        SetCaption(kind_ == bkOK ? tr("OK") : tr("Cancel"));
        SetModalResult(kind_ == bkOK ? mrOk : mrCancel);
        SetDefault(kind_ == bkOK);
        SetCancel(kind_ == bkCancel);
    }
    Invalidate();
}

void TBitBtn::SetMargin(int margin)
{
    if (margin == margin_)
        return;
    margin_ = margin;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int numGlyphs)
{
    // At least 1, because StateImage divides the strip's width by it.
    numGlyphs_ = qMax(numGlyphs, 1);
    Invalidate();
}

void TBitBtn::SetSpacing(int spacing)
{
    if (spacing == spacing_)
        return;
    spacing_ = spacing;
    Invalidate();
}

QPixmap TBitBtn::StateImage(bool down, bool enabled) const
{
    if (glyph_->Empty())
        return kind_ == bkCustom ? QPixmap() : KindImage(enabled);
    const QImage& strip = glyph_->Image();
    const int width = strip.width() / numGlyphs_;
    // The strip holds normal, disabled and pressed images in that order, and disabled wins over
    // pressed. A 64-pixel strip of 2 gives 32 each: disabled copies from x = 32, while pressed
    // falls back to image 0.
    const int index = !enabled && numGlyphs_ > 1 ? 1 : down && numGlyphs_ > 2 ? 2 : 0;
    QPixmap image = QPixmap::fromImage(strip.copy(index * width, 0, width, strip.height()));
    // A strip without a disabled image has the style derive one from the normal image.
    if (!enabled && index == 0) {
        QStyleOptionButton option;
        option.initFrom(Widget());
        image = Widget()->style()->generatedIconPixmap(QIcon::Disabled, image, &option);
    }
    return image;
}

QPixmap TBitBtn::KindImage(bool enabled) const
{
    // The standard kinds draw their own marks: a green tick for OK, a red cross for Cancel.
    const qreal ratio = Widget()->devicePixelRatioF();
    // At a ratio of 2 the pixmap has 36 by 36 device pixels, yet the marks below are still drawn
    // in coordinates from 0 to 18.
    QPixmap image(QSize(kKindGlyphSize, kKindGlyphSize) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor disabled = Widget()->palette().color(QPalette::Disabled, QPalette::Text);
    if (kind_ == bkOK) {
        painter.setPen(QPen(enabled ? QColor(0, 128, 0) : disabled, 2.5, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(3, 9.5);
        tick.lineTo(7, 13.5);
        tick.lineTo(15, 4.5);
        painter.drawPath(tick);
    } else {
        painter.setPen(
            QPen(enabled ? QColor(192, 0, 0) : disabled, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4.5, 4.5), QPointF(13.5, 13.5));
        painter.drawLine(QPointF(13.5, 4.5), QPointF(4.5, 13.5));
    }
    return image;
}

QSize TBitBtn::NeededSize() const
{
    const QPushButton& button = PushButton();
    const QPixmap image = StateImage(false, true);
    const QSize glyph = image.isNull() ? QSize(0, 0) : image.deviceIndependentSize().toSize();
    const QSize text = Caption().isEmpty()
                           ? QSize(0, 0)
                           : button.fontMetrics().size(Qt::TextShowMnemonic, Caption());
    // The margin on both sides, the glyph, a blank's room before the caption, and the face's
    // bevel around them.
    const int bevel =
        2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    // An automatic margin or spacing of -1 counts here as its minimum, 2 or 4. With an 18-pixel
    // glyph, a 40-pixel caption and a bevel of 4, the width is 4 + 18 + 4 + 40 + 4 = 70.
    const int margin = qMax(margin_, 2);
    const int spacing = glyph.isEmpty() || text.isEmpty() ? 0 : qMax(spacing_, 4);
    return QSize(2 * margin + glyph.width() + spacing + text.width() + bevel,
                 qMax(glyph.height(), text.height()) + bevel + 4);
}

void TBitBtn::Paint(QPainter& painter)
{
    const QPushButton& button = PushButton();
    const bool down = button.isDown() || button.isChecked();
    const bool enabled = button.isEnabled();
    const QPixmap image = StateImage(down, enabled);
    const QSize glyphSize = image.isNull() ? QSize(0, 0) : image.deviceIndependentSize().toSize();
    const QString text = Caption();
    const QFontMetrics metrics = button.fontMetrics();
    const QSize textSize = text.isEmpty() ? QSize(0, 0) : metrics.size(Qt::TextShowMnemonic, text);

    // Glyph and caption share the width, laid out by Margin and Spacing.
    const QRect client = button.rect();
    int margin = margin_;
    // Zeroed before the -1 tests, so that a glyph or caption standing alone is centred by an
    // automatic margin instead of placed at a third.
    int spacing = glyphSize.isEmpty() || textSize.isEmpty() ? 0 : spacing_;
    if (margin == -1) {
        // For a width of 75, a glyph of 18 and a caption of 30, both automatic give 27 / 3 = 9
        // before, between and after. With spacing 4 only the margin is automatic: 23 / 2 = 11.
        if (spacing == -1) {
            margin = (client.width() - glyphSize.width() - textSize.width()) / 3;
            spacing = margin;
        } else {
            margin = (client.width() - glyphSize.width() - spacing - textSize.width()) / 2;
        }
    } else if (spacing == -1) {
        spacing = (client.width() - margin - glyphSize.width() - textSize.width()) / 2;
    }

    // A pressed face moves its contents down and right by one pixel.
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    if (!image.isNull())
        painter.drawPixmap(QPoint(margin, (client.height() - glyphSize.height()) / 2) + shift,
                           image);
    if (!text.isEmpty()) {
        const QRect textRect(QPoint(margin + glyphSize.width() + spacing,
                                    (client.height() - textSize.height()) / 2) +
                                 shift,
                             textSize);
        button.style()->drawItemText(&painter, textRect, Qt::AlignCenter | Qt::TextShowMnemonic,
                                     button.palette(), enabled, text, QPalette::ButtonText);
    }
}

} // namespace Cyclomat
