// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What assistive technology reads from the component and does with it: names, roles, the
// counter's value, and the actions that stand in for clicks on the panel and the counter.

#include "component/cyclomatdlg_p.h"
#include "platform/bitbtn_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace Cyclomat;

namespace {
QAccessibleInterface* InterfaceOf(const TControl* control)
{
    return QAccessible::queryAccessibleInterface(control->Widget());
}

// Asks for one of the control's actions as assistive technology does; false if it has none.
bool Do(const TControl* control, const QString& action)
{
    QAccessibleActionInterface* actions = InterfaceOf(control)->actionInterface();
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    // The action comes from the event loop, as a click would.
    QCoreApplication::processEvents();
    return true;
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init() { modals.Reset(); }
    void cleanup() { QVERIFY2(modals.Finished(), "a queued answer was not used"); }

    void partsHaveNamesAndRoles();
    void panelPressStartsAndStopsTheLoop();
    void counterCarriesTheCountAndResumes();
    void panelShowMenuOpensThePropertyDialog();
    void disabledComponentDoesNothing();

private:
    ModalScript modals;
};

void TestAccessibility::partsHaveNamesAndRoles()
{
    CyclomatFixture f;
    f.cyclomat->SetCaption("Step");
    f.cyclomat->SetLoopLimit(50);

    QAccessibleInterface* component = InterfaceOf(f.cyclomat);
    QCOMPARE(component->role(), QAccessible::Grouping);
    QCOMPARE(component->text(QAccessible::Name), QStringLiteral("Step"));

    QAccessibleInterface* panel = InterfaceOf(f.iterLabel);
    QCOMPARE(panel->role(), QAccessible::Button);
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Start"));
    QCOMPARE(panel->parent()->object(), f.cyclomat->Widget());
    QCOMPARE(
        panel->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"F5"});

    QAccessibleInterface* counter = InterfaceOf(f.countLabel);
    QCOMPARE(counter->role(), QAccessible::StaticText);
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Count"));
    QAccessibleValueInterface* value = counter->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 0);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 50);

    // The inner button keeps its caption as its name and tells which keys run the loop.
    QAccessibleInterface* button = InterfaceOf(f.button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Step"));
    QVERIFY(button->text(QAccessible::Description).contains("F5"));
}

void TestAccessibility::panelPressStartsAndStopsTheLoop()
{
    CyclomatFixture f;
    QAccessibleInterface* panel = InterfaceOf(f.iterLabel);

    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::pressAction()));
    QCOMPARE(f.log.first(), QStringLiteral("start"));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Stop"));
    QVERIFY(f.timer->Enabled());

    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::pressAction()));
    QCOMPARE(f.log.last(), QStringLiteral("stop"));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Start"));
    QVERIFY(!f.timer->Enabled());
}

void TestAccessibility::counterCarriesTheCountAndResumes()
{
    CyclomatFixture f;
    for (int i = 0; i < 3; ++i)
        f.button->SendClick();
    QAccessibleInterface* counter = InterfaceOf(f.countLabel);
    QCOMPARE(counter->valueInterface()->currentValue().toInt(), 3);
    QCOMPARE(counter->text(QAccessible::Value), QStringLiteral("3"));

    f.log.clear();
    QVERIFY(Do(f.countLabel, QAccessibleActionInterface::pressAction()));
    QCOMPARE(f.log.first(), QStringLiteral("resume"));
    QCOMPARE(counter->valueInterface()->currentValue().toInt(), 4);
}

void TestAccessibility::panelShowMenuOpensThePropertyDialog()
{
    CyclomatFixture f;
    bool opened = false;
    modals.DriveForm([&](TForm& form) {
        opened = true;
        FormAs<TCyclomatDlg>(form).CancelBtn()->PerformClick();
    });
    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::showMenuAction()));
    QVERIFY(opened);
}

void TestAccessibility::disabledComponentDoesNothing()
{
    CyclomatFixture f;
    f.cyclomat->SetEnabled(false);
    QVERIFY(InterfaceOf(f.iterLabel)->state().disabled);
    // No dialog step is queued: one would fail the test.
    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::showMenuAction()));
    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::pressAction()));
    QVERIFY(Do(f.countLabel, QAccessibleActionInterface::pressAction()));
    QVERIFY(f.log.isEmpty());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
