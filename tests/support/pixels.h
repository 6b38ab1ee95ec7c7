// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>

// Reading what the screen shows, as the web's accessibility guidelines measure it: the relative
// luminance of a colour, the contrast of two, and the contrast of a text on its background.
double Luminance(QColor color);
double Contrast(QColor a, QColor b);
// The contrast of the text in `image`: its most common colour is the background, and the pixel
// farthest from it is the heart of a letter's stroke.
double TextContrast(const QImage& image);
// The most common colour of `image`.
QColor MostCommonColor(const QImage& image);
// The most common colour of `image` but `other`: on a background `other`, that of what is
// drawn most, such as a plot's line.
QColor MostCommonColorBut(const QImage& image, QColor other);
