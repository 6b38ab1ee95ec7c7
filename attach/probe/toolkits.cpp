// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "toolkits_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace Cyclomat::Attach {

namespace {

// The folder that holds the probe, and its modules beside it.
QString ProbeFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ProbeFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// Whether the program has loaded the shared library `soname`.
bool HasLoaded(const char* soname)
{
    void* handle = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

Toolkits Toolkits::Load()
{
    Toolkits toolkits;
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || !app->inherits("QGuiApplication"))
        return toolkits;
    const QString folder = ProbeFolder();
    const auto load = [&](const char* module) {
        const QByteArray path =
            QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(module));
        // Never unloaded: the toolkit's code and the types it registers stay for the program's
        // life.
        void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        const auto make =
            handle ? reinterpret_cast<MakeToolkit>(dlsym(handle, MakeToolkitSymbol)) : nullptr;
        if (!make) {
            const char* why = dlerror();
            toolkits.error =
                tr("the probe's module %1 did not load: %2")
                    .arg(QString::fromLocal8Bit(path),
                         why ? QString::fromLocal8Bit(why) : tr("it makes no toolkit"));
            return;
        }
        toolkits.loaded.emplace_back(make());
    };
    if (app->inherits("QApplication"))
        load("cyclomat-attach-widgets.so");
    if (HasLoaded("libQt6Quick.so.6"))
        load("cyclomat-attach-quick.so");
    return toolkits;
}

} // namespace Cyclomat::Attach
