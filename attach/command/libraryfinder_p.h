// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace Cyclomat::Attach {

// The shared libraries that a program loads as it starts, found as the dynamic loader finds
// them: a name with a slash as it is; else in the folders of DT_RPATH of the object that needs
// it and of those that loaded it (unless the object has a DT_RUNPATH), then of LD_LIBRARY_PATH,
// then of the object's DT_RUNPATH, then of the system's (/etc/ld.so.conf, and the default
// folders), where a file of the machine's kind has that name. $ORIGIN stands for the folder of
// the object that names it.
class LibraryFinder {
public:
    // The libraries of the program at `program` and of theirs, by their names, each with the
    // file it was found in; a name that was not found has an empty file.
    static QHash<QByteArray, QString> Dependencies(const QString& program);

    // The system's folders, from /etc/ld.so.conf and the loader's defaults.
    static QStringList SystemFolders();
};

} // namespace Cyclomat::Attach
