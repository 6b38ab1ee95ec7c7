// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component_p.h"
#include "cyclomat_export.h"

#include <QStringList>

namespace Cyclomat {

// The largest text file that TStrings::LoadFromFile reads: 1 MiB, which a memo shows within a
// fraction of a second, in pieces between which the program answers. Sixteen times as much would
// keep the user waiting for seconds.
constexpr qint64 kMaxTextFileSize = qint64(1) << 20;

// A list of text lines, as a memo shows them. A form definition stores it as Strings.
class CYCLOMAT_EXPORT TStrings : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
public:
    explicit TStrings(QObject* parent = nullptr) : TPersistent(parent) {}

    const QStringList& Strings() const { return lines_; }
    void SetStrings(const QStringList& lines);

    int Count() const { return int(lines_.size()); }
    const QString& operator[](int index) const { return lines_[index]; }
    void Add(const QString& line);
    void Clear();
    // The lines joined, each ended by a line break.
    QString Text() const;

    // Replaces the lines by those of a text file, read as UTF-8, or as Windows-1252 (Latin-1 where
    // the toolkit lacks it) when the file is not valid UTF-8. Raises EInOutError naming the file
    // and the cause when it cannot be read: no such file, a directory, not a regular file, no
    // permission, or larger than kMaxTextFileSize. Nothing blocks it: the name is opened before
    // what it names is looked at, so that a pipe or a device swapped in meanwhile is refused too.
    // A large file is read, decoded and shown in pieces, with the message loop let run between
    // them (see TPiecework).
    void LoadFromFile(const QString& fileName);
    // The same for a file whose name, as the file system holds it, is `nativeName`: bytes that
    // need not be valid UTF-8. `fileName` is the name as the errors show it.
    void LoadFromFile(const QString& fileName, const QByteArray& nativeName);

    // Raised after every change of the lines.
    TNotifyEvent OnChange;

private:
    QStringList lines_;
};

} // namespace Cyclomat
