// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomatloop.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace Cyclomat {

// A plot of one quantity of a loop's clicks against the click number: the values as a line, or,
// where more clicks than pixels share a column, as the band from their least to their greatest
// value. It keeps a point a pixel column at most, however many clicks it shows, made afresh from
// the records at each refresh(). It paints the lines alone, in lineColor on backgroundColor; the
// view around it writes the ranges that it reads from low, high, firstClick and lastClick.
class ClickPlot : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Cyclomat::CyclomatLoop* loop READ loop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(Quantity quantity READ quantity WRITE setQuantity NOTIFY quantityChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY
                   backgroundColorChanged)
    // The values' range and the clicks' range of the points shown; points is 0 where no click
    // of the loop had the quantity recorded.
    Q_PROPERTY(double low READ low NOTIFY pointsChanged)
    Q_PROPERTY(double high READ high NOTIFY pointsChanged)
    Q_PROPERTY(double firstClick READ firstClick NOTIFY pointsChanged)
    Q_PROPERTY(double lastClick READ lastClick NOTIFY pointsChanged)
    Q_PROPERTY(int points READ points NOTIFY pointsChanged)
public:
    // What a plot shows of each click: its duration in nanoseconds, the heap's bytes in use
    // after it, or the live objects after it.
    enum Quantity { Duration, Heap, Objects };
    Q_ENUM(Quantity)

    explicit ClickPlot(QQuickItem* parent = nullptr);

    CyclomatLoop* loop() const { return loop_; }
    void setLoop(CyclomatLoop* loop);
    Quantity quantity() const { return quantity_; }
    void setQuantity(Quantity quantity);
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);
    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    double low() const { return low_; }
    double high() const { return high_; }
    double firstClick() const { return firstClick_; }
    double lastClick() const { return lastClick_; }
    int points() const { return int(columns_.size()); }

    // Reads the loop's records again, if it has recorded since.
    Q_INVOKABLE void refresh();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void loopChanged();
    void quantityChanged();
    void lineColorChanged();
    void backgroundColorChanged();
    void pointsChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // What the clicks of one pixel column showed.
    struct Column {
        int x;
        double least;
        double greatest;
    };
    void Rebuild();

    QPointer<CyclomatLoop> loop_;
    Quantity quantity_ = Duration;
    QColor lineColor_ = Qt::black;
    QColor backgroundColor_ = Qt::white;
    quint64 revision_ = 0;
    bool read_ = false;
    double low_ = 0;
    double high_ = 0;
    double firstClick_ = 0;
    double lastClick_ = 0;
    std::vector<Column> columns_;
};

} // namespace Cyclomat
