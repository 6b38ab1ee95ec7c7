// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The demo's main form: start-up, the readme and its connector lines, the reset button, the
// story of the rabbit and the fox, and the walk through the Windows directory's *.ini files.

#include "component/cyclomatdlg_p.h"
#include "demo/about.h"
#include "demo/mainform.h"
#include "demo/program.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/image_p.h"
#include "platform/controls/label_p.h"
#include "platform/controls/memo_p.h"
#include "platform/controls/panel_p.h"
#include "platform/forms/formreader_p.h"
#include "platform/forms/formregistry_p.h"
#include "platform/forms/formwriter_p.h"
#include "support/modalscript.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <memory>

using namespace Cyclomat;

using FormFactory = std::function<TForm*()>;
// Lets a test table carry, in a column, the function that builds the form for a row.
Q_DECLARE_METATYPE(FormFactory)

namespace {

// Auto-sized labels measure their captions in this desktop's fonts, so their size is the one
// thing that a definition does not carry over exactly.
QString WithoutLabelSizes(const QString& definition)
{
    QStringList kept;
    // The classes of the objects open at the current line, innermost last: an object line pushes
    // one and its end line pops it.
    QStringList classes;
    for (const QString& line : definition.split(QLatin1Char('\n'))) {
        const QString item = line.trimmed();
        // The class is what follows the first colon and blank: "object LabelFox: TLabel" pushes
        // "TLabel". A size line is dropped only while the innermost object is a label, so a panel
        // that holds labels keeps its own Width and Height.
        if (item.startsWith(QLatin1String("object ")))
            classes << item.section(QLatin1String(": "), 1);
        else if (item == QLatin1String("end"))
            classes.removeLast();
        else if (!classes.isEmpty() && classes.last() == QLatin1String("TLabel") &&
                 (item.startsWith(QLatin1String("Width = ")) ||
                  item.startsWith(QLatin1String("Height = "))))
            continue;
        // The untrimmed line is kept, so a difference in indentation still shows in the
        // comparison.
        kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

// The parts of a component that a user clicks and watches.
struct CyclomatParts {
    // The parts are looked up by object name, and findChild gives null for a name that is not
    // there. The pointers own nothing and are good only while the component lives.
    explicit CyclomatParts(TCyclomat& cyclomat)
        : iterLabel(cyclomat.findChild<TLabel*>(QStringLiteral("IterLabel"))),
          countLabel(cyclomat.findChild<TLabel*>(QStringLiteral("CountLabel"))),
          button(cyclomat.findChild<TButton*>(QStringLiteral("Button"))),
          timer(&cyclomat.Loop().Timer())
    {
    }
    QString Count() const { return countLabel->Caption(); }
    // The state is read from the caption, blank at the end included. It says what the panel shows,
    // not whether the timer runs: after an error the caption can still be "Stop " with the timer
    // off.
    bool Looping() const { return iterLabel->Caption() == QLatin1String("Stop "); }
    void ClickIterLabel() const { Click(iterLabel, QPoint(60, 8)); }
    void ClickCounter() const { Click(countLabel, QPoint(2, 2)); }
    // Sends a real press and release to the control's widget, at a point in the widget's own
    // coordinates, so the click takes the same way as a user's.
    static void Click(TControl* control, QPoint at)
    {
        QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, at);
    }

    TLabel* iterLabel;
    TLabel* countLabel;
    TButton* button;
    // Tests call DeliverTick on it to take the loop's next step at once, with no waiting for real
    // time.
    MessageTimer* timer;
};

} // namespace

// Each test function gets a new form and a new, empty directory that WINDIR points to; only the
// about box is shared by them all. A test drives the form through its controls, steps the loops
// with DeliverTick, and queues the answer to a modal window before the click that opens it.
class TestDemo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void definitionsWriteBackAsTheyStand_data();
    void definitionsWriteBackAsTheyStand();
    void mainFormHoldsItsControls_data();
    void mainFormHoldsItsControls();
    void memosHoldTheirLinesExactly();
    void startsWithReadmeHiddenAndNoLines();
    void explainShowsReadmeWithLinesAndHideTextPaintsThemOver();
    void initialStateStopsBothLoopsAndRestoresBothExamples();
    void aboutBoxOpensAgainAndAgain();
    void aboutBoxIsMadeWhenFirstShown();
    void windowsShowTheProgramIcon();
    void callComesWhenTheWindowIsFirstShown();
    void controlsHaveAccessibleNames_data();
    void controlsHaveAccessibleNames();
    void tabVisitsEveryControlThatTakesTheFocus();
    void enterPressesTheFocusedButton();
    void boxesThatTabPassesAreReachedByTheirKeys_data();
    void boxesThatTabPassesAreReachedByTheirKeys();
    void escapeClosesTheAboutBox();
    void fileTextGoesToItsEndsWithCtrlHomeAndCtrlEnd();

    void storyEndsOnTheSeventhClick();
    void storyStartsAfresh_data();
    void storyStartsAfresh();

    void walkShowsEveryMatchingNameThenStops_data();
    void walkShowsEveryMatchingNameThenStops();
    void walkWithoutIniFilesStopsAtOnce();
    void walkHaltsAtAnUnreadableEntry_data();
    void walkHaltsAtAnUnreadableEntry();
    void walkShowsAndReadsANameThatIsNotUtf8();
    void stopAndResumeContinuesWithTheNextFile();
    void initialStateRestartsTheWalk();

private:
    // Screen pixels of the form, as last painted.
    bool RedNear(int x, int y) const;
    // Runs Cyclomat1's loop from its start until it stops by itself; returns the clicks.
    int RunStoryToTheEnd();
    // An entry's spelling picks its kind: "a.ini" makes a file, "b.ini/" a subdirectory, and
    // "->b.ini" a link whose target does not exist.
    void MakeWindowsDirectory(const QStringList& entries);
    QString IniPath(const QString& name) const { return windowsDir->path() + '/' + name; }
    void ClickReset() const { FindRequired<TButton>(*form, "ButtonReset").PerformClick(); }
    void Activate() const;
    // The name of the form's control that has the focus; a component's for its inner button.
    QString FocusedControlName() const;

    ModalScript modals;
    // Outlives the forms of the single tests. The global AboutBox points to it without owning it.
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<CyclomatParts> story;
    std::unique_ptr<CyclomatParts> files;
    std::unique_ptr<QTemporaryDir> windowsDir;
};

void TestDemo::initTestCase()
{
    aboutBox = std::make_unique<TAboutBox>(nullptr);
    AboutBox = aboutBox.get();
}

void TestDemo::init()
{
    modals.Reset();
    windowsDir = std::make_unique<QTemporaryDir>();
    QVERIFY(windowsDir->isValid());
    // The walk finds its files through this variable. Setting it for every test also undoes the
    // separator that one of the tests appends.
    qputenv("WINDIR", windowsDir->path().toUtf8());
    form = std::make_unique<TForm1>(nullptr);
    form->Show();
    // RedNear reads pixels from the screen, so the window must really be there before a test
    // begins.
    QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));
    story = std::make_unique<CyclomatParts>(form->Cyclomat1());
    files = std::make_unique<CyclomatParts>(form->Cyclomat2());
    // When a check fails in init, Qt Test skips the test function, so no test goes on to use a
    // null part of the story.
    QVERIFY(story->iterLabel && story->countLabel && story->button && story->timer);
}

void TestDemo::cleanup()
{
    // The parts point into the form, so they go first.
    story.reset();
    files.reset();
    form.reset();
    // An answer still in the queue means that a box the test counted on never came up.
    QVERIFY2(modals.Finished(), "a queued answer was not used");
}

bool TestDemo::RedNear(int x, int y) const
{
    QCoreApplication::processEvents();
    QWidget* window = form->Widget();
    // The picture is taken from the screen, not by rendering the widget: rendering would paint the
    // form anew, and the lines, which are drawn only once, would be missing from it.
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    // Looks at the pixel and its eight neighbours, because a slanted line may be rounded to the
    // pixel beside the computed one.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (shown.pixelColor(x + dx, y + dy) == QColor(Qt::red))
                return true;
    return false;
}

// The click on the panel is the first step and each tick is one more. DeliverTick returns false
// once the timer is off, which ends the wait: one click and six ticks give 7. A story that never
// stopped its loop would keep this function running.
int TestDemo::RunStoryToTheEnd()
{
    story->ClickIterLabel();
    while (story->timer->DeliverTick()) {
    }
    return story->Count().toInt();
}

// A failed QVERIFY leaves only this helper, not the test that called it, but the failure is
// recorded all the same.
void TestDemo::MakeWindowsDirectory(const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith('/')) {
            QVERIFY(QDir(windowsDir->path()).mkdir(entry.chopped(1)));
        } else if (entry.startsWith("->")) {
            // Nothing creates an entry called "nowhere", so the link is listed in the directory
            // but cannot be opened.
            QVERIFY(QFile::link(IniPath("nowhere"), IniPath(entry.mid(2))));
        } else {
            QFile file(IniPath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds its own name, so the text in the memo tells which file was loaded:
            // a.ini gives "[a.ini]" and "key=value".
            file.write(QStringLiteral("[%1]\nkey=value\n").arg(entry).toUtf8());
        }
    }
}

// Keys and focus work only in the active window, so tests that use the keyboard call this first.
void TestDemo::Activate() const
{
    QApplication::setActiveWindow(form->Widget());
    QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
}

// Goes through the form's windowed controls at every depth. The button inside a component is owned
// by that component, so focus on it is reported as "Cyclomat1", not "Button". With no focus the
// result is an empty string.
QString TestDemo::FocusedControlName() const
{
    for (TWinControl* control : form->findChildren<TWinControl*>())
        if (control->Focused())
            return qobject_cast<TCyclomat*>(control->Owner()) ? control->Owner()->Name()
                                                              : control->Name();
    return QString();
}

// --- Start-up, readme and buttons ---------------------------------------------------------

// Midpoints of the lines from the readme's corner (312, 116) to the components' top-right
// corners (138, 116) and (258, 316).
constexpr QPoint kToStory(225, 116);
// (312 + 258) / 2 = 285 and (116 + 316) / 2 = 216. When a control moves, its point must move too:
// a wrong point would still pass the checks that no line is there.
constexpr QPoint kToFiles(285, 216);

// The form opens maximized, yet its controls keep their places, so the fixed points hold on a
// screen of any size.
void TestDemo::startsWithReadmeHiddenAndNoLines()
{
    QVERIFY(!form->MemoReadme().Visible());
    QCOMPARE(form->BitBtnReadme().Caption(), QStringLiteral("Explain"));
    QVERIFY(!RedNear(kToStory.x(), kToStory.y()));
    QVERIFY(!RedNear(kToFiles.x(), kToFiles.y()));
    QCOMPARE(form->Caption(), QStringLiteral("Cyclomat Demo"));
    QCOMPARE(form->WindowState(), TForm::wsMaximized);
}

void TestDemo::explainShowsReadmeWithLinesAndHideTextPaintsThemOver()
{
    TBitBtn& readmeButton = form->BitBtnReadme();
    readmeButton.PerformClick();
    QVERIFY(form->MemoReadme().Visible());
    QCOMPARE(readmeButton.Caption(), QStringLiteral("Hide text"));
    QVERIFY(RedNear(kToStory.x(), kToStory.y()));
    QVERIFY(RedNear(kToFiles.x(), kToFiles.y()));

    readmeButton.PerformClick();
    QVERIFY(!form->MemoReadme().Visible());
    QCOMPARE(readmeButton.Caption(), QStringLiteral("Explain"));
    QVERIFY(!RedNear(kToStory.x(), kToStory.y()));
    QVERIFY(!RedNear(kToFiles.x(), kToFiles.y()));

    // The lines are drawn once, not on every repaint.
    readmeButton.PerformClick();
    // Seeing the line before the repaint is what gives the check after it a meaning.
    QVERIFY(RedNear(kToStory.x(), kToStory.y()));
    form->Repaint();
    QVERIFY(!RedNear(kToStory.x(), kToStory.y()));
}

// Both loops are running when the button is clicked, and both examples have moved from their
// start, so a reset that forgot one of the two would show.
void TestDemo::initialStateStopsBothLoopsAndRestoresBothExamples()
{
    MakeWindowsDirectory({"a.ini"});
    story->ClickIterLabel();
    story->timer->DeliverTick();
    files->ClickIterLabel();
    QVERIFY(story->Looping() && files->Looping());
    // The click and one tick make two steps of 20 pixels: 5 + 2 * 20 = 45.
    QCOMPARE(form->ImageRabbit().Left(), 45);
    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));

    ClickReset();

    QVERIFY(!story->Looping() && !files->Looping());
    // The caption and the timer can disagree, so both are checked.
    QVERIFY(!story->timer->Active() && !files->timer->Active());
    QCOMPARE(story->Count(), QStringLiteral("0"));
    QCOMPARE(files->Count(), QStringLiteral("0"));
    QCOMPARE(form->ImageRabbit().Left(), 5);
    // The rabbit's label keeps 43 pixels to the right of the image's left edge: 5 + 43 = 48.
    QCOMPARE(form->LabelRabbit().Left(), 48);
    QCOMPARE(form->Edit1().Text(), QString());
    QCOMPARE(form->Memo1().Lines()->Count(), 0);
}

void TestDemo::aboutBoxOpensAgainAndAgain()
{
    for (int i = 0; i < 2; ++i) {
        // Queued before the click below, because a modal form keeps PerformClick from returning
        // until it is closed. The function runs while the box is up and must close it, here with
        // the OK button.
        modals.DriveForm([](TForm& shown) {
            QCOMPARE(&shown, AboutBox);
            QCOMPARE(shown.Caption(), QStringLiteral("About TCyclomat"));
            TBitBtn& ok = FindRequired<TBitBtn>(shown, "OKButton");
            QCOMPARE(shown.ActiveControl(), &ok);
            ok.PerformClick();
        });
        FindRequired<TBitBtn>(*form, "BitBtnAbout").PerformClick();
    }
    QVERIFY(!AboutBox->Visible());
}

// A program that has not asked for its about box yet has none; the first About makes it, and
// every one after shows that same box. The main form frees it.
void TestDemo::aboutBoxIsMadeWhenFirstShown()
{
    AboutBox = nullptr;
    // A failed check returns early from the test. The guard gives the global its shared box back
    // even then, so later tests find it.
    const auto restore = qScopeGuard([this] { AboutBox = aboutBox.get(); });
    QList<TForm*> shown;
    for (int i = 0; i < 2; ++i) {
        modals.DriveForm([&](TForm& box) {
            shown << &box;
            QCOMPARE(box.Caption(), QStringLiteral("About TCyclomat"));
            FindRequired<TBitBtn>(box, "OKButton").PerformClick();
        });
        FindRequired<TBitBtn>(*form, "BitBtnAbout").PerformClick();
    }
    QCOMPARE(shown.size(), 2);
    // With the global empty, the click must make a box of its own and not find the shared one.
    QVERIFY(shown[0] != aboutBox.get());
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(AboutBox, shown[0]);
    QVERIFY(!AboutBox->Visible());
    // The form is freed inside the test to see that the global is cleared along with the box. The
    // parts go before it, as in cleanup, which then finds all three pointers empty.
    story.reset();
    files.reset();
    form.reset();
    QVERIFY(!AboutBox);
}

void TestDemo::windowsShowTheProgramIcon()
{
    IdentifyToDesktop();
    GiveWindowsTheIcon();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.cyclomat.demo"));
    const QIcon icon = form->Widget()->windowIcon();
    // A size that is missing is named in the failure message.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    // The icon is the about box's picture.
    const QImage picture = FindRequired<TImage>(*aboutBox, "ProgramIcon").Picture()->Image();
    // The ratio of 1.0 asks for 24 real pixels even on a scaled desktop. QImage also compares the
    // format, so both sides are brought to the same one first.
    QCOMPARE(icon.pixmap(QSize(24, 24), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
             picture.convertToFormat(QImage::Format_ARGB32));
}

// The icon is given as the main window is first shown: the call comes then, once, when the
// window's own window exists and nothing of it has been painted yet.
void TestDemo::callComesWhenTheWindowIsFirstShown()
{
    QWidget window;
    window.resize(100, 60);
    bool painted = false;
    // Notes the first paint event that reaches the window. Returning false lets every event go on
    // to the window as usual.
    struct PaintSpy : QObject {
        bool& painted;
        explicit PaintSpy(bool& p) : painted(p) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            painted = painted || event->type() == QEvent::Paint;
            return false;
        }
    } spy(painted);
    window.installEventFilter(&spy);
    int calls = 0;
    // Both flags start at the value that fails, so a call that never comes cannot pass the checks
    // below.
    bool paintedBefore = true;
    bool hadItsWindow = false;
    WhenFirstShown(window, [&] {
        ++calls;
        paintedBefore = painted;
        hadItsWindow = window.windowHandle() && window.windowHandle()->handle();
    });
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
    window.show();
    // No events are processed between show and this check, so the call must come from within show
    // itself.
    QCOMPARE(calls, 1);
    QVERIFY(!paintedBefore);
    QVERIFY(hadItsWindow);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A second show must not bring the call again.
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

// --- Assistive technology and the keyboard ---------------------------------------------------

void TestDemo::controlsHaveAccessibleNames_data()
{
    QTest::addColumn<bool>("inAboutBox");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Qt Test stores a C string streamed into a row as a QString, so these names fit the QString
    // columns.
    const auto row = [](bool inAboutBox, const char* control, const char* name) {
        QTest::addRow("%s %s", inAboutBox ? "about box" : "main form", control)
            << inAboutBox << control << name;
    };
    row(false, "Panel1", "Story");
    row(false, "ImageRabbit", "Rabbit");
    row(false, "ImageFox", "Fox");
    row(false, "Edit1", "File name");
    row(false, "Memo1", "File text");
    row(false, "MemoHelp", "Help");
    row(false, "MemoReadme", "Readme");
    row(false, "Cyclomat1", "Step");
    row(false, "Cyclomat2", "Inspect ...\\*.ini");
    row(false, "BitBtnReadme", "Explain");
    row(false, "LabelFox", "Exception lies in ambush.");
    row(true, "ProgramIcon", "TCyclomat icon");
    row(true, "Edit1", "Web address");
    row(true, "OKButton", "OK");
}

void TestDemo::controlsHaveAccessibleNames()
{
    QFETCH(bool, inAboutBox);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // The two forms have different classes; the cast gives both branches the common type TForm.
    TForm& shown = inAboutBox ? static_cast<TForm&>(*aboutBox) : *form;
    // Asks Qt's accessibility layer about the widget, which is where a screen reader gets the
    // name, and not the control itself.
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(FindRequired<TControl>(shown, control).Widget());
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestDemo::tabVisitsEveryControlThatTakesTheFocus()
{
    Activate();
    form->Cyclomat1().SetFocus();
    QTRY_COMPARE(FocusedControlName(), QStringLiteral("Cyclomat1"));
    TMemo& help = FindRequired<TMemo>(*form, "MemoHelp");
    // Kept to show later that Tab left the memo and did not go into its text.
    const QStringList helpLines = help.Lines()->Strings();

    QStringList visited;
    // Seven controls take Tab, so the seventh press is back at the start and the eighth shows that
    // the round begins again.
    for (int i = 0; i < 8; ++i) {
        // The focus moves with each press, so the receiver is looked up every time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControlName();
    }

    // The help memo passes Tab on, and the read-only boxes are no tab stops.
    QCOMPARE(visited, (QStringList{"ButtonReset", "Cyclomat2", "MemoHelp", "ButtonExit",
                                   "BitBtnReadme", "BitBtnAbout", "Cyclomat1", "ButtonReset"}));
    QCOMPARE(help.Lines()->Strings(), helpLines);

    // Backwards the same way.
    form->Cyclomat2().SetFocus();
    QTRY_COMPARE(FocusedControlName(), QStringLiteral("Cyclomat2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControlName(), QStringLiteral("ButtonExit"));
    // Shift+Tab reaches a widget as a key of its own, Key_Backtab, with the Shift modifier.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusedControlName(), QStringLiteral("MemoHelp"));
}

void TestDemo::enterPressesTheFocusedButton()
{
    Activate();
    TBitBtn& readmeButton = form->BitBtnReadme();
    readmeButton.SetFocus();
    QTRY_VERIFY(readmeButton.Focused());

    QTest::keyClick(readmeButton.Widget(), Qt::Key_Return);
    QVERIFY(form->MemoReadme().Visible());
    // Qt tells the keypad's Enter from the main Return key, so each is tried once: the first shows
    // the readme and the second hides it.
    QTest::keyClick(readmeButton.Widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!form->MemoReadme().Visible());

    // The component's inner button counts a click, as Space gives one.
    form->Cyclomat1().SetFocus();
    // Focus given to the component goes on to the button inside it.
    QTRY_VERIFY(story->button->Focused());
    QTest::keyClick(story->button->Widget(), Qt::Key_Return);
    QCOMPARE(story->Count(), QStringLiteral("1"));
    // One key press is one click, and so one step: 5 + 20 = 25.
    QCOMPARE(form->ImageRabbit().Left(), 25);
}

void TestDemo::boxesThatTabPassesAreReachedByTheirKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("Alt+N: the file name") << "Edit1" << int(Qt::Key_N);
    QTest::newRow("Alt+T: the file text") << "Memo1" << int(Qt::Key_T);
    QTest::newRow("Alt+R: the readme, once it shows") << "MemoReadme" << int(Qt::Key_R);
}

// A box that only shows text has a key of its own, and Tab takes the focus on from it in either
// direction: no box holds the focus.
void TestDemo::boxesThatTabPassesAreReachedByTheirKeys()
{
    QFETCH(QString, box);
    QFETCH(int, key);
    Activate();
    // While the readme is hidden its key must not bring the focus to it. Only after that is it
    // shown, and the common part below runs for it as for the other boxes.
    if (box == QLatin1String("MemoReadme")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QVERIFY(FocusedControlName() != box);
        FindRequired<TButton>(*form, "BitBtnReadme").PerformClick();
    }
    form->Cyclomat1().SetFocus();
    QTRY_COMPARE(FocusedControlName(), QStringLiteral("Cyclomat1"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(FocusedControlName(), box);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(FocusedControlName() != box);
    // The focus is brought back to the box first, so that the way out backwards starts from the
    // box as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(FocusedControlName() != box);
}

void TestDemo::escapeClosesTheAboutBox()
{
    // Runs inside the modal form's own event loop. A key sent before the window is active and
    // something has the focus would have no receiver, hence the two waits.
    modals.DriveForm([](TForm& shown) {
        QVERIFY(QTest::qWaitForWindowActive(shown.Widget()));
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    FindRequired<TBitBtn>(*form, "BitBtnAbout").PerformClick();
    QVERIFY(!AboutBox->Visible());
    QVERIFY2(modals.Finished(), "Escape left the about box open");
}

void TestDemo::fileTextGoesToItsEndsWithCtrlHomeAndCtrlEnd()
{
    QStringList lines;
    // Enough lines to overflow the memo, which is 89 pixels high. They are joined without a final
    // line break and come to 200 lines in the memo.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("key%1=value").arg(i);
    QFile file(IniPath("long.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n').toUtf8());
    // Closing writes out the buffered text, which the form is about to read.
    file.close();
    // A single click on the inner button loads the file without starting the loop.
    files->button->SendClick();
    QCOMPARE(form->Memo1().Lines()->Count(), 200);

    Activate();
    form->Memo1().SetFocus();
    QTRY_VERIFY(form->Memo1().Focused());
    auto* text = static_cast<QPlainTextEdit*>(form->Memo1().Widget());
    const QScrollBar* bar = text->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // If the whole text fitted, the scroll bar would stay at 0 and the checks below could not tell
    // a jump from none.
    QVERIFY(bar->maximum() > 0);

    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    // Blocks are counted from 0, so the last of 200 lines is number 199.
    QCOMPARE(text->textCursor().blockNumber(), 199);
    QVERIFY(bar->value() > 0);
    QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(text->textCursor().blockNumber(), 0);
    // The text stays as it was loaded.
    QCOMPARE(form->Memo1().Lines()->Strings(), lines);
}

// --- The story ------------------------------------------------------------------------------

void TestDemo::storyEndsOnTheSeventhClick()
{
    // Measured before the end of the story changes the caption, because the final position is
    // worked out from this width.
    const int foxLabelWidth = form->LabelFox().Width();
    story->ClickIterLabel();
    // The click and five ticks make six steps: the rabbit goes from 5 to 5 + 6 * 20 = 125 and its
    // label from 48 to 168.
    for (int i = 0; i < 5; ++i)
        story->timer->DeliverTick();
    QCOMPARE(form->ImageRabbit().Left(), 125);
    QCOMPARE(form->LabelRabbit().Left(), 168);
    QVERIFY(!form->LabelExcept().Visible());

    story->timer->DeliverTick();

    QCOMPARE(story->Count(), QStringLiteral("7"));
    QVERIFY(!story->Looping());
    QVERIFY(!story->timer->Active());
    QVERIFY(!form->ImageRabbit().Visible());
    QVERIFY(!form->LabelRabbit().Visible());
    QVERIFY(form->LabelExcept().Visible());
    QCOMPARE(form->LabelFox().Caption(),
             QStringLiteral("End of story, see step count on Cyclomat"));
    // The old label width is centred over the panel, which is 209 wide and starts at 48. A label
    // 129 wide would go to (209 - 129) / 2 + 48 = 88.
    QCOMPARE(form->LabelFox().Left(), (209 - foxLabelWidth) / 2 + 48);
    TImage& fox = form->ImageFox();
    QVERIFY(fox.Stretch());
    QCOMPARE(fox.Align(), alClient);
    // The panel is 209 by 41 and keeps a border of one pixel on each side, which leaves 207 by 39
    // from (1, 1).
    QCOMPARE(fox.Widget()->geometry(), QRect(1, 1, 207, 39));
    // The label lies over the stretched fox.
    const QWidgetList stack =
        form->Panel1().Widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Qt keeps child widgets in stacking order, the lowest first, so the first is at the back and
    // the last on top.
    QCOMPARE(stack.first(), fox.Widget());
    QCOMPARE(stack.last(), form->LabelExcept().Widget());
}

void TestDemo::storyStartsAfresh_data()
{
    QTest::addColumn<bool>("toTheEnd");
    QTest::newRow("manual clicks before a loop") << false;
    QTest::newRow("a new loop after the end") << true;
}

void TestDemo::storyStartsAfresh()
{
    QFETCH(bool, toTheEnd);
    if (toTheEnd) {
        QCOMPARE(RunStoryToTheEnd(), 7);
    } else {
        for (int i = 0; i < 3; ++i)
            story->button->SendClick();
        // Three clicks by hand make three steps, 5 + 3 * 20 = 65, and start no loop.
        QCOMPARE(form->ImageRabbit().Left(), 65);
        QCOMPARE(story->Count(), QStringLiteral("3"));
        QVERIFY(!story->timer->Active());
    }

    // Starting the loop begins a new story from either state: the count below is 1, not 4 after
    // the manual clicks or 8 after the full run.
    story->ClickIterLabel();

    // The story went back to its start, and the loop's first step moved the rabbit once.
    QCOMPARE(story->Count(), QStringLiteral("1"));
    QVERIFY(story->Looping());
    QCOMPARE(form->ImageRabbit().Left(), 25);
    QVERIFY(form->ImageRabbit().Visible());
    QCOMPARE(form->LabelRabbit().Left(), 68);
    QVERIFY(form->LabelRabbit().Visible());
    QVERIFY(!form->LabelExcept().Visible());
    QCOMPARE(form->LabelFox().Caption(), QStringLiteral("Exception lies in ambush."));
    QCOMPARE(form->LabelFox().Left(), 160);
    TImage& fox = form->ImageFox();
    // The end of the story had stretched the fox over the panel, so its alignment, place and size
    // must all have been put back.
    QVERIFY(!fox.Stretch());
    QCOMPARE(fox.Align(), alNone);
    QCOMPARE(QRect(fox.Left(), fox.Top(), fox.Width(), fox.Height()), QRect(152, 8, 33, 30));
}

// --- The walk through the *.ini files -------------------------------------------------------

void TestDemo::walkShowsEveryMatchingNameThenStops_data()
{
    QTest::addColumn<bool>("trailingSeparator");
    QTest::newRow("directory as named") << false;
    QTest::newRow("directory ending in a separator") << true;
}

void TestDemo::walkShowsEveryMatchingNameThenStops()
{
    QFETCH(bool, trailingSeparator);
    // The first three names match in whatever case they are written, and the walk takes them in
    // order without regard to case, not as created. The last two must be passed by: ".bak" after
    // ".ini" is no match.
    MakeWindowsDirectory({"B.INI", "a.ini", "c.Ini", "notes.txt", "a.ini.bak"});
    // The paths expected below hold one separator in either row, so the walk must not add a second
    // one.
    if (trailingSeparator)
        qputenv("WINDIR", (windowsDir->path() + '/').toUtf8());

    files->ClickIterLabel();
    for (const char* name : {"a.ini", "B.INI", "c.Ini"}) {
        QCOMPARE(form->Edit1().Text(), IniPath(name));
        QCOMPARE(form->Memo1().Lines()->Strings(),
                 (QStringList{QStringLiteral("[%1]").arg(name), "key=value"}));
        // Each tick loads the next file. The tick after c.Ini finds no more, yet it still counts
        // as delivered, since the timer was running when it came.
        QVERIFY(files->timer->DeliverTick());
    }

    QCOMPARE(form->Edit1().Text(), QString());
    QCOMPARE(form->Memo1().Lines()->Count(), 0);
    QVERIFY(!files->Looping());
    // Three files take four clicks, because the end is noticed only by the click that finds
    // nothing.
    QCOMPARE(files->Count(), QStringLiteral("4"));

    // The click after the end opens a new search from the first file.
    files->button->SendClick();
    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));
}

// The very first click already finds the end: it is counted, and the loop it started stops within
// it.
void TestDemo::walkWithoutIniFilesStopsAtOnce()
{
    MakeWindowsDirectory({"readme.txt"});
    files->ClickIterLabel();
    QCOMPARE(files->Count(), QStringLiteral("1"));
    QVERIFY(!files->Looping());
    QVERIFY(!files->timer->Active());
    QCOMPARE(form->Edit1().Text(), QString());
    QCOMPARE(form->Memo1().Lines()->Count(), 0);
}

void TestDemo::walkHaltsAtAnUnreadableEntry_data()
{
    QTest::addColumn<QString>("unreadable");
    QTest::addColumn<QString>("cause");
    QTest::newRow("subdirectory") << "b.ini/"
                                  << "Is a directory";
    QTest::newRow("link that leads nowhere") << "->b.ini"
                                             << "No such file or directory";
}

void TestDemo::walkHaltsAtAnUnreadableEntry()
{
    QFETCH(QString, unreadable);
    QFETCH(QString, cause);
    // The entry is b.ini in both rows and sorts between the two good files, so the walk has one
    // text loaded when it gets there.
    MakeWindowsDirectory({"a.ini", unreadable, "c.ini"});
    files->ClickIterLabel();
    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));

    // The platform's error names the entry and why it cannot be read.
    modals.AnswerBox(idOk, [&](const ModalScript::Box& box) {
        QCOMPARE(box.text, QStringLiteral("Cannot open \"%1\": %2").arg(IniPath("b.ini"), cause));
    });
    files->timer->DeliverTick();

    // The loop halts on the entry: its name shown, the previous file's text kept.
    QCOMPARE(form->Edit1().Text(), IniPath("b.ini"));
    QCOMPARE(form->Memo1().Lines()->Strings(), (QStringList{"[a.ini]", "key=value"}));
    QVERIFY(files->Looping());
    // An error turns the timer off but leaves the panel's caption as it was, unlike the end of the
    // files, where both change. The click that failed is counted too.
    QVERIFY(!files->timer->Active());
    QCOMPARE(files->Count(), QStringLiteral("2"));
}

void TestDemo::walkShowsAndReadsANameThatIsNotUtf8()
{
    MakeWindowsDirectory({"a.ini"});
    // A name written on a system whose names are Latin-1: "café.ini".
    const QByteArray path = QFile::encodeName(windowsDir->path()) + "/caf\xe9.ini";
    // The C functions take the name's bytes as they stand, with no conversion on the way.
    FILE* file = std::fopen(path.constData(), "w");
    QVERIFY(file);
    std::fputs("[caf\xe9]\n", file);
    std::fclose(file);
    // Qt's own directory walk passes such a name by, and could not remove it with the directory.
    const auto remove = qScopeGuard([&] { std::remove(path.constData()); });

    files->ClickIterLabel();
    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));
    QVERIFY(files->timer->DeliverTick());

    // Shown with its stray byte escaped, and read: its text is Windows-1252.
    QCOMPARE(form->Edit1().Text(), IniPath("caf\\xE9.ini"));
    QCOMPARE(form->Memo1().Lines()->Strings(), QStringList{QStringLiteral("[café]")});
    QVERIFY(files->Looping());
    // Both files have been shown, so this tick finds the end and stops the loop.
    QVERIFY(files->timer->DeliverTick());
    QVERIFY(!files->Looping());
}

void TestDemo::stopAndResumeContinuesWithTheNextFile()
{
    MakeWindowsDirectory({"a.ini", "b.ini", "c.ini"});
    files->ClickIterLabel();
    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));
    // A second click on the panel stops the loop and leaves the walk where it is.
    files->ClickIterLabel();
    QVERIFY(!files->Looping());

    // The counter resumes where the panel would begin anew: the count goes on from 1 to 2, and the
    // next file is b.ini, not a.ini again.
    files->ClickCounter();

    QVERIFY(files->Looping());
    QCOMPARE(form->Edit1().Text(), IniPath("b.ini"));
    QCOMPARE(files->Count(), QStringLiteral("2"));
}

void TestDemo::initialStateRestartsTheWalk()
{
    MakeWindowsDirectory({"a.ini", "b.ini"});
    // Two clicks by hand bring the walk to its last file. Without a restart, the click after the
    // reset would find the end and show no name.
    files->button->SendClick();
    files->button->SendClick();
    QCOMPARE(form->Edit1().Text(), IniPath("b.ini"));

    ClickReset();
    QCOMPARE(form->Edit1().Text(), QString());
    files->button->SendClick();

    QCOMPARE(form->Edit1().Text(), IniPath("a.ini"));
}

void TestDemo::mainFormHoldsItsControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("bounds"); // an empty size: the control sizes itself to its text
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("tabOrder"); // -1: not a windowed control
    QTest::addColumn<bool>("visible");

    // Most controls are visible at the start, so a row names visibility only for the two that are
    // not.
    const auto row = [](const char* name, const char* className, QRect bounds,
                        const QString& caption, int tabOrder, bool visible = true) {
        QTest::newRow(name) << name << className << bounds << caption << tabOrder << visible;
    };
    row("LabelFox", "TLabel", {160, 88, 0, 0}, "Exception lies in ambush.", -1);
    row("Label2", "TLabel", {328, 312, 0, 0}, "File Name", -1);
    row("Label3", "TLabel", {328, 344, 0, 0}, "File Text", -1);
    row("Label4", "TLabel", {120, 4, 0, 0}, "A Story About Testing", -1);
    row("Label5", "TLabel", {304, 280, 0, 0}, "Inspecting files", -1);
    row("LabelRabbit", "TLabel", {48, 24, 0, 0}, "MyProgram", -1);
    row("Panel1", "TPanel", {48, 40, 209, 41}, "", 0);
    // This label and the fox lie on Panel1, so their places count from the panel's corner and not
    // from the form's.
    row("LabelExcept", "TLabel", {26, 10, 0, 0}, "Exception Raised!", -1, false);
    row("ImageFox", "TImage", {152, 8, 33, 30}, "", -1);
    row("ImageRabbit", "TImage", {5, 8, 33, 30}, "", -1);
    row("Cyclomat1", "TCyclomat", {48, 116, 90, 51}, "Step", 1);
    row("ButtonReset", "TButton", {536, 16, 83, 28}, "Initial state", 2);
    row("Cyclomat2", "TCyclomat", {168, 316, 90, 51}, "Inspect ...\\*.ini", 3);
    row("Edit1", "TEdit", {400, 312, 217, 21}, "", 4);
    row("Memo1", "TMemo", {400, 344, 217, 89}, "", 5);
    row("MemoHelp", "TMemo", {48, 176, 193, 129}, "", 6);
    row("ButtonExit", "TButton", {536, 49, 83, 28}, "Exit", 7);
    row("MemoReadme", "TMemo", {312, 116, 305, 145}, "", 8, false);
    row("BitBtnReadme", "TBitBtn", {426, 16, 90, 28}, "Explain", 9);
    row("BitBtnAbout", "TBitBtn", {426, 49, 90, 28}, "About", 10);
}

void TestDemo::mainFormHoldsItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(int, tabOrder);
    QFETCH(bool, visible);

    auto* control = qobject_cast<TControl*>(form->FindComponent(name));
    // Fails for a name that the form does not have, before the pointer is used.
    QVERIFY(control);
    QCOMPARE(QString(FormStream::ClassName(*control->metaObject())), className);
    QCOMPARE(control->Left(), bounds.left());
    QCOMPARE(control->Top(), bounds.top());
    // A label's size depends on the desktop's fonts, so rows with a size of 0 by 0 check only the
    // position.
    if (!bounds.size().isEmpty()) {
        QCOMPARE(control->Width(), bounds.width());
        QCOMPARE(control->Height(), bounds.height());
    }
    // An empty caption in a row means that the caption is not checked, not that it must be empty.
    if (!caption.isEmpty())
        QCOMPARE(control->Caption(), caption);
    // Labels and images fail the cast, so the -1 in their rows is never compared.
    if (auto* windowed = qobject_cast<TWinControl*>(control))
        QCOMPARE(windowed->TabOrder(), tabOrder);
    QCOMPARE(control->Visible(), visible);
}

void TestDemo::memosHoldTheirLinesExactly()
{
    // Blanks at the ends of lines and the two blanks after a full stop are the text's own.
    QCOMPARE(FindRequired<TMemo>(*form, "MemoHelp").Lines()->Strings(),
             (QStringList{
                 "Click Cyclomat's iterator panel to ", "start/stop simulated button clicks loop.",
                 "Click Counter to resume/stop.", "", "Right-click Cyclomat's iterator panel ",
                 "to invoke Property dialog box.", "", "Ctrl+Right-click Cyclomats to ",
                 "trigger (hide and show) iterator panel."}));
    // The readme is still hidden here; its lines are there before it is first shown.
    QCOMPARE(form->MemoReadme().Lines()->Strings(),
             (QStringList{"Let me introduce you the TCyclomat component.",
                          "It is a standard button equipped with an additional iterating ",
                          "feature that allows to simulate a series of button clicks.  This ",
                          "feature may be particularly useful for debugging and testing.",
                          "The upper example shows how Cyclomat can be used for ", "this purpose.",
                          "In other example the Cyclomat is used for automatically ",
                          "looking over the files.  When the file of interest is found you ",
                          "can stop the loop, examine the file and then proceed further.",
                          "In either case you can manually click the internal button."}));
}

void TestDemo::definitionsWriteBackAsTheyStand_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<FormFactory>("create");
    QTest::newRow("main form") << ":/forms/Form1.dfm" << FormFactory([] {
        // A new form's button says "Explain" while the definition holds "Show Readme", so the
        // stored caption is put back before the form is written out.
        auto* form = new TForm1(nullptr);
        // Created, the form names its readme button after the readme's state.
        FindRequired<TBitBtn>(*form, QStringLiteral("BitBtnReadme"))
            .SetCaption(QStringLiteral("Show Readme"));
        // The caller takes ownership of the new form.
        return form;
    });
    QTest::newRow("about box") << ":/forms/AboutBox.dfm"
                               << FormFactory([] { return new TAboutBox(nullptr); });
    QTest::newRow("property dialog")
        << ":/forms/CyclomatDlg.dfm" << FormFactory([] { return new TCyclomatDlg(nullptr); });
}

// A form read from its definition and written out again gives the definition back: nothing is
// lost, and nothing is stored that the definition leaves to the defaults.
void TestDemo::definitionsWriteBackAsTheyStand()
{
    QFETCH(QString, resource);
    QFETCH(FormFactory, create);
    QFile file(resource);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(file.readAll());

    // A form of its own, which hides the member of the same name; the one that init made is not
    // touched.
    std::unique_ptr<TForm> form(create());

    // Both texts go through the same filter, so the label sizes drop out on either side and every
    // other line must agree.
    QCOMPARE(WithoutLabelSizes(WriteComponent(*form)), WithoutLabelSizes(stored));
}

// The tests open real windows, so this main makes a QApplication, unlike the one for plain
// conversions.
QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
