// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "modalscript.h"

#include "platform/forms/form_p.h"

#include <QTest>

using namespace Cyclomat;

// Remembers the seam in place before installing itself, so scripts can nest as long as they are
// destroyed in reverse order.
ModalScript::ModalScript() : previous_(Application().ModalSeam())
{
    Application().SetModalSeam(this);
}

ModalScript::~ModalScript()
{
    Application().SetModalSeam(previous_);
}

void ModalScript::AnswerBox(int answer, std::function<void(const Box&)> check)
{
    // A step fills one of its two functions, and the filled one tells whether it answers a box or
    // drives a form.
    steps_.append({[answer, check](const Box& box) {
                       if (check)
                           check(box);
                       return answer;
                   },
                   {}});
}

void ModalScript::DriveForm(std::function<void(TForm&)> act)
{
    steps_.append({{}, std::move(act)});
}

// Forgets the boxes recorded as well as the steps queued; the script stays installed.
void ModalScript::Reset()
{
    steps_.clear();
    boxes_.clear();
}

int ModalScript::AnswerMessageBox(const QString& text, const QString& caption, TMsgButtons buttons)
{
    const Box box{text, caption, buttons};
    // Recorded before the queue is looked at, so an unexpected box is in Boxes() too.
    boxes_.append(box);
    // Steps are used strictly in order: with a form step in front, a box fails the test even if a
    // box step waits behind it, and the form step stays queued.
    if (steps_.isEmpty() || !steps_.first().box) {
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected message box \"%1\": \"%2\"").arg(caption, text)),
            __FILE__, __LINE__);
        return idCancel;
    }
    // The step leaves the queue before it runs, so a box or form that it opens itself meets the
    // next step.
    return steps_.takeFirst().box(box);
}

bool ModalScript::DriveModalForm(TForm& form)
{
    if (steps_.isEmpty() || !steps_.first().form) {
        QTest::qFail(qPrintable(QStringLiteral("modal form \"%1\" was shown with no step "
                                               "queued to close it")
                                    .arg(form.Caption())),
                     __FILE__, __LINE__);
        return false;
    }
    steps_.takeFirst().form(form);
    return true;
}
