// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Lines drawn on a form: on the surface beneath its controls, at the moment of the call, and
// gone with the next repaint of their area.

#include "platform/controls/panel_p.h"
#include "platform/forms/form_p.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <memory>

using namespace Cyclomat;

class TestFormCanvas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { form.reset(); }

    void lineIsDrawnOnceBeneathControls();
    void laterLinesDoNotBringBackEarlierOnes();
    void screenCenterAndMaximised();

private:
    // The form as it stands on the screen, without repainting it.
    QImage OnScreen() const;
    bool IsRed(int x, int y) const { return OnScreen().pixelColor(x, y) == QColor(Qt::red); }
    void DrawRedLine(int x1, int y1, int x2, int y2);

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
};

void TestFormCanvas::init()
{
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 200, 120);
    panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetBounds(80, 40, 40, 40);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
}

QImage TestFormCanvas::OnScreen() const
{
    QWidget* window = form->Widget();
    return window->screen()->grabWindow(window->winId()).toImage();
}

void TestFormCanvas::DrawRedLine(int x1, int y1, int x2, int y2)
{
    form->Canvas()->Pen.Color = clRed;
    form->Canvas()->MoveTo(x1, y1);
    form->Canvas()->LineTo(x2, y2);
    QCoreApplication::processEvents();
}

void TestFormCanvas::lineIsDrawnOnceBeneathControls()
{
    DrawRedLine(10, 60, 190, 60);
    QVERIFY(IsRed(20, 60));
    QVERIFY(IsRed(180, 60));
    QVERIFY(!IsRed(100, 60)); // under the panel

    form->Repaint();
    QVERIFY(!IsRed(20, 60));
    QVERIFY(!IsRed(180, 60));
}

void TestFormCanvas::laterLinesDoNotBringBackEarlierOnes()
{
    DrawRedLine(10, 10, 60, 10);
    DrawRedLine(10, 100, 60, 100);
    QVERIFY(IsRed(30, 10));
    QVERIFY(IsRed(30, 100));

    // A repaint of the first line's area only takes that line away.
    form->Widget()->repaint(QRect(0, 0, 70, 20));
    QVERIFY(!IsRed(30, 10));
    QVERIFY(IsRed(30, 100));
}

void TestFormCanvas::screenCenterAndMaximised()
{
    TForm centred(nullptr);
    centred.SetBounds(0, 0, 200, 100);
    centred.SetPosition(TForm::poScreenCenter);
    centred.Show();
    const QRect area = centred.Widget()->screen()->availableGeometry();
    QCOMPARE(centred.Left(), area.left() + (area.width() - 200) / 2);
    QCOMPARE(centred.Top(), area.top() + (area.height() - 100) / 2);

    TForm maximised(nullptr);
    maximised.SetWindowState(TForm::wsMaximized);
    maximised.Show();
    QTRY_COMPARE(maximised.WindowState(), TForm::wsMaximized);
}

QTEST_MAIN(TestFormCanvas)
#include "tst_formcanvas.moc"
