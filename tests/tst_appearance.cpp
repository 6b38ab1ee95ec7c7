// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// How the demo's windows look on a desktop with a dark palette, at the scale the suite runs at:
// every text legible, no label cut off, the help text all there, the flat box framed. And how
// the component, its dialog and the demo's forms look in every style named, each with a light
// and a dark palette: every text legible on what is painted behind it, no caption clipped, and
// the tick boxes' marks to be seen. And the property dialog at larger fonts, its labels clear of
// the boxes beside them.

#include "component/cyclomat_p.h"
#include "component/cyclomatdlg_p.h"
#include "demo/about.h"
#include "demo/mainform.h"
#include "platform/base/timer_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/memo_p.h"
#include "platform/forms/formreader_p.h"
#include "support/looks.h"
#include "support/modalscript.h"
#include "support/pixels.h"
#include "widget/cyclomatwidget_p.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

using namespace Cyclomat;

namespace {

// What the screen shows of `control`, with everything above and below it.
QImage Shown(const TForm& form, const TControl& control, const QMargins& inset = {})
{
    // The form is grabbed and not the control, whose own picture would leave out siblings that lie
    // over or under it. A positive inset shrinks the area: QMargins(3, 3, 20, 3) turns 100x50 into
    // 77x44.
    QWidget* widget = control.Widget();
    const QRect area(widget->mapTo(form.Widget(), QPoint(0, 0)), widget->size());
    return form.Widget()->grab(area - inset).toImage();
}

// A text that a window shows: the control, and where its text lies in the control's widget.
struct ShownText {
    TControl* control;
    QRect area;
};

// Where the caption of a glyph button lies, as its Margin and Spacing place glyph and caption.
QRect CaptionArea(const TBitBtn& button)
{
    const QWidget& widget = *button.Widget();
    const QImage& strip = button.Glyph()->Image();
    // A custom button without a picture has no glyph; one of another kind is taken to show a glyph
    // 18 pixels wide. Otherwise the strip holds NumGlyphs pictures side by side, so a strip of 36
    // pixels with two glyphs gives 18.
    const int glyph = button.Glyph()->Empty() ? (button.Kind() == TBitBtn::bkCustom ? 0 : 18)
                                              : strip.width() / button.NumGlyphs();
    const QSize text = widget.fontMetrics().size(Qt::TextShowMnemonic, button.Caption());
    int margin = button.Margin();
    int spacing = glyph == 0 ? 0 : button.Spacing();
    // A margin of -1 asks for centring. In a button 100 wide with a glyph of 18 and a text of 40,
    // a spacing of -1 makes three equal gaps of (100 - 58) / 3 = 14, while a spacing of 4 centres
    // the pair with a margin of (100 - 62) / 2 = 19.
    if (margin == -1)
        margin = spacing == -1 ? (widget.width() - glyph - text.width()) / 3
                               : (widget.width() - glyph - spacing - text.width()) / 2;
    // An unchanged margin was given by the button, so the caption is centred in what the glyph
    // leaves: with a margin of 10 in the same button, (100 - 10 - 18 - 40) / 2 = 16. Otherwise the
    // spacing equals the margin just computed, 14, and the caption starts at 14 + 18 + 14 = 46.
    if (spacing == -1)
        spacing = margin == button.Margin() ? (widget.width() - margin - glyph - text.width()) / 2
                                            : margin;
    return QRect(QPoint(margin + glyph + spacing, (widget.height() - text.height()) / 2), text);
}

// A window, and what holds its controls: its form, or the component in a plain Qt window.
struct Window {
    QWidget* widget;
    QObject* controls;
};

// Every text that `window` shows now, with the part of its control that holds it.
QList<ShownText> TextsOf(const Window& window)
{
    QList<ShownText> texts;
    for (TControl* control : window.controls->findChildren<TControl*>()) {
        QWidget* widget = control->Widget();
        // findChildren also returns controls that sit in another top-level window, whose places
        // can't be mapped into a picture of this one. Hidden controls are left out because the
        // picture doesn't show them.
        if (!widget || !widget->isVisibleTo(window.widget) || widget->window() != window.widget)
            continue;
        if (auto* label = qobject_cast<TLabel*>(control)) {
            // The counter at its limit keeps navy on red, by design.
            if (!label->Caption().trimmed().isEmpty() && label->Color() != clRed)
                texts.append({control, widget->contentsRect()});
        } else if (auto* bitBtn = qobject_cast<TBitBtn*>(control)) {
            texts.append({control, CaptionArea(*bitBtn)});
        } else if (auto* button = qobject_cast<TButton*>(control)) {
            if (button->Caption().isEmpty())
                continue;
            // The rectangle is narrowed from the button's contents to its centred caption, so that
            // little but the text and its background is measured. With TextShowMnemonic an
            // ampersand takes no room: "&OK" is as wide as "OK".
            QStyleOptionButton option;
            option.initFrom(widget);
            const QRect contents =
                widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
            texts.append(
                {control, widget->style()->itemTextRect(widget->fontMetrics(), contents,
                                                        Qt::AlignCenter | Qt::TextShowMnemonic,
                                                        true, button->Caption())});
        } else if (qobject_cast<TCheckBox*>(control)) {
            // The contents rectangle leaves out the indicator, whose tick or frame could otherwise
            // pass for the contrast of the text.
            QStyleOptionButton option;
            option.initFrom(widget);
            option.text = control->Caption();
            texts.append({control, widget->style()->subElementRect(QStyle::SE_CheckBoxContents,
                                                                   &option, widget)});
        } else if (auto* edit = qobject_cast<TEdit*>(control)) {
            // An empty box is left out, since a blank area has a contrast of 1 and would be
            // reported as illegible. The inset of 3 pixels keeps the frame out of the measurement
            // for the same reason as above.
            if (!edit->Text().isEmpty())
                texts.append({control, widget->rect().adjusted(3, 3, -3, -3)});
        } else if (auto* memo = qobject_cast<TMemo*>(control)) {
            // The viewport lies inside the frame and the scroll bars, so neither counts as text.
            auto* text = static_cast<QPlainTextEdit*>(widget);
            if (memo->Lines()->Count() > 0)
                texts.append({control, text->viewport()->geometry().adjusted(2, 2, -2, -2)});
        }
    }
    return texts;
}

// What `window` shows of `area` of `widget`, at the screen's pixels.
QImage Part(const QImage& window, const QWidget& widget, const QRect& area)
{
    // Widgets measure in logical pixels, the grabbed image in device pixels. At a ratio of 1.5, an
    // area of 30x10 at 10,20 in the window is cut out as 45x15 at 15,30. The image must show the
    // whole top-level window, as the place is mapped to that window's corner.
    const qreal ratio = window.devicePixelRatio();
    const QRect inWindow(widget.mapTo(widget.window(), area.topLeft()), area.size());
    const QRect pixels(QPointF(inWindow.topLeft()).toPoint() * ratio, inWindow.size() * ratio);
    return window.copy(pixels);
}

// The columns of `image` that hold anything but its most common colour: where its text is inked.
std::pair<int, int> InkedColumns(const QImage& image)
{
    const QColor background = MostCommonColor(image);
    int first = image.width();
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) != background) {
                first = qMin(first, x);
                last = qMax(last, x);
                break;
            }
    return {first, last};
}

QString NameOf(const TControl& control)
{
    // Parts of different components share names such as "IterLabel", so a part is reported with
    // its owner in front, as in "Cyclomat1.IterLabel".
    const auto* owner = qobject_cast<const TCyclomat*>(control.Owner());
    return owner ? owner->Name() + QLatin1Char('.') + control.objectName() : control.Name();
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

    void everyTextIsLegibleInEveryLook_data() { Looks(); }
    void everyTextIsLegibleInEveryLook();
    void noCaptionIsClippedInEveryLook_data() { Looks(); }
    void noCaptionIsClippedInEveryLook();
    void tickBoxesShowTheirMarksInEveryLook_data() { Looks(); }
    void tickBoxesShowTheirMarksInEveryLook();
    void lookChangesAtRunTime_data();
    void lookChangesAtRunTime();
    void dialogKeepsItsColumnsApart_data();
    void dialogKeepsItsColumnsApart();

private:
    // Rows of every style named, each with a light and a dark palette.
    static void Looks();
    // Sets the row's look, or skips the row where its style is not installed.
    std::unique_ptr<LookScope> TakeLook();
    // The windows that a row looks at, shown in its look: the main form with a loop running and
    // its file boxes filled, the about box, the property dialog filled, and the component in a
    // plain Qt window.
    QList<Window> ShowWindows();

    // Made by ShowWindows and kept here so that it outlives that call; null in a test that doesn't
    // call it.
    std::unique_ptr<TCyclomatDlg> dialog;
    std::unique_ptr<QMainWindow> qtWindow;

    // No test here queues a step, so a message box or modal form that appears fails the test.
    ModalScript modals;
    QTemporaryDir windowsDir;
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm1> form;
};

void TestAppearance::initTestCase()
{
    // This holds for the whole suite: a LookScope saves it and brings it back after its row.
    QApplication::setPalette(DarkPalette());
    QVERIFY(windowsDir.isValid());
    // Set before the first window is made, so that code which reads WINDIR finds an empty
    // temporary directory and not the machine's own.
    qputenv("WINDIR", windowsDir.path().toUtf8());
    aboutBox = std::make_unique<TAboutBox>(nullptr);
    // The global only borrows the box; the member owns it and keeps it until the suite object
    // goes.
    AboutBox = aboutBox.get();
}

void TestAppearance::init()
{
    modals.Reset();
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    // Exposure is awaited because the tests grab pictures and map positions, which need a window
    // that is laid out and on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
}

void TestAppearance::cleanup()
{
    // A row's LookScope is local to its test and has ended by now, so these windows have lived
    // through the change back. They are released before the check below, which leaves the function
    // when it fails.
    form.reset();
    dialog.reset();
    qtWindow.reset();
    aboutBox->Hide();
    QVERIFY2(modals.Finished(), "a queued answer was not used");
}

void TestAppearance::Looks()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    // The light palette is taken from a style object, because the application's own palette is
    // already the dark one by now.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = fusion->standardPalette();
    // This makes eight rows, such as "Fusion, light palette". Rows for styles that are not
    // installed are made too, and the tests skip them.
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        QTest::addRow("%s, light palette", style) << style << light;
        QTest::addRow("%s, dark palette", style) << style << DarkPalette();
    }
}

std::unique_ptr<LookScope> TestAppearance::TakeLook()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    // Null tells the caller to skip. QSKIP only returns from the function it stands in, so used
    // here it would not end the test. The caller must also hold the result for the whole row,
    // since dropping it brings the old look back.
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        return nullptr;
    return std::make_unique<LookScope>(style, palette);
}

QList<Window> TestAppearance::ShowWindows()
{
    // The main form was made in the look before: it follows the new one.
    form->Cyclomat1().findChild<TLabel*>(QStringLiteral("IterLabel"))->OnClick(nullptr);
    // The boxes get a text because TextsOf passes over empty ones, which would then go unmeasured.
    form->Edit1().SetText(QStringLiteral("C:\\WINDOWS\\WIN.INI"));
    form->Memo1().Lines()->Add(QStringLiteral("[windows]"));
    aboutBox->Show();
    dialog = std::make_unique<TCyclomatDlg>(nullptr);
    dialog->EditInterval()->SetText(QStringLiteral("3000"));
    dialog->EditLoopLimit()->SetText(QStringLiteral("1000000"));
    dialog->LabelCountValue()->SetCaption(QStringLiteral("42"));
    dialog->Show();
    qtWindow = std::make_unique<QMainWindow>();
    auto* widget = new CyclomatWidget(qtWindow.get());
    widget->setCaption(QStringLiteral("Step"));
    qtWindow->setCentralWidget(widget);
    qtWindow->show();
    // In the plain Qt window the search for controls starts at the component inside the widget,
    // reached through the widget's private part; in the others it starts at the form itself.
    const QList<Window> windows{{form->Widget(), form.get()},
                                {aboutBox->Widget(), aboutBox.get()},
                                {dialog->Widget(), dialog.get()},
                                {qtWindow.get(), CyclomatWidgetPrivate::get(widget)->cyclomat()}};
    // An empty list stands for a window that did not come up. The test macros can't return from a
    // function with a result, so each caller must check for it.
    for (const Window& window : windows)
        if (!QTest::qWaitForWindowExposed(window.widget))
            return {};
    return windows;
}

void TestAppearance::everyTextIsLegibleInEveryLook()
{
    const auto look = TakeLook();
    if (!look)
        QSKIP("the style is not installed");
    const QList<Window> windows = ShowWindows();
    QVERIFY(!windows.isEmpty());

    // Failures are gathered and reported together, so that one run of a row names each illegible
    // text and its contrast.
    QStringList illegible;
    for (const Window& window : windows) {
        // One picture serves all the texts of a window, so they are measured in the same state.
        const QImage shown = window.widget->grab().toImage();
        const QList<ShownText> texts = TextsOf(window);
        QVERIFY(!texts.isEmpty());
        for (const ShownText& text : texts) {
            const double contrast = TextContrast(Part(shown, *text.control->Widget(), text.area));
            // 4.5:1 is the accessibility guidelines' minimum for text of normal size.
            if (contrast < 4.5)
                illegible << QStringLiteral("%1 %2").arg(NameOf(*text.control)).arg(contrast);
        }
    }
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QStringLiteral(", "))));
}

void TestAppearance::noCaptionIsClippedInEveryLook()
{
    const auto look = TakeLook();
    if (!look)
        QSKIP("the style is not installed");
    const QList<Window> windows = ShowWindows();
    QVERIFY(!windows.isEmpty());

    QStringList clipped;
    for (const Window& window : windows) {
        for (const ShownText& text : TextsOf(window)) {
            const QWidget& widget = *text.control->Widget();
            const QFontMetrics metrics = widget.fontMetrics();
            QRect needed = text.area;
            if (qobject_cast<TLabel*>(text.control) || qobject_cast<TButton*>(text.control) ||
                qobject_cast<TCheckBox*>(text.control)) {
                // The text's line, at the place its control draws it.
                const QString caption = text.control->Caption();
                // The width becomes what the whole caption takes, however little room there is. A
                // caption 75 wide that starts at 20 reaches pixel 94, so it is reported in a
                // widget 90 wide, whose last pixel is 89.
                needed.setWidth(
                    metrics.horizontalAdvance(caption.trimmed().isEmpty() ? caption : caption));
                needed.setHeight(qMax(needed.height(), metrics.ascent() + metrics.descent()));
                // A right-aligned text grows to the left. With an area from 0 to 49 and a caption
                // 60 wide, the rectangle starts at -10 and so falls outside the widget on that
                // side.
                if (auto* label = qobject_cast<TLabel*>(text.control);
                    label && label->Alignment() == taRightJustify)
                    needed.moveRight(text.area.right());
            } else {
                // An edit or memo can scroll to text that doesn't fit, so only the height of one
                // line is required. From the inset of 3, a line of 16 pixels ends within a box 21
                // high.
                needed.setHeight(metrics.height());
            }
            if (!widget.rect().contains(needed))
                clipped << QStringLiteral("%1 needs %2x%3 at %4,%5 in %6x%7")
                               .arg(NameOf(*text.control))
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(needed.x())
                               .arg(needed.y())
                               .arg(widget.width())
                               .arg(widget.height());
        }
        // A tick box shows its tick whole.
        for (TCheckBox* box : window.controls->findChildren<TCheckBox*>()) {
            QStyleOptionButton option;
            option.initFrom(box->Widget());
            const QRect tick = box->Widget()->style()->subElementRect(QStyle::SE_CheckBoxIndicator,
                                                                      &option, box->Widget());
            // The indicator is checked apart from the caption because TextsOf gives only the
            // contents beside it.
            if (!box->Widget()->rect().contains(tick))
                clipped << box->Name() + QStringLiteral("'s tick");
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral(", "))));
}

void TestAppearance::lookChangesAtRunTime_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a dark palette") << "palette";
    QTest::newRow("another style") << "style";
    QTest::newRow("a new style object where the one before was") << "same address";
}

// A component shown before the look changes shows the new look as one made afterwards does.
void TestAppearance::lookChangesAtRunTime()
{
    QFETCH(QString, change);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Pins the starting look whatever the suite has set. Being declared before the two forms, it
    // is destroyed after them, so they never see the old look come back.
    const LookScope look(QStringLiteral("Fusion"), fusion->standardPalette());
    const auto showComponent = [](TForm& window) {
        // Both components get the same bounds and caption, so that their pictures can be compared
        // pixel by pixel.
        window.SetBounds(0, 0, 200, 100);
        auto* cyclomat = new TCyclomat(&window);
        cyclomat->SetParent(&window);
        cyclomat->SetBounds(20, 20, 90, 51);
        cyclomat->SetCaption(QStringLiteral("Step"));
        window.Show();
        return cyclomat;
    };
    // What the component shows, its look alone: no focus frame on its button.
    const auto grab = [](const TCyclomat* cyclomat) {
        cyclomat->findChild<TButton*>(QStringLiteral("Button"))->Widget()->clearFocus();
        return cyclomat->Widget()->grab().toImage();
    };
    TForm before(nullptr);
    TCyclomat* shown = showComponent(before);
    QVERIFY(QTest::qWaitForWindowExposed(before.Widget()));
    // QApplication owns a style object once setStyle has taken it, so only an unused one is
    // deleted here. In the row that uses it, it is set before the old picture is grabbed.
    QStyle* const first = QStyleFactory::create(QStringLiteral("Windows"));
    if (change == QLatin1String("same address"))
        QApplication::setStyle(first);
    else
        delete first;
    const QImage old = grab(shown);

    if (change == QLatin1String("palette")) {
        QApplication::setPalette(DarkPalette());
    } else if (change == QLatin1String("style")) {
        QApplication::setStyle(QStringLiteral("Windows"));
    } else {
        // The old style goes, and a new one of another kind, then of the old one's, takes its
        // place in memory.
        QApplication::setStyle(QStringLiteral("Fusion"));
        QStyle* const second = QStyleFactory::create(QStringLiteral("Windows"));
        // Setting Fusion has deleted the first style, and only its address is compared here. Where
        // the allocator puts the new object is beyond the test's control, so a different address
        // skips the row. The application has not taken the second style yet, hence the delete.
        if (second != first) {
            delete second;
            QSKIP("the new style did not land where the old one was");
        }
        QApplication::setStyle(second);
    }

    TForm after(nullptr);
    TCyclomat* fresh = showComponent(after);
    QVERIFY(QTest::qWaitForWindowExposed(after.Widget()));
    // Grabbed only now, because waiting for the second window runs the event loop and lets the
    // first one handle the change of look.
    const QImage now = grab(shown);
    QCOMPARE(now, grab(fresh));
    // In the row left out, the style ends as Windows, as it was when the old picture was taken, so
    // the two may well be equal.
    if (change != QLatin1String("same address"))
        QVERIFY(now != old);
}

// Ticked, a box shows a mark that stands out from the box around it; the style may take a
// moment to draw it in.
void TestAppearance::dialogKeepsItsColumnsApart_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("points"); // of the application's font; 0: the dialog's stored font
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"})
        for (const int points : {0, 14, 20})
            QTest::addRow("%s, %s", style,
                          points ? qPrintable(QStringLiteral("%1 points").arg(points))
                                 : "the dialog's own font")
                << style << points;
}

// Opened from a widget of a Qt program, the dialog shows the program's font and lays its columns
// out for it: no label's text, as the screen shows it, comes closer than 4 pixels to the control
// beside it, nor does the label itself where its columns had to move for the font. In its
// stored font the dialog stands as its definition has it.
void TestAppearance::dialogKeepsItsColumnsApart()
{
    QFETCH(QString, style);
    QFETCH(int, points);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("the style is not installed");
    const LookScope look(style, QApplication::palette());
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    if (points) {
        QFont font = before;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    CyclomatWidget widget;
    // The widget's component owns it, and frees it as the widget goes.
    auto* dialog =
        new TCyclomatDlg(points ? CyclomatWidgetPrivate::get(&widget)->cyclomat() : nullptr);
    const std::unique_ptr<TCyclomatDlg> stored(points ? nullptr : dialog);
    dialog->EditInterval()->SetText(QStringLiteral("3000"));
    dialog->EditLoopLimit()->SetText(QStringLiteral("1000000"));
    dialog->Show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog->Widget()));
    if (points)
        QCOMPARE(dialog->findChild<TLabel*>(QStringLiteral("Label1"))->Widget()->font().pointSize(),
                 points);
    const QImage shown = dialog->Widget()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();

    // Each label and the control to its right, or, for the unit after the interval box, the box
    // to its left.
    const std::pair<const char*, TControl*> besides[] = {
        {"Label1", dialog->EditInterval()},
        {"LabelLoops", dialog->EditLoopLimit()},
        {"LabelCount", dialog->LabelCountValue()},
        {"Label2", nullptr},
    };
    QStringList close;
    for (const auto& [name, beside] : besides) {
        auto* label = dialog->findChild<TLabel*>(QLatin1String(name));
        QVERIFY(label);
        const QWidget& text = *label->Widget();
        const auto [first, last] = InkedColumns(Part(shown, text, text.rect()));
        const int left = text.mapTo(dialog->Widget(), QPoint(0, 0)).x();
        const int inkLeft = left + int(first / ratio);
        const int inkRight = left + int(std::ceil((last + 1) / ratio)) - 1;
        const QWidget& box = beside ? *beside->Widget() : *dialog->EditInterval()->Widget();
        const int boxLeft = box.mapTo(dialog->Widget(), QPoint(0, 0)).x();
        // Apart as their text is inked, and as the controls stand in a font not their own.
        const int inkGap = beside ? boxLeft - inkRight - 1 : inkLeft - (boxLeft + box.width());
        const int standGap =
            beside ? boxLeft - (left + text.width()) : left - (boxLeft + box.width());
        const int gap = points ? qMin(inkGap, standGap) : inkGap;
        if (gap < 4)
            close << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(gap);
    }
    QVERIFY2(close.isEmpty(), qPrintable(close.join(QStringLiteral(", "))));
}

// Ticked, a box shows a mark that stands out from the box around it; the style may take a
// moment to draw it in.
void TestAppearance::tickBoxesShowTheirMarksInEveryLook()
{
    const auto look = TakeLook();
    if (!look)
        QSKIP("the style is not installed");
    // Called for the dialog it makes and shows; of the list, only whether it is empty matters.
    QVERIFY(!ShowWindows().isEmpty());

    for (TCheckBox* box : {dialog->CheckBox_SetDefault(), dialog->CheckBox_ResetCount()}) {
        QWidget* widget = box->Widget();
        QStyleOptionButton option;
        option.initFrom(widget);
        const QRect tick =
            widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget);
        // Each call grabs the dialog afresh, so the condition below sees an animated tick as it
        // progresses.
        const auto indicator = [&] {
            return Part(dialog->Widget()->grab().toImage(), *widget, tick);
        };
        const QImage unticked = indicator();
        box->SetChecked(true);
        // The macro repeats the condition while events run, until it holds or the time is up.
        // Contrast alone would not prove a mark, since the frame of an empty box may already reach
        // 3:1, so the picture must also differ from the unticked one.
        QTRY_VERIFY2(indicator() != unticked && TextContrast(indicator()) >= 3.0,
                     qPrintable(box->Name()));
        box->SetChecked(false);
    }
}

void TestAppearance::textsStayLegible_data()
{
    QTest::addColumn<QString>("component"); // empty: a control of the form
    QTest::addColumn<QString>("control");
    // Read only in rows that name a component; a control of the form ignores it.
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
        // A click on the panel starts the loop, so the part is measured with the colours it has
        // while running.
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
    MessageTimer* timer = &story.Loop().Timer();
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
        // Blank labels draw no ink, and an empty ink rectangle would fail the check below.
        if (!label->Visible() || label->Caption().trimmed().isEmpty())
            continue;
        auto* widget = static_cast<QLabel*>(label->Widget());
        const qreal ratio = widget->devicePixelRatioF();
        // A margin on each side catches ink that leaves the label. A label of 60x16 gets an image
        // of 100x56, and at a ratio of 1.5 one of 150x84 with the label's bounds at 30,30. Ink
        // that runs beyond even this margin is still found, since part of it lies within.
        const int room = 20;
        QImage unbounded((widget->size() + QSize(2 * room, 2 * room)) * ratio,
                         QImage::Format_ARGB32_Premultiplied);
        // With the ratio set, the painter takes logical coordinates like the label's own, while
        // the pixels read afterwards are device pixels.
        unbounded.setDevicePixelRatio(ratio);
        unbounded.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read. TextDontClip lets the
            // text run past its rectangle, which is moved by the margin.
            QPainter painter(&unbounded);
            painter.setFont(widget->font());
            widget->style()->drawItemText(&painter, widget->contentsRect().translated(room, room),
                                          int(widget->alignment()) | Qt::TextDontClip,
                                          widget->palette(), true, widget->text(),
                                          QPalette::WindowText);
        }
        // Starts empty and grows to the smallest rectangle around each pixel that is not fully
        // transparent.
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
    // Without this, a window in which no label was found would pass.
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
    // A cursor of its own leaves the memo's cursor where it is. Its rectangle is in viewport
    // coordinates, so it has to be read after the scrolling.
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
    // The first pixel past a frame one logical pixel wide: column 1 at a ratio of 1, column 2 at a
    // ratio of 2. A thicker frame would be taken for the inside and fail the contrast check.
    const QColor inside = shown.pixelColor(ratio, shown.height() / 2);
    const QColor face = aboutBox->Widget()->palette().color(QPalette::Window);
    // The outermost pixel at the middle of each side.
    for (const QPoint at : {QPoint(0, shown.height() / 2), QPoint(shown.width() / 2, 0),
                            QPoint(shown.width() - 1, shown.height() / 2),
                            QPoint(shown.width() / 2, shown.height() - 1)}) {
        const QColor frame = shown.pixelColor(at);
        // The frame must stand out on both sides, from the box's inside and from the window's face
        // around it.
        QVERIFY2(Contrast(frame, inside) >= 3.0 && Contrast(frame, face) >= 3.0,
                 qPrintable(frame.name()));
    }
    aboutBox->Hide();
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
