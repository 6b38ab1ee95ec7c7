// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A plain Qt Widgets program that knows nothing of Cyclomat, for cyclomat-attach to click. Its
// window "Click cost" holds four buttons: leakObject leaves one QObject behind per click,
// leakHeap 4 KiB of the heap, clean nothing, and slowDown sleeps 1 ms longer every 500 clicks.
// Options add what a test needs:
//   --failing           three more buttons, whose clicks fail: throws raises an exception,
//                       disablesItself is disabled from its tenth click on, deletesItself goes
//                       at its tenth;
//   --child FILE        a button startChild that runs this program again as a child, which
//                       writes its environment and its descriptors to FILE;
//   --own-hooks FILE    puts its own object hooks in Qt's table in main(), without calling on
//                       those it finds, and writes to FILE at its end whether they saw every
//                       object that leakObject made;
//   --show-and-quit     prints what it shows and ends once its window has shown;
//   --end-at-once       ends before it makes its application object;
//   --environment FILE  (the child) writes LD_PRELOAD, CYCLOMAT_ATTACH and the pipes among its
//                       descriptors to FILE, and ends.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtCore/private/qhooks_p.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace {

// The heap that leakHeap leaves behind, reachable from here.
struct Block {
    Block* next;
    char bytes[4096 - sizeof(Block*)];
};
Block* keptBlocks = nullptr;

// The program's own object hooks: every object they saw made, on any thread.
std::mutex seenMutex;
std::set<QObject*> seen;
std::atomic<long> hookCalls{0};
void OwnAdd(QObject* object)
{
    ++hookCalls;
    const std::lock_guard lock(seenMutex);
    seen.insert(object);
}
void OwnRemove(QObject* object)
{
    ++hookCalls;
    const std::lock_guard lock(seenMutex);
    seen.erase(object);
}
bool SawMade(QObject* object)
{
    const std::lock_guard lock(seenMutex);
    return seen.count(object) == 1;
}

int WriteEnvironment(const char* path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    const QByteArray preload = qgetenv("LD_PRELOAD");
    file.write("LD_PRELOAD=" + preload + '\n');
    file.write("CYCLOMAT_ATTACH=" +
               (qEnvironmentVariableIsSet("CYCLOMAT_ATTACH") ? qgetenv("CYCLOMAT_ATTACH")
                                                             : QByteArray("unset")) +
               '\n');
    // The pipes beyond the standard descriptors that the child was left.
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name : descriptors.entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors.filePath(name));
        if (name.toInt() > 2 && target.contains(QLatin1String("pipe:")))
            file.write("pipe " + name.toUtf8() + ' ' +
                       target.mid(target.indexOf(QLatin1String("pipe:"))).toUtf8() + '\n');
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* childFile = nullptr;
    const char* hooksFile = nullptr;
    bool failing = false;
    bool showAndQuit = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--environment") == 0 && i + 1 < argc)
            return WriteEnvironment(argv[i + 1]);
        if (std::strcmp(argv[i], "--end-at-once") == 0)
            return 0;
        if (std::strcmp(argv[i], "--child") == 0 && i + 1 < argc)
            childFile = argv[++i];
        else if (std::strcmp(argv[i], "--own-hooks") == 0 && i + 1 < argc)
            hooksFile = argv[++i];
        else if (std::strcmp(argv[i], "--failing") == 0)
            failing = true;
        else if (std::strcmp(argv[i], "--show-and-quit") == 0)
            showAndQuit = true;
    }
    if (hooksFile) {
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&OwnAdd);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&OwnRemove);
    }

    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("MainWindow"));
    window.setWindowTitle(QStringLiteral("Click cost"));
    auto* central = new QWidget(&window);
    central->setObjectName(QStringLiteral("central"));
    window.setCentralWidget(central);
    int row = 0;
    const auto add = [&](const char* name, const char* text, const char* accessibleName) {
        auto* button = new QPushButton(QString::fromUtf8(text), central);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(QString::fromUtf8(accessibleName));
        // Fixed places, which a test under an X server clicks by.
        button->setGeometry(10, 10 + 40 * row++, 180, 30);
        return button;
    };

    int objectsMade = 0;
    int objectsSeen = 0;
    QObject::connect(add("leakObject", "Leak an &object", "Leak one object"), &QPushButton::clicked,
                     &app, [&] {
                         auto* leaked = new QObject(&app);
                         ++objectsMade;
                         if (hooksFile && SawMade(leaked))
                             ++objectsSeen;
                     });
    QObject::connect(add("leakHeap", "Leak 4 &KiB", "Leak four kibibytes"), &QPushButton::clicked,
                     &app, [] {
                         auto* block = new Block;
                         std::memset(block->bytes, 1, sizeof block->bytes);
                         block->next = keptBlocks;
                         keptBlocks = block;
                     });
    int cleanClicks = 0;
    QObject::connect(add("clean", "&Nothing", "Do nothing"), &QPushButton::clicked, &app,
                     [&cleanClicks] { ++cleanClicks; });
    int slowClicks = 0;
    QObject::connect(add("slowDown", "&Slow down", "Slow down"), &QPushButton::clicked, &app,
                     [&slowClicks] {
                         std::this_thread::sleep_for(std::chrono::milliseconds(++slowClicks / 500));
                     });
    if (failing) {
        QObject::connect(add("throws", "&Throw", "Throw"), &QPushButton::clicked, &app,
                         [] { throw std::runtime_error("the handler gave up"); });
        QPushButton* disables = add("disablesItself", "&Disable", "Disable");
        QObject::connect(disables, &QPushButton::clicked, &app, [disables, clicks = 0]() mutable {
            if (++clicks == 10)
                disables->setEnabled(false);
        });
        QPushButton* deletes = add("deletesItself", "D&elete", "Delete");
        QObject::connect(deletes, &QPushButton::clicked, &app, [deletes, clicks = 0]() mutable {
            if (++clicks == 10)
                deletes->deleteLater();
        });
    }
    if (childFile) {
        QObject::connect(add("startChild", "Start a &child", "Start a child"),
                         &QPushButton::clicked, &app, [childFile] {
                             QProcess::execute(
                                 QCoreApplication::applicationFilePath(),
                                 {QStringLiteral("--environment"), QFile::decodeName(childFile)});
                         });
    }
    window.resize(200, 10 + 40 * row);
    window.show();
    if (showAndQuit)
        QTimer::singleShot(0, &app, [&] {
            std::printf("shown: %s with %lld buttons\n", qPrintable(window.windowTitle()),
                        static_cast<long long>(central->findChildren<QAbstractButton*>().size()));
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    const int status = QApplication::exec();
    if (hooksFile) {
        QFile file(QFile::decodeName(hooksFile));
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral("the program's hooks saw %1 of %2 objects, in %3 calls\n")
                           .arg(objectsSeen)
                           .arg(objectsMade)
                           .arg(hookCalls.load())
                           .toUtf8());
    }
    return status;
}
