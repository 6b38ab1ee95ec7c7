// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How the demo's windows look on a desktop with a dark palette, at the scale the suite runs at:
// every text legible, no label cut off, the help text all there, the flat box framed.

#include "component/cyclomat_p.h"
#include "component/cyclomatdlg_p.h"
#include "demo/about.h"
#include "demo/mainform.h"
#include "platform/edit_p.h"
#include "platform/formreader_p.h"
#include "platform/label_p.h"
#include "platform/memo_p.h"
#include "platform/timer_p.h"
#include "support/modalscript.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

using namespace Cyclomat;

namespace {

// The relative luminance of a colour and the contrast of two, as the web's accessibility
// guidelines define them.
double Luminance(QColor color)
{
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The contrast of the text in `image`: its most common colour is the background, and the pixel
// farthest from it is the heart of a letter's stroke.
double TextContrast(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::make_pair(it.key(), it.value());
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, Contrast(QColor(background), QColor(it.key())));
    return best;
}

// What the screen shows of `control`, with everything above and below it.
QImage Shown(const TForm& form, const TControl& control, const QMargins& inset = {})
{
    QWidget* widget = control.Widget();
    const QRect area(widget->mapTo(form.Widget(), QPoint(0, 0)), widget->size());
    return form.Widget()->grab(area - inset).toImage();
}

// A palette of a dark desktop theme: light text on dark faces.
QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(text, QColor(230, 230, 230));
    return dark;
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void textsStayLegible_data();
    void textsStayLegible();
    void exceptionRaisedIsLegibleOverTheFox();
    void noLabelIsCutOff_data();
    void noLabelIsCutOff();
    void helpShowsAllOfItsText();
    void flatBoxHasAOnePixelFrame();

private:
    ModalScript modals;
    QTemporaryDir windowsDir;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm1> form;
};

void TestAppearance::initTestCase()
{
    QApplication::setPalette(DarkPalette());
    QVERIFY(windowsDir.isValid());
    qputenv("WINDIR", windowsDir.path().toUtf8());
    aboutBox = std::make_unique<TAboutBox>(nullptr);
    AboutBox = aboutBox.get();
}

void TestAppearance::init()
{
    modals.Reset();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
}

void TestAppearance::cleanup()
{
    form.reset();
    QVERIFY2(modals.Finished(), "a queued answer was not used");
}

void TestAppearance::textsStayLegible_data()
{
    QTest::addColumn<QString>("component"); // empty: a control of the form
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("running");
    QTest::newRow("counter") << "Cyclomat1"
                             << "CountLabel" << false;
    QTest::newRow("counter while running") << "Cyclomat1"
                                           << "CountLabel" << true;
    QTest::newRow("iterator panel") << "Cyclomat2"
                                    << "IterLabel" << false;
    QTest::newRow("iterator panel while running") << "Cyclomat2"
                                                  << "IterLabel" << true;
    QTest::newRow("inner button") << "Cyclomat1"
                                  << "Button" << false;
    QTest::newRow("title") << ""
                           << "Label4" << false;
    QTest::newRow("label on the form") << ""
                                       << "LabelRabbit" << false;
    QTest::newRow("button") << ""
                            << "ButtonReset" << false;
    QTest::newRow("button with a glyph") << ""
                                         << "BitBtnAbout" << false;
    QTest::newRow("help text") << ""
                               << "MemoHelp" << false;
}

void TestAppearance::textsStayLegible()
{
    QFETCH(QString, component);
    QFETCH(QString, control);
    QFETCH(bool, running);
    TControl* shown = nullptr;
    if (component.isEmpty()) {
        shown = &FindRequired<TControl>(*form, control);
    } else {
        auto& cyclomat = FindRequired<TCyclomat>(*form, component);
        shown = cyclomat.findChild<TControl*>(control);
        if (running)
            cyclomat.findChild<TLabel*>(QStringLiteral("IterLabel"))->OnClick(nullptr);
    }
    QVERIFY(shown);

    // Inside the boxes' frames and scroll bars, only the text and its background.
    const bool box = qobject_cast<TMemo*>(shown);
    const double contrast =
        TextContrast(Shown(*form, *shown, box ? QMargins(3, 3, 20, 3) : QMargins()));

    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void TestAppearance::exceptionRaisedIsLegibleOverTheFox()
{
    TCyclomat& story = form->Cyclomat1();
    TTimer* timer = story.findChild<TTimer*>(QStringLiteral("Timer"));
    story.findChild<TLabel*>(QStringLiteral("IterLabel"))->OnClick(nullptr);
    while (timer->DeliverTick()) {
    }
    QVERIFY(form->LabelExcept().Visible());

    // Large bold text: 3:1 is enough.
    const double contrast = TextContrast(Shown(*form, form->LabelExcept()));
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
}

void TestAppearance::noLabelIsCutOff_data()
{
    QTest::addColumn<QString>("window");
    const QStringList windows{"main form", "about box", "property dialog"};
    for (const QString& window : windows)
        QTest::newRow(qPrintable(window)) << window;
}

// Each label's text, drawn as the label draws it but without its bounds, leaves no ink outside
// them.
void TestAppearance::noLabelIsCutOff()
{
    QFETCH(QString, window);
    std::unique_ptr<TCyclomatDlg> dialog;
    TForm* shown = form.get();
    if (window == "about box") {
        shown = aboutBox.get();
    } else if (window == "property dialog") {
        dialog = std::make_unique<TCyclomatDlg>(nullptr);
        shown = dialog.get();
    }
    shown->Show();
    QVERIFY(QTest::qWaitForWindowExposed(shown->Widget()));

    int checked = 0;
    for (TLabel* label : shown->findChildren<TLabel*>()) {
        if (!label->Visible() || label->Caption().trimmed().isEmpty())
            continue;
        auto* widget = static_cast<QLabel*>(label->Widget());
        const qreal ratio = widget->devicePixelRatioF();
        const int room = 20;
        QImage unbounded((widget->size() + QSize(2 * room, 2 * room)) * ratio,
                         QImage::Format_ARGB32_Premultiplied);
        unbounded.setDevicePixelRatio(ratio);
        unbounded.fill(Qt::transparent);
        {
            QPainter painter(&unbounded);
            painter.setFont(widget->font());
            widget->style()->drawItemText(&painter, widget->contentsRect().translated(room, room),
                                          int(widget->alignment()) | Qt::TextDontClip,
                                          widget->palette(), true, widget->text(),
                                          QPalette::WindowText);
        }
        QRect ink;
        for (int y = 0; y < unbounded.height(); ++y)
            for (int x = 0; x < unbounded.width(); ++x)
                if (qAlpha(unbounded.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        const QRect bounds(QPoint(room, room) * ratio, widget->size() * ratio);
        QVERIFY2(bounds.contains(ink),
                 qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6x%7")
                                .arg(label->Name())
                                .arg(ink.x() - bounds.x())
                                .arg(ink.y() - bounds.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(bounds.width())
                                .arg(bounds.height())));
        ++checked;
    }
    QVERIFY(checked > 0);
    if (shown != form.get())
        shown->Hide();
}

void TestAppearance::helpShowsAllOfItsText()
{
    auto* help = static_cast<QPlainTextEdit*>(FindRequired<TMemo>(*form, "MemoHelp").Widget());
    QScrollBar* bar = help->verticalScrollBar();
    // The text fits, or a scroll bar takes it far enough to show its last line whole.
    QVERIFY(bar->maximum() == 0 || bar->isVisible());
    bar->setValue(bar->maximum());
    QTextCursor end(help->document());
    end.movePosition(QTextCursor::End);
    const QRect lastLine = help->cursorRect(end);
    QVERIFY2(help->viewport()->rect().contains(lastLine),
             qPrintable(QStringLiteral("last line at %1..%2 of %3")
                            .arg(lastLine.top())
                            .arg(lastLine.bottom())
                            .arg(help->viewport()->height())));
}

void TestAppearance::flatBoxHasAOnePixelFrame()
{
    aboutBox->Show();
    QVERIFY(QTest::qWaitForWindowExposed(aboutBox->Widget()));
    TEdit& address = FindRequired<TEdit>(*aboutBox, "Edit1");
    QVERIFY(!address.Ctl3D());
    const QImage shown = address.Widget()->grab().toImage();
    const int ratio = qRound(shown.devicePixelRatio());
    const QColor inside = shown.pixelColor(ratio, shown.height() / 2);
    const QColor face = aboutBox->Widget()->palette().color(QPalette::Window);
    for (const QPoint at : {QPoint(0, shown.height() / 2), QPoint(shown.width() / 2, 0),
                            QPoint(shown.width() - 1, shown.height() / 2),
                            QPoint(shown.width() / 2, shown.height() - 1)}) {
        const QColor frame = shown.pixelColor(at);
        QVERIFY2(Contrast(frame, inside) >= 3.0 && Contrast(frame, face) >= 3.0,
                 qPrintable(frame.name()));
    }
    aboutBox->Hide();
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
