// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "pixels.h"

#include <QHash>
#include <cmath>

double Luminance(QColor color)
{
    // Undoes the sRGB transfer curve, linear near black and a power above: 0.5 becomes about
    // 0.214.
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The order of the two colours does not matter. Equal colours give 1, black on white 1.05 / 0.05 =
// 21.
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

namespace {
QHash<QRgb, int> Counts(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return counts;
}
} // namespace

// On a tie the winner depends on the hash's iteration order; an image without pixels gives black.
QColor MostCommonColor(const QImage& image)
{
    const QHash<QRgb, int> counts = Counts(image);
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::make_pair(it.key(), it.value());
    return QColor(background);
}

QColor MostCommonColorBut(const QImage& image, QColor other)
{
    QHash<QRgb, int> counts = Counts(image);
    // rgb() is opaque, so this drops only pixels of full alpha. With 90 white, 6 blue and 4 red
    // pixels and `other` white, blue wins; with nothing left, `other` itself comes back.
    counts.remove(other.rgb());
    QRgb most = other.rgb();
    int times = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > times)
            std::tie(most, times) = std::make_pair(it.key(), it.value());
    return QColor(most);
}

double TextContrast(const QImage& image)
{
    const QColor background = MostCommonColor(image);
    double best = 1.0;
    // Goes through the distinct colours, so one pixel weighs as much as a thousand; an image of a
    // single colour gives 1.
    for (const QRgb pixel : Counts(image).keys())
        best = qMax(best, Contrast(background, QColor(pixel)));
    return best;
}
