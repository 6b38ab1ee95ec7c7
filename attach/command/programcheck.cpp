// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "elffile_p.h"
#include "libraryfinder_p.h"
#include "programcheck_p.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVersionNumber>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace Cyclomat::Attach {

namespace {

// The file that runs for `program`, as execvp() finds it: a name with a slash as it is, else
// the first executable file of that name in PATH.
QString Find(const QString& program)
{
    if (program.contains(QLatin1Char('/')))
        return program;
    const QString path =
        qEnvironmentVariable("PATH", QStringLiteral("/usr/local/bin:/usr/bin:/bin"));
    for (QString folder : path.split(QLatin1Char(':'))) {
        if (folder.isEmpty())
            folder = QStringLiteral(".");
        const QString candidate = folder + QLatin1Char('/') + program;
        const QFileInfo info(candidate);
        if (info.isFile() && access(QFile::encodeName(candidate).constData(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The highest Qt_6.N among the versions that a QtCore defines.
QVersionNumber QtVersionOf(const ElfFile& core)
{
    static const QRegularExpression pattern(QStringLiteral("^Qt_(\\d+)\\.(\\d+)$"));
    QVersionNumber highest;
    for (const QByteArray& version : core.VersionDefinitions()) {
        const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(version));
        if (!match.hasMatch())
            continue;
        const QVersionNumber number(match.captured(1).toInt(), match.captured(2).toInt());
        if (number > highest)
            highest = number;
    }
    return highest;
}

// Why a file that is no program for the loader is none.
QString FirstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readLine(256)).trimmed();
}

} // namespace

QString ProgramCheck::NotQt6(const QString& why)
{
    return tr("it is not a dynamically linked Qt 6 program: %1").arg(why);
}

ProgramCheck ProgramCheck::Of(const QString& program, const QString& probeQt)
{
    ProgramCheck check;
    check.path = Find(program);
    if (check.path.isEmpty()) {
        check.refusal = tr("there is no such program in PATH");
        return check;
    }
    struct stat status {};
    if (stat(QFile::encodeName(check.path).constData(), &status) != 0) {
        check.refusal = tr("there is no such program");
        return check;
    }
    if (!S_ISREG(status.st_mode)) {
        check.refusal = tr("it is not a program file");
        return check;
    }
    if (access(QFile::encodeName(check.path).constData(), X_OK) != 0) {
        check.refusal = tr("it is not executable");
        return check;
    }
    // The loader preloads nothing into a program that runs with more privileges than its user.
    if (status.st_mode & S_ISUID) {
        check.refusal = tr("it is set-user-ID, and runs with the privileges of its owner");
        return check;
    }
    if (status.st_mode & S_ISGID) {
        check.refusal = tr("it is set-group-ID, and runs with the privileges of its group");
        return check;
    }
    if (getxattr(QFile::encodeName(check.path).constData(), "security.capability", nullptr, 0) >
        0) {
        check.refusal = tr("it has file capabilities, and runs with privileges of its own");
        return check;
    }
    const QString firstLine = FirstLine(check.path);
    if (firstLine.startsWith(QLatin1String("#!"))) {
        check.refusal =
            NotQt6(tr("it is a script (%1); give the Qt program that it starts").arg(firstLine));
        return check;
    }
    const ElfFile elf(check.path);
    if (!elf.Valid()) {
        check.refusal = NotQt6(tr("it is %1").arg(elf.Problem()));
        return check;
    }
    if (!elf.DynamicallyLinked()) {
        check.refusal = NotQt6(tr("it is statically linked, and the dynamic loader, which preloads "
                                  "the probe, does not run for it"));
        return check;
    }
    const QHash<QByteArray, QString> libraries = LibraryFinder::Dependencies(check.path);
    const auto core6 = libraries.constFind(QByteArrayLiteral("libQt6Core.so.6"));
    if (core6 == libraries.cend()) {
        if (libraries.contains(QByteArrayLiteral("libQt5Core.so.5")))
            check.refusal = NotQt6(tr("it is a Qt 5 program (it needs libQt5Core.so.5)"));
        else if (libraries.contains(QByteArrayLiteral("libQtCore.so.4")))
            check.refusal = NotQt6(tr("it is a Qt 4 program (it needs libQtCore.so.4)"));
        else if (elf.Holds("QCoreApplication"))
            check.refusal = NotQt6(tr("it has a static Qt built in, where the probe joins a Qt of "
                                      "shared libraries"));
        else
            check.refusal = NotQt6(tr("it does not use Qt (it needs no libQt6Core.so.6); a wrapper "
                                      "that starts one? Give that program itself"));
        return check;
    }
    if (core6.value().isEmpty()) {
        check.refusal = tr("it needs libQt6Core.so.6, which the dynamic loader would not find");
        return check;
    }
    const QVersionNumber version = QtVersionOf(ElfFile(core6.value()));
    if (!version.isNull()) {
        check.qt = version.toString();
        const QVersionNumber wanted = QVersionNumber::fromString(probeQt);
        if (version < wanted) {
            check.refusal = tr("its Qt %1 (%2) is older than Qt %3, which the probe was built for")
                                .arg(check.qt, core6.value(), probeQt);
            return check;
        }
    }
    return check;
}

} // namespace Cyclomat::Attach
