// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "cyclomat_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Cyclomat {

// File attributes, as a search reports them and as its mask selects them.
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;
constexpr int faSysFile = 0x04;
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;
constexpr int faAnyFile = 0x3F;

// Results of a search other than 0 (an entry was found).
constexpr int errPathNotFound = 3;
constexpr int errNoMoreFiles = 18;

// A directory entry as a search finds it.
struct TFoundEntry {
    QString name;
    QByteArray nativeName;
    qint64 size = 0;
    int attr = 0;
};

// One found directory entry, and the position of the search that found it.
struct TSearchRec {
    // The entry's full name, without its directory, as it is shown: the bytes of a name that
    // are not UTF-8 show escaped (\xE9), as ShownFileName writes them.
    QString Name;
    // The name's bytes as the file system holds them, by which the entry is opened.
    QByteArray NativeName;
    qint64 Size = 0;
    int Attr = 0;
    // The matching entries that the search has yet to return.
    QList<TFoundEntry> Pending;
};

// A file name's bytes as text to show: decoded as UTF-8 (QFile::decodeName), each byte that is
// not part of a valid sequence written as \x and two hexadecimal digits.
CYCLOMAT_EXPORT QString ShownFileName(const QByteArray& nativeName);

// Starts a search for the entries of a directory whose names match `pattern`'s last part
// (wildcards * and ?, letter case ignored; "*.*" also matches names without a dot), in the order
// of their names, letter case ignored. Every entry is found, whatever the bytes of its name: a
// name is matched as it is shown. Normal files always match; hidden entries (names starting with
// a dot), special ones and directories only when `attr` holds faHidden, faSysFile or
// faDirectory. Returns 0 with the first entry in `rec`, or an error.
CYCLOMAT_EXPORT int FindFirst(const QString& pattern, int attr, TSearchRec& rec);
// The next entry of the search in `rec`: 0, or errNoMoreFiles after the last.
CYCLOMAT_EXPORT int FindNext(TSearchRec& rec);
// Ends the search in `rec`.
CYCLOMAT_EXPORT void FindClose(TSearchRec& rec);

// The directory whose *.ini files describe the system's settings: the one named by the
// environment variable WINDIR, or else the sample directory that comes with the program.
CYCLOMAT_EXPORT QString GetWindowsDirectory();

} // namespace Cyclomat
