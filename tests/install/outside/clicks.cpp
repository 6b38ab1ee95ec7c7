// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A program outside the library's tree, with global classes of its own that share their names
// with the library's, in a plain main window: a CyclomatWidget in a layout clicks itself five
// times at Interval 1, and the program counts the clicks through the clicked() signal. It also
// opens the component's property dialog, whose form definition the library carries. Exits 0
// when everything came as it should.

#include "expect.h"

#include <Cyclomat/cyclomat_p.h>
#include <Cyclomat/cyclomatwidget.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

class TObject {
public:
    int clicks = 0;
};
class TForm : public TObject {};
class TButton : public TObject {};
class Exception {
public:
    const char* what = "";
};

namespace {

// Right-clicks the iterator panel, closes the property dialog that it opens, and returns the
// dialog's window title and the texts of its edit boxes.
QStringList OpenPropertyDialog(Cyclomat::CyclomatWidget& widget)
{
    QStringList seen;
    QTimer::singleShot(0, &widget, [&seen] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        seen << dialog->windowTitle();
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>())
            seen << edit->text();
        dialog->close();
    });
    QWidget* panel = widget.childAt(widget.width() - 10, 5);
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, panel->mapToGlobal(at), Qt::RightButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &press);
    QCoreApplication::sendEvent(panel, &release);
    return seen;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm form;
    TButton button;
    const Exception noError;

    QMainWindow window;
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* widget = new Cyclomat::CyclomatWidget(central);
    layout->addWidget(widget);
    auto* counter = new QLabel(central);
    layout->addWidget(counter);
    window.setCentralWidget(central);

    widget->setInterval(1);
    widget->setLoopLimit(5);
    QObject::connect(widget, &Cyclomat::CyclomatWidget::clicked, counter, [&] {
        ++form.clicks;
        counter->setText(QString::number(form.clicks));
    });
    widget->cyclomat()->OnClick = [&](Cyclomat::TObject*) { ++button.clicks; };
    QObject::connect(widget, &Cyclomat::CyclomatWidget::iterEvent, &app,
                     [](Cyclomat::TIterState state) {
                         if (state == Cyclomat::isLoopStop)
                             QCoreApplication::quit();
                     });
    window.show();
    QCoreApplication::processEvents();
    Expect(widget->size().width() > 0 && widget->cyclomat()->Width() == widget->width(),
           "the component fills the widget");

    const QStringList dialog = OpenPropertyDialog(*widget);
    Expect(dialog == QStringList({"Cyclomat properties", "1", "5"}),
           "the property dialog shows the interval and the limit");

    QTimer::singleShot(0, widget, &Cyclomat::CyclomatWidget::startLoop);
    // The loop stops by itself at its limit; one that does not fails here instead of hanging.
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    Expect(app.exec() == 0, "the loop stops");
    Expect(form.clicks == 5, "five clicks through clicked()");
    Expect(button.clicks == 5, "five clicks through OnClick");
    Expect(counter->text() == "5", "the label counts five");
    Expect(*noError.what == '\0', "the program's own Exception is its own");
    return failures == 0 ? 0 : 1;
}
