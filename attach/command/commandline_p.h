// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "attach/probe/attachsettings_p.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace Cyclomat::Attach {

// What a command line of cyclomat-attach asks for: the probe's settings, and the program to
// start with its arguments, everything after "--" as it is.
struct AttachRequest {
    AttachSettings settings;
    QString program;
    QStringList arguments;
};

// The command line of cyclomat-attach, read with Qt's parser as the demo reads its own: --help
// and --version print and end the command, and a mistake ends it with code 2, naming an unknown
// option as it was written.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::CommandLine)

public:
    CommandLine();

    // The request that `arguments` (the command's own name first) make; ends the command on
    // --help, --version or a mistake.
    AttachRequest Read(const QStringList& arguments);

private:
    static QString TryHelp();
    [[noreturn]] void Refuse(const QString& message) const;
    [[noreturn]] void RefuseUnknown(const QStringList& arguments) const;
    double Seconds(const QCommandLineOption& option, double fallback) const;
    int Whole(const QCommandLineOption& option, int fallback, int least, int most) const;

    QCommandLineParser parser_;
    QCommandLineOption list_;
    QCommandLineOption button_;
    QCommandLineOption pick_;
    QCommandLineOption interval_;
    QCommandLineOption clicks_;
    QCommandLineOption duration_;
    QCommandLineOption wait_;
    QCommandLineOption report_;
    QCommandLineOption quit_;
    QCommandLineOption noPanel_;
};

} // namespace Cyclomat::Attach
