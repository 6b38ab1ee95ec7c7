// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"
#include "quantity_p.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace Cyclomat {

// A plot of one quantity against the click number, drawn in the palette's colours, kept apart
// enough from its background to be read: the values as a line, or, where more clicks than
// pixels share a column, as the band from their least to their greatest value. It keeps a point
// a pixel column at most, however many clicks it shows. Its title sits above the lines, the
// range of the values in a margin to their left and that of the clicks below them, never on
// them. It takes the keyboard focus, so that a screen reader reaches it as a chart named by its
// title, and reads its description.
class CYCLOMAT_EXPORT ClickPlot : public QWidget {
    Q_OBJECT
public:
    // What the clicks of one pixel column showed, in their order.
    struct Point {
        int column;
        double first;
        double last;
        double least;
        double greatest;
    };

    ClickPlot(const QString& title, Quantity quantity, QWidget* parent);

    // No points: the plot says `missing`.
    void Clear(const QString& missing);
    // The axes: the clicks from `firstClick` to `lastClick` across, the values from `low` to
    // `high` up. A value beyond `high` touches the top edge. Clears the points.
    void SetRange(double firstClick, double lastClick, double low, double high);
    // The width that the labels of the value range need, and the width that the plot leaves
    // them: plots that share their clicks' axis leave the same, so that a click stands at one
    // place in all of them.
    int ValueLabelWidth() const;
    void SetLabelMargin(int width);
    // The value of one click, clicks in ascending order, after the range and the margin.
    void AddPoint(double click, double value);

    const std::vector<Point>& Points() const { return points_; }
    // The labels of the value axis, from the top; one for a range of one value.
    const QStringList& ValueLabels() const { return valueLabels_; }
    // Where the lines are drawn: a pixel column holds a point at most.
    QRect PlotArea() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The plot area changed its width: the points need making again.
    void PlotAreaChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int ColumnOf(double click) const;
    int RowOf(const QRect& area, double value) const;

    QString title_;
    Quantity quantity_;
    QString missing_ = QStringLiteral("No clicks recorded");
    double firstClick_ = 0;
    double lastClick_ = 0;
    double low_ = 0;
    double high_ = 0;
    QStringList valueLabels_;
    QStringList clickLabels_;
    int labelMargin_ = 0;
    // The columns that the points were made for.
    int columns_ = 0;
    std::vector<Point> points_;
};

} // namespace Cyclomat
