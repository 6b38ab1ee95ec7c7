// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attachface_p.h"

#include <QMetaMethod>
#include <exception>

namespace Cyclomat::Attach {

namespace {

// What an exception that a handler raised says.
QString Describe(const std::exception_ptr& error)
{
    // An exception_ptr cannot be inspected, so it is thrown again here to learn its type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return AttachFace::tr("a handler raised an exception: %1")
            .arg(QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        return AttachFace::tr("a handler raised an exception");
    }
}

} // namespace

ClickWitness::ClickWitness(QObject* button)
{
    if (!button)
        return;
    // The signal is looked up by its signature at run time, so any QObject class will do. Without
    // one the index is -1, nothing is connected and Seen() stays 0.
    const QMetaObject* meta = button->metaObject();
    const int clicked = meta->indexOfSignal("clicked()");
    if (clicked >= 0)
        connect(button, meta->method(clicked), this,
                staticMetaObject.method(staticMetaObject.indexOfSlot("Saw()")));
}

// button_ is declared before witness_ and so is set first, which lets witness_ ask it for its
// object.
AttachFace::AttachFace(std::unique_ptr<TargetButton> button)
    : button_(std::move(button)), witness_(button_->Object())
{
}

AttachFace::~AttachFace() = default;

void AttachFace::SetPanel(std::unique_ptr<Panel> panel)
{
    panel_ = std::move(panel);
}

void AttachFace::SendClick()
{
    loop_->CountClick();
}

void AttachFace::Clicked()
{
    // A button that has gone cannot come back, so the loop stops. A disabled or hidden one fails
    // this click alone, as it may be usable at the next.
    if (!button_->Object()) {
        Fail(tr("the button has gone"));
        loop_->Stop();
        return;
    }
    if (!button_->Enabled()) {
        Fail(tr("the button was disabled"));
        return;
    }
    if (!button_->Shown()) {
        Fail(tr("the button was hidden"));
        return;
    }
    const int seen = witness_.Seen();
    try {
        button_->Click();
    } catch (...) {
        Fail(Describe(std::current_exception()));
        return;
    }
    // The count must have moved: from 7, a count still at 7 is a failure and 8 a click. The object
    // is asked for again because a handler may have destroyed the button.
    if (witness_.Seen() == seen)
        Fail(button_->Object() ? tr("the button took the press and the release without a click")
                               : tr("the button went as it was clicked"));
}

void AttachFace::Fail(const QString& message)
{
    // Marked before the callback, so the meter has the failure even where OnFailure is not set.
    loop_->Meter().MarkFailed();
    if (OnFailure)
        OnFailure(loop_->Meter().CurrentClick(), message);
}

void AttachFace::ShowCaption(PanelCaption caption)
{
    if (panel_)
        panel_->ShowCaption(caption);
}

void AttachFace::ShowCount(qint32 count)
{
    if (panel_)
        panel_->ShowCount(count);
}

void AttachFace::ShowCounter(CounterLook look)
{
    if (panel_)
        panel_->ShowCounter(look);
}

void AttachFace::PaintCounterNow()
{
    if (panel_)
        panel_->PaintCounterNow();
}

void AttachFace::IterEvent(LoopEvent event)
{
    if (event == LoopEvent::Stop && OnStopped)
        OnStopped();
}

} // namespace Cyclomat::Attach
