// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickplot_p.h"
#include "colorcontrast_p.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

namespace Cyclomat {

namespace {

// The gap in pixels around the title, the labels and the plot area. PlotArea leaves room by it and
// paintEvent places text by it, so the two must count alike.
constexpr int kMargin = 6;

// A plot is a chart to assistive technology.
QAccessibleInterface* PlotAccessible(const QString& className, QObject* object)
{
    // Qt asks with the name from the meta-object, namespace included: a renamed class must be
    // renamed here too, or it loses its chart role. A null answer leaves the object to Qt's other
    // interfaces.
    if (className == QLatin1String("Cyclomat::ClickPlot") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

// The variable exists for its initialiser, which installs the factory while the program or library
// loads, before a plot can be made.
[[maybe_unused]] const bool accessibleRegistered = [] {
    QAccessible::installFactory(PlotAccessible);
    return true;
}();

} // namespace

ClickPlot::ClickPlot(const QString& title, Quantity quantity, QWidget* parent)
    : QWidget(parent), title_(title), quantity_(quantity)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// With no value labels left, ValueLabelWidth returns 0, so an empty plot asks for no margin, and
// paintEvent takes the branch that writes the text.
void ClickPlot::Clear(const QString& missing)
{
    missing_ = missing;
    valueLabels_.clear();
    clickLabels_.clear();
    points_.clear();
    update();
}

void ClickPlot::SetRange(double firstClick, double lastClick, double low, double high)
{
    firstClick_ = firstClick;
    lastClick_ = lastClick;
    low_ = low;
    high_ = high;
    // Two labels, the top one first, or one where the range has no height; paintEvent tells the
    // cases apart by the count.
    if (low < high) {
        const auto [bottom, top] = WriteRange(quantity_, low, high);
        valueLabels_ = QStringList{top, bottom};
    } else {
        valueLabels_ = QStringList{WriteQuantity(quantity_, low)};
    }
    clickLabels_ = QStringList{WriteQuantity(Quantity::Count, firstClick),
                               WriteQuantity(Quantity::Count, lastClick)};
    // The old points' columns were reckoned from the old range. Emptying them also makes the next
    // AddPoint measure the plot area again.
    points_.clear();
    update();
}

int ClickPlot::ValueLabelWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = 0;
    for (const QString& label : valueLabels_)
        width = std::max(width, metrics.horizontalAdvance(label));
    return width;
}

// The margin moves the left edge of PlotArea but leaves the points as they are, so it must be set
// before the first AddPoint.
void ClickPlot::SetLabelMargin(int width)
{
    if (width == labelMargin_)
        return;
    labelMargin_ = width;
    update();
}

QRect ClickPlot::PlotArea() const
{
    // The title above, and room for the top value's label, which is centred on the top edge;
    // the axes, then the clicks' labels below; the values' labels to the left.
    const int line = fontMetrics().height();
    // With a margin of 40 and a line of 16, the area starts at x = 6 + 40 + 6 + 1 = 53 and y = 6 +
    // 16 + 6 + 8 = 36. The extra 1 is the axis's own pixel.
    const QPoint topLeft(kMargin + labelMargin_ + kMargin + 1, kMargin + line + kMargin + line / 2);
    const QPoint bottomRight(width() - 1 - kMargin, height() - 1 - kMargin - line - kMargin - 1);
    return QRect(topLeft, bottomRight);
}

int ClickPlot::ColumnOf(double click) const
{
    // A range of one click would divide by zero below, and a single column leaves no choice.
    if (lastClick_ <= firstClick_ || columns_ < 2)
        return 0;
    // For clicks 1 to 1001 on 241 columns, click 501 has share 0.5 and falls in column 120; the
    // ends fall in columns 0 and 240.
    const double share = std::clamp((click - firstClick_) / (lastClick_ - firstClick_), 0.0, 1.0);
    return int(std::lround(share * (columns_ - 1)));
}

int ClickPlot::RowOf(const QRect& area, double value) const
{
    // A range of one value has no scale: its line runs through the middle.
    if (high_ <= low_)
        return area.center().y();
    const double share = std::clamp((value - low_) / (high_ - low_), 0.0, 1.0);
    // Rows count downwards, so the share is taken off the bottom: `low_` lands on the bottom row
    // and `high_` on the top one.
    return area.bottom() - int(std::lround(share * (area.height() - 1)));
}

void ClickPlot::AddPoint(double click, double value)
{
    if (points_.empty()) {
        // The width is fixed at the first point, so that all points of one filling share a scale
        // even if the widget is resized later.
        columns_ = std::max(PlotArea().width(), 1);
        // The most that the columns hold, taken once: the points never take more.
        points_.reserve(size_t(columns_));
    }
    const int column = ColumnOf(click);
    // A click in the last point's column joins it: values 5, 9, 3 give first 5, last 3, least 3,
    // greatest 9. Columns in `points_` therefore strictly ascend.
    if (!points_.empty() && column <= points_.back().column) {
        Point& point = points_.back();
        point.last = value;
        point.least = std::min(point.least, value);
        point.greatest = std::max(point.greatest, value);
        return;
    }
    points_.push_back({column, value, value, value, value});
}

QSize ClickPlot::sizeHint() const
{
    return QSize(30, 6) * fontMetrics().height();
}

QSize ClickPlot::minimumSizeHint() const
{
    return QSize(16, 4) * fontMetrics().height();
}

void ClickPlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A change of height needs no new points, since rows are reckoned at each painting; columns
    // are stored.
    if (!points_.empty() && PlotArea().width() != columns_)
        Q_EMIT PlotAreaChanged();
}

void ClickPlot::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new font changes the width that the value labels need, and so the margin, even where the
    // widget keeps its size.
    if (event->type() == QEvent::FontChange)
        Q_EMIT PlotAreaChanged();
}

void ClickPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    const QColor base = colors.color(QPalette::Base);
    const QColor text =
        ColorContrast::AtLeast(colors.color(QPalette::Text), base, ColorContrast::kText);
    painter.fillRect(rect(), base);
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(text);
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), title_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = base;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    const QRect area = PlotArea();
    // A range without points yet also shows the text, as does an area too small to draw a line in.
    if (valueLabels_.isEmpty() || points_.empty() || area.width() < 2 || area.height() < 2) {
        painter.setPen(ColorContrast::AtLeast(colors.color(QPalette::PlaceholderText), base,
                                              ColorContrast::kText));
        painter.drawText(rect(), Qt::AlignCenter, missing_);
        return;
    }

    // The axes, just outside the area.
    painter.setPen(
        ColorContrast::AtLeast(colors.color(QPalette::Mid), base, ColorContrast::kGraphics));
    painter.drawLine(area.left() - 1, area.top(), area.left() - 1, area.bottom() + 1);
    painter.drawLine(area.left() - 1, area.bottom() + 1, area.right(), area.bottom() + 1);

    // The labels in the margins: the values to the left, each centred on its height, the clicks
    // below the ends of their axis.
    painter.setPen(text);
    const int line = metrics.height();
    const auto valueLabel = [&](const QString& label, int row) {
        painter.drawText(QRect(kMargin, row - line / 2, labelMargin_, line),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    };
    if (valueLabels_.size() == 2) {
        valueLabel(valueLabels_.first(), area.top());
        valueLabel(valueLabels_.last(), area.bottom());
    } else {
        // The range has one value here, so RowOf gives the middle row, where the line runs as
        // well.
        valueLabel(valueLabels_.first(), RowOf(area, low_));
    }
    const QRect clicks(area.left(), area.bottom() + 1 + kMargin, area.width(), line);
    painter.drawText(clicks, Qt::AlignLeft, clickLabels_.first());
    // For a single click both labels would be the same, so the first stands alone.
    if (lastClick_ > firstClick_)
        painter.drawText(clicks, Qt::AlignRight, clickLabels_.last());

    // The line, pixel by pixel, in the area alone; where the points were made for another width,
    // until they are made again, spread over this one.
    painter.setClipRect(area);
    painter.setPen(QPen(
        ColorContrast::AtLeast(colors.color(QPalette::Highlight), base, ColorContrast::kGraphics),
        1));
    // Points made for 241 columns and drawn in an area 121 wide: column 120 goes to 120 * 120 /
    // 240 = 60 pixels from the left. One column would divide by zero.
    const auto xOf = [&](const Point& point) {
        return columns_ < 2 ? area.left()
                            : area.left() + int(std::lround(double(point.column) *
                                                            (area.width() - 1) / (columns_ - 1)));
    };
    const Point* previous = nullptr;
    for (const Point& point : points_) {
        const int x = xOf(point);
        // The joint runs from the last value of one column to the first of the next, in the
        // clicks' order, and bridges columns that hold no point.
        if (previous)
            painter.drawLine(xOf(*previous), RowOf(area, previous->last), x,
                             RowOf(area, point.first));
        // A column of differing values becomes an upright band; one of equal values is a dot,
        // which keeps a lone point visible.
        if (point.least < point.greatest)
            painter.drawLine(x, RowOf(area, point.greatest), x, RowOf(area, point.least));
        else
            painter.drawPoint(x, RowOf(area, point.first));
        previous = &point;
    }
}

} // namespace Cyclomat
