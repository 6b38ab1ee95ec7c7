// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A program outside the library's tree, built as strictly as many Qt projects are (no Qt
// keywords, no implicit conversions from char strings, warnings as errors) and with global
// classes of its own that share their names with the library's: it knows only the public header.
// In a plain main window, a CyclomatWidget in a layout clicks itself five times at interval 1;
// the program follows the loop through clicked(), iterEvent(), count and looping, and asks for
// the property dialog, refusing it once and then accepting it. Exits 0 when everything came as
// it should.

#include "expect.h"

#include <Cyclomat/cyclomatwidget.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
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

// The dialog that is open now, and its button or check box with the text `text`.
QAbstractButton* DialogButton(const QString& text)
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return nullptr;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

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

// The first argument of each signal that `spy` recorded.
template <typename T> QList<T> Arguments(const QSignalSpy& spy)
{
    QList<T> values;
    for (const QList<QVariant>& arguments : spy)
        values << qvariant_cast<T>(arguments.at(0));
    return values;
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
    QObject::connect(widget, &Cyclomat::CyclomatWidget::countChanged, &app,
                     [&](int count) { button.clicks = count; });
    QObject::connect(widget, &Cyclomat::CyclomatWidget::iterEvent, &app,
                     [](Cyclomat::TIterState state) {
                         if (state == Cyclomat::isLoopStop)
                             QCoreApplication::quit();
                     });
    QSignalSpy events(widget, &Cyclomat::CyclomatWidget::iterEvent);
    QSignalSpy counts(widget, &Cyclomat::CyclomatWidget::countChanged);
    QSignalSpy looping(widget, &Cyclomat::CyclomatWidget::loopingChanged);
    window.show();
    QCoreApplication::processEvents();
    const auto* face = widget->findChild<QPushButton*>();
    Expect(face && face->width() == widget->width(), "the button fills the widget's width");

    const QStringList dialog = OpenPropertyDialog(*widget);
    Expect(dialog == QStringList({QStringLiteral("Cyclomat properties"), QStringLiteral("1"),
                                  QStringLiteral("5")}),
           "the property dialog shows the interval and the limit");

    Expect(widget->property("count") == 0 && widget->property("looping") == false,
           "count and looping start at 0 and false");
    QTimer::singleShot(0, widget, &Cyclomat::CyclomatWidget::startLoop);
    // The loop stops by itself at its limit; one that does not fails here instead of hanging.
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(2); });
    Expect(app.exec() == 0, "the loop stops");
    Expect(form.clicks == 5, "five clicks through clicked()");
    Expect(counter->text() == QLatin1String("5"), "the label counts five");
    Expect(widget->property("count") == 5 && button.clicks == 5, "count reads five");
    Expect(Arguments<int>(counts) == QList<int>({1, 2, 3, 4, 5}),
           "countChanged reports every click");
    Expect(widget->property("looping") == false, "looping reads false after the stop");
    Expect(Arguments<bool>(looping) == QList<bool>({true, false}),
           "loopingChanged reports start and stop");
    const QList<Cyclomat::TIterState> states = Arguments<Cyclomat::TIterState>(events);
    const QList<Cyclomat::TIterState> step = {Cyclomat::isBeforeClick, Cyclomat::isAfterClick};
    Expect(states == QList<Cyclomat::TIterState>({Cyclomat::isLoopStart}) + step + step + step +
                         step +
                         QList<Cyclomat::TIterState>({Cyclomat::isBeforeClick, Cyclomat::isLoopStop,
                                                      Cyclomat::isAfterClick}),
           "iterEvent reports the start, five steps and the stop inside the last");

    // The dialog is asked for from a running event loop, as a program asks for it: the quit at
    // the loop's stop has ended the program's loops, and a modal loop opened before exec() runs
    // again would end at once, as QDialog::exec()'s does.
    bool dialogChecked = false;
    QTimer::singleShot(0, &app, [&] {
        dialogChecked = true;
        // Refused: no dialog opens.
        bool refuse = true;
        int requests = 0;
        QObject::connect(
            widget, &Cyclomat::CyclomatWidget::propertyDialogRequested, &app,
            [&](bool* permit) {
                ++requests;
                if (refuse)
                    *permit = false;
            },
            Qt::DirectConnection);
        bool opened = false;
        QTimer::singleShot(0, widget, [&] {
            opened = QApplication::activeModalWidget() != nullptr;
            if (QAbstractButton* ok = DialogButton(QStringLiteral("OK")))
                ok->click();
        });
        Expect(!widget->showPropertyDialog(), "a refused dialog is not accepted");
        QCoreApplication::processEvents();
        Expect(requests == 1 && !opened, "a refused dialog does not open");

        // Accepted: the real dialog, with Reset Count ticked and OK pressed.
        refuse = false;
        QTimer::singleShot(0, widget, [&] {
            opened = QApplication::activeModalWidget() != nullptr;
            if (QAbstractButton* reset = DialogButton(QStringLiteral("Reset Count")))
                reset->click();
            if (QAbstractButton* ok = DialogButton(QStringLiteral("OK")))
                ok->click();
        });
        Expect(widget->showPropertyDialog(), "the dialog closed with OK is accepted");
        Expect(requests == 2 && opened, "the permitted dialog opens");
        Expect(widget->count() == 0 && counts.last().at(0) == 0,
               "the dialog's Reset Count sets the count to 0, and countChanged says so");
        QCoreApplication::quit();
    });
    app.exec();
    Expect(dialogChecked, "the property dialog is asked for");

    Expect(*noError.what == '\0', "the program's own Exception is its own");
    return failures == 0 ? 0 : 1;
}
