// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "piecework_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace Cyclomat {

namespace {
// Work that lasts longer than this shows the wait cursor until it ends.
constexpr qint64 kNoticedMs = 100;
} // namespace

TPiecework::TPiecework()
{
    started_.start();
}

TPiecework::~TPiecework()
{
    if (waitCursor_)
        QGuiApplication::restoreOverrideCursor();
}

void TPiecework::LetTheLoopRun()
{
    if (!waitCursor_ && started_.elapsed() >= kNoticedMs && qobject_cast<QGuiApplication*>(qApp)) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        waitCursor_ = true;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace Cyclomat
