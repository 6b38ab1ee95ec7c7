// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

// The catalogs of this project's texts: a catalog's translation for the user's language, from
// the one directory where this project's catalogs lie.
//
//     #include "core/l10n/translations_p.h"
//     Cyclomat::InstallTranslations(QStringLiteral("cyclomat-demo"));
//
// loads <catalog>_<language>.qm for the first of QLocale::system().uiLanguages() (which follow
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that has one, or else <catalog>_en.qm, which holds the
// English plural forms; without either the texts stay the English of the sources. It may be
// called before the application exists (the catalog is installed as it starts), after, by
// several faces and from any thread (the catalog is installed on the application's): each
// catalog is installed once per application, and again in each application that follows. The
// catalogs come from the build tree for the build's own programs, and otherwise from the install
// that holds this library, wherever it went; nothing from outside chooses the directory.

#include "cyclomatcore_export.h"

#include <QString>

namespace Cyclomat {

CYCLOMAT_CORE_EXPORT void InstallTranslations(const QString& catalog);

// The directory of this project's catalogs, for this library where it lies.
CYCLOMAT_CORE_EXPORT QString TranslationsDirectory();

} // namespace Cyclomat
