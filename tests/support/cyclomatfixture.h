// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component/cyclomat_p.h"
#include "platform/forms/form_p.h"

#include <QStringList>
#include <QTest>
#include <memory>

using namespace Cyclomat;

// A shown form holding one component, with every notification of the component written to a
// log in the order it came, so that a test can compare whole sequences.
struct CyclomatFixture {
    // Builds the form, finds the parts inside the component, then hooks its events. A failed
    // QVERIFY returns from the constructor at that point, so the event hooks exist only once the
    // window was exposed and the parts were found. The hooks capture `this`, so a fixture has to
    // stay at the address where it was built.
    CyclomatFixture()
    {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        cyclomat = new TCyclomat(form.get());
        cyclomat->SetParent(form.get());
        cyclomat->SetBounds(20, 100, 90, 51);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Widget()));

        // The parts are looked up by object name and type; findChild gives null when either
        // differs, which the QVERIFY below turns into a test failure.
        iterLabel = cyclomat->findChild<TLabel*>(QStringLiteral("IterLabel"));
        countLabel = cyclomat->findChild<TLabel*>(QStringLiteral("CountLabel"));
        button = cyclomat->findChild<TButton*>(QStringLiteral("Button"));
        timer = &cyclomat->Loop().Timer();
        QVERIFY(iterLabel && countLabel && button && timer);

        cyclomat->SetOnIterEvent([this](TObject* sender, TIterState state) {
            QCOMPARE(sender, cyclomat);
            // Indexed by the state's value, so the order here has to follow that of TIterState:
            // value 2 logs "stop".
            static const char* const names[] = {"start", "resume", "stop", "before", "after"};
            log << names[state];
            if (onIterEvent)
                onIterEvent(state);
        });
        // The entry is logged before the test's own handler runs, so whatever that handler causes
        // comes later in the log. It holds the count and colour shown at that moment, such as
        // "click 3 red".
        cyclomat->OnClick = [this](TObject* sender) {
            QCOMPARE(sender, cyclomat);
            log << QStringLiteral("click %1 %2").arg(Count(), ColorName());
            if (onClick)
                onClick();
        };
        cyclomat->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            log << QStringLiteral("down %1,%2").arg(x).arg(y);
        };
        cyclomat->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) {
            log << QStringLiteral("up %1,%2").arg(x).arg(y);
        };
    }

    QString Count() const { return countLabel->Caption(); }
    // Gives the count label's colour as a word for the log; a colour outside the four compared
    // gives "other" rather than a failure.
    QString ColorName() const
    {
        const TColor color = countLabel->Color();
        return color == clBtnFace  ? QStringLiteral("face")
               : color == clRed    ? QStringLiteral("red")
               : color == clWhite  ? QStringLiteral("white")
               : color == clYellow ? QStringLiteral("yellow")
                                   : QStringLiteral("other");
    }
    QString IterCaption() const { return iterLabel->Caption(); }

    // Left-clicks a child control the way the mouse does.
    static void ClickWidget(TControl* control, QPoint at = QPoint(2, 2))
    {
        QTest::mouseClick(control->Widget(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::unique_ptr<TForm> form;
    // Plain pointers that the fixture never deletes; `timer` points into the component's loop and
    // is valid no longer than the component.
    TCyclomat* cyclomat = nullptr;
    TLabel* iterLabel = nullptr;
    TLabel* countLabel = nullptr;
    TButton* button = nullptr;
    MessageTimer* timer = nullptr;
    QStringList log;
    // Optional extras for a test, called after the log entry is written; left empty, they are
    // skipped.
    std::function<void()> onClick;
    std::function<void(TIterState)> onIterEvent;
};
