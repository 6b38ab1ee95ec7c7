// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "platform/base/application_p.h"
#include "platform/forms/form_p.h"

#include <QList>
#include <QString>
#include <functional>

using namespace Cyclomat;

// Stands in for the user at every message box and modal form while a test runs. A test queues
// the answers it expects, in order; anything it did not expect fails the test with a message
// that says what was shown, and is dismissed (Cancel), so that no test ever waits for a person.
class ModalScript : public TModalSeam {
public:
    struct Box {
        QString text;
        QString caption;
        TMsgButtons buttons;
    };

    ModalScript();
    ~ModalScript() override;

    // The next message box is answered with `answer`; `check` may look at it first.
    void AnswerBox(int answer, std::function<void(const Box&)> check = {});
    // The next step at a modal form: `act` does what a user would (fill in, click a button).
    void DriveForm(std::function<void(TForm&)> act);

    // Every message box shown so far, answered or not.
    const QList<Box>& Boxes() const { return boxes_; }
    // Whether every queued answer was used.
    bool Finished() const { return steps_.isEmpty(); }
    // Drops what is still queued (at the end of a test function).
    void Reset();

    int AnswerMessageBox(const QString& text, const QString& caption, TMsgButtons buttons) override;
    bool DriveModalForm(TForm& form) override;

private:
    struct Step {
        std::function<int(const Box&)> box;
        std::function<void(TForm&)> form;
    };
    QList<Step> steps_;
    QList<Box> boxes_;
    TModalSeam* previous_;
};

// The modal form that a step acts on, as the class the test expects.
template <class T> T& FormAs(TForm& form)
{
    auto* expected = qobject_cast<T*>(&form);
    if (!expected)
        qFatal("the modal form is a %s, not a %s", form.metaObject()->className(),
               T::staticMetaObject.className());
    return *expected;
}
