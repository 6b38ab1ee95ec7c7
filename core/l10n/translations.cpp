// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "core/l10n/translations_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QThread>
#include <QTranslator>
#include <mutex>
#include <utility>

#ifndef CYCLOMAT_CORE_STATIC_DEFINE
#include <dlfcn.h>
#endif

namespace Cyclomat {
namespace {

// What installs the catalogs on the application's thread, as the application's child. A request
// from another thread is handed to it under a lock of the standard library's, which
// ThreadSanitizer sees, and its slots are called by name, so that nothing of the call crosses
// the threads but through that lock.
class Installer : public QObject {
    Q_OBJECT
public:
    ~Installer() override;

public Q_SLOTS:
    // Installs every catalog asked for, and becomes the application's child (once more, the same).
    void Start();
    void InstallRequested();
};

// The catalogs asked for so far (each application gets them all, also one that starts later),
// and the installer of the application that runs.
struct Requested {
    std::mutex mutex;
    QStringList catalogs;
    bool hooked = false;
    Installer* installer = nullptr;
};

Requested& TheRequests()
{
    static Requested instance;
    return instance;
}

// The translator of a catalog is the application's child of this name, so that a catalog is
// installed once per application and goes with it.
QString TranslatorName(const QString& catalog)
{
    return QStringLiteral("cyclomat-catalog:") + catalog;
}

// On the application's thread.
void InstallInto(QCoreApplication& application, const QString& catalog)
{
    const QString name = TranslatorName(catalog);
    if (application.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return;
    // Kept even when nothing loads, so that the search is not repeated.
    auto* translator = new QTranslator(&application);
    translator->setObjectName(name);
    const QString directory = TranslationsDirectory();
    if (translator->load(QLocale::system(), catalog, QStringLiteral("_"), directory) ||
        translator->load(catalog + QStringLiteral("_en"), directory))
        QCoreApplication::installTranslator(translator);
}

Installer::~Installer()
{
    const std::lock_guard lock(TheRequests().mutex);
    if (TheRequests().installer == this)
        TheRequests().installer = nullptr;
}

void Installer::Start()
{
    InstallRequested();
    setParent(QCoreApplication::instance());
}

void Installer::InstallRequested()
{
    QStringList catalogs;
    {
        const std::lock_guard lock(TheRequests().mutex);
        catalogs = TheRequests().catalogs;
    }
    for (const QString& catalog : std::as_const(catalogs))
        InstallInto(*QCoreApplication::instance(), catalog);
}

// On the application's thread, as it starts and at each request: every catalog asked for.
void StartInstalling()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    Installer* installer = nullptr;
    {
        const std::lock_guard lock(TheRequests().mutex);
        if (!TheRequests().installer)
            TheRequests().installer = new Installer;
        installer = TheRequests().installer;
    }
    installer->Start();
}

// From another thread, while an application runs: its installer, made here and moved to the
// application's thread if it has none yet, takes the request over there.
void HandOver(const QCoreApplication& application)
{
    const std::lock_guard lock(TheRequests().mutex);
    if (TheRequests().installer) {
        QMetaObject::invokeMethod(TheRequests().installer, "InstallRequested",
                                  Qt::QueuedConnection);
        return;
    }
    auto* installer = new Installer;
    installer->moveToThread(application.thread());
    TheRequests().installer = installer;
    QMetaObject::invokeMethod(installer, "Start", Qt::QueuedConnection);
}

// The file that holds this code: the shared library, or the program a static one is part of.
QString OwnFile()
{
#ifdef CYCLOMAT_CORE_STATIC_DEFINE
    return QCoreApplication::applicationFilePath();
#else
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&TranslationsDirectory), &info) == 0 ||
        info.dli_fname == nullptr)
        return {};
    return QString::fromLocal8Bit(info.dli_fname);
#endif
}

// Whether the code runs from the build tree: the library where the build put it, or a program
// of the build linked with a static one.
bool InBuildTree(const QString& ownDirectory)
{
    const QString buildDirectory =
        QFileInfo(QStringLiteral(CYCLOMAT_BUILD_BINARY_DIR)).canonicalFilePath();
    if (buildDirectory.isEmpty())
        return false;
#ifdef CYCLOMAT_CORE_STATIC_DEFINE
    return ownDirectory == buildDirectory || ownDirectory.startsWith(buildDirectory + u'/');
#else
    return ownDirectory == buildDirectory;
#endif
}

} // namespace

QString TranslationsDirectory()
{
    const QString ownDirectory = QFileInfo(OwnFile()).canonicalPath();
    if (InBuildTree(ownDirectory))
        return QStringLiteral(CYCLOMAT_BUILD_TRANSLATIONS_DIR);
    return QDir::cleanPath(ownDirectory + u'/' + QStringLiteral(CYCLOMAT_INSTALLED_TRANSLATIONS));
}

void InstallTranslations(const QString& catalog)
{
    bool hook = false;
    {
        const std::lock_guard lock(TheRequests().mutex);
        if (!TheRequests().catalogs.contains(catalog))
            TheRequests().catalogs.append(catalog);
        hook = !std::exchange(TheRequests().hooked, true);
    }
    // From now on at the start of every application; Qt runs it at once if one exists.
    if (hook)
        qAddPreRoutine(&StartInstalling);
    else
        StartInstalling();
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        HandOver(*application);
}

} // namespace Cyclomat

#include "translations.moc"
