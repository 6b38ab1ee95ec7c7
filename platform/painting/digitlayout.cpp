// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "digitlayout_p.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace Cyclomat {

namespace {
bool using_ = true;

size_t DigitOf(QChar c)
{
    return size_t(c.unicode() - u'0');
}

// The glyphs that shaping gives `text` in `font` on `device`, as one run in one font; an empty
// run where it takes more than one, a fallback font's glyphs among them.
QGlyphRun ShapedRun(const QString& text, const QFont& font, const QPaintDevice* device)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.front() : QGlyphRun();
}
// Whether glyphs go to the same places along the baseline, wherever the baseline lies.
bool SamePlaces(const QList<QPointF>& shaped, const QList<QPointF>& laidOut)
{
    return shaped.size() == laidOut.size() &&
           std::equal(shaped.begin(), shaped.end(), laidOut.begin(),
                      [](QPointF a, QPointF b) { return a.x() == b.x(); });
}
} // namespace

bool DigitLayout::IsDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void DigitLayout::SetUsing(bool use)
{
    using_ = use;
}

std::shared_ptr<const DigitLayout> DigitLayout::Of(const QFont& font, const QPaintDevice* device)
{
    if (!using_)
        return nullptr;
    // A handful of fonts, each laid out once: a font is known by its key, and the resolution
    // that its point size is scaled to.
    using Key = std::tuple<QString, int, int>;
    static std::map<Key, std::shared_ptr<const DigitLayout>> known;
    constexpr size_t kKept = 32;
    Key key{font.key(), device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0};
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    if (known.size() >= kKept)
        known.clear();
    return known[std::move(key)] = Make(font, device);
}

std::shared_ptr<const DigitLayout> DigitLayout::Make(const QFont& font, const QPaintDevice* device)
{
    auto layout = std::make_shared<DigitLayout>();
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device));
    layout->ascent_ = metrics.ascent();
    layout->height_ = metrics.height();
    for (size_t d = 0; d < 10; ++d) {
        const QString digit(QChar(char16_t(u'0' + d)));
        const QGlyphRun run = ShapedRun(digit, font, device);
        if (run.glyphIndexes().size() != 1 || (d > 0 && run.rawFont() != layout->font_))
            return nullptr;
        layout->font_ = run.rawFont();
        layout->glyphs_[d] = run.glyphIndexes().front();
        layout->advances_[d] = metrics.horizontalAdvance(digit);
        layout->ink_[d] = metrics.boundingRect(digit);
    }
    // Every pair shaped as the two digits alone would lay out, the same glyphs, the second one
    // where the first one's advance ends and the pair's kerning puts it: what kerning it has is
    // read from the pair.
    for (size_t first = 0; first < 10; ++first) {
        for (size_t second = 0; second < 10; ++second) {
            const QString pair =
                QString(QChar(char16_t(u'0' + first))) + QChar(char16_t(u'0' + second));
            const QGlyphRun run = ShapedRun(pair, font, device);
            const QList<QPointF> at = run.positions();
            if (run.rawFont() != layout->font_ ||
                run.glyphIndexes() !=
                    QList<quint32>{layout->glyphs_[first], layout->glyphs_[second]} ||
                at.size() != 2)
                return nullptr;
            layout->kerning_[first][second] = at[1].x() - at[0].x() - layout->advances_[first];
        }
    }
    // Each text then measured and placed as shaping measures and places it.
    for (size_t first = 0; first < 10; ++first) {
        for (size_t second = 0; second < 10; ++second) {
            const QString pair =
                QString(QChar(char16_t(u'0' + first))) + QChar(char16_t(u'0' + second));
            if (metrics.horizontalAdvance(pair) != layout->Advance(pair) ||
                metrics.boundingRect(pair) != layout->Ink(pair))
                return nullptr;
        }
    }
    for (const QString& text : {QStringLiteral("0123456789"), QStringLiteral("9876543210"),
                                QStringLiteral("1111111111"), QStringLiteral("2147483647")}) {
        if (metrics.horizontalAdvance(text) != layout->Advance(text) ||
            metrics.boundingRect(text) != layout->Ink(text) ||
            !SamePlaces(ShapedRun(text, font, device).positions(), layout->Positions(text)))
            return nullptr;
    }
    return layout;
}

QList<QPointF> DigitLayout::Positions(QStringView digits) const
{
    QList<QPointF> positions;
    positions.reserve(digits.size());
    qreal x = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        positions.append(QPointF(x, 0));
        x += advances_[DigitOf(digits[i])];
        if (i + 1 < digits.size())
            x += kerning_[DigitOf(digits[i])][DigitOf(digits[i + 1])];
    }
    return positions;
}

qreal DigitLayout::Advance(QStringView digits) const
{
    qreal advance = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        advance += advances_[DigitOf(digits[i])];
        if (i + 1 < digits.size())
            advance += kerning_[DigitOf(digits[i])][DigitOf(digits[i + 1])];
    }
    return advance;
}

QRectF DigitLayout::Ink(QStringView digits) const
{
    // As the font engine unites the glyphs' boxes, each where shaping places its glyph, and
    // rounds the union out to whole pixels.
    const QList<QPointF> positions = Positions(digits);
    QRectF ink = ink_[DigitOf(digits.front())];
    for (qsizetype i = 0; i < digits.size(); ++i)
        ink |= ink_[DigitOf(digits[i])].translated(positions[i]);
    return QRectF(QPointF(std::floor(ink.left()), ink.top()),
                  QPointF(std::ceil(ink.right()), ink.bottom()));
}

void DigitLayout::Draw(QPainter& painter, QPointF origin, QStringView digits) const
{
    QList<quint32> glyphs;
    glyphs.reserve(digits.size());
    for (const QChar c : digits)
        glyphs.append(glyphs_[DigitOf(c)]);
    QGlyphRun run;
    run.setRawFont(font_);
    run.setGlyphIndexes(glyphs);
    run.setPositions(Positions(digits));
    painter.drawGlyphRun(origin, run);
}

} // namespace Cyclomat
