// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace Cyclomat {

// A plot of one quantity against the click number, drawn in the palette's colours: the values as
// a line, or, where more clicks than pixels share a column, as the band from their least to their
// greatest value; the range of the values and of the clicks at its edges. It takes the keyboard
// focus, so that a screen reader reaches it as a chart named by its title, and reads its
// description.
class CYCLOMAT_EXPORT ClickPlot : public QWidget {
    Q_OBJECT
public:
    // How high the plot reaches: to the greatest value, or to the 99th percentile, so that a few
    // slow clicks do not flatten all the others; those beyond it touch the top edge.
    enum class Reach { AllValues, MostValues };

    // `format` writes a value with its unit.
    ClickPlot(const QString& title, std::function<QString(double)> format, Reach reach,
              QWidget* parent);

    // The points: click numbers, ascending, and their values. Without any, the plot says
    // `missing`.
    void SetPoints(std::vector<double> clicks, std::vector<double> values,
                   const QString& missing = QStringLiteral("No clicks recorded"));
    const std::vector<double>& Values() const { return values_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect PlotArea() const;
    // The range of the values that the plot shows.
    std::pair<double, double> Range() const;

    QString title_;
    std::function<QString(double)> format_;
    Reach reach_;
    std::vector<double> clicks_;
    std::vector<double> values_;
    QString missing_ = QStringLiteral("No clicks recorded");
};

} // namespace Cyclomat
