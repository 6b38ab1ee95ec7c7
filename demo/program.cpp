// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "program.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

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
    for (const int size : kIconSizes) {
        // Read as the PNG it is: a file given to the icon by name would have its format guessed,
        // which loads every image plugin there is first.
        QImageReader reader(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kDesktopId), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
