// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "mainform.h"
#include "platform/base/application_p.h"
#include "platform/base/exception_p.h"
#include "program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMutex>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using namespace Cyclomat;

namespace {

constexpr int kUsageError = 2;

// Qt's own options, as QGuiApplication, QApplication and the platform plugins take them out of
// the command line while the application object is made: known to the parser, which reads the
// command line before then, so that none of them is an unknown option. Hidden from --help;
// --help-all lists them as Qt describes them. The X11 ones (-display, -geometry...) are taken on
// the xcb platform only. QCoreApplication has taken its own, -qmljsdebugger, already.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "name",
    "visual",          "geometry",           "icon",          "title"};
constexpr const char* kQtSwitches[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

class CommandLine {
public:
    CommandLine()
    {
        parser_.setApplicationDescription(QCoreApplication::translate(
            "CommandLine",
            "Shows TCyclomat, a push button that clicks itself, with two examples: a "
            "story in pictures, and a walk through the *.ini files of the directory "
            "named by WINDIR (or of the sample directory that comes with the program).\n"
            "Qt's own options, such as -platform, -style, -display and -reverse, work "
            "too (see --help-all)."));
        // Qt's options are single words after one dash, as -platform.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser_.addHelpOption();
        parser_.addVersionOption();
        for (const char* name : kQtOptionsWithValue)
            AddQtOption(
                QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
        for (const char* name : kQtSwitches)
            AddQtOption(QCommandLineOption(QString::fromLatin1(name)));
    }

    // Before the application object, with Qt's options still on the command line: --help and
    // --version print and end the program, and a mistake ends it with code 2, all without a
    // display.
    void ReadBeforeApplication(const QCoreApplication& app)
    {
        const QStringList arguments = app.arguments();
        if (!parser_.parse(arguments))
            RefuseCommandLine(arguments);
        if (parser_.isSet(QStringLiteral("version")))
            parser_.showVersion();
        if (parser_.isSet(QStringLiteral("help")))
            parser_.showHelp();
    }
    // Whether --help-all asks for Qt's options to be listed.
    bool ListsQtOptions() const { return parser_.isSet(QStringLiteral("help-all")); }

    // With the application object, which has taken Qt's options out: --help-all, whose list of
    // Qt's options only the GUI application knows.
    void ReadWithApplication(const QApplication& app) { parser_.process(app); }

private:
    void AddQtOption(QCommandLineOption option)
    {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }

    [[noreturn]] void RefuseCommandLine(const QStringList& arguments) const
    {
        const QByteArray program = QCoreApplication::applicationName().toLocal8Bit();
        const QStringList unknown = parser_.unknownOptionNames();
        if (unknown.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", program.constData(), qPrintable(parser_.errorText()));
        } else {
            for (const QString& name : unknown)
                std::fprintf(
                    stderr, "%s: %s\n", program.constData(),
                    qPrintable(QCoreApplication::translate("CommandLine", "unknown option '%1'")
                                   .arg(AsWritten(arguments, name))));
        }
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate("CommandLine",
                                                            "Try '%1 --help' for more information.")
                                    .arg(QString::fromLocal8Bit(program))));
        std::exit(kUsageError);
    }

    // The option `name` as the command line wrote it: with its one or two dashes, without a value
    // given with "=".
    static QString AsWritten(const QStringList& arguments, const QString& name)
    {
        for (const QString& argument : arguments.mid(1)) {
            if (argument == QLatin1String("--"))
                break;
            const QString written = argument.section(QLatin1Char('='), 0, 0);
            if (written.startsWith(QLatin1Char('-')) &&
                QStringView(written).mid(written.startsWith(QLatin1String("--")) ? 2 : 1) == name)
                return written;
        }
        return QStringLiteral("--") + name;
    }

    QCommandLineParser parser_;
};

// While the application object is made, the toolkit loads the platform plugin, or the first of
// those named that starts, and ends the program when none does. A plugin that was found but
// could not start lacked its display: an X server, a Wayland compositor. That is said in one
// line instead of the toolkit's report; a platform that is not installed at all is left to the
// toolkit's own. Messages of a start that succeeds go out as they would have.
class PlatformStart {
public:
    // `noDisplay` says that the program needs a display, in the user's language.
    explicit PlatformStart(const QString& noDisplay)
    {
        noDisplay_ = noDisplay.toLocal8Bit();
        previous_ = qInstallMessageHandler(Hold);
    }
    ~PlatformStart()
    {
        qInstallMessageHandler(previous_);
        const QMutexLocker lock(&mutex_);
        for (const HeldMessage& message : held_)
            Release(message);
        held_.clear();
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        const QMutexLocker lock(&mutex_);
        // "Could not load the Qt platform plugin ... even though it was found."
        if (type == QtInfoMsg && qstrcmp(context.category, "qt.qpa.plugin") == 0)
            foundButFailed_ = true;
        if (type != QtFatalMsg) {
            held_.push_back(
                {type, context.file, context.line, context.function, context.category, text});
            return;
        }
        if (foundButFailed_) {
            std::fputs(noDisplay_.constData(), stderr);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        for (const HeldMessage& message : held_)
            Release(message);
        held_.clear();
        previous_(type, context, text);
    }

    static void Release(const HeldMessage& message)
    {
        const QMessageLogContext context(Pointer(message.file), message.line,
                                         Pointer(message.function), Pointer(message.category));
        previous_(message.type, context, message.text);
    }
    // A context's missing field stays missing: the default category is written as none.
    static const char* Pointer(const QByteArray& field)
    {
        return field.isNull() ? nullptr : field.constData();
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline QByteArray noDisplay_;
    static inline QMutex mutex_;
    static inline std::vector<HeldMessage> held_;
    static inline bool foundButFailed_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    IdentifyProgram();
    // The command line is read in the user's language, with the texts that Qt's own options and
    // messages have then.
    std::optional<CommandLine> commandLine;
    QString noDisplay;
    {
        QCoreApplication beforeDisplay(argc, argv);
        InstallQtTranslations(beforeDisplay);
        commandLine.emplace();
        commandLine->ReadBeforeApplication(beforeDisplay);
        // Said once the display has failed, when no application object is left to translate it.
        noDisplay = QCoreApplication::translate("PlatformStart",
                                                "cyclomat-demo needs a display: run it on a "
                                                "desktop, or under Xvfb with `xvfb-run -a "
                                                "cyclomat-demo`.\n");
    }
    // Qt's options are listed by the GUI application, made for that on the platform that starts
    // everywhere.
    if (commandLine->ListsQtOptions())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QApplication> app;
    {
        const PlatformStart platformStart(noDisplay);
        app = std::make_unique<QApplication>(argc, argv);
    }
    InstallQtTranslations(*app);
    commandLine->ReadWithApplication(*app);
    IdentifyToDesktop();
    Application().SetTitle(QCoreApplication::translate("TForm1", "Cyclomat Demo"));

    // The first form created is the main form; the about box is made when first asked for.
    std::unique_ptr<TForm1> mainForm;
    try {
        mainForm = std::make_unique<TForm1>(nullptr);
        Form1 = mainForm.get();
        Application().SetMainForm(Form1);
    } catch (const Exception& error) {
        std::fprintf(stderr, "cyclomat-demo: %s\n", qPrintable(error.Message()));
        return EXIT_FAILURE;
    }
    // The window system is given the icon at every size it comes in. Set before the main window
    // exists, the toolkit would hand it over twice as the window is made; set as the window is
    // shown, once, and before the first frame takes the memory it needs.
    WhenFirstShown(*Form1->Widget(), GiveWindowsTheIcon);
    // Asked to end, by the session or from a terminal, the program ends as its Exit button ends
    // it.
    EndOnRequest([] { Form1->Close(); });

    // The message loop runs until the main form closes.
    Form1->Show();
    QApplication::exec();
    Form1 = nullptr;
    return EXIT_SUCCESS;
}
