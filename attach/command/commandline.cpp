// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "attach/probe/attachprotocol_p.h"
#include "commandline_p.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace Cyclomat::Attach {

namespace {
const QString kProgram = QStringLiteral("cyclomat-attach");
} // namespace

QString CommandLine::TryHelp()
{
    return tr("Try '%1 --help' for more information.").arg(kProgram);
}

CommandLine::CommandLine()
    : list_(QStringLiteral("list"),
            tr("Print every button that the program shows, one a line (window title, object-name "
               "path, text, accessible name, widget or quick, separated by tabs), then end the "
               "program.")),
      button_(QStringLiteral("button"),
              tr("Click the button that <selector> names: a path of object names "
                 "(MainWindow/central/saveButton, as many levels as needed, * for any one), "
                 "text:Save (its text without the & of its mnemonic), or name:Save (its accessible "
                 "name); a bare word is tried as an object name, then as a text, then as an "
                 "accessible name."),
              tr("selector")),
      pick_(QStringLiteral("pick"), tr("Click the button that you pick with Ctrl+Shift+click.")),
      interval_(QStringLiteral("interval"),
                tr("Milliseconds between the clicks, 1 to 65535 (default 10)."),
                QStringLiteral("ms"), QStringLiteral("10")),
      clicks_(QStringLiteral("clicks"), tr("Clicks in the loop (default 1000)."),
              QStringLiteral("n"), QStringLiteral("1000")),
      duration_(QStringLiteral("duration"),
                tr("End the loop after <s> seconds, if its clicks have not ended it before; with "
                   "no --clicks, the loop has no limit of clicks."),
                QStringLiteral("s")),
      wait_(QStringLiteral("wait"),
            tr("Seconds to wait for the program's window and the button (default 10)."),
            QStringLiteral("s"), QStringLiteral("10")),
      report_(QStringLiteral("report"),
              tr("Write the JSON report of the clicks to <path>, in the schema of CYCLOMAT_REPORT; "
                 "its component is named by the selector."),
              tr("path")),
      quit_(QStringLiteral("quit"),
            tr("Close the program's windows once the loop has ended and the report is written.")),
      noPanel_(QStringLiteral("no-panel"),
               tr("Show no panel beside the program's window (a panel needs Qt Widgets in the "
                  "program)."))
{
    parser_.setApplicationDescription(
        tr("Starts PROGRAM with a probe in it that clicks one of its buttons in a loop and "
           "measures what each click cost: the time, the heap and the live objects. The exit code "
           "tells the verdict: 0 flat, 3 growth, 4 a slowdown, 5 failed clicks, 1 could not "
           "attach, 2 a mistake in the command line."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOptions(
        {list_, button_, pick_, interval_, clicks_, duration_, wait_, report_, quit_, noPanel_});
    parser_.addPositionalArgument(QStringLiteral("--"),
                                  tr("Ends the options; PROGRAM and its ARGS follow."),
                                  tr("-- PROGRAM [ARGS...]"));
}

AttachRequest CommandLine::Read(const QStringList& arguments)
{
    // Everything after "--" belongs to the program.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const QStringList own = end < 0 ? arguments : arguments.first(end);
    if (!parser_.parse(own))
        RefuseUnknown(own);
    if (parser_.isSet(QStringLiteral("version")))
        parser_.showVersion();
    if (parser_.isSet(QStringLiteral("help")))
        parser_.showHelp();

    AttachRequest request;
    QStringList program = parser_.positionalArguments();
    if (end >= 0) {
        if (!program.isEmpty())
            Refuse(tr("'%1' comes before \"--\": the program and its arguments come after it")
                       .arg(program.first()));
        program = arguments.mid(end + 1);
    }
    if (program.isEmpty())
        Refuse(tr("no program given: cyclomat-attach [options] -- PROGRAM [ARGS...]"));
    request.program = program.first();
    request.arguments = program.mid(1);

    AttachSettings& settings = request.settings;
    const int actions =
        int(parser_.isSet(list_)) + int(parser_.isSet(button_)) + int(parser_.isSet(pick_));
    if (actions == 0)
        Refuse(tr("give --list, --button or --pick"));
    if (actions > 1)
        Refuse(tr("give one of --list, --button and --pick"));
    if (parser_.isSet(list_)) {
        settings.mode = AttachSettings::Mode::List;
    } else if (parser_.isSet(button_)) {
        settings.mode = AttachSettings::Mode::Button;
        settings.selector = parser_.value(button_);
        if (settings.selector.isEmpty())
            Refuse(tr("--button needs a selector"));
    } else {
        settings.mode = AttachSettings::Mode::Pick;
    }
    settings.interval = Whole(interval_, settings.interval, 1, 65535);
    settings.clicks = Whole(clicks_, settings.clicks, 1, std::numeric_limits<int>::max());
    settings.duration = Seconds(duration_, 0);
    settings.wait = Seconds(wait_, settings.wait);
    // A time alone limits the loop by itself.
    if (parser_.isSet(duration_) && !parser_.isSet(clicks_))
        settings.clicks = std::numeric_limits<int>::max();
    if (parser_.isSet(report_)) {
        if (parser_.value(report_).isEmpty())
            Refuse(tr("--report needs a path"));
        // Relative to where the command, and so the program, starts.
        settings.report = QFileInfo(parser_.value(report_)).absoluteFilePath();
    }
    settings.quit = parser_.isSet(quit_);
    settings.panel = !parser_.isSet(noPanel_);
    return request;
}

double CommandLine::Seconds(const QCommandLineOption& option, double fallback) const
{
    if (!parser_.isSet(option))
        return fallback;
    bool ok = false;
    const double seconds = parser_.value(option).toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 1e6)
        Refuse(tr("--%1 takes a number of seconds above 0, not '%2'")
                   .arg(option.names().first(), parser_.value(option)));
    return seconds;
}

int CommandLine::Whole(const QCommandLineOption& option, int fallback, int least, int most) const
{
    if (!parser_.isSet(option))
        return fallback;
    bool ok = false;
    const qlonglong value = parser_.value(option).toLongLong(&ok);
    if (!ok || value < least || value > most)
        Refuse(tr("--%1 takes a whole number from %2 to %3, not '%4'")
                   .arg(option.names().first())
                   .arg(least)
                   .arg(most)
                   .arg(parser_.value(option)));
    return int(value);
}

void CommandLine::Refuse(const QString& message) const
{
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(kProgram), qPrintable(message),
                 qPrintable(TryHelp()));
    std::exit(int(ExitCode::Usage));
}

void CommandLine::RefuseUnknown(const QStringList& arguments) const
{
    const QStringList unknown = parser_.unknownOptionNames();
    if (unknown.isEmpty())
        Refuse(parser_.errorText());
    for (const QString& name : unknown) {
        // The option as the command line wrote it, with its one or two dashes.
        QString written = QStringLiteral("--") + name;
        for (const QString& argument : arguments.mid(1)) {
            const QString option = argument.section(QLatin1Char('='), 0, 0);
            if (option.startsWith(QLatin1Char('-')) &&
                QStringView(option).mid(option.startsWith(QLatin1String("--")) ? 2 : 1) == name) {
                written = option;
                break;
            }
        }
        std::fprintf(stderr, "%s: %s\n", qPrintable(kProgram),
                     qPrintable(tr("unknown option '%1'").arg(written)));
    }
    std::fprintf(stderr, "%s\n", qPrintable(TryHelp()));
    std::exit(int(ExitCode::Usage));
}

} // namespace Cyclomat::Attach
