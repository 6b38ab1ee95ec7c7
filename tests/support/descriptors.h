// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QFileInfo>

// The timerfd descriptors that the process holds open, as /proc shows them.
inline int OpenTimerDescriptors()
{
    int count = 0;
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System))
        if (entry.symLinkTarget().endsWith(QLatin1String("[timerfd]")))
            ++count;
    return count;
}
