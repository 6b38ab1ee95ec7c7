// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/controls/button_p.h"
#include "platform/controls/label_p.h"
#include "widget/cyclomatwidget_p.h"

#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Cyclomat;

// A shown main window whose layout holds one widget, and the component's children.
struct WindowWithWidget {
    // `beforeShow` sets the widget up before the window first shows, as a loaded form does.
    explicit WindowWithWidget(const std::function<void(CyclomatWidget&)>& beforeShow = {})
    {
        auto* central = new QWidget(&window);
        layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        widget = new CyclomatWidget(central);
        if (beforeShow)
            beforeShow(*widget);
        layout->addWidget(widget);
        window.setCentralWidget(central);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        cyclomat = CyclomatWidgetPrivate::get(widget)->cyclomat();
        iterLabel = cyclomat->findChild<TLabel*>(QStringLiteral("IterLabel"));
        countLabel = cyclomat->findChild<TLabel*>(QStringLiteral("CountLabel"));
        button = cyclomat->findChild<TButton*>(QStringLiteral("Button"));
        timer = &cyclomat->Loop().Timer();
        QVERIFY(iterLabel && countLabel && button && timer);
    }

    QRect ButtonGeometry() const { return button->Widget()->geometry(); }

    QMainWindow window;
    QVBoxLayout* layout = nullptr;
    CyclomatWidget* widget = nullptr;
    TCyclomat* cyclomat = nullptr;
    TLabel* iterLabel = nullptr;
    TLabel* countLabel = nullptr;
    TButton* button = nullptr;
    MessageTimer* timer = nullptr;
};

// The pixels of a font's size on `widget`'s screen, whether it gives them or points.
inline int PixelsOf(const QFont& font, const QWidget& widget)
{
    return font.pixelSize() > 0 ? font.pixelSize()
                                : qRound(font.pointSizeF() * widget.logicalDpiY() / 72);
}
