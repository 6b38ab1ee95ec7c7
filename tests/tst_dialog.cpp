// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The property dialog on its own: what OK makes of the two numbers, when it refuses to close,
// the key filter of its edit boxes and its two tick boxes.

#include "component/cyclomatdlg_p.h"
#include "platform/controls/bevel_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/checkbox_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/label_p.h"
#include "support/modalscript.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

using namespace Cyclomat;

namespace {
// A dialog filled as its creator fills it.
struct FilledDialog {
    // The count defaults to "7" so that tests that don't look at it can leave it out. All three
    // texts go in before the dialog is shown, so whatever showing it saves or changes starts from
    // these values.
    FilledDialog(const QString& interval, const QString& loopLimit, const QString& count = "7")
    {
        dialog.EditInterval()->SetText(interval);
        dialog.EditLoopLimit()->SetText(loopLimit);
        dialog.LabelCountValue()->SetCaption(count);
    }
    // Built without an owner, so it is destroyed with this struct. It is ready before the
    // constructor's body runs, which is why the body can fill it at once.
    TCyclomatDlg dialog{nullptr};
};

// Takes the plain TForm that a scripted step receives and does the cast here, so a step can press
// OK without naming the dialog's type.
void ClickOk(TForm& form)
{
    FormAs<TCyclomatDlg>(form).OKBtn()->PerformClick();
}
} // namespace

// The modal tests queue their steps on modals first and then call ShowModal, which returns only
// once a step has closed the dialog. What they compare afterwards is therefore the state that
// closing left behind. The edit box tests need no script: they use Show, which returns at once,
// and send the keys themselves.
class TestDialog : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row too, so steps left over from a failed row can't
    // answer the next row's dialog.
    void init() { modals.Reset(); }
    // A step left in the queue means that an expected dialog or message box never came up, which
    // the test's own comparisons might not notice.
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void builtFromItsDefinition();
    void okNormalisesTheInterval_data();
    void okNormalisesTheInterval();
    void okNormalisesTheLoopLimit_data();
    void okNormalisesTheLoopLimit();
    void cancelChecksNothing_data();
    void cancelChecksNothing();
    void editBoxesTakeOnlyDigits_data();
    void editBoxesTakeOnlyDigits();
    void editBoxesKeepTheirShortcuts_data();
    void editBoxesKeepTheirShortcuts();
    void tickBoxesSaveAndRestore();

private:
    ModalScript modals;
};

void TestDialog::builtFromItsDefinition()
{
    FilledDialog f("3000", "1000000");
    TCyclomatDlg& d = f.dialog;
    QCOMPARE(d.Caption(), QStringLiteral("Cyclomat properties"));
    QCOMPARE(d.ClientWidth(), 265);
    QCOMPARE(d.ClientHeight(), 168);
    QCOMPARE(d.BorderStyle(), TForm::bsDialog);
    QCOMPARE(d.BorderIcons(), TForm::TBorderIcons());
    QCOMPARE(d.Position(), TForm::poScreenCenter);
    QCOMPARE(d.ActiveControl(), d.OKBtn());
    QCOMPARE(qobject_cast<TBevel*>(d.FindComponent("Bevel1"))->Shape(), TBevel::bsFrame);
    // OK's glyph: two 18 by 18 images, up and disabled.
    QCOMPARE(d.OKBtn()->Glyph()->Image().size(), QSize(36, 18));
    QCOMPARE(d.OKBtn()->NumGlyphs(), 2);
    QCOMPARE(d.OKBtn()->Margin(), 2);
    QCOMPARE(d.OKBtn()->Spacing(), -1);
    QCOMPARE(d.OKBtn()->Caption(), QStringLiteral("OK"));
    QCOMPARE(d.OKBtn()->ModalResult(), mrOk);
    // OK has the focus at the start without being the default button; the two properties are
    // independent, so both are pinned.
    QVERIFY(!d.OKBtn()->Default());
    QCOMPARE(d.CancelBtn()->Caption(), QStringLiteral("Cancel"));
    QCOMPARE(d.CancelBtn()->ModalResult(), mrCancel);
    QVERIFY(d.CancelBtn()->Cancel());
    QCOMPARE(d.OKBtn()->TabOrder(), 0);
    QCOMPARE(d.CheckBox_ResetCount()->TabOrder(), 5);
    QCOMPARE(d.LabelCountValue()->Color(), clWindow);

    // Shown, the interval's hint gains its range, and both boxes start unticked.
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& shown = FormAs<TCyclomatDlg>(form);
        QCOMPARE(shown.EditInterval()->Hint(),
                 QStringLiteral("Interval property value in milliseconds (0-65535)"));
        QVERIFY(!shown.CheckBox_SetDefault()->Checked());
        QVERIFY(!shown.CheckBox_ResetCount()->Checked());
        // Something in the step must close the dialog, or ShowModal below would not return.
        shown.CancelBtn()->PerformClick();
    });
    QCOMPARE(d.ShowModal(), mrCancel);
}

void TestDialog::okNormalisesTheInterval_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // the message of a refused first OK, if any
    QTest::addColumn<QString>("result");

    // An empty refusal marks a row whose first OK is accepted; the test branches on it.
    const QString none;
    QTest::newRow("in range") << "500" << none << "500";
    QTest::newRow("the largest") << "65535" << none << "65535";
    QTest::newRow("one past the largest") << "65536"
                                          << "Wrong Interval value 65536. Changed to 65535"
                                          << "65535";
    // The message is built from the parsed number, not from the typed text: "0070000" is reported
    // as 70000.
    QTest::newRow("leading zeros are not repeated")
        << "0070000"
        << "Wrong Interval value 70000. Changed to 65535"
        << "65535";
    // 2147483647 is 2^31 - 1, the last value that a signed 32-bit number holds, so it is still
    // parsed and refused like 65536.
    QTest::newRow("the largest 32-bit number")
        << "2147483647"
        << "Wrong Interval value 2147483647. Changed to 65535"
        << "65535";
    // One more no longer fits in 32 bits. It is treated like text that is no number: replaced by
    // 65535 and accepted at the first OK, with no message.
    QTest::newRow("past 32 bits: silently the largest") << "2147483648" << none << "65535";
    QTest::newRow("pasted text: silently the largest") << "ten" << none << "65535";
    // Only numbers above 65535 are replaced in these rows; -1 passes through OK unchanged.
    QTest::newRow("pasted minus one is kept") << "-1" << none << "-1";
    QTest::newRow("empty is zero") << "" << none << "0";
}

// A refused row takes two rounds. For "65536" the first OK raises the message box, the box is
// answered, the edit then holds 65535, and the second OK closes the dialog with mrOk. The limit
// starts as "0042" so that the second round can tell that the refused OK had already turned it
// into 42.
void TestDialog::okNormalisesTheInterval()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, result);

    FilledDialog f("3000", "0042");
    modals.DriveForm([&](TForm& form) {
        // Setting the text by program does not pass through the key filter, so it can deliver what
        // a paste could, such as "ten" or "-1".
        FormAs<TCyclomatDlg>(form).EditInterval()->SetText(typed);
        ClickOk(form);
    });
    if (!refusal.isEmpty()) {
        // The steps are queued in the order in which the windows come up: the dialog, the box that
        // its OK raises, then the dialog again.
        modals.AnswerBox(idOk, [&](const ModalScript::Box& box) {
            QCOMPARE(box.text, refusal);
            QCOMPARE(box.buttons, TMsgButtons::Ok);
        });
        // Refused, the dialog stays open with the number that a second OK accepts; the limit
        // was checked all the same.
        modals.DriveForm([](TForm& form) {
            QCOMPARE(FormAs<TCyclomatDlg>(form).EditInterval()->Text(), QStringLiteral("65535"));
            QCOMPARE(FormAs<TCyclomatDlg>(form).EditLoopLimit()->Text(), QStringLiteral("42"));
            ClickOk(form);
        });
    }
    QCOMPARE(f.dialog.ShowModal(), mrOk);
    QCOMPARE(f.dialog.EditInterval()->Text(), result);
    // Tells the silent corrections from the refused ones: "ten" and "65536" both end as 65535, but
    // only the second may show a box.
    QCOMPARE(modals.Boxes().size(), refusal.isEmpty() ? 0 : 1);
}

void TestDialog::okNormalisesTheLoopLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("kept") << "250"
                          << "250";
    QTest::newRow("leading zeros dropped") << "0042"
                                           << "42";
    QTest::newRow("the largest") << "2147483647"
                                 << "2147483647";
    // One past the largest 32-bit number becomes that largest number, and so does text that is no
    // number at all.
    QTest::newRow("past 32 bits") << "2147483648"
                                  << "2147483647";
    QTest::newRow("pasted text") << "many"
                                 << "2147483647";
    // A leading dollar sign marks hexadecimal, so "$10" is 1 * 16 + 0 = 16 and is written back in
    // decimal.
    QTest::newRow("pasted hexadecimal") << "$10"
                                        << "16";
    QTest::newRow("pasted negative") << "-5"
                                     << "-5";
    QTest::newRow("empty is zero") << ""
                                   << "0";
}

void TestDialog::okNormalisesTheLoopLimit()
{
    QFETCH(QString, typed);
    QFETCH(QString, result);

    // Nothing about the limit is ever refused: the first OK closes without a message.
    FilledDialog f("3000", "1000000");
    modals.DriveForm([&](TForm& form) {
        FormAs<TCyclomatDlg>(form).EditLoopLimit()->SetText(typed);
        ClickOk(form);
    });
    QCOMPARE(f.dialog.ShowModal(), mrOk);
    QCOMPARE(f.dialog.EditLoopLimit()->Text(), result);
    QVERIFY(modals.Boxes().isEmpty());
}

void TestDialog::cancelChecksNothing_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("cancel button") << false;
    QTest::newRow("escape key in an edit box") << true;
}

// Both texts are ones that OK would rewrite: 99999 is above 65535 and "many" is no number. Finding
// them untouched afterwards shows that closing by Cancel skips the checks.
void TestDialog::cancelChecksNothing()
{
    QFETCH(bool, byEscape);

    FilledDialog f("3000", "1000000");
    modals.DriveForm([&](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        d.EditInterval()->SetText("99999");
        d.EditLoopLimit()->SetText("many");
        if (byEscape) {
            // Keys reach an edit box reliably only when its window is active and the box has the
            // focus, so both are awaited before the key is sent.
            QVERIFY(QTest::qWaitForWindowActive(form.Widget()));
            d.EditLoopLimit()->SetFocus();
            QTRY_VERIFY(d.EditLoopLimit()->Focused());
            // Sent to the edit box rather than to the form, so the test also covers that the box
            // lets Escape through.
            QTest::keyClick(d.EditLoopLimit()->Widget(), Qt::Key_Escape);
            // Escape alone has to close the dialog; pressing Cancel as well would hide a failure.
            return;
        }
        d.CancelBtn()->PerformClick();
    });
    QCOMPARE(f.dialog.ShowModal(), mrCancel);
    QCOMPARE(f.dialog.EditInterval()->Text(), QStringLiteral("99999"));
    QCOMPARE(f.dialog.EditLoopLimit()->Text(), QStringLiteral("many"));
}

// The rows hold component names, which the test resolves with FindComponent.
void TestDialog::editBoxesTakeOnlyDigits_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("interval") << "EditInterval";
    QTest::newRow("loop limit") << "EditLoopLimit";
}

void TestDialog::editBoxesTakeOnlyDigits()
{
    QFETCH(QString, box);

    TCyclomatDlg dialog(nullptr);
    auto* edit = qobject_cast<TEdit*>(dialog.FindComponent(box));
    QVERIFY(edit);
    dialog.Show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.Widget()));
    edit->SetFocus();
    QTRY_VERIFY(edit->Focused());
    // Only 1, 2 and 3 survive. The minus, the dollar sign and the letter B are dropped although OK
    // understands them in pasted text.
    QTest::keyClicks(edit->Widget(), "1a-2 $B+3.");
    QCOMPARE(edit->Text(), QStringLiteral("123"));
    QTest::keyClick(edit->Widget(), Qt::Key_Backspace);
    QCOMPARE(edit->Text(), QStringLiteral("12"));

    // Letters outside the one-byte range, typed or composed through an input method, too.
    for (const QChar letter : QStringLiteral("\u0436\u20ac"))
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit->Widget(), Qt::Key_unknown,
                            QString(letter), Qt::NoModifier);
    QInputMethodEvent composed;
    // Text committed by an input method arrives without a key press, so it needs filtering on its
    // own path. The ideograph is dropped and the 4 kept, which turns "12" into "124".
    composed.setCommitString(QStringLiteral("\u4e2d4"));
    QCoreApplication::sendEvent(edit->Widget(), &composed);
    QCOMPARE(edit->Text(), QStringLiteral("124"));
}

void TestDialog::editBoxesKeepTheirShortcuts_data()
{
    QTest::addColumn<bool>("controlCharacters");
    // A desktop's keyboard gives Ctrl+V the text "\x16"; Qt Test gives it "v".
    QTest::newRow("as the keyboard types them") << true;
    QTest::newRow("as Qt Test types them") << false;
}

// Only printable characters go through the digit filter: the edit box's own shortcuts work, and
// pasting is how the non-digit forms arrive.
void TestDialog::editBoxesKeepTheirShortcuts()
{
    QFETCH(bool, controlCharacters);

    TCyclomatDlg dialog(nullptr);
    TEdit* edit = dialog.EditLoopLimit();
    dialog.Show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.Widget()));
    edit->SetFocus();
    QTRY_VERIFY(edit->Focused());
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto ctrl = [&](Qt::Key key) {
        // Control characters count from A = 1: for V, 0x56 - 0x41 + 1 = 0x16. The other row passes
        // the plain lower-case "v", which is printable, so there the filter has to go by the
        // modifier.
        const QString text =
            controlCharacters ? QString(QChar(key - Qt::Key_A + 1)) : QString(QChar(key).toLower());
        QTest::sendKeyEvent(QTest::KeyAction::Click, edit->Widget(), key, text,
                            Qt::ControlModifier);
    };

    // Every character here but the 1 would be dropped if typed, so its arrival shows that pasting
    // bypasses the filter.
    clipboard->setText(QStringLiteral("-$1F"));
    ctrl(Qt::Key_V);
    QCOMPARE(edit->Text(), QStringLiteral("-$1F"));

    QTest::keyClicks(edit->Widget(), "x7");
    QCOMPARE(edit->Text(), QStringLiteral("-$1F7"));
    // Undo takes back only the typed 7; the paste before it is a separate step and stays.
    ctrl(Qt::Key_Z);
    QCOMPARE(edit->Text(), QStringLiteral("-$1F"));

    ctrl(Qt::Key_A);
    // Emptied first, so that the text pasted earlier can't pass for the result of the copy.
    clipboard->clear();
    ctrl(Qt::Key_C);
    QCOMPARE(clipboard->text(), QStringLiteral("-$1F"));

    clipboard->clear();
    ctrl(Qt::Key_X);
    QCOMPARE(edit->Text(), QString());
    QCOMPARE(clipboard->text(), QStringLiteral("-$1F"));
}

void TestDialog::tickBoxesSaveAndRestore()
{
    FilledDialog f("3000", "250", "42");
    modals.DriveForm([](TForm& form) {
        TCyclomatDlg& d = FormAs<TCyclomatDlg>(form);
        // A real mouse click near the left edge, halfway down, where the tick square is, so the
        // box changes by the user's route and not by SetChecked.
        const auto tick = [](TCheckBox* box) {
            QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(6, box->Height() / 2));
        };

        // An edit made before ticking is what unticking brings back.
        d.EditLoopLimit()->SetText("777");
        // The limit is saved at the moment of ticking, not when the dialog opens; otherwise
        // unticking would bring back 250 instead of 777.
        tick(d.CheckBox_SetDefault());
        QVERIFY(d.CheckBox_SetDefault()->Checked());
        QCOMPARE(d.EditLoopLimit()->Text(), QStringLiteral("1000000"));
        tick(d.CheckBox_SetDefault());
        QCOMPARE(d.EditLoopLimit()->Text(), QStringLiteral("777"));

        tick(d.CheckBox_ResetCount());
        QCOMPARE(d.LabelCountValue()->Caption(), QStringLiteral("0"));
        tick(d.CheckBox_ResetCount());
        QCOMPARE(d.LabelCountValue()->Caption(), QStringLiteral("42"));

        // Ticked by the program, a box does the same.
        d.CheckBox_ResetCount()->SetChecked(true);
        QCOMPARE(d.LabelCountValue()->Caption(), QStringLiteral("0"));
        ClickOk(form);
    });
    QCOMPARE(f.dialog.ShowModal(), mrOk);
    // OK leaves the zero in the label, so the code that opened the dialog can read the reset from
    // it.
    QCOMPARE(f.dialog.LabelCountValue()->Caption(), QStringLiteral("0"));
}

// Supplies main with a Qt application object. The moc output is included below because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
