// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The platform layer under the component: how clicks reach a button, how a failing handler is
// reported without unwinding through the toolkit, the timer's rules, font notifications and the
// fonts that forms take from the application, what controls that paint their whole area show,
// and the colours that a palette gives the forms' system colours, legible where text meets them.

#include "platform/base/exception_p.h"
#include "platform/base/timer_p.h"
#include "platform/controls/button_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/form_p.h"
#include "platform/painting/digitlayout_p.h"
#include "platform/painting/scheme_p.h"
#include "support/modalscript.h"
#include "support/pixels.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Cyclomat;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void everyClickIsReported_data();
    void everyClickIsReported();
    void mouseUpComesAfterTheClick();
    void controlFreedByItsOwnHandler_data();
    void controlFreedByItsOwnHandler();
    void formFreedWhileShownModally_data();
    void formFreedWhileShownModally();
    void failingHandlerIsReportedAndTheLoopGoesOn();
    void keyHandlerCanDiscardAKey();
    void timerRules();
    void timerTicksFromTheClock();
    void timerHandlerMayDeleteTheTimer();
    void timersTickInsideAnotherTimersModalLoop();
    void fontNotifiesOncePerChange();
    void childFollowsParentFontUntilItsOwnIsSet();
    void formWithoutAFontOfItsOwnShowsTheApplications();
    void systemColoursComeFromThePalette();
    void textsStayLegibleWhereThePaletteHasAPart_data();
    void textsStayLegibleWhereThePaletteHasAPart();
    void opaqueControlsShowWhatLiesAroundThem();
    void buttonShowsTheFaceItsStateDraws_data();
    void buttonShowsTheFaceItsStateDraws();
    void keptFaceFollowsTheLook_data();
    void keptFaceFollowsTheLook();
    void digitsLookAsShaped_data();
    void digitsLookAsShaped();

private:
    ModalScript modals;
};

namespace {
struct TwoButtonForm {
    TwoButtonForm()
    {
        form = std::make_unique<TForm>(nullptr);
        for (TButton** button : {&first, &second}) {
            *button = new TButton(form.get());
            (*button)->SetParent(form.get());
        }
        second->SetTop(40);
        form->Show();
        QApplication::setActiveWindow(form->Widget());
    }
    std::unique_ptr<TForm> form;
    TButton* first = nullptr;
    TButton* second = nullptr;
};
} // namespace

void TestPlatform::everyClickIsReported_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space key") << "space";
    QTest::newRow("Enter clicks the focused button, not the default one") << "enter";
    QTest::newRow("keypad Enter clicks the focused button") << "keypad enter";
    QTest::newRow("Enter in a text box clicks the default button") << "enter in a text box";
    QTest::newRow("Escape clicks the cancel button") << "escape";
    QTest::newRow("simulated click") << "send";
}

void TestPlatform::everyClickIsReported()
{
    QFETCH(QString, how);
    TwoButtonForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));
    int clicks = 0;
    f.second->OnClick = [&](TObject* sender) {
        QCOMPARE(sender, f.second);
        ++clicks;
    };
    f.first->OnClick = [&](TObject*) { QFAIL("the focused button was clicked"); };
    f.second->SetDefault(how == "enter in a text box");
    f.second->SetCancel(how == "escape");
    // Keys reach the focused control; Enter and Escape go on to the form.
    f.first->SetFocus();
    QTRY_VERIFY(f.first->Focused());

    if (how == "mouse") {
        QTest::mouseClick(f.second->Widget(), Qt::LeftButton);
    } else if (how == "space" || how == "enter" || how == "keypad enter") {
        f.first->SetDefault(how != "space");
        f.second->SetFocus();
        QTRY_VERIFY(f.second->Focused());
        if (how == "space")
            QTest::keyClick(f.second->Widget(), Qt::Key_Space);
        else if (how == "enter")
            QTest::keyClick(f.second->Widget(), Qt::Key_Return);
        else
            QTest::keyClick(f.second->Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == "enter in a text box") {
        auto* edit = new TEdit(f.form.get());
        edit->SetParent(f.form.get());
        edit->SetTop(80);
        edit->SetFocus();
        QTRY_VERIFY(edit->Focused());
        QTest::keyClick(edit->Widget(), Qt::Key_Return);
    } else if (how == "escape") {
        QTest::keyClick(f.first->Widget(), Qt::Key_Escape);
    } else {
        f.second->SendClick();
    }
    QCOMPARE(clicks, 1);
}

void TestPlatform::mouseUpComesAfterTheClick()
{
    TwoButtonForm f;
    QStringList log;
    f.first->OnMouseDown = [&](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
        QCOMPARE(button, mbLeft);
        QVERIFY(shift.testFlag(ssLeft));
        log << QStringLiteral("down %1,%2").arg(x).arg(y);
    };
    f.first->OnClick = [&](TObject*) { log << "click"; };
    f.first->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log << QStringLiteral("up %1,%2").arg(x).arg(y);
    };

    f.first->SendClick();

    QCOMPARE(log, (QStringList{"down 0,0", "click", "up 0,0"}));
}

void TestPlatform::controlFreedByItsOwnHandler_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("freesIn"); // the handler that frees it: click, down or up
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("button, in OnClick of a simulated click")
        << "button"
        << "click"
        << "send" << QStringList{"down", "click"};
    QTest::newRow("button, in OnMouseDown of a simulated click") << "button"
                                                                 << "down"
                                                                 << "send" << QStringList{"down"};
    QTest::newRow("disabled button, in OnClick of a simulated click")
        << "button"
        << "click"
        << "send disabled" << QStringList{"down", "click"};
    QTest::newRow("disabled button, in OnMouseDown of a simulated click")
        << "button"
        << "down"
        << "send disabled" << QStringList{"down"};
    QTest::newRow("button, in OnClick of a mouse click") << "button"
                                                         << "click"
                                                         << "mouse" << QStringList{"down", "click"};
    QTest::newRow("button, in OnClick of the space key") << "button"
                                                         << "click"
                                                         << "space" << QStringList{"click"};
    QTest::newRow("label, in OnClick of a mouse click") << "label"
                                                        << "click"
                                                        << "mouse" << QStringList{"down", "click"};
    QTest::newRow("label, in OnMouseUp of a mouse click")
        << "label"
        << "up"
        << "mouse" << QStringList{"down", "click", "up"};
}

// A handler may free the control that calls it: nothing of the control is touched afterwards.
void TestPlatform::controlFreedByItsOwnHandler()
{
    QFETCH(QString, control);
    QFETCH(QString, freesIn);
    QFETCH(QString, how);
    QFETCH(QStringList, log);

    TwoButtonForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));
    TControl* target = f.second;
    if (control == "label") {
        target = new TLabel(f.form.get());
        target->SetParent(f.form.get());
        target->SetCaption(QStringLiteral("press me"));
    }
    const QPointer<TControl> alive(target);
    QStringList seen;
    const auto maybeFree = [&](const QString& name) {
        seen << name;
        if (name == freesIn)
            delete alive.data();
    };
    target->OnClick = [&](TObject*) { maybeFree("click"); };
    target->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { maybeFree("down"); };
    target->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { maybeFree("up"); };

    if (how.startsWith("send")) {
        f.second->SetEnabled(how != "send disabled");
        f.second->SendClick();
    } else if (how == "space") {
        f.second->SetFocus();
        QTRY_VERIFY(f.second->Focused());
        QTest::keyClick(f.second->Widget(), Qt::Key_Space);
    } else {
        const QPointer<QWidget> widget(target->Widget());
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        if (widget)
            QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }

    QVERIFY(!alive);
    QCOMPARE(seen, log);
    // The form and its other button carry on.
    int clicks = 0;
    f.first->OnClick = [&](TObject*) { ++clicks; };
    f.first->SendClick();
    QCOMPARE(clicks, 1);
}

void TestPlatform::formFreedWhileShownModally_data()
{
    QTest::addColumn<bool>("realLoop");
    QTest::newRow("through the modal seam") << false;
    QTest::newRow("in its own message loop") << true;
}

// Freed while it is shown modally, a form ends its modal loop as if cancelled.
void TestPlatform::formFreedWhileShownModally()
{
    QFETCH(bool, realLoop);

    TForm owner(nullptr);
    auto* form = new TForm(&owner);
    const QPointer<TForm> alive(form);
    if (realLoop) {
        Application().SetModalSeam(nullptr);
        QTimer::singleShot(0, &owner, [&] { delete alive.data(); });
    } else {
        modals.DriveForm([&](TForm&) { delete alive.data(); });
    }
    const auto restoreSeam = qScopeGuard([this] { Application().SetModalSeam(&modals); });

    QCOMPARE(form->ShowModal(), mrCancel);
    QVERIFY(!alive);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPlatform::failingHandlerIsReportedAndTheLoopGoesOn()
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(QStringLiteral("press me"));
    form.Show();
    int clicks = 0;
    label->OnClick = [&](TObject*) {
        if (++clicks == 1)
            throw EConvertError(QStringLiteral("'x' is not a valid integer value"));
    };
    modals.AnswerBox(idOk, [](const ModalScript::Box& box) {
        QCOMPARE(box.text, "'x' is not a valid integer value");
        QCOMPARE(box.buttons, TMsgButtons::Ok);
    });

    QTest::mouseClick(label->Widget(), Qt::LeftButton);
    QTest::mouseClick(label->Widget(), Qt::LeftButton);

    QCOMPARE(clicks, 2);
    QCOMPARE(modals.Boxes().size(), 1);
}

void TestPlatform::keyHandlerCanDiscardAKey()
{
    TwoButtonForm f;
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));
    int clicks = 0;
    f.first->OnClick = [&](TObject*) { ++clicks; };
    f.first->OnKeyDown = [](TObject*, quint16& key, TShiftState) {
        if (key == ' ')
            key = 0;
    };
    f.first->SetFocus();
    QTRY_VERIFY(f.first->Focused());

    QTest::keyClick(f.first->Widget(), Qt::Key_Space);
    QCOMPARE(clicks, 0);

    f.first->OnKeyDown = {};
    QTest::keyClick(f.first->Widget(), Qt::Key_Space);
    QCOMPARE(clicks, 1);
}

void TestPlatform::timerRules()
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject* sender) {
        QCOMPARE(sender, &timer);
        ++ticks;
    };

    timer.SetInterval(0);
    QVERIFY(timer.Enabled());
    QVERIFY(!timer.DeliverTick());
    QCOMPARE(timer.RemainingTime(), -1);

    timer.SetInterval(60000);
    QVERIFY(timer.RemainingTime() > 59000);
    QTest::qWait(30);
    const int left = timer.RemainingTime();
    QVERIFY(left > 0 && left < 60000);
    timer.SetEnabled(true); // already on: no restart
    QVERIFY(timer.RemainingTime() <= left);
    timer.SetInterval(50000); // a new interval restarts the count
    QVERIFY(timer.RemainingTime() > 49000);

    QVERIFY(timer.DeliverTick());
    QCOMPARE(ticks, 1);
    timer.SetEnabled(false);
    QCOMPARE(timer.RemainingTime(), -1);
    QVERIFY(!timer.DeliverTick());
}

void TestPlatform::timerTicksFromTheClock()
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(1);
    // It goes on ticking by itself, without being switched on again.
    QTRY_VERIFY(ticks >= 3);

    // A deadline that passed while the event loop was busy elsewhere gives no tick once the
    // timer is off.
    QTest::qSleep(5);
    timer.SetEnabled(false);
    const int stopped = ticks;
    QCoreApplication::processEvents();
    QCOMPARE(ticks, stopped);
}

void TestPlatform::timerHandlerMayDeleteTheTimer()
{
    auto* timer = new TTimer(nullptr);
    bool deleted = false;
    timer->OnTimer = [&](TObject*) {
        // Deleting the timer destroys this handler too: nothing of it is touched afterwards.
        deleted = true;
        delete timer;
    };
    timer->SetInterval(1);
    QTRY_VERIFY(deleted);
    QCoreApplication::processEvents();
}

void TestPlatform::timersTickInsideAnotherTimersModalLoop()
{
    // A handler that shows a message box runs a loop of its own inside its tick; the other
    // timers go on ticking in it.
    TTimer outer(nullptr);
    TTimer inner(nullptr);
    QEventLoop modal;
    bool inModalLoop = false;
    int ticksInModalLoop = -1;
    inner.OnTimer = [&](TObject*) {
        if (inModalLoop && ++ticksInModalLoop == 3)
            modal.quit();
    };
    outer.OnTimer = [&](TObject*) {
        outer.SetEnabled(false);
        inModalLoop = true;
        ticksInModalLoop = 0;
        QTimer::singleShot(5000, &modal, &QEventLoop::quit);
        modal.exec();
        inModalLoop = false;
    };
    inner.SetInterval(1);
    outer.SetInterval(1);
    QTRY_VERIFY(!outer.Enabled() && !inModalLoop);
    QCOMPARE(ticksInModalLoop, 3);
}

void TestPlatform::fontNotifiesOncePerChange()
{
    TFont font;
    int changes = 0;
    font.OnChange = [&](TObject*) { ++changes; };
    TFont other;
    other.SetHeight(-20);
    other.SetStyle(fsBold | fsItalic);

    font.Assign(other);
    font.Assign(other);
    font.SetHeight(-20);
    QCOMPARE(changes, 1);
    QVERIFY(font.SameAs(other));
    QCOMPARE(font.ToQFont().pixelSize(), 20);
    QVERIFY(font.ToQFont().bold() && font.ToQFont().italic());
}

void TestPlatform::childFollowsParentFontUntilItsOwnIsSet()
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    form.Font()->SetHeight(-16);
    QCOMPARE(label->Font()->Height(), -16);
    QVERIFY(label->ParentFont());

    label->Font()->SetHeight(-9);
    QVERIFY(!label->ParentFont());
    form.Font()->SetHeight(-20);
    QCOMPARE(label->Font()->Height(), -9);
}

// A form that stores no font shows the application's once the application sets one, and its
// controls with it; a form's own font stays, whatever the application sets.
void TestPlatform::formWithoutAFontOfItsOwnShowsTheApplications()
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption(QStringLiteral("Interval :"));
    TForm own(nullptr);
    own.Font()->SetHeight(-13);
    const QFont standard = form.Font()->ToQFont();
    // A running application tells every window of a new font, as done here.
    const auto setApplicationFont = [&](const QFont& font) {
        QApplication::setFont(font);
        QEvent changed(QEvent::ApplicationFontChange);
        for (const TForm* window : {&form, &own})
            QCoreApplication::sendEvent(window->Widget(), &changed);
    };
    QFont large = QApplication::font();
    large.setPointSize(14);
    const auto restore = qScopeGuard([] { QApplication::setFont(DesktopFont()); });

    setApplicationFont(large);

    QCOMPARE(form.Font()->ToQFont(), large);
    QCOMPARE(label->Widget()->font(), large);
    QVERIFY(label->Width() >= QFontMetrics(large).horizontalAdvance(label->Caption()));
    QCOMPARE(own.Font()->Height(), -13);
    QVERIFY(!own.Font()->FromQt());
    // A window made now shows it from the start.
    TForm later(nullptr);
    QCOMPARE(later.Font()->ToQFont(), large);

    // Back to the desktop's font: the font that forms are laid out for again.
    setApplicationFont(DesktopFont());
    QCOMPARE(form.Font()->ToQFont(), standard);
    QCOMPARE(label->Widget()->font(), standard);
}

// The system colours stand for the palette's roles, on the widget they are drawn on; the others
// are the form's own.
void TestPlatform::systemColoursComeFromThePalette()
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Highlight, QColor(7, 8, 9));
    form.Widget()->setPalette(palette);
    const QPalette shown = panel->Widget()->palette();

    const std::pair<TColor, QColor> colours[] = {
        {clBtnFace, palette.color(QPalette::Window)},
        {clWindow, QColor(1, 2, 3)},
        {clWindowText, QColor(4, 5, 6)},
        {TColor{std::int32_t(0x8000000D)}, QColor(7, 8, 9)}, // clHighlight
        {clBtnShadow, palette.color(QPalette::Dark)},
        {clBtnHighlight, palette.color(QPalette::Light)},
        {TColor{std::int32_t(0x80000011)}, palette.color(QPalette::Disabled, QPalette::WindowText)},
        {clNavy, QColor(0, 0, 128)},
        {clYellow, QColor(255, 255, 0)},
    };
    for (const auto& [colour, expected] : colours)
        QCOMPARE(ColorIn(shown, colour), expected);
}

void TestPlatform::textsStayLegibleWhereThePaletteHasAPart_data()
{
    QTest::addColumn<TColor>("text");
    QTest::addColumn<TColor>("background");
    QTest::addColumn<QColor>("expected"); // invalid: the palette's text colour

    QTest::newRow("navy on the form's face, which is dark: the palette's text colour")
        << clNavy << clBtnFace << QColor();
    QTest::newRow("the window's text on the window's colour: as the palette gives it")
        << clWindowText << clWindow << QColor(230, 230, 230);
    QTest::newRow("navy on red, both the form's own: navy, by design")
        << clNavy << clRed << QColor(0, 0, 128);
    QTest::newRow("white on grey, both the form's own: white")
        << clWhite << clGray << QColor(Qt::white);
    QTest::newRow("white on the dark face: legible, white stays")
        << clWhite << clBtnFace << QColor(Qt::white);
}

// A label's text where the palette has a part in its colours: its own colour where that stands
// out, and the palette's text colour where it would fall below 4.5:1.
void TestPlatform::textsStayLegibleWhereThePaletteHasAPart()
{
    QFETCH(TColor, text);
    QFETCH(TColor, background);
    QFETCH(QColor, expected);
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 60);
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    form.Widget()->setPalette(dark);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetBounds(10, 10, 100, 20);
    label->SetColor(background);
    label->Font()->SetColor(text);
    label->Font()->SetHeight(-16);
    label->Font()->SetStyle(fsBold);
    label->SetCaption(QStringLiteral("MMMM"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));

    // The hearts of the bold strokes show the text's colour itself.
    const QImage shown = label->Widget()->grab().toImage();
    const QColor wanted = expected.isValid() ? expected : QColor(230, 230, 230);
    bool found = false;
    for (int y = 0; y < shown.height() && !found; ++y)
        for (int x = 0; x < shown.width() && !found; ++x) {
            const QColor pixel = shown.pixelColor(x, y);
            found =
                std::max({qAbs(pixel.red() - wanted.red()), qAbs(pixel.green() - wanted.green()),
                          qAbs(pixel.blue() - wanted.blue())}) <= 4;
        }
    QVERIFY2(found, qPrintable(wanted.name()));
}

void TestPlatform::opaqueControlsShowWhatLiesAroundThem()
{
    // Buttons, panels and opaque labels paint all of their area themselves, their parent is not
    // painted beneath them: what shows around a button's rounded face is the parent's colour, and
    // a label shows its own colour, or its parent's once transparent.
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 120);
    panel->SetColor(clYellow);
    auto* button = new TButton(&form);
    button->SetParent(panel);
    button->SetBounds(20, 20, 75, 25);
    auto* label = new TLabel(&form);
    label->SetParent(panel);
    label->SetBounds(120, 20, 40, 16);
    label->SetColor(clWhite);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const auto pixel = [&](int x, int y) {
        return form.Widget()->grab().toImage().pixelColor(x, y);
    };

    QCOMPARE(pixel(20, 20), QColor(Qt::yellow));
    QCOMPARE(pixel(125, 25), QColor(Qt::white));
    label->SetColor(clRed);
    QCOMPARE(pixel(125, 25), QColor(Qt::red));
    label->SetTransparent(true);
    QCOMPARE(pixel(125, 25), QColor(Qt::yellow));
}

void TestPlatform::buttonShowsTheFaceItsStateDraws_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a new caption") << "caption";
    QTest::newRow("a new font colour") << "font colour";
    QTest::newRow("a new font height") << "font height";
    QTest::newRow("disabled") << "disabled";
    QTest::newRow("the default button") << "default";
    QTest::newRow("held down") << "down";
    QTest::newRow("a new colour of the parent, around the face") << "parent colour";
}

// A button shows the faces that it has shown before from what it kept of them, and every change
// to what it shows makes it draw its face anew: the kept face of the state before never shows.
void TestPlatform::buttonShowsTheFaceItsStateDraws()
{
    QFETCH(QString, change);

    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 120);
    auto* button = new TButton(&form);
    button->SetParent(panel);
    button->SetBounds(20, 20, 90, 33);
    button->SetCaption(QStringLiteral("Cyclomat"));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    // What the screen shows of the button once it has painted itself again.
    const auto face = [&] {
        QWidget* widget = button->Widget();
        widget->repaint();
        const QPoint at = widget->mapTo(form.Widget(), QPoint(0, 0));
        return widget->screen()
            ->grabWindow(form.Widget()->winId(), at.x(), at.y(), widget->width(), widget->height())
            .toImage();
    };

    // Drawn, then kept, then shown as kept: the same face each time.
    const QImage drawn = face();
    QCOMPARE(face(), drawn);
    QCOMPARE(face(), drawn);

    if (change == "caption")
        button->SetCaption(QStringLiteral("Other"));
    else if (change == "font colour")
        button->Font()->SetColor(clNavy);
    else if (change == "font height")
        button->Font()->SetHeight(-16);
    else if (change == "disabled")
        button->SetEnabled(false);
    else if (change == "default")
        button->SetDefault(true);
    else if (change == "down")
        static_cast<QPushButton*>(button->Widget())->setDown(true);
    else if (change == "parent colour")
        panel->SetColor(clRed);

    const QImage changed = face();
    QVERIFY2(changed != drawn, "the face kept from before the change was shown");
    QCOMPARE(face(), changed);
    QCOMPARE(face(), changed);
}

void TestPlatform::keptFaceFollowsTheLook_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a new style object where the old one was") << "style";
    QTest::newRow("a new palette") << "palette";
    QTest::newRow("a new font") << "font";
}

// A button keeps its faces by the look they were drawn with: after a change of style, palette or
// font it shows what a button drawn for the first time in the new look shows, never a face kept
// from before, not even when the new style object lies where the old one lay.
void TestPlatform::keptFaceFollowsTheLook()
{
    QFETCH(QString, change);

    const QString styleBefore = QApplication::style()->name();
    const auto restoreStyle =
        qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(styleBefore)); });
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 120);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 200, 120);
    const auto addButton = [&](int top) {
        auto* button = new TButton(&form);
        button->SetParent(panel);
        button->SetBounds(20, top, 90, 33);
        button->SetCaption(QStringLiteral("Cyclomat"));
        return button;
    };
    TButton* button = addButton(20);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    const auto face = [&](TButton* shown) {
        QWidget* widget = shown->Widget();
        widget->repaint();
        const QPoint at = widget->mapTo(form.Widget(), QPoint(0, 0));
        return widget->screen()
            ->grabWindow(form.Widget()->winId(), at.x(), at.y(), widget->width(), widget->height())
            .toImage();
    };
    const QImage drawn = face(button);
    QCOMPARE(face(button), drawn);
    QCOMPARE(face(button), drawn);

    QPalette palette = button->Widget()->palette();
    palette.setColor(QPalette::Button, Qt::darkCyan);
    palette.setColor(QPalette::ButtonText, Qt::yellow);
    QFont font = button->Widget()->font();
    font.setPixelSize(16);
    font.setBold(true);
    if (change == "style") {
        // The old style is freed once a new one is set; then new styles are made, and kept,
        // until one of them lands where the old one was.
        const QStyle* const old = QApplication::style();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        std::vector<std::unique_ptr<QStyle>> elsewhere;
        QStyle* landed = nullptr;
        for (int i = 0; i < 10000 && !landed; ++i) {
            std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
            if (style.get() == old)
                landed = style.release();
            else
                elsewhere.push_back(std::move(style));
        }
        elsewhere.clear();
        if (!landed)
            QSKIP("the allocator never gives a freed style's place again (a sanitizer's "
                  "quarantine keeps it)");
        QApplication::setStyle(landed);
    } else if (change == "palette") {
        button->Widget()->setPalette(palette);
    } else if (change == "font") {
        button->Widget()->setFont(font);
    }
    TButton* fresh = addButton(70);
    if (change == "palette")
        fresh->Widget()->setPalette(palette);
    else if (change == "font")
        fresh->Widget()->setFont(font);
    QCoreApplication::processEvents();

    const QImage changed = face(button);
    QVERIFY2(changed != drawn, "the face drawn before the change was shown");
    // The same face, focus included.
    const bool focused = button->Widget()->hasFocus();
    fresh->Widget()->setFocus();
    QCOMPARE(fresh->Widget()->hasFocus(), focused);
    QCOMPARE(changed, face(fresh));
}

void TestPlatform::digitsLookAsShaped_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("ratio");

    const auto font = [](const char* family, int pixels, bool bold, bool italic) {
        QFont f{QLatin1String(family)};
        f.setPixelSize(pixels);
        f.setBold(bold);
        f.setItalic(italic);
        return f;
    };
    QTest::newRow("a small sans") << font("DejaVu Sans", 11, false, false) << 1.0;
    QTest::newRow("the same at twice the pixels") << font("DejaVu Sans", 11, false, false) << 2.0;
    QTest::newRow("a bold serif") << font("DejaVu Serif", 19, true, false) << 1.0;
    QTest::newRow("an italic that leans out") << font("Liberation Sans", 13, false, true) << 1.0;
    QTest::newRow("a fixed pitch") << font("Liberation Mono", 12, false, false) << 1.0;
    QTest::newRow("the forms' stored MS Sans Serif, kerned") << TFont().ToQFont() << 1.0;
}

// A label of digits alone, laid out from the digits' metrics, shows the size and the pixels
// that shaping its text gives it, kerned, leaning and at twice the pixels too.
void TestPlatform::digitsLookAsShaped()
{
    QFETCH(QFont, font);
    QFETCH(qreal, ratio);

    const QString styleBefore = QApplication::style()->name();
    const auto restoreStyle =
        qScopeGuard([&] { QApplication::setStyle(QStyleFactory::create(styleBefore)); });
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto restoreLayout = qScopeGuard([] { DigitLayout::SetUsing(true); });
    struct Shot {
        QSize size;
        QImage image;
    };
    const auto shoot = [&](const QString& text, bool digitsLaidOut) {
        DigitLayout::SetUsing(digitsLaidOut);
        TForm form(nullptr);
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->Font()->AssignFont(font);
        label->SetCaption(text);
        QWidget* widget = label->Widget();
        QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        widget->render(&image);
        return Shot{widget->size(), image};
    };
    TForm form(nullptr);
    const std::shared_ptr<const DigitLayout> digits = DigitLayout::Of(font, form.Widget());
    QVERIFY2(digits, "the digits are shaped");
    // The glyphs as the painter's own drawing of the text puts them.
    const auto draw = [&](const QString& text, const auto& how) {
        QImage image(QSize(200, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(font, form.Widget()));
        how(painter, QPointF(3, 3 + digits->Ascent()), text);
        return image;
    };
    for (const QString& text : {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("10"),
                                QStringLiteral("1234567890"), QStringLiteral("2147483647")}) {
        const QImage drawn =
            draw(text, [](QPainter& p, QPointF at, const QString& t) { p.drawText(at, t); });
        const QImage laidOut =
            draw(text, [&](QPainter& p, QPointF at, const QString& t) { digits->Draw(p, at, t); });
        QVERIFY2(laidOut == drawn, qPrintable(text));
        const Shot shaped = shoot(text, false);
        const Shot laid = shoot(text, true);
        QCOMPARE(laid.size, shaped.size);
        QVERIFY2(laid.image == shaped.image, qPrintable(text));
    }
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
