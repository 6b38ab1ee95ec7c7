// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "clickplot_p.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <cmath>

namespace Cyclomat {

namespace {

constexpr int kMargin = 6;

// A plot is a chart to assistive technology.
QAccessibleInterface* PlotAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("Cyclomat::ClickPlot") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

[[maybe_unused]] const bool accessibleRegistered = [] {
    QAccessible::installFactory(PlotAccessible);
    return true;
}();

} // namespace

ClickPlot::ClickPlot(const QString& title, std::function<QString(double)> format, Reach reach,
                     QWidget* parent)
    : QWidget(parent), title_(title), format_(std::move(format)), reach_(reach)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ClickPlot::SetPoints(std::vector<double> clicks, std::vector<double> values,
                          const QString& missing)
{
    clicks_ = std::move(clicks);
    values_ = std::move(values);
    missing_ = missing;
    update();
}

QSize ClickPlot::sizeHint() const
{
    return QSize(30, 6) * fontMetrics().height();
}

QSize ClickPlot::minimumSizeHint() const
{
    return QSize(16, 4) * fontMetrics().height();
}

std::pair<double, double> ClickPlot::Range() const
{
    const double low = *std::min_element(values_.begin(), values_.end());
    if (reach_ == Reach::AllValues || values_.size() < 100)
        return {low, *std::max_element(values_.begin(), values_.end())};
    std::vector<double> sorted = values_;
    const auto at = sorted.begin() + qsizetype(std::ceil(0.99 * double(sorted.size()))) - 1;
    std::nth_element(sorted.begin(), at, sorted.end());
    return {low, *at};
}

QRect ClickPlot::PlotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    int labels = 0;
    if (!values_.empty()) {
        const auto [low, high] = Range();
        labels = std::max(metrics.horizontalAdvance(format_(low)),
                          metrics.horizontalAdvance(format_(high)));
    }
    const int line = metrics.height();
    return QRect(QPoint(kMargin + labels + kMargin, kMargin + line + kMargin),
                 QPoint(width() - 1 - 2 * kMargin, height() - 1 - kMargin - line - kMargin));
}

void ClickPlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.color(QPalette::Base));
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(colors.color(QPalette::Text));
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), title_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = colors.color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    const QRect area = PlotArea();
    if (values_.empty() || area.width() < 2 || area.height() < 2) {
        painter.setPen(colors.color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, missing_);
        return;
    }
    const auto [lowest, highest] = Range();
    double low = lowest;
    double high = highest;
    if (high <= low) {
        low -= 1;
        high += 1;
    }
    const double first = clicks_.front();
    const double last = std::max(clicks_.back(), first + 1);

    painter.setPen(colors.color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.setPen(colors.color(QPalette::Text));
    const int line = metrics.height();
    const QRect labels(kMargin, area.top() - line / 2, area.left() - 2 * kMargin,
                       area.height() + line);
    painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, format_(highest));
    painter.drawText(labels, Qt::AlignRight | Qt::AlignBottom, format_(lowest));
    const QRect clicks(area.left(), area.bottom() + kMargin, area.width(), line);
    painter.drawText(clicks, Qt::AlignLeft, QString::number(qint64(first)));
    painter.drawText(clicks, Qt::AlignRight, QString::number(qint64(clicks_.back())));

    const auto xOf = [&](double click) {
        return area.left() + (click - first) / (last - first) * area.width();
    };
    const auto yOf = [&](double value) {
        return area.bottom() - (std::min(value, high) - low) / (high - low) * area.height();
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.color(QPalette::Highlight), 0));
    if (values_.size() <= size_t(2 * area.width())) {
        QPolygonF points;
        points.reserve(qsizetype(values_.size()));
        for (size_t i = 0; i < values_.size(); ++i)
            points.append(QPointF(xOf(clicks_[i]), yOf(values_[i])));
        painter.drawPolyline(points);
        return;
    }
    // More clicks than pixels: each column shows the band of its values.
    std::vector<std::pair<double, double>> columns(size_t(area.width()) + 1, {high, low});
    for (size_t i = 0; i < values_.size(); ++i) {
        auto& [least, greatest] = columns[size_t(xOf(clicks_[i]) - area.left())];
        least = std::min(least, values_[i]);
        greatest = std::max(greatest, values_[i]);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (size_t column = 0; column < columns.size(); ++column) {
        const auto [least, greatest] = columns[column];
        if (least <= greatest)
            painter.drawLine(QPointF(area.left() + double(column), yOf(least)),
                             QPointF(area.left() + double(column), yOf(greatest)));
    }
}

} // namespace Cyclomat
