// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The component's children: where they sit, how the panel grows and shrinks, and what passes
// from the component to them.

#include "support/cyclomatfixture.h"
#include "support/modalscript.h"

#include <QAbstractButton>
#include <QApplication>

using namespace Cyclomat;

namespace {
// Gives the bounds as the component layer keeps them, relative to the parent, so that a whole
// layout can be compared at once.
QRect BoundsOf(const TControl* control)
{
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void constructionDefaults();
    void firstLayoutOnceShown();
    void hidingAndShowingThePanel();
    void hidingThePanelBeforeTheFirstShow();
    void counterNeverCoversTheButton_data();
    void counterNeverCoversTheButton();
    void iterHeight_data();
    void iterHeight();
    void panelKeepsItsHeightWhateverItsFont();
    void resizeRelaysOut();
    void hiddenComponentStillLaysOut();
    void hints_data();
    void hints();
    void enabledPassesToChildren();
    void captionPassesToTheButton();
    void focusGoesToTheButton();
    void iterFontIsCopied();
    void destructionStopsTheTimer();

private:
    ModalScript modals;
};

void TestLayout::constructionDefaults()
{
    // Before its window exists the component already has its final size, while the children
    // still sit where the panel's default size put them.
    TCyclomat cyclomat(nullptr);
    QCOMPARE(cyclomat.Width(), 90);
    QCOMPARE(cyclomat.Height(), 51);
    QCOMPARE(cyclomat.GetInterval(), 3000);
    QCOMPARE(cyclomat.LoopLimit(), 1000000);
    QVERIFY(cyclomat.IterVisible());
    QCOMPARE(cyclomat.IterHeight(), 17);
    QVERIFY(!cyclomat.IterShowHint());
    QCOMPARE(cyclomat.Color(), clBtnFace);
    QCOMPARE(cyclomat.IterFont()->Color(), clNavy);
    QCOMPARE(cyclomat.IterFont()->Name(), cyclomat.Font()->Name());

    auto* button = cyclomat.findChild<TButton*>("Button");
    QCOMPARE(BoundsOf(button), QRect(0, 18, 185, 23));
    auto* timer = &cyclomat.Loop().Timer();
    QVERIFY(!timer->Enabled());
    QCOMPARE(cyclomat.findChild<TLabel*>("IterLabel")->Caption(), "Start ");
    QCOMPARE(cyclomat.findChild<TLabel*>("IterLabel")->Alignment(), taRightJustify);
    QCOMPARE(cyclomat.findChild<TLabel*>("CountLabel")->Caption(), "0");
}

void TestLayout::firstLayoutOnceShown()
{
    CyclomatFixture f;
    QCOMPARE(f.cyclomat->Width(), 90);
    QCOMPARE(f.cyclomat->Height(), 51);
    // One pixel is left free at each side, so the width is 90 - 2 = 88.
    QCOMPARE(BoundsOf(f.iterLabel), QRect(1, 1, 88, 17));
    // The counter's width is left unchecked because it changes with the text and font.
    QCOMPARE(f.countLabel->Left(), 1);
    QCOMPARE(f.countLabel->Top(), 1);
    QCOMPARE(f.countLabel->Height(), 16);
    QCOMPARE(BoundsOf(f.button), QRect(0, 18, 90, 33));
    // The bounds kept by the component layer and the geometry of the real widget have to agree, as
    // clicks and painting go by the latter.
    QCOMPARE(f.button->Widget()->geometry(), QRect(0, 18, 90, 33));
    // The counter is drawn over the left end of the iterator label.
    const QObjectList& order = f.cyclomat->Widget()->children();
    // Qt stacks siblings in the order of this list, so the later one is drawn on top.
    QVERIFY(order.indexOf(f.countLabel->Widget()) > order.indexOf(f.iterLabel->Widget()));
}

void TestLayout::hidingAndShowingThePanel()
{
    CyclomatFixture f;
    QCOMPARE(f.cyclomat->Top(), 100);

    f.cyclomat->SetIterVisible(false);
    // The top moves down by the 18 pixels that the height loses, from 51 to 33, which leaves the
    // button where it was on the form.
    QCOMPARE(f.cyclomat->Top(), 118);
    QCOMPARE(f.cyclomat->Height(), 33);
    QCOMPARE(BoundsOf(f.button), QRect(0, 0, 90, 33));
    QCOMPARE(f.iterLabel->Height(), 0);
    QCOMPARE(f.countLabel->Height(), 0);

    // Showing the panel has to undo the hiding exactly; any rounding or wrong base would make the
    // component drift with every toggle.
    f.cyclomat->SetIterVisible(true);
    QCOMPARE(f.cyclomat->Top(), 100);
    QCOMPARE(f.cyclomat->Height(), 51);
    QCOMPARE(BoundsOf(f.button), QRect(0, 18, 90, 33));
    QCOMPARE(BoundsOf(f.iterLabel), QRect(1, 1, 88, 17));
}

void TestLayout::hidingThePanelBeforeTheFirstShow()
{
    // Before its window exists the children still sit where the panel's default size put them;
    // the component's own size is what counts.
    TForm form(nullptr);
    auto* cyclomat = new TCyclomat(&form);
    cyclomat->SetParent(&form);
    // The same bounds as in the fixture, set while no window exists, so the results can be
    // compared with those of the test above.
    cyclomat->SetBounds(20, 100, 90, 51);

    cyclomat->SetIterVisible(false);
    QCOMPARE(cyclomat->Top(), 118);
    QCOMPARE(cyclomat->Height(), 33);
    cyclomat->SetIterVisible(true);
    QCOMPARE(cyclomat->Top(), 100);
    QCOMPARE(cyclomat->Height(), 51);

    // Left hidden this time, so that the first layout happens with no panel and has to place the
    // button at the very top.
    cyclomat->SetIterVisible(false);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QCOMPARE(BoundsOf(cyclomat->findChild<TButton*>("Button")), QRect(0, 0, 90, 33));
}

void TestLayout::counterNeverCoversTheButton_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<bool>("counterShows");

    QTest::newRow("panel shown: the counter shows on the panel") << true << 0 << true;
    QTest::newRow("panel hidden: the counter is left over the button's corner")
        << false << 0 << false;
    QTest::newRow("panel shown, a font taller than the panel") << true << -24 << true;
    QTest::newRow("panel shown, a font taller than the panel by far") << true << -40 << true;
}

// The counter grows with its text and font, and keeps its size while the panel is hidden; the
// button stays above it all the same. Checked while OnClick runs, when the counter is yellow.
void TestLayout::counterNeverCoversTheButton()
{
    QFETCH(bool, visible);
    QFETCH(int, fontHeight);
    QFETCH(bool, counterShows);

    CyclomatFixture f;
    if (fontHeight)
        f.cyclomat->IterFont()->SetHeight(fontHeight);
    f.cyclomat->SetIterVisible(visible);
    // The -1 survives if OnClick never runs, and the comparison with 0 below then fails instead of
    // passing with nothing counted.
    int yellowOnButton = -1;
    int yellowElsewhere = -1;
    f.onClick = [&] {
        // Renders the component with its children in their stacking order. The button's geometry
        // is relative to the same widget, so pixels and rectangle share one origin.
        const QImage face = f.cyclomat->Widget()->grab().toImage();
        const QRect button = f.button->Widget()->geometry();
        // Every yellow pixel is counted either inside the button's rectangle or outside it, so the
        // two totals tell where the counter shows.
        yellowOnButton = yellowElsewhere = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixelColor(x, y) == QColor(Qt::yellow))
                    ++(button.contains(x, y) ? yellowOnButton : yellowElsewhere);
    };

    CyclomatFixture::ClickWidget(f.button);

    QCOMPARE(f.Count(), "1");
    // Makes sure that the tall font really takes the counter past the panel's height; otherwise
    // there would be no overlap to test.
    if (fontHeight)
        QVERIFY(f.countLabel->Height() > f.cyclomat->IterHeight());
    QCOMPARE(yellowOnButton, 0);
    // With the panel shown some yellow must be seen, which proves that the counter was painted at
    // all; with it hidden there must be none.
    QCOMPARE(yellowElsewhere > 0, counterShows);
    // Clicks on the button's corner reach the button.
    QCOMPARE(f.cyclomat->Widget()->childAt(f.button->Left() + 2, f.button->Top() + 2),
             f.button->Widget());
}

void TestLayout::iterHeight_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("iterHeight");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("button");

    // The button keeps its place on the screen; the panel grows or shrinks upwards, exactly.
    QTest::newRow("panel shown, taller") << true << 25 << 92 << 59 << QRect(0, 26, 90, 33);
    QTest::newRow("panel shown, lower") << true << 10 << 107 << 44 << QRect(0, 11, 90, 33);
    QTest::newRow("panel hidden") << false << 25 << 118 << 33 << QRect(0, 0, 90, 33);
}

void TestLayout::iterHeight()
{
    QFETCH(bool, visible);
    QFETCH(int, iterHeight);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(QRect, button);

    CyclomatFixture f;
    f.cyclomat->SetIterVisible(visible);
    f.cyclomat->SetIterHeight(quint16(iterHeight));

    QCOMPARE(int(f.cyclomat->IterHeight()), iterHeight);
    QCOMPARE(f.cyclomat->Top(), top);
    QCOMPARE(f.cyclomat->Height(), height);
    QCOMPARE(BoundsOf(f.button), button);
    if (visible)
        QCOMPARE(BoundsOf(f.iterLabel), QRect(1, 1, 88, iterHeight));
}

// A font that needs more than the panel leaves the panel as high as IterHeight says: the bounds
// stay those of the form, as a stored form has them.
void TestLayout::panelKeepsItsHeightWhateverItsFont()
{
    CyclomatFixture f;
    f.cyclomat->IterFont()->SetHeight(-20);
    QCOMPARE(BoundsOf(f.cyclomat), QRect(20, 100, 90, 51));
    QCOMPARE(BoundsOf(f.iterLabel), QRect(1, 1, 88, 17));
    QCOMPARE(BoundsOf(f.button), QRect(0, 18, 90, 33));
}

void TestLayout::resizeRelaysOut()
{
    CyclomatFixture f;
    f.cyclomat->SetBounds(20, 100, 150, 70);
    // Extra width goes to both the label, 150 - 2 = 148, and the button. Extra height goes to the
    // button alone, 70 - 18 = 52, as the panel keeps its 17.
    QCOMPARE(BoundsOf(f.iterLabel), QRect(1, 1, 148, 17));
    QCOMPARE(BoundsOf(f.button), QRect(0, 18, 150, 52));
    QCOMPARE(f.countLabel->Height(), 16);
}

void TestLayout::hiddenComponentStillLaysOut()
{
    // A hidden component keeps its children in place, so that growing and shrinking work from
    // where they really are.
    CyclomatFixture f;
    f.cyclomat->Hide();
    f.cyclomat->SetIterHeight(25);
    // The height changed while hidden has to move the button to 26 at once, not at the next show,
    // because the next change builds on these bounds.
    QCOMPARE(BoundsOf(f.button), QRect(0, 26, 90, 33));

    f.cyclomat->SetIterVisible(false);
    // Hiding the panel takes off the new 26 pixels rather than the old 18: the top goes from 92 to
    // 118 and the height from 59 to 33.
    QCOMPARE(f.cyclomat->Top(), 118);
    QCOMPARE(f.cyclomat->Height(), 33);
}

void TestLayout::hints_data()
{
    QTest::addColumn<QString>("countHint");
    QTest::addColumn<QString>("startHint");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("iterTip");
    QTest::addColumn<QString>("countTip");

    QTest::newRow("both texts") << "counts"
                                << "starts" << true << "starts"
                                << "counts";
    // An empty counter hint is replaced by the start hint, so the counter, which covers part of
    // the iterator label, does not leave a gap without a tip.
    QTest::newRow("counter falls back to the start hint") << ""
                                                          << "starts" << true << "starts"
                                                          << "starts";
    // The texts are set but must not reach the widgets: an empty tool tip is what keeps Qt from
    // showing one.
    QTest::newRow("hints not shown") << "counts"
                                     << "starts" << false << ""
                                     << "";
}

void TestLayout::hints()
{
    QFETCH(QString, countHint);
    QFETCH(QString, startHint);
    QFETCH(bool, show);
    QFETCH(QString, iterTip);
    QFETCH(QString, countTip);

    CyclomatFixture f;
    f.cyclomat->SetIterCountHint(countHint);
    f.cyclomat->SetIterStartHint(startHint);
    // Set after the texts, so hints that were stored while not shown have to reach the labels now.
    f.cyclomat->SetIterShowHint(show);

    QCOMPARE(f.iterLabel->Widget()->toolTip(), iterTip);
    QCOMPARE(f.countLabel->Widget()->toolTip(), countTip);
    QCOMPARE(f.iterLabel->ShowHint(), show);
    QCOMPARE(f.countLabel->ShowHint(), show);
}

void TestLayout::enabledPassesToChildren()
{
    CyclomatFixture f;
    f.cyclomat->SetEnabled(false);
    // The list type is spelled out because a button and labels have different pointer types, from
    // which a plain braced list could not deduce a common one.
    for (TControl* child : std::initializer_list<TControl*>{f.button, f.iterLabel, f.countLabel})
        QVERIFY(!child->Enabled());
    f.cyclomat->SetEnabled(true);
    for (TControl* child : std::initializer_list<TControl*>{f.button, f.iterLabel, f.countLabel})
        QVERIFY(child->Enabled());
}

void TestLayout::captionPassesToTheButton()
{
    CyclomatFixture f;
    f.cyclomat->SetCaption(QStringLiteral("Inspect ...\\*.ini"));
    QCOMPARE(f.button->Caption(), "Inspect ...\\*.ini");
    // Reads the text back from the Qt button, since a caption could be stored in the control
    // without reaching what is shown. The cast relies on the button's widget being a
    // QAbstractButton.
    QCOMPARE(static_cast<QAbstractButton*>(f.button->Widget())->text(), "Inspect ...\\*.ini");
}

void TestLayout::focusGoesToTheButton()
{
    CyclomatFixture f;
    QApplication::setActiveWindow(f.form->Widget());
    // Qt reports a focus widget for the active window only, so the check below would fail before
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(f.form->Widget()));

    f.cyclomat->SetFocus();

    QTRY_COMPARE(QApplication::focusWidget(), f.button->Widget());
    // The component hands the focus on and does not keep it, so that keys such as Space go to the
    // button.
    QVERIFY(!f.cyclomat->Focused());
}

void TestLayout::iterFontIsCopied()
{
    CyclomatFixture f;
    TFont source;
    source.SetName(QStringLiteral("DejaVu Sans"));
    source.SetHeight(-13);
    source.SetStyle(fsBold);
    source.SetColor(clRed);

    f.cyclomat->SetIterFont(&source);
    // Changing the source after this call shows whether the component took a copy. It must not
    // keep the pointer, as the source is a local that ends with the test.
    source.SetHeight(-30);

    QCOMPARE(f.cyclomat->IterFont()->Height(), -13);
    QVERIFY(f.cyclomat->IterFont() != &source);
    for (TLabel* label : {f.iterLabel, f.countLabel}) {
        QCOMPARE(label->Font()->Height(), -13);
        // The labels must follow the copied font as a whole, with style and colour, not just its
        // height.
        QCOMPARE(label->Font()->Style(), TFontStyles(fsBold));
        QCOMPARE(label->Font()->Color(), clRed);
    }

    // A change made to the component's own copy reaches both labels.
    f.cyclomat->IterFont()->SetHeight(-16);
    QCOMPARE(f.iterLabel->Font()->Height(), -16);
    QCOMPARE(f.countLabel->Font()->Height(), -16);
}

void TestLayout::destructionStopsTheTimer()
{
    // A component destroyed in the middle of a loop takes its timer with it: nothing ticks into
    // freed children afterwards.
    auto f = std::make_unique<CyclomatFixture>();
    // With 1 ms, a timer that outlived the component would have many chances to tick during the 20
    // ms wait below.
    f->cyclomat->SetInterval(1);
    f->cyclomat->StartLoop();
    // Deletes the component ahead of its owner, the form. The fixture's pointers to it and its
    // children dangle from here on, so the rest uses the form alone.
    delete f->cyclomat;
    QTest::qWait(20);
    // A component freed early must also leave its owner's list, or the form would go on holding a
    // pointer to freed memory.
    QVERIFY(f->form->Components().isEmpty());
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
