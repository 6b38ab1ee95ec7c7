// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clicksummaryvalue.h"
#include "core/loop/clickloop_p.h"
#include "core/runtime/threadgate_p.h"

#include <QList>
#include <QMetaProperty>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace Cyclomat {

// The loop that clicks a Qt Quick button by itself, for QML: a timer clicks `target` every
// `interval` milliseconds, each click of the target is counted, whatever made it, and the loop
// stops by itself once `count` is no longer below `loopLimit`. It runs on any Qt Quick Controls
// button, or on any item with a clicked signal, and draws nothing itself.
//
// The loop's click is a press and a release of the left button through the target's window at
// the centre of the target's face (between a control's insets), so that pressed, released and
// clicked come as they come from a user, and the window's grabs and focus follow. The count goes
// up as the release begins, so that the click's handlers see the count that includes it. A
// target that is hidden, disabled, outside its window or in none is not clicked, as a user could
// not click it: the loop goes on and clicks it once it can. A click that the loop did not make
// (the user's, a key's, click()) is counted as the target's clicked comes, after the handlers
// declared on the target. A target that goes, or is set to null, stops a running loop.
//
// A click fails when the QML engine reports an error while the loop's press and release are
// delivered: a handler of pressed, released or clicked that throws, or a script error in one.
// The engine reports it as ever; the loop marks the click as failed in its records, names it in a
// warning, emits clickFailed, and halts there or goes on, as haltOnFailure says.
//
// What each click cost is recorded while the loop runs (see recording); summary sums it up, and
// summaryReady comes once a loop has stopped. With CYCLOMAT_REPORT set, the process's report
// names the loop by its objectName, or else by its target's.
//
// Threads: the loop belongs to the thread of its QML engine. A setter or a method called from
// another thread is queued to that thread, and a getter refused there (it answers a default
// value); either way the first such call of each warns.
class CyclomatLoop : public QObject, private ClickLoopFace {
    Q_OBJECT
    QML_ELEMENT
    // The item that the loop clicks. Default none.
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    // Milliseconds between the loop's clicks, 0 to 65535 (values beyond are clamped); 0 stops the
    // timer, so that a loop clicks once and waits. Default 3000.
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    // The number of clicks after which the loop stops by itself. Default 1000000.
    Q_PROPERTY(int loopLimit READ loopLimit WRITE setLoopLimit NOTIFY loopLimitChanged)
    // The clicks counted since the loop was last started or the count reset; after 2147483647
    // comes -2147483648.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether a loop is running, also while it is suspended.
    Q_PROPERTY(bool looping READ looping NOTIFY loopingChanged)
    // Whether each click of a loop is recorded: its duration from the press to the end of its
    // handlers, its CPU time, whether it failed, and the heap and the live QObjects after it.
    // Default true.
    Q_PROPERTY(bool recording READ recording WRITE setRecording NOTIFY recordingChanged)
    // Whether a failing click halts the loop there: the loop stays on, waiting, with the counter
    // at the failing click, until it is stopped. Otherwise the loop goes on and counts each
    // failure. Default true.
    Q_PROPERTY(
        bool haltOnFailure READ haltOnFailure WRITE setHaltOnFailure NOTIFY haltOnFailureChanged)
    // While true, a running loop waits and panelText says "Suspend"; set false again, it goes on,
    // its next click one interval later. A settings dialog holds it while it is open. Default
    // false.
    Q_PROPERTY(bool suspended READ suspended WRITE setSuspended NOTIFY suspendedChanged)
    // What a panel that starts and stops the loop says: "Start ", "Stop " or "Suspend".
    Q_PROPERTY(QString panelText READ panelText NOTIFY panelTextChanged)
    // How a counter shows the loop: Idle below the limit, AtLimit at or beyond it, Running, and
    // Clicking while a click's handlers run (and where a failing click halted the loop).
    Q_PROPERTY(Cyclomat::CyclomatLoop::Look counterLook READ counterLook NOTIFY counterLookChanged)
    // The summary of the running or the last loop's clicks.
    Q_PROPERTY(Cyclomat::ClickSummaryValue summary READ summary NOTIFY summaryReady)
public:
    // What iterEvent reports, as the widget's iteration states: a loop started (the count
    // reset) or resumed, the loop stopped, a click about to come, and that click processed.
    enum IterState { LoopStart, LoopResume, LoopStop, BeforeClick, AfterClick };
    Q_ENUM(IterState)
    enum Look { Idle, AtLimit, Running, Clicking };
    Q_ENUM(Look)

    explicit CyclomatLoop(QObject* parent = nullptr);
    ~CyclomatLoop() override;

    QQuickItem* target() const;
    void setTarget(QQuickItem* target);
    int interval() const;
    void setInterval(int interval);
    int loopLimit() const;
    void setLoopLimit(int loopLimit);
    int count() const;
    bool looping() const;
    bool recording() const;
    void setRecording(bool recording);
    bool haltOnFailure() const;
    void setHaltOnFailure(bool halt);
    bool suspended() const;
    void setSuspended(bool suspended);
    QString panelText() const;
    Look counterLook() const;
    ClickSummaryValue summary() const;

    // Resets the count and starts a loop; its first click comes at once. Without a target it
    // warns and does nothing.
    Q_INVOKABLE void start();
    // Stops the loop; the count stays.
    Q_INVOKABLE void stop();
    // Goes on with the count where it stopped, unless the limit is reached.
    Q_INVOKABLE void resume();
    // Sets the count back to 0 and leaves the loop as it is.
    Q_INVOKABLE void resetCount();
    // What a click on a panel does: stops a running loop, or else starts one; and what a click on
    // a counter does: stops a running loop, or else resumes it.
    Q_INVOKABLE void startOrStop();
    Q_INVOKABLE void resumeOrStop();

    // The engine that runs the loop, for this tree's tests and tools.
    ClickLoop& Engine() const { return *loop_; }

Q_SIGNALS:
    // Every iteration event, in the engine's order.
    void iterEvent(Cyclomat::CyclomatLoop::IterState state);
    // Click `click` (its number in its loop, from 1) failed with the engine's `message`, which
    // names the file and the line.
    void clickFailed(int click, const QString& message);
    // A loop has stopped, or halted on a failing click, and summary sums up its clicks. It comes
    // from the event loop once the stop and the click that made it are over.
    void summaryReady();

    void targetChanged();
    void intervalChanged();
    void loopLimitChanged();
    void countChanged();
    void loopingChanged();
    void recordingChanged();
    void haltOnFailureChanged();
    void suspendedChanged();
    void panelTextChanged();
    void counterLookChanged();

private:
    // What the engine has the loop do.
    void SendClick() override;
    void ShowCaption(PanelCaption caption) override;
    void ShowCount(qint32 count) override;
    void ShowCounter(CounterLook look) override;
    void PaintCounterNow() override;
    void IterEvent(LoopEvent event) override;
    void Clicked() override;
    void Changed() override;

    // The values that the NOTIFY signals last reported.
    struct Reported {
        int interval = 0;
        int loopLimit = 0;
        int count = 0;
        bool looping = false;
        PanelCaption caption = PanelCaption::Start;
        CounterLook look = CounterLook::Idle;
        bool operator==(const Reported&) const = default;
    };
    // Reports each value that changed since it was last reported; a handler may free the loop.
    void ReportChanges();
    // The entry points, each through the rule on threads; a call into the engine is the handling
    // of one message, which ends where a failing click halts the loop, and reports what changed.
    template <typename F> void Run(const char* name, F&& call);
    template <typename F> auto Answer(const char* name, F&& read) const
    {
        return gate_.Answer(name, std::forward<F>(read));
    }

    void WriteTarget(QQuickItem* target);
    // The target's clicked, whatever it carries.
    Q_SLOT void TargetClicked();
    void TargetGone();
    void EngineWarnings(const QList<QQmlError>& warnings);
    // Sends one mouse event of the loop's click to the window; returns whether the loop lives on.
    bool Deliver(QEvent::Type type);
    // A failing click with `message`: marked, named and signalled. Returns whether the loop goes
    // on, as it does where it does not halt on failures.
    bool GoesOnAfterFailure(const QString& message);
    QString ReportName() const;

    ThreadGate gate_;
    QPointer<QQuickItem> target_;
    QMetaObject::Connection clickedConnection_;
    QMetaObject::Connection destroyedConnection_;
    QMetaObject::Connection nameConnection_;
    // The target's insets, between which a control draws its face, and whether it is pressed:
    // looked up once for each target, read at each click.
    struct TargetProperties {
        QMetaProperty left;
        QMetaProperty top;
        QMetaProperty right;
        QMetaProperty bottom;
        QMetaProperty pressed;
    };
    TargetProperties targetProperties_;
    QPointF FaceCentre(const QQuickItem& item) const;
    // The target's name, kept for the report, which names the loop after the target goes too.
    QString targetName_;
    QPointer<QQmlEngine> engine_;
    // The loop's click under way: the window and the point it goes to, whether its release is
    // still to come from Clicked(), and whether the target's clicked is the one being counted.
    QPointer<QQuickWindow> clickWindow_;
    QPointF clickPoint_;
    bool releaseDue_ = false;
    bool ownClickDue_ = false;
    // The errors that the engine reported while the loop's click was delivered.
    bool collecting_ = false;
    QList<QQmlError> errors_;
    bool haltOnFailure_ = true;
    std::optional<ClickLoop::Suspension> suspension_;
    // What the engine last showed, and the values last reported.
    PanelCaption shownCaption_ = PanelCaption::Start;
    CounterLook shownLook_ = CounterLook::Idle;
    Reported reported_;
    // Declared last, gone first: its meter names the loop by what is declared above.
    std::unique_ptr<ClickLoop> loop_;
};

} // namespace Cyclomat
