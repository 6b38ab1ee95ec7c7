// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickplot.h"

#include "core/meter/clickmeter_p.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Cyclomat {

namespace {
// The value that a plot of `quantity` shows of `record`, if it was recorded.
std::optional<double> ValueOf(ClickPlot::Quantity quantity, const ClickRecord& record)
{
    // A negative heapBytes or objects stands for a value that was not recorded and gives nullopt,
    // so Rebuild() passes over that click; a duration is always taken as recorded.
    switch (quantity) {
    case ClickPlot::Duration:
        return double(record.durationNs);
    case ClickPlot::Heap:
        return record.heapBytes >= 0 ? std::optional<double>(double(record.heapBytes))
                                     : std::nullopt;
    case ClickPlot::Objects:
        break;
    }
    return record.objects >= 0 ? std::optional<double>(double(record.objects)) : std::nullopt;
}
} // namespace

ClickPlot::ClickPlot(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ClickPlot::setLoop(CyclomatLoop* loop)
{
    if (loop == loop_)
        return;
    loop_ = loop;
    // Rebuild() sets this again only once it has read the records, which takes a loop and a width
    // above 0. Until then refresh() can't skip its work on a revision_ that came from another
    // loop.
    read_ = false;
    Rebuild();
    Q_EMIT loopChanged();
}

void ClickPlot::setQuantity(Quantity quantity)
{
    if (quantity == quantity_)
        return;
    quantity_ = quantity;
    read_ = false;
    Rebuild();
    Q_EMIT quantityChanged();
}

void ClickPlot::setLineColor(const QColor& color)
{
    if (color == lineColor_)
        return;
    lineColor_ = color;
    // The colours are used in paint() alone, so a repaint is enough and the columns stay.
    update();
    Q_EMIT lineColorChanged();
}

void ClickPlot::setBackgroundColor(const QColor& color)
{
    if (color == backgroundColor_)
        return;
    backgroundColor_ = color;
    update();
    Q_EMIT backgroundColorChanged();
}

void ClickPlot::refresh()
{
    // Without a loop this goes on to Rebuild(), which clears the points of a loop that has since
    // been destroyed.
    if (loop_ && read_ && loop_->Engine().Meter().Revision() == revision_)
        return;
    Rebuild();
}

void ClickPlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Columns depend on the width in whole pixels alone; paint() applies the height afresh each
    // time.
    if (int(newGeometry.width()) != int(oldGeometry.width()))
        Rebuild();
}

// The points are made from the records as they are now, one a pixel column: what the plot keeps
// stays of one size however many clicks the loop has made.
void ClickPlot::Rebuild()
{
    columns_.clear();
    low_ = high_ = firstClick_ = lastClick_ = 0;
    const int width = int(this->width());
    if (loop_ && width > 0) {
        const ClickMeter& meter = loop_->Engine().Meter();
        revision_ = meter.Revision();
        read_ = true;
        const QList<ClickRecord> records = meter.Records();
        if (!records.isEmpty()) {
            firstClick_ = double(records.first().index);
            lastClick_ = double(records.last().index);
        }
        // At least 1, so that a single click doesn't divide by zero below.
        const double span = std::max(1.0, lastClick_ - firstClick_);
        bool any = false;
        for (const ClickRecord& record : records) {
            const std::optional<double> value = ValueOf(quantity_, record);
            if (!value)
                continue;
            // The first click falls on column 0 and the last on width - 1. With a width of 101 and
            // clicks 1 to 201, clicks 2 and 3 give 0.5 and 1, which both round to column 1.
            const int x =
                int(std::lround((double(record.index) - firstClick_) * (width - 1) / span));
            // Comparing with the last column alone is enough as long as the records come in
            // ascending index order.
            if (columns_.empty() || columns_.back().x != x) {
                columns_.push_back({x, *value, *value});
            } else {
                columns_.back().least = std::min(columns_.back().least, *value);
                columns_.back().greatest = std::max(columns_.back().greatest, *value);
            }
            low_ = any ? std::min(low_, *value) : *value;
            high_ = any ? std::max(high_, *value) : *value;
            any = true;
        }
    }
    update();
    Q_EMIT pointsChanged();
}

void ClickPlot::paint(QPainter* painter)
{
    painter->fillRect(QRectF(0, 0, width(), height()), backgroundColor_);
    if (columns_.empty())
        return;
    const double top = 1;
    const double bottom = height() - 1;
    const double range = high_ - low_;
    const auto row = [&](double value) {
        // The y axis points down, so low_ lies at the bottom; equal values run along the middle
        // instead of dividing by zero.
        return range > 0 ? bottom - (value - low_) * (bottom - top) / range : (top + bottom) / 2;
    };
    QPen pen(lineColor_, 1.5);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    QPainterPath path;
    for (const Column& column : columns_) {
        const double x = column.x + 0.5;
        const double least = row(column.least);
        const double greatest = row(column.greatest);
        if (path.elementCount() == 0)
            path.moveTo(x, least);
        else
            path.lineTo(x, least);
        // A band is a vertical stroke up to the greatest value; the move back lets the line to the
        // next column leave from the least.
        if (greatest != least) {
            path.lineTo(x, greatest);
            path.moveTo(x, least);
        }
    }
    // A lone column with a single value leaves only a moveTo in the path, which draws nothing, so
    // a point marks it.
    if (columns_.size() == 1)
        painter->drawPoint(QPointF(columns_.front().x + 0.5, row(columns_.front().least)));
    painter->drawPath(path);
}

} // namespace Cyclomat
