// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Loads a form that holds a CyclomatWidget through QUiLoader, which finds the installed
// Designer plugin on the plugin path, and runs the widget's loop. The program does not link the
// library: all it knows of the widget comes through the plugin and the meta-object.
//
// Usage: uiload <form.ui> <plugin file>

#include "expect.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFont>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QPushButton>
#include <QSignalSpy>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <cstdio>

namespace {

// The values of Cyclomat::TIterState.
constexpr int loopStart = 0;
constexpr int loopStop = 2;
constexpr int beforeClick = 3;
constexpr int afterClick = 4;

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: uiload <form.ui> <plugin file>\n", stderr);
        return 2;
    }

    // What Designer's widget box shows.
    QPluginLoader plugin(QString::fromLocal8Bit(argv[2]));
    auto* widgetBox = qobject_cast<QDesignerCustomWidgetInterface*>(plugin.instance());
    Expect(widgetBox != nullptr, "the installed plugin loads");
    if (widgetBox) {
        Expect(widgetBox->name() == "Cyclomat::CyclomatWidget", "the plugin names the widget");
        Expect(widgetBox->group() == "Cyclomat", "the widget is in the group Cyclomat");
        Expect(widgetBox->includeFile() == "Cyclomat/cyclomatwidget.h",
               "the generated code includes <Cyclomat/cyclomatwidget.h>");
        Expect(widgetBox->domXml().contains(R"(class="Cyclomat::CyclomatWidget")"),
               "the widget box drops a CyclomatWidget");
        Expect(!widgetBox->icon().isNull() &&
                   widgetBox->icon().availableSizes().contains(QSize(24, 24)),
               "the widget box shows the widget's own icon");
    }

    QUiLoader loader;
    Expect(loader.availableWidgets().contains("Cyclomat::CyclomatWidget"),
           "QUiLoader finds the plugin on the plugin path");
    QFile file(QString::fromLocal8Bit(argv[1]));
    Expect(file.open(QIODevice::ReadOnly), "the form can be read");
    QWidget* form = loader.load(&file);
    Expect(form != nullptr, "the form loads");
    if (!form)
        return 1;
    auto* widget = form->findChild<QWidget*>("stepper");
    Expect(widget && QByteArray(widget->metaObject()->className()) == "Cyclomat::CyclomatWidget",
           "the form holds a CyclomatWidget");
    if (failures)
        return 1;
    Expect(widget->property("interval") == 1, "interval comes from the form");
    Expect(widget->property("loopLimit") == 3, "loopLimit comes from the form");
    const auto* button = widget->findChild<QPushButton*>();
    Expect(button && button->text() == "Step", "the button shows the caption of the form");
    // Designer's property editor offers each designable, writable property of the meta-object.
    const QMetaObject* meta = widget->metaObject();
    const QMetaProperty iterFont = meta->property(meta->indexOfProperty("iterFont"));
    Expect(iterFont.isDesignable() && iterFont.isWritable() &&
               iterFont.metaType() == QMetaType::fromType<QFont>(),
           "Designer can edit iterFont");
    const QFont font = widget->property("iterFont").value<QFont>();
    Expect(font.family() == "DejaVu Sans" && font.bold(), "iterFont comes from the form");
    // Designer shows a font's size in points, as the form stores it: the 11 pixels that the form
    // does not set are kept.
    Expect(qRound(font.pointSizeF() * widget->logicalDpiY() / 72) == 11,
           "iterFont keeps the size that the form does not set, in points");

    // The component runs with them: three clicks, one every millisecond, then it stops.
    form->show();
    QSignalSpy clicks(widget, SIGNAL(clicked()));
    QSignalSpy events(widget, SIGNAL(iterEvent(Cyclomat::TIterState)));
    QMetaObject::invokeMethod(widget, "startLoop");
    const QDeadlineTimer deadline(30000);
    const auto states = [&] {
        QList<int> seen;
        for (const QList<QVariant>& event : events)
            seen << event.at(0).toInt();
        return seen;
    };
    while (!states().contains(loopStop) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    // Start, three steps of before and after, and the stop inside the third click.
    Expect(states() == QList<int>({loopStart, beforeClick, afterClick, beforeClick, afterClick,
                                   beforeClick, loopStop, afterClick}),
           "the loop stops at its limit");
    Expect(clicks.size() == 3, "three clicks");
    delete form;
    return failures == 0 ? 0 : 1;
}
