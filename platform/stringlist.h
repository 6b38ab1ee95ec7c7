// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "component.h"
#include "cyclomat_export.h"

#include <QStringList>

namespace Cyclomat {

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

    // Replaces the lines by those of a text file, read as UTF-8, or as Latin-1 when the file is
    // not valid UTF-8. Raises EInOutError naming the file when it cannot be read.
    void LoadFromFile(const QString& fileName);

    // Raised after every change of the lines.
    TNotifyEvent OnChange;

private:
    QStringList lines_;
};

} // namespace Cyclomat
