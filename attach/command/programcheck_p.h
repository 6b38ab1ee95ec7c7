// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Cyclomat::Attach {

// Whether the probe can join a program, told before anything starts, from the program's file
// alone: a program that the probe cannot serve never starts with it, so that it never fails to
// start because of the probe. The probe joins a dynamically linked Qt 6 program whose Qt is at
// least the one that it was built for, and that does not run with more privileges than its
// user's, where the dynamic loader would not preload it.
struct ProgramCheck {
    // The program's file, as the search for `program` in PATH found it.
    QString path;
    // Why the probe cannot join it, or empty where it can.
    QString refusal;
    // The version of Qt that the program's QtCore carries, as "6.4", where it tells one.
    QString qt;

    // The program `program`, a path or a name to look for in PATH, against the probe's Qt
    // `probeQt` ("6.4").
    static ProgramCheck Of(const QString& program, const QString& probeQt);

private:
    // Why a file is no program for the probe, when it is no dynamically linked Qt 6 program.
    static QString NotQt6(const QString& why);

    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::ProgramCheck)
};

} // namespace Cyclomat::Attach
