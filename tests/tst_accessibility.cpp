// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// What assistive technology reads from the component and does with it: names, roles, the
// counter's count, the actions that stand in for clicks on the panel and the counter, and the
// events that tell a screen reader what happens, the count no more than once a second.

#include "component/cyclomataccessible_p.h"
#include "component/cyclomatdlg_p.h"
#include "platform/controls/bitbtn_p.h"
#include "platform/controls/edit_p.h"
#include "platform/controls/image_p.h"
#include "platform/controls/panel_p.h"
#include "support/cyclomatfixture.h"
#include "support/modalscript.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

using namespace Cyclomat;
using namespace std::chrono_literals;

namespace {
QAccessibleInterface* InterfaceOf(const TControl* control)
{
    return QAccessible::queryAccessibleInterface(control->Widget());
}

// What a screen reader hears of the component while it lives: each event, as the name its object
// has then ("name Count 3", "description No loop is running", "checked Stop"), and the time of
// a clock that the test moves on itself.
class Listener {
public:
    explicit Listener(const CyclomatFixture& f) : f_(f)
    {
        CyclomatAccessible::SetSeam(
            {[this] { return now; }, [this](QAccessibleEvent& event) { Hear(event); }});
    }
    ~Listener() { CyclomatAccessible::SetSeam({}); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    QStringList heard;
    std::chrono::milliseconds now{0};

    // The counts announced, in order.
    QStringList Counts() const { return heard.filter(QStringLiteral("name Count ")); }

private:
    void Hear(QAccessibleEvent& event)
    {
        QObject* object = event.object();
        if (object != f_.iterLabel->Widget() && object != f_.countLabel->Widget())
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        switch (event.type()) {
        case QAccessible::NameChanged:
            heard << "name " + iface->text(QAccessible::Name);
            break;
        case QAccessible::DescriptionChanged:
            heard << "description " + iface->text(QAccessible::Description);
            break;
        case QAccessible::StateChanged:
            if (static_cast<QAccessibleStateChangeEvent&>(event).changedStates().checked)
                heard << QStringLiteral("%1 %2").arg(iface->state().checked ? "checked"
                                                                            : "unchecked",
                                                     iface->text(QAccessible::Name));
            break;
        default:
            break;
        }
    }

    const CyclomatFixture& f_;
};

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
    void windowsAndPicturesSayWhatTheyAre();
    void dialogBoxesAreLabelledByTheirCaptions();
    void startAndStopAreHeard();
    void countIsAnnouncedAtMostOnceASecond_data();
    void countIsAnnouncedAtMostOnceASecond();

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
    // A toggle, unchecked while no loop runs.
    QVERIFY(panel->state().checkable);
    QVERIFY(!panel->state().checked);

    // The count is in the counter's name, and no value offers to raise or lower it.
    QAccessibleInterface* counter = InterfaceOf(f.countLabel);
    QCOMPARE(counter->role(), QAccessible::StaticText);
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Count 0"));
    QCOMPARE(counter->text(QAccessible::Description),
             QStringLiteral("No loop is running; a loop stops at 50 clicks"));
    QVERIFY(!counter->valueInterface());
    QCOMPARE(counter->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});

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
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Count 3"));

    f.log.clear();
    QVERIFY(Do(f.countLabel, QAccessibleActionInterface::pressAction()));
    QCOMPARE(f.log.first(), QStringLiteral("resume"));
    QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Count 4"));
    QCOMPARE(counter->text(QAccessible::Description),
             QStringLiteral("A loop is running, up to 1000000 clicks"));
    QVERIFY(InterfaceOf(f.iterLabel)->state().checked);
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

// A window is a frame, a dialog a dialog, a picture a graphic with the name its form gives it,
// and a panel a panel: not the fillers that plain widgets are.
void TestAccessibility::windowsAndPicturesSayWhatTheyAre()
{
    CyclomatFixture f;
    auto* picture = new TImage(f.form.get());
    picture->SetParent(f.form.get());
    picture->Widget()->setAccessibleName(QStringLiteral("Rabbit"));
    auto* panel = new TPanel(f.form.get());
    panel->SetParent(f.form.get());
    TCyclomatDlg dialog(nullptr);

    QCOMPARE(InterfaceOf(f.form.get())->role(), QAccessible::Window);
    QCOMPARE(InterfaceOf(&dialog)->role(), QAccessible::Dialog);
    QCOMPARE(InterfaceOf(&dialog)->text(QAccessible::Name), QStringLiteral("Cyclomat properties"));
    QCOMPARE(InterfaceOf(picture)->role(), QAccessible::Graphic);
    QCOMPARE(InterfaceOf(picture)->text(QAccessible::Name), QStringLiteral("Rabbit"));
    QCOMPARE(InterfaceOf(panel)->role(), QAccessible::Pane);
    // The component keeps its own.
    QCOMPARE(InterfaceOf(f.cyclomat)->role(), QAccessible::Grouping);
}

// Each box of the property dialog is named by the label before it, and labelled by it.
void TestAccessibility::dialogBoxesAreLabelledByTheirCaptions()
{
    TCyclomatDlg dialog(nullptr);
    const std::pair<TControl*, const char*> boxes[] = {{dialog.EditInterval(), "Label1"},
                                                       {dialog.EditLoopLimit(), "LabelLoops"}};
    for (const auto& [box, labelName] : boxes) {
        const auto* label = qobject_cast<TLabel*>(dialog.FindComponent(labelName));
        QAccessibleInterface* iface = InterfaceOf(box);
        QCOMPARE(iface->text(QAccessible::Name), label->Caption().remove(':').trimmed());
        const auto labelled = iface->relations(QAccessible::Label);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), label->Widget());
    }
    QCOMPARE(InterfaceOf(dialog.LabelCountValue())->text(QAccessible::Description),
             QStringLiteral("Count"));
}

// A loop's start and stop are heard as Qt's own toggle buttons tell theirs: the panel's state
// and name, the counter's description, and the count at once.
void TestAccessibility::startAndStopAreHeard()
{
    CyclomatFixture f;
    f.cyclomat->SetLoopLimit(3);
    Listener listener(f);

    // The start clicks once at once: that count is heard too.
    QVERIFY(Do(f.iterLabel, QAccessibleActionInterface::pressAction()));
    QCOMPARE(listener.heard,
             (QStringList{"name Stop", "checked Stop",
                          "description A loop is running, up to 3 clicks", "name Count 1"}));

    // The limit stops the loop: the last count is heard with the stop, however soon it comes.
    listener.heard.clear();
    listener.now = 2s;
    while (f.timer->DeliverTick()) {
    }
    QVERIFY(f.log.contains(QStringLiteral("stop")));
    QCOMPARE(
        listener.heard,
        (QStringList{"name Count 2", "name Start", "unchecked Start",
                     "description No loop is running; a loop stops at 3 clicks", "name Count 3"}));
}

void TestAccessibility::countIsAnnouncedAtMostOnceASecond_data()
{
    QTest::addColumn<bool>("looping");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("counts");

    QTest::newRow("eleven clicks of a loop in 2.2 s: the counts at 0, 1 and 2 s")
        << true << 11 << QStringList{"name Count 1", "name Count 6", "name Count 11"};
    QTest::newRow("a loop stopped between two announcements: the stop says the last count")
        << true << 8 << QStringList{"name Count 1", "name Count 6", "name Count 8"};
    QTest::newRow("clicks by hand without a loop: each one, however quick")
        << false << 4
        << QStringList{"name Count 1", "name Count 2", "name Count 3", "name Count 4"};
}

void TestAccessibility::countIsAnnouncedAtMostOnceASecond()
{
    QFETCH(bool, looping);
    QFETCH(int, clicks);
    QFETCH(QStringList, counts);
    CyclomatFixture f;
    f.cyclomat->SetInterval(200);
    Listener listener(f);

    if (looping) {
        // The start clicks once at once; each tick, 200 ms apart, clicks once more.
        f.iterLabel->OnClick(nullptr);
        for (int click = 2; click <= clicks; ++click) {
            listener.now += 200ms;
            QVERIFY(f.timer->DeliverTick());
        }
        listener.now += 200ms;
        f.iterLabel->OnClick(nullptr);
        QCOMPARE(f.log.last(), QStringLiteral("stop"));
    } else {
        for (int click = 0; click < clicks; ++click) {
            listener.now += 50ms;
            f.button->SendClick();
        }
    }

    QCOMPARE(f.Count(), QString::number(clicks));
    QCOMPARE(listener.Counts(), counts);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
