// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "program.h"

#include <QApplication>

namespace {
const QString kDesktopId = QStringLiteral("org.cyclomat.demo");
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
} // namespace

void IdentifyProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("cyclomat-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLOMAT_DEMO_VERSION));
}

void IdentifyToDesktop()
{
    QGuiApplication::setDesktopFileName(kDesktopId);
    QApplication::setWindowIcon(ProgramIcon());
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kDesktopId),
                     QSize(size, size));
    return icon;
}
