// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The module's texts in the user's language from the moment a program loads its plugin, before
// the first of its types is made: qsTr() in its QML files and tr() in its C++ types.

#include "core/l10n/translations_p.h"

#include <QCoreApplication>

namespace {

void InstallModuleTranslations()
{
    Cyclomat::InstallTranslations(QStringLiteral("cyclomat-qml"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallModuleTranslations)
