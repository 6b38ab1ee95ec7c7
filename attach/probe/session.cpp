// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "buttonselector_p.h"
#include "core/meter/clicksummary_p.h"
#include "session_p.h"
#include "verdictcode_p.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <cmath>

namespace Cyclomat::Attach {

namespace {
// How often the probe looks for the window and the buttons while it waits for them.
constexpr int kPollMs = 50;
// The failed clicks that the command hears of one by one; the verdict counts them all.
constexpr int kFailuresTold = 5;

// A number of the summary for JSON: null where it is not a number.
QJsonValue Number(double value)
{
    return std::isnan(value) ? QJsonValue() : QJsonValue(value);
}
} // namespace

// Keeps `channel` by reference, so the channel must outlive the session. `started` is copied with
// its starting point, so the wait counts from the probe's load and not from here.
Session::Session(const AttachSettings& settings, CommandChannel& channel, QElapsedTimer started)
    : settings_(settings), channel_(channel), started_(started)
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &Session::Poll);
}

Session::~Session()
{
    // `report_` is declared before `loop_` and so is destroyed after it: the loop's meter is taken
    // out of the report while both still exist.
    if (report_ && loop_)
        report_->Remove(loop_->Meter());
}

void Session::Begin()
{
    QCoreApplication* app = QCoreApplication::instance();
    channel_.Send(Event::Attached, {{QLatin1String("application"),
                                     QString::fromLatin1(app->metaObject()->className())}});
    toolkits_ = Toolkits::Load();
    // One module that fails ends the work, even where another toolkit did load.
    if (!toolkits_.error.isEmpty()) {
        Refuse(toolkits_.error);
        return;
    }
    if (toolkits_.loaded.empty()) {
        Refuse(tr("the program shows no windows of Qt Widgets or Qt Quick: its application object "
                  "is a %1")
                   .arg(QString::fromLatin1(app->metaObject()->className())));
        return;
    }
    // Started before the first look, since that Poll may already end the work and stop the timer;
    // started after it, the timer would run on. The direct call spares a window that is already
    // shown the first 50 ms.
    poll_.start();
    Poll();
}

bool Session::Overdue() const
{
    // Milliseconds against seconds: with a wait of 10, it turns true at 10000 ms elapsed.
    return double(started_.elapsed()) >= settings_.wait * 1000;
}

bool Session::WindowShown() const
{
    for (const auto& toolkit : toolkits_.loaded)
        if (toolkit->ShowsWindow())
            return true;
    return false;
}

TargetButtons Session::Buttons(std::vector<Toolkit*>* from) const
{
    TargetButtons buttons;
    for (const auto& toolkit : toolkits_.loaded) {
        toolkit->FindButtons(buttons);
        // FindButtons appends to `buttons`, so growing `from` to the same size fills just the new
        // places with this toolkit: 3 buttons from the first and 2 from the second give first,
        // first, first, second, second.
        if (from)
            from->resize(buttons.size(), toolkit.get());
    }
    return buttons;
}

void Session::Poll()
{
    // Set by whatever ends the waiting: a list, a started loop, picking or a refusal.
    if (done_)
        return;
    if (!WindowShown()) {
        if (Overdue())
            Refuse(tr("the program showed no window within %1 s").arg(settings_.wait));
        return;
    }
    switch (settings_.mode) {
    case AttachSettings::Mode::List:
        // Each poll finds the buttons anew, so nothing but their printed lines is carried from one
        // poll to the next.
        List(Buttons());
        break;
    case AttachSettings::Mode::Button: {
        std::vector<Toolkit*> from;
        TargetButtons buttons = Buttons(&from);
        FindButton(buttons, from);
        break;
    }
    case AttachSettings::Mode::Pick:
        StartPicking();
        break;
    case AttachSettings::Mode::Nothing:
        break;
    }
}

// Once the window has shown, its buttons are listed as soon as two polls in a row find the same
// ones: a window fills in as it is shown.
void Session::List(const TargetButtons& buttons)
{
    QStringList lines;
    for (const auto& button : buttons)
        if (button->Shown())
            lines << ButtonLine(button->Facts());
    // No lines never count as settled: a window without buttons is waited on until the time is up,
    // then listed with a count of 0. With A, then A and B, then A and B again, the third poll
    // lists.
    const bool settled = !lines.isEmpty() && lines == lastLines_;
    lastLines_ = lines;
    if (!settled && !Overdue())
        return;
    done_ = true;
    poll_.stop();
    for (const QString& line : lines)
        channel_.Send(Event::Button, {{QLatin1String("line"), line}});
    channel_.Send(Event::Listed, {{QLatin1String("count"), lines.size()}});
    CloseWindows();
    // Queued, so that the quit comes after this poll has returned; it also ends a program that
    // outlives its last window.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

// Runs at each poll until it starts a loop or refuses. `from` runs parallel to `buttons`, and
// buttons are moved out of `buttons` only on paths that return at once.
void Session::FindButton(TargetButtons& buttons, const std::vector<Toolkit*>& from)
{
    const ButtonSelector selector(settings_.selector);
    // Waiting can't mend a bad selector, so it is refused without regard to the time left.
    if (!selector.Error().isEmpty()) {
        Refuse(selector.Error());
        return;
    }
    // Hidden buttons are included, so that the places that Select returns are places in `buttons`
    // too.
    QList<ButtonFacts> facts;
    for (const auto& button : buttons)
        facts << button->Facts();
    QList<qsizetype> shown;
    bool hiddenMatches = false;
    for (const qsizetype at : selector.Select(facts)) {
        if (buttons.at(size_t(at))->Shown())
            shown << at;
        else
            hiddenMatches = true;
    }
    TargetButtons candidates;
    // Several shown matches are refused at once, with the matches as candidates; hidden ones don't
    // make a selector ambiguous.
    if (shown.size() > 1) {
        for (const qsizetype at : shown)
            candidates.push_back(std::move(buttons.at(size_t(at))));
        Refuse(tr("%n buttons match \"%1\"", nullptr, int(shown.size())).arg(settings_.selector),
               candidates);
        return;
    }
    if (shown.size() == 1 && buttons.at(size_t(shown.first()))->Enabled()) {
        const auto at = size_t(shown.first());
        Start(std::move(buttons.at(at)), *from.at(at), settings_.selector);
        return;
    }
    // No shown match yet, or a single one that is disabled: the next poll looks again until the
    // time is up.
    if (!Overdue())
        return;
    if (shown.size() == 1) {
        Refuse(tr("the button that \"%1\" names stayed disabled for %2 s")
                   .arg(settings_.selector)
                   .arg(settings_.wait));
        return;
    }
    // Without a match, the command is told of every shown button instead.
    for (auto& button : buttons)
        if (button->Shown())
            candidates.push_back(std::move(button));
    Refuse((hiddenMatches ? tr("no button that is shown matches \"%1\" after %2 s")
                          : tr("no button matches \"%1\" after %2 s"))
               .arg(settings_.selector)
               .arg(settings_.wait),
           candidates);
}

void Session::StartPicking()
{
    // The polls end here, so the settings' wait puts no limit on how long the user takes to pick.
    done_ = true;
    poll_.stop();
    channel_.Send(Event::Picking);
    for (const auto& toolkit : toolkits_.loaded) {
        Toolkit* const from = toolkit.get();
        toolkit->StartPicking([this, from](std::unique_ptr<TargetButton> button) {
            // The pick comes from one toolkit, but all of them were listening.
            for (const auto& toolkit : toolkits_.loaded)
                toolkit->StopPicking();
            // Taken before the button is moved away in the call below.
            const QString name = SelectorFor(button->Facts());
            Start(std::move(button), *from, name);
        });
    }
}

void Session::Start(std::unique_ptr<TargetButton> button, Toolkit& toolkit, const QString& name)
{
    done_ = true;
    poll_.stop();
    // Read while `button` is still held here; the next line gives it to the face.
    const QString line = ButtonLine(button->Facts());
    face_ = std::make_unique<AttachFace>(std::move(button));
    loop_ = std::make_unique<ClickLoop>(*face_, [name] { return name; });
    // The loop is made with the face and the face then learns of the loop. `face_` is declared
    // before `loop_`, so it outlives the loop that refers to it.
    face_->SetLoop(*loop_);
    face_->OnFailure = [this](qint64 click, const QString& message) {
        // The count goes on past the limit: failures 1 to 5 are sent, the sixth is not. It isn't
        // reset for a further loop.
        if (failuresSent_++ < kFailuresTold)
            channel_.Send(Event::Failure,
                          {{QLatin1String("click"), click}, {QLatin1String("message"), message}});
    };
    face_->OnStopped = [this] { LoopStopped(); };
    loop_->SetInterval(quint16(settings_.interval));
    loop_->SetLoopLimit(settings_.clicks);
    if (!settings_.report.isEmpty()) {
        report_ = std::make_unique<ClickReport>(settings_.report);
        report_->Add(loop_->Meter());
    }
    if (settings_.panel)
        face_->SetPanel(toolkit.MakePanel(*loop_, face_->Button()));
    if (Panel* panel = face_->ThePanel())
        panel->ShowStatus(tr("%1: %n clicks every %2 ms", nullptr, settings_.clicks)
                              .arg(name)
                              .arg(settings_.interval));
    // Sent before the loop starts, so that the command hears of the button ahead of any failure.
    channel_.Send(Event::Started, {{QLatin1String("button"), line}, {QLatin1String("name"), name}});
    // A duration of 0 sets no time limit. With `this` as its context, the timer's call is dropped
    // if the session goes first.
    if (settings_.duration > 0)
        QTimer::singleShot(qint64(settings_.duration * 1000), this, [this] {
            if (loop_->Looping())
                loop_->Stop();
        });
    loop_->Start();
}

// A stop inside a click takes effect once the click has been recorded: the summary is read after
// it, from the event loop.
void Session::LoopStopped()
{
    // As the program ends, the session is deleted right after End returns, and a queued call would
    // be dropped with it: the summary is read at once.
    if (ending_)
        Finish();
    else
        QMetaObject::invokeMethod(this, &Session::Finish, Qt::QueuedConnection);
}

void Session::Finish()
{
    const ClickMeter& meter = loop_->Meter();
    const LoopSummary summary = meter.Summary();
    // False without a report as well as where the writing failed; an empty "report" field tells
    // the first case.
    const bool written = report_ && report_->Write();
    const QJsonObject fields{
        {QLatin1String("code"), int(VerdictCode(summary, summary.measured))},
        {QLatin1String("verdict"), summary.verdict},
        {QLatin1String("clicks"), summary.clicks},
        {QLatin1String("limit"), loop_->LoopLimit()},
        {QLatin1String("failures"), summary.failures},
        {QLatin1String("objectsPerClick"), Number(summary.objectsPerClick)},
        {QLatin1String("heapBytesPerClick"), Number(summary.heapBytesPerClick)},
        {QLatin1String("report"), report_ ? report_->Path() : QString()},
        {QLatin1String("written"), written},
    };
    // The same fields go out under another event, and the panel and the windows are left alone.
    if (ending_) {
        channel_.Send(Event::Ended, fields);
        return;
    }
    channel_.Send(Event::Verdict, fields);
    if (Panel* panel = face_->ThePanel()) {
        // The summary's verdict is English, as the report and the command take it; the panel
        // words it anew, in the widget's catalog that its library installs in the program.
        panel->ShowStatus(ShownVerdict(summary));
        // A program about to close shows no statistics window.
        if (!settings_.quit)
            panel->ShowStatistics(loop_->Meter());
    }
    if (settings_.quit)
        CloseWindows();
}

// The candidates go ahead of the error that they belong to. Only the probe's work ends: the
// program runs on.
void Session::Refuse(const QString& message, const TargetButtons& candidates)
{
    done_ = true;
    poll_.stop();
    for (const auto& button : candidates)
        channel_.Send(Event::Button, {{QLatin1String("line"), ButtonLine(button->Facts())}});
    channel_.Send(Event::Error, {{QLatin1String("code"), int(ExitCode::CouldNotAttach)},
                                 {QLatin1String("message"), message}});
}

void Session::CloseWindows()
{
    for (const auto& toolkit : toolkits_.loaded)
        toolkit->CloseWindows();
}

void Session::End()
{
    if (ending_)
        return;
    // Set before the loop is stopped, since LoopStopped goes by it to choose between finishing at
    // once and queuing.
    ending_ = true;
    poll_.stop();
    for (const auto& toolkit : toolkits_.loaded)
        toolkit->StopPicking();
    if (loop_ && loop_->Looping())
        loop_->Stop();
}

} // namespace Cyclomat::Attach
