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
    return text.size() > 1 &&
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
    // Every ordered pair of digits once, one beside the other: shaped, it tells each pair's
    // kerning; shaped back to front, it puts every pair among other neighbours.
    static const QString everyPair = QStringLiteral(
        "00102030405060708091121314151617181922324252627282933435363738394454647484955657585966768"
        "697787988990");
    static const QString tenDigits = QStringLiteral("0123456789");
    auto layout = std::make_shared<DigitLayout>();
    const QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device));
    layout->ascent_ = metrics.ascent();
    layout->height_ = metrics.height();
    const QGlyphRun digits = ShapedRun(tenDigits, font, device);
    if (digits.glyphIndexes().size() != 10)
        return nullptr;
    layout->font_ = digits.rawFont();
    for (size_t d = 0; d < 10; ++d) {
        const QString digit(QChar(char16_t(u'0' + d)));
        layout->glyphs_[d] = digits.glyphIndexes().at(qsizetype(d));
        layout->advances_[d] = metrics.horizontalAdvance(digit);
        layout->ink_[d] = metrics.boundingRect(digit);
    }
    const QGlyphRun pairs = ShapedRun(everyPair, font, device);
    const QList<QPointF> at = pairs.positions();
    if (at.size() != everyPair.size())
        return nullptr;
    for (qsizetype i = 0; i + 1 < everyPair.size(); ++i) {
        const size_t first = DigitOf(everyPair[i]);
        layout->kerning_[first][DigitOf(everyPair[i + 1])] =
            at[i + 1].x() - at[i].x() - layout->advances_[first];
    }
    // Texts then measured, placed and drawn as shaping measures, places and draws them: every
    // pair, and every pair among other neighbours.
    QString backwards = everyPair;
    std::reverse(backwards.begin(), backwards.end());
    for (const QString& text : {everyPair, backwards}) {
        const QGlyphRun shaped = &text == &everyPair ? pairs : ShapedRun(text, font, device);
        QList<quint32> glyphs;
        for (const QChar c : text)
            glyphs.append(layout->glyphs_[DigitOf(c)]);
        if (shaped.rawFont() != layout->font_ || shaped.glyphIndexes() != glyphs ||
            !SamePlaces(shaped.positions(), layout->Positions(text)) ||
            metrics.horizontalAdvance(text) != layout->Advance(text) ||
            metrics.boundingRect(text) != layout->Ink(text))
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
