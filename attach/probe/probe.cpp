// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The probe that cyclomat-attach preloads into a Qt program. As it loads, before the program's
// main(), it takes itself out of LD_PRELOAD and its settings out of the environment, so that the
// program's children run without it; then, where it was given something to do, it puts its
// Startup hook and its object hooks in Qt's table qtHookData, each calling on what was there.
// The Startup hook runs inside the application object's constructor, before its windows exist:
// it takes the object hooks back where the program has put its own in their place in main(), and
// queues the probe's work to the application's event loop. Without settings it does nothing
// more.

#include "attachprotocol_p.h"
#include "attachsettings_p.h"
#include "commandchannel_p.h"
#include "core/l10n/translations_p.h"
#include "core/meter/objectcounter_p.h"
#include "session_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtCore/private/qhooks_p.h>
#include <cstdlib>
#include <dlfcn.h>

namespace Cyclomat::Attach {

namespace {

// The probe's state for the program's life: never freed, since Qt may call the hooks until the
// very end.
struct Probe {
    explicit Probe(const AttachSettings& given) : settings(given), channel(given.channel)
    {
        started.start();
    }

    AttachSettings settings;
    CommandChannel channel;
    QElapsedTimer started;
    QHooks::StartupCallback previousStartup = nullptr;
    Session* session = nullptr;
    bool begun = false;
};
Probe* probe = nullptr;

// The probe's own file, as the dynamic loader opened it.
QString OwnFile()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&OwnFile), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
}

// LD_PRELOAD without the probe: the libraries that it names besides stay for the children.
void LeavePreload()
{
    const QByteArray preload = qgetenv("LD_PRELOAD");
    if (preload.isEmpty())
        return;
    const QString own = OwnFile();
    QByteArrayList kept;
    // The loader splits the list at colons and spaces.
    for (const QByteArray& entry : preload.split(':'))
        for (const QByteArray& name : entry.split(' '))
            if (!name.isEmpty() && QFileInfo(QFile::decodeName(name)).canonicalFilePath() != own)
                kept << name;
    if (kept.isEmpty())
        unsetenv("LD_PRELOAD");
    else
        setenv("LD_PRELOAD", kept.join(':').constData(), 1);
}

void EndSession()
{
    if (!probe || !probe->session)
        return;
    Session* const session = std::exchange(probe->session, nullptr);
    session->End();
    delete session;
}

void BeginSession(QCoreApplication* app)
{
    if (probe->begun)
        return;
    probe->begun = true;
    // What the probe says to the user, through the command and on its panel, in the user's
    // language; its catalog holds contexts of its own alone.
    InstallTranslations(QStringLiteral("cyclomat-attach"));
    probe->session = new Session(probe->settings, probe->channel, probe->started);
    QObject::connect(app, &QCoreApplication::aboutToQuit, app, &EndSession);
    qAddPostRoutine(&EndSession);
    probe->session->Begin();
}

// Inside each application object's constructor. A program may make one for its command line
// alone and another for its windows: the work is queued to the one whose event loop runs, the
// calls queued to one that went are dropped with it.
void OnStartup()
{
    if (probe->previousStartup)
        probe->previousStartup();
    ObjectCounter::Process().TakeBack();
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || probe->begun)
        return;
    QMetaObject::invokeMethod(
        app, [app] { BeginSession(app); }, Qt::QueuedConnection);
}

void Load()
{
    LeavePreload();
    const QByteArray json = qgetenv(SettingsVariable);
    unsetenv(SettingsVariable);
    const std::optional<AttachSettings> settings = AttachSettings::FromJson(json);
    if (!settings || settings->mode == AttachSettings::Mode::Nothing)
        return;
    probe = new Probe(*settings);
    using namespace QHooks;
    if (qtHookData[HookDataVersion] < 1 || qtHookData[HookDataSize] <= Startup) {
        probe->channel.Send(
            Event::Error,
            {{QLatin1String("code"), int(ExitCode::CouldNotAttach)},
             {QLatin1String("message"), QStringLiteral("the program's Qt has no Startup hook")}});
        return;
    }
    if (qtHookData[QtVersion] < quintptr(QT_VERSION_CHECK(QT_VERSION_MAJOR, QT_VERSION_MINOR, 0))) {
        probe->channel.Send(
            Event::Error,
            {{QLatin1String("code"), int(ExitCode::CouldNotAttach)},
             {QLatin1String("message"),
              QStringLiteral("the program's Qt %1 is older than Qt %2, which the probe was "
                             "built for")
                  .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR))}});
        return;
    }
    probe->previousStartup = reinterpret_cast<StartupCallback>(qtHookData[Startup]);
    qtHookData[Startup] = reinterpret_cast<quintptr>(&OnStartup);
    // Counting from the program's start, the whole life of the program: the loop's meter only
    // reads the count.
    ObjectCounter::Process().Acquire();
    probe->channel.Send(Event::Loaded, {{QLatin1String("qt"), QString::fromLatin1(qVersion())}});
}

[[maybe_unused]] const bool loaded = [] {
    Load();
    return true;
}();

} // namespace

} // namespace Cyclomat::Attach
