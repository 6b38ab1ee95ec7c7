// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The runner of the Qt Quick face's suites: Qt Quick Test, with a singleton `Engine` (import
// CyclomatTest) that drives a loop's timer by its ticks, frees an object at once, and asks the
// accessibility tree what a screen reader hears.

#include "core/loop/clickloop_p.h"

#include <QAccessible>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <QtQuickTest>
#include <cmath>

namespace {

// The relative luminance of a colour and the contrast of two, as the web's accessibility
// guidelines measure them.
double Luminance(const QColor& color)
{
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class EngineProbe : public QObject {
    Q_OBJECT
public:
    // Delivers one tick of the timer of the loop that `object` is or holds, as the elapsed
    // interval would; returns whether the timer was running and ticked.
    Q_INVOKABLE bool tick(QObject* object) const
    {
        Cyclomat::ClickLoop* loop = LoopOf(object);
        return loop && loop->Timer().DeliverTick();
    }
    // Whether the timer of that loop is running.
    Q_INVOKABLE bool timerActive(QObject* object) const
    {
        Cyclomat::ClickLoop* loop = LoopOf(object);
        return loop && loop->Timer().Active();
    }
    // Frees `object` now, as C++ code that owns it may, where QML's destroy() waits for the event
    // loop.
    Q_INVOKABLE void destroyNow(QObject* object) const { delete object; }
    // What the accessibility tree says of `item`: its role, name, description and whether it is
    // checkable and checked.
    Q_INVOKABLE QVariantMap accessible(QQuickItem* item) const
    {
        QAccessibleInterface* face = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!face)
            return {};
        return {{QStringLiteral("role"), int(face->role())},
                {QStringLiteral("name"), face->text(QAccessible::Name)},
                {QStringLiteral("description"), face->text(QAccessible::Description)},
                {QStringLiteral("checkable"), bool(face->state().checkable)},
                {QStringLiteral("checked"), bool(face->state().checked)}};
    }

    // What the window shows of `item` between its columns `from` and `to` (to its right edge
    // where `to` is negative), as it is drawn now: its most common colour, the background
    // (unless `background` is given), and the pixel farthest from it, the heart of a letter's
    // stroke or of a line; and their contrast.
    Q_INVOKABLE QVariantMap shown(QQuickItem* item, qreal from = 0, qreal to = -1,
                                  const QColor& background = QColor()) const
    {
        if (!item || !item->window())
            return {};
        const QImage image = item->window()->grabWindow();
        const qreal scale = image.devicePixelRatio();
        const QPointF origin = item->mapToScene(QPointF(from, 0));
        const qreal width = (to < 0 ? item->width() : to) - from;
        const QRect area = QRectF(origin * scale, QSizeF(width, item->height()) * scale)
                               .toAlignedRect()
                               .intersected(image.rect());
        QColor back = background;
        if (!back.isValid()) {
            QHash<QRgb, int> counts;
            int most = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (const int n = ++counts[image.pixel(x, y)]; n > most) {
                        most = n;
                        back = QColor(image.pixel(x, y));
                    }
        }
        QColor far = back;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (const QColor pixel(image.pixel(x, y));
                    Contrast(pixel, back) > Contrast(far, back))
                    far = pixel;
        return {{QStringLiteral("background"), back},
                {QStringLiteral("text"), far},
                {QStringLiteral("contrast"), Contrast(far, back)}};
    }

private:
    static Cyclomat::ClickLoop* LoopOf(QObject* object)
    {
        return object ? object->findChild<Cyclomat::ClickLoop*>() : nullptr;
    }
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        qmlRegisterSingletonInstance("CyclomatTest", 1, 0, "Engine", &probe_);
        engine->addImportPath(QStringLiteral(CYCLOMAT_QML_BUILD_DIR));
    }

private:
    EngineProbe probe_;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(cyclomat_quick, Setup)

#include "quicktestmain.moc"
