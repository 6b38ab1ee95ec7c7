// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// Texts of the digits 0 to 9 alone laid out from the digits' own metrics and their pairs'
// kerning, in place of shaping each text: a counter shows a new number at every step, and
// shaping it once to measure and once more to paint costs more than the rest of the step. A font
// is laid out so only where shaping lays out its digits, pair by pair and in longer texts, glyph
// for glyph as they add up; texts in any other font are shaped as before.

#include "cyclomat_export.h"

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QStringView>
#include <array>
#include <memory>

class QPainter;
class QPaintDevice;

namespace Cyclomat {

class CYCLOMAT_EXPORT DigitLayout {
public:
    // The layout of `font` on `device`, shared by every text in that font on a device of that
    // resolution; null where the font's digits do not lay out on their own.
    static std::shared_ptr<const DigitLayout> Of(const QFont& font, const QPaintDevice* device);
    // Whether `text` is one to lay out so: two digits or more, and nothing else. A single digit
    // is shaped, as what a label starts with: its font need not be laid out for it.
    static bool IsDigits(QStringView text);

    // What QFontMetricsF tells of `digits`: the advance, the ink around the baseline's origin,
    // the ascent and the height of the line.
    qreal Advance(QStringView digits) const;
    QRectF Ink(QStringView digits) const;
    qreal Ascent() const { return ascent_; }
    qreal Height() const { return height_; }
    // Draws `digits` in the painter's pen with the baseline's origin at `origin`, the glyphs
    // where QPainter::drawText puts them.
    void Draw(QPainter& painter, QPointF origin, QStringView digits) const;

    // Whether texts are laid out so at all; they are unless told otherwise, as the tests tell
    // them to compare the two ways.
    static void SetUsing(bool using_);

private:
    // Where each glyph of `digits` goes, from the baseline's origin.
    QList<QPointF> Positions(QStringView digits) const;
    static std::shared_ptr<const DigitLayout> Make(const QFont& font, const QPaintDevice* device);

    QRawFont font_;
    std::array<quint32, 10> glyphs_{};
    std::array<qreal, 10> advances_{};
    // What shaping adds to the advance of the first digit of each pair.
    std::array<std::array<qreal, 10>, 10> kerning_{};
    std::array<QRectF, 10> ink_{};
    qreal ascent_ = 0;
    qreal height_ = 0;
};

} // namespace Cyclomat
