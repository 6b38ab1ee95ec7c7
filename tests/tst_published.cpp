// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What the component shows to a form definition: its properties and events in their stored
// order, the panel properties while being loaded, and the confirmed ModalResult.

#include "component/cyclomat_p.h"
#include "platform/forms/form_p.h"
#include "platform/forms/formreader_p.h"
#include "platform/forms/formwriter_p.h"
#include "support/modalscript.h"

#include <QMenu>
#include <QTest>

using namespace Cyclomat;

// A form whose slots are what the definitions name: a line such as OnClick = Notify is bound to
// the slot through the meta-object, so a slot's name and parameter types must fit the event. Two
// of the slots count their calls.
class TTestForm : public TForm {
    Q_OBJECT
public:
    explicit TTestForm(TComponent* owner = nullptr) : TForm(owner) {}

    void Read(const QString& text) { ReadComponentText(*this, text, QStringLiteral("test.dfm")); }

    int clicks = 0;
    int popups = 0;

public slots:
    void Notify(TObject*) { ++clicks; }
    void MenuPopup(TObject*) { ++popups; }
    // The empty slots from here on do nothing when called; the round trip needs just their names
    // and signatures. DragDrop serves OnEndDrag as well as OnDragDrop.
    void Permit(TObject*, bool&) {}
    void IterEvent(TObject*, TIterState) {}
    void Mouse(TObject*, TMouseButton, TShiftState, int, int) {}
    void MouseMove(TObject*, TShiftState, int, int) {}
    void DragDrop(TObject*, TObject*, int, int) {}
    void DragOver(TObject*, TObject*, int, int, TDragState, bool&) {}
    void Key(TObject*, quint16&, TShiftState) {}
    void KeyPress(TObject*, char&) {}
};

namespace {
// The lines of the block of object `name` in a written definition, its own indentation removed.
QStringList BlockOf(const QString& text, const QString& name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Exactly two blanks and the colon are part of the match: a deeper object is indented further,
    // and Cyclomat1 does not match a line for Cyclomat10.
    const QString header = QStringLiteral("  object %1:").arg(name);
    // With no matching line this is lines.size(), the loop below does not run and an empty list
    // comes back, which the callers' comparisons then report.
    const qsizetype start =
        std::find_if(lines.begin(), lines.end(),
                     [&](const QString& line) { return line.startsWith(header); }) -
        lines.begin();
    QStringList block;
    for (qsizetype i = start; i < lines.size(); ++i) {
        block << lines[i].mid(2);
        // The whole line is compared, so the end of an object nested inside, at four blanks, does
        // not finish the block. The closing line has already been added.
        if (lines[i] == QLatin1String("  end"))
            break;
    }
    return block;
}

// Builds a form with one component around the given lines. Each of those needs four blanks in
// front and a line break behind, because the marker stands directly before the component's own end
// line.
QString FormWith(const QString& cyclomatProperties)
{
    return QStringLiteral("object TestForm: TTestForm\n"
                          "  Width = 400\n"
                          "  Height = 300\n"
                          "  object Cyclomat1: TCyclomat\n"
                          "%1"
                          "  end\n"
                          "end\n")
        .arg(cyclomatProperties);
}

TButton& InnerButton(TCyclomat& cyclomat)
{
    return *cyclomat.findChild<TButton*>(QStringLiteral("Button"));
}

QRect BoundsOf(const TControl& control)
{
    return QRect(control.Left(), control.Top(), control.Width(), control.Height());
}
} // namespace

// The tests read a definition into a form or build one by code, then check the component through
// its accessors, its inner button or the text written back. Message boxes and modal forms are
// handled by steps queued in modals before the call that opens them.
class TestPublished : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for each data row; the
    // reset keeps a step left by a failed row from reaching the next one.
    void init() { modals.Reset(); }
    // This also proves that an expected box or form really opened: its queued answer would
    // otherwise be left over.
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void everyPropertyRoundTrips();
    void storedOrderOfADemoComponent();
    void panelPropertiesWhileLoading_data();
    void panelPropertiesWhileLoading();
    void modalResultQuestion_data();
    void modalResultQuestion();
    void modalResultClosesAModalForm_data();
    void modalResultClosesAModalForm();
    void popupMenuBelongsToTheInnerButton();

private:
    ModalScript modals;
};

void TestPublished::everyPropertyRoundTrips()
{
    // The list is both input and expected output, compared as text. The blank at the end of the
    // IterStartHint text checks that strings are not trimmed, and 65535 is the largest value the
    // 16-bit interval holds.
    const QStringList block{
        "object Cyclomat1: TCyclomat",
        "  Tag = 7",
        "  Left = 48",
        "  Top = 116",
        "  Width = 90",
        "  Height = 51",
        "  Cursor = crHandPoint",
        "  Hint = 'View next $WinDir\\*.ini file'",
        "  HelpContext = 12",
        "  Interval = 65535",
        "  LoopLimit = -1",
        "  IterVisible = False",
        "  IterFont.Color = clRed",
        "  IterFont.Height = -13",
        "  IterFont.Name = 'Arial'",
        "  IterFont.Style = [fsBold, fsItalic]",
        "  IterCountHint = 'This is IterCountHint'",
        "  IterStartHint = 'This is IterStartHint '",
        "  IterShowHint = True",
        "  IterHeight = 20",
        "  Cancel = True",
        "  Default = True",
        "  TabStop = False",
        "  ModalResult = -2",
        "  PopupMenu = PopupMenu1",
        "  Enabled = False",
        "  Visible = False",
        "  Caption = 'Inspect ...\\*.ini'",
        "  Font.Color = clBlack",
        "  Font.Height = -11",
        "  Font.Name = 'MS Sans Serif'",
        "  Font.Style = [fsUnderline]",
        "  ParentFont = False",
        "  ShowHint = True",
        "  ParentShowHint = False",
        "  TabOrder = 0",
        "  DragCursor = crNoDrop",
        "  DragMode = dmAutomatic",
        "  OnChange = Notify",
        "  OnBeforeDialog = Permit",
        "  OnIterEvent = IterEvent",
        "  OnClick = Notify",
        "  OnMouseDown = Mouse",
        "  OnMouseUp = Mouse",
        "  OnMouseMove = MouseMove",
        "  OnDragDrop = DragDrop",
        "  OnDragOver = DragOver",
        "  OnEndDrag = DragDrop",
        "  OnKeyDown = Key",
        "  OnKeyUp = Key",
        "  OnKeyPress = KeyPress",
        "end",
    };
    // The join puts two blanks before each line, which BlockOf takes off again. The menu comes
    // after the component, so PopupMenu = PopupMenu1 names an object that is defined further down.
    const QString definition = QStringLiteral("object TestForm: TTestForm\n  ") +
                               block.join(QStringLiteral("\n  ")) +
                               QStringLiteral("\n  object PopupMenu1: TPopupMenu\n  end\nend\n");
    TTestForm form;
    form.Read(definition);
    auto& cyclomat = FindRequired<TCyclomat>(form, QStringLiteral("Cyclomat1"));
    QCOMPARE(cyclomat.ModalResult(), TModalResult(-2));
    QCOMPARE(cyclomat.PopupMenu(), &FindRequired<TPopupMenu>(form, QStringLiteral("PopupMenu1")));
    QCOMPARE(BlockOf(WriteComponent(form), QStringLiteral("Cyclomat1")), block);
}

void TestPublished::storedOrderOfADemoComponent()
{
    // Built by code, so that every construction value is still in place.
    TTestForm form;
    auto* cyclomat = new TCyclomat(&form);
    cyclomat->SetName(QStringLiteral("Cyclomat1"));
    cyclomat->SetParent(&form);
    cyclomat->SetBounds(48, 116, 90, 51);
    cyclomat->SetHint(QStringLiteral("The Rabbit jumps one step right to the Fox"));
    cyclomat->SetInterval(500);
    cyclomat->SetIterCountHint(QStringLiteral("This is IterCountHint"));
    cyclomat->SetIterStartHint(QStringLiteral("This is IterStartHint"));
    cyclomat->SetIterShowHint(true);
    cyclomat->SetCaption(QStringLiteral("Step"));
    cyclomat->Font()->SetColor(clBlack);
    cyclomat->SetParentFont(false);
    cyclomat->SetParentShowHint(false);
    cyclomat->SetShowHint(true);
    const QMetaObject* meta = form.metaObject();
    // indexOfMethod wants the normalized signature, without needless blanks or parameter names,
    // and returns -1 on a mismatch. The events are bound to named slots, the form in which a
    // definition refers to a handler.
    cyclomat->OnClick =
        TNotifyEvent::FromMethod(&form, meta->method(meta->indexOfMethod("Notify(TObject*)")));
    cyclomat->SetOnIterEvent(TIterEvent::FromMethod(
        &form, meta->method(meta->indexOfMethod("IterEvent(TObject*,TIterState)"))));

    QStringList names;
    // Lines with ' = ' are the properties and events; the object and end lines drop out. The first
    // word is the name: '  Left = 48' gives Left.
    for (const QString& line : BlockOf(WriteComponent(form), QStringLiteral("Cyclomat1")))
        if (line.contains(QLatin1String(" = ")))
            names << line.trimmed().section(QLatin1Char(' '), 0, 0);
    // Names set by nothing above, such as LoopLimit, IterFont.Color and TabOrder, are stored all
    // the same, while Tag, Cursor, Enabled and Visible, also left alone, are absent. OnIterEvent
    // comes before OnClick although it was assigned after it: the stored order is not that of
    // assignment.
    QCOMPARE(names, QStringList({"Left",           "Top",
                                 "Width",          "Height",
                                 "Hint",           "Interval",
                                 "LoopLimit",      "IterVisible",
                                 "IterFont.Color", "IterFont.Height",
                                 "IterFont.Name",  "IterFont.Style",
                                 "IterCountHint",  "IterStartHint",
                                 "IterShowHint",   "IterHeight",
                                 "Cancel",         "Default",
                                 "TabStop",        "ModalResult",
                                 "Caption",        "Font.Color",
                                 "Font.Height",    "Font.Name",
                                 "Font.Style",     "ParentFont",
                                 "ShowHint",       "ParentShowHint",
                                 "TabOrder",       "OnIterEvent",
                                 "OnClick"}));
}

void TestPublished::panelPropertiesWhileLoading_data()
{
    QTest::addColumn<bool>("iterVisible");
    QTest::addColumn<int>("iterHeight");
    QTest::addColumn<QRect>("button");       // once the loaded component is shown
    QTest::addColumn<QRect>("afterChanges"); // component after IterVisible True, IterHeight 17

    // The panel takes IterHeight + 1 pixels: at 25 the button starts at 26 and keeps 51 - 26 = 25.
    // The writers hold the bottom edge at 151: with the panel shown at 17 the hidden row grows by
    // 18 to top 82, height 69, and the taller row shrinks by 8 to top 108, height 43.
    QTest::newRow("hidden") << false << 17 << QRect(0, 0, 90, 51) << QRect(20, 82, 90, 69);
    QTest::newRow("taller") << true << 25 << QRect(0, 26, 90, 25) << QRect(20, 108, 90, 43);
    QTest::newRow("hidden and taller")
        << false << 25 << QRect(0, 0, 90, 51) << QRect(20, 82, 90, 69);
}

void TestPublished::panelPropertiesWhileLoading()
{
    QFETCH(bool, iterVisible);
    QFETCH(int, iterHeight);
    QFETCH(QRect, button);
    QFETCH(QRect, afterChanges);

    TTestForm form;
    form.Read(FormWith(QStringLiteral("    Left = 20\n    Top = 100\n    Width = 90\n"
                                      "    Height = 51\n    IterVisible = %1\n"
                                      "    IterHeight = %2\n")
                           .arg(iterVisible ? "True" : "False")
                           .arg(iterHeight)));
    auto& cyclomat = FindRequired<TCyclomat>(form, QStringLiteral("Cyclomat1"));
    // Read from the definition, the two only change the fields: the component stays put.
    QCOMPARE(BoundsOf(cyclomat), QRect(20, 100, 90, 51));
    QCOMPARE(cyclomat.IterVisible(), iterVisible);
    QCOMPARE(cyclomat.IterHeight(), iterHeight);

    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    QCOMPARE(BoundsOf(InnerButton(cyclomat)), button);

    // Once loaded, the writers move and resize the component.
    cyclomat.SetIterVisible(true);
    cyclomat.SetIterHeight(17);
    QCOMPARE(BoundsOf(cyclomat), afterChanges);
}

void TestPublished::modalResultQuestion_data()
{
    QTest::addColumn<int>("stored"); // from the definition, which asks nothing
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<int>("expected");

    // A question comes only when the new value is nonzero and differs from the one held; OK takes
    // the new value and Cancel keeps the old, so 2 changed to 1 with Cancel stays 2.
    QTest::newRow("nonzero, OK") << 0 << 1 << idOk << 1;
    QTest::newRow("nonzero, Cancel") << 0 << 1 << idCancel << 0;
    QTest::newRow("other nonzero, OK") << 1 << 2 << idOk << 2;
    QTest::newRow("other nonzero, Cancel") << 2 << 1 << idCancel << 2;
    QTest::newRow("value already held") << 2 << 2 << 0 << 2;
    QTest::newRow("zero") << 2 << 0 << 0 << 0;
}

void TestPublished::modalResultQuestion()
{
    QFETCH(int, stored);
    QFETCH(int, value);
    QFETCH(int, answer);
    QFETCH(int, expected);

    TTestForm form;
    form.Read(FormWith(QStringLiteral("    ModalResult = %1\n").arg(stored)));
    auto& cyclomat = FindRequired<TCyclomat>(form, QStringLiteral("Cyclomat1"));
    QCOMPARE(cyclomat.ModalResult(), stored);

    // Queued only for rows that expect the question. If the box does not appear there, the answer
    // stays unused, which cleanup reports.
    if (answer)
        modals.AnswerBox(answer, [](const ModalScript::Box& box) {
            QCOMPARE(box.text, QStringLiteral("You are changing ModalResult property"));
            QCOMPARE(box.caption, QStringLiteral("TCyclomat"));
            QVERIFY(box.buttons == TMsgButtons::OkCancel);
        });
    cyclomat.SetModalResult(TModalResult(value));
    QCOMPARE(cyclomat.ModalResult(), expected);
    // The inner button must hold the same value as the component, for it is the button's click
    // that closes a modal form.
    QCOMPARE(InnerButton(cyclomat).ModalResult(), expected);
}

void TestPublished::modalResultClosesAModalForm_data()
{
    QTest::addColumn<int>("modalResult");
    QTest::addColumn<bool>("byLoop");

    QTest::newRow("OK, simulated click") << int(mrOk) << true;
    QTest::newRow("Cancel, simulated click") << int(mrCancel) << true;
    QTest::newRow("OK, real click") << int(mrOk) << false;
}

void TestPublished::modalResultClosesAModalForm()
{
    QFETCH(int, modalResult);
    QFETCH(bool, byLoop);

    TTestForm form;
    form.Read(
        FormWith(QStringLiteral("    Interval = 500\n    ModalResult = %1\n    OnClick = Notify\n")
                     .arg(modalResult)));
    auto& cyclomat = FindRequired<TCyclomat>(form, QStringLiteral("Cyclomat1"));
    // Queued first because ShowModal returns only after the form has closed; the step runs while
    // it is open and makes the click that closes it.
    modals.DriveForm([&](TForm&) {
        if (byLoop)
            cyclomat.StartLoop();
        else
            InnerButton(cyclomat).SendClick();
    });
    QCOMPARE(form.ShowModal(), modalResult);
    QCOMPARE(form.clicks, 1);
    // The loop can outlive the modal run, so it is ended before the form goes out of scope; in the
    // real-click row no loop was started.
    cyclomat.StopLoop();
}

void TestPublished::popupMenuBelongsToTheInnerButton()
{
    TTestForm form;
    form.Read(QStringLiteral("object TestForm: TTestForm\n"
                             "  object Cyclomat1: TCyclomat\n"
                             "    PopupMenu = PopupMenu1\n"
                             "  end\n"
                             "  object PopupMenu1: TPopupMenu\n"
                             "    OnPopup = MenuPopup\n"
                             "  end\n"
                             "end\n"));
    auto& cyclomat = FindRequired<TCyclomat>(form, QStringLiteral("Cyclomat1"));
    auto& menu = FindRequired<TPopupMenu>(form, QStringLiteral("PopupMenu1"));
    QCOMPARE(InnerButton(cyclomat).PopupMenu(), &menu);

    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));
    // The click returns with the menu still open, OnPopup having run once; the menu is hidden
    // afterwards so that no popup stays up while its object is deleted.
    QTest::mouseClick(InnerButton(cyclomat).Widget(), Qt::RightButton);
    QCOMPARE(form.popups, 1);
    menu.Menu()->hide();

    // A menu that goes away leaves no dangling reference behind.
    delete &menu;
    // From here on the menu reference is dead; only the component's own property is read, and the
    // deletion must have set it to null.
    QCOMPARE(cyclomat.PopupMenu(), nullptr);
}

QTEST_MAIN(TestPublished)
#include "tst_published.moc"
