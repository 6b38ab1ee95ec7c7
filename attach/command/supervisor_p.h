// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "commandline_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <sys/types.h>

namespace Cyclomat::Attach {

// Runs the program with the probe preloaded and hears the probe out until the program ends:
// prints the buttons of --list, the clicks that failed and the verdict, ends the program where
// the probe can do nothing more in it, or where it does not end by itself once it was asked to,
// and gives the exit code. The program starts directly, with its arguments as they are, in the
// command's environment with the probe and its settings added; its own exit code does not count.
class Supervisor {
    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::Supervisor)

public:
    Supervisor(const AttachRequest& request, QString path, QString probe);
    ~Supervisor();
    Supervisor(const Supervisor&) = delete;
    Supervisor& operator=(const Supervisor&) = delete;

    // Returns the command's exit code.
    int Run();

private:
    enum class Stage : quint8 { Starting, Loaded, Attached, Done };

    bool Spawn();
    void Hear(const QByteArray& line);
    void Terminate(double graceSeconds);
    void Said(const QString& message) const;
    QString ProgramName() const;
    int Verdict() const;
    void ReapChild(bool wait);

    const AttachRequest request_;
    const QString path_;
    const QString probe_;
    pid_t child_ = -1;
    int channel_ = -1;
    bool ended_ = false;
    int status_ = 0;
    Stage stage_ = Stage::Starting;
    // What the probe said last that decides the exit code.
    QJsonObject outcome_;
    QString error_;
    QStringList candidates_;
    // The name of the button clicked, as the report gives it.
    QString name_;
    // Monotonic milliseconds at which the program is asked to end, and then made to.
    qint64 endBy_ = -1;
    qint64 killBy_ = -1;
};

} // namespace Cyclomat::Attach
