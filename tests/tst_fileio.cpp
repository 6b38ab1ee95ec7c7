// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Finding files by pattern and reading text files into lines: whatever their names' bytes, without
// ever blocking on what a name leads to, and without holding the message loop up for long.

#include "platform/base/exception_p.h"
#include "platform/base/filesearch_p.h"
#include "platform/controls/memo_p.h"
#include "platform/forms/form_p.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Cyclomat;

// Checks file searching and text loading against real entries on disk: FindFirst, FindNext and
// FindClose for the search, and LoadFromFile on a bare TStrings or on a memo's lines. initTestCase
// fills two temporary directories once for all tests. The searches compare complete lists of
// names, so nothing may be added to the first directory later; loading tests write their own files
// into the second. The tests for undecodable names and for the racing link use directories of
// their own. A load that fails has to raise EInOutError with the cause in its message and leave
// the earlier lines in place.
class TestFileIo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void searchMatches_data();
    void searchMatches();
    void searchReportsAttributes();
    void searchWithoutMatchOrDirectory();
    void nameThatIsNotUtf8IsFoundAndRead_data();
    void nameThatIsNotUtf8IsFoundAndRead();
    void windowsDirectoryComesFromTheEnvironment();

    void loadDecodesText_data();
    void loadDecodesText();
    void loadShowsLinesInTheMemo();
    void unreadableFileRaisesAndKeepsTheLines_data();
    void unreadableFileRaisesAndKeepsTheLines();
    void fileAtTheLimitLoads();
    void pipeSwappedInByARaceIsRefused();
    void loopTurnsWhileALargeFileLoads_data();
    void loopTurnsWhileALargeFileLoads();
    void longLinesShowInRowsAndStayWhole();

private:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString TextPath(const QString& name) const { return texts.filePath(name); }
    void Write(const QString& path, const QByteArray& bytes) const;
    static QStringList FindAll(const QString& pattern, int attr);

    QTemporaryDir dir;   // the entries to search
    QTemporaryDir texts; // the files to load
};

// Creates the file or replaces its contents. The QFile closes as it goes out of scope, so the
// bytes can be read by others once this returns.
void TestFileIo::Write(const QString& path, const QByteArray& bytes) const
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Collects names in the order in which the search reports them, and the tests compare that order
// too. Any result other than 0 ends the loop, so a missing directory and a pattern without matches
// both give an empty list.
QStringList TestFileIo::FindAll(const QString& pattern, int attr)
{
    QStringList names;
    TSearchRec rec;
    for (int result = FindFirst(pattern, attr, rec); result == 0; result = FindNext(rec))
        names << rec.Name;
    FindClose(rec);
    return names;
}

// Runs once, before the first test. The names mix upper and lower case and include a hidden file,
// one without a dot, and "ini", which *.ini must not match. Each file holds the two bytes "x\n", a
// size that searchReportsAttributes relies on.
void TestFileIo::initTestCase()
{
    QVERIFY(dir.isValid());
    for (const char* name : {"A.INI", "b.ini", "averyveryverylongname.Ini", ".hidden.ini",
                             "readme.txt", "noext", "ini"})
        Write(Path(QString::fromLatin1(name)), "x\n");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.ini")));
    // The target is never created, so the link has a directory entry but leads to nothing.
    QVERIFY(QFile::link(Path("nowhere"), Path("dangling.ini")));
    QVERIFY(texts.isValid());
    // Entries that are no files: reading them would block, or never end.
    QCOMPARE(::mkfifo(QFile::encodeName(TextPath("pipe.ini")).constData(), 0600), 0);
    // Reading /dev/zero never reaches an end, so a loader that trusted the name alone would not
    // stop.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), TextPath("zero.ini")));
    // A link to itself: resolving it fails with the system's "too many levels" error.
    QVERIFY(QFile::link(TextPath("loop.ini"), TextPath("loop.ini")));
    Write(TextPath("secret.ini"), "[secret]\n");
    QVERIFY(QFile::setPermissions(TextPath("secret.ini"), {}));
    // A file one byte too large, its blocks left unwritten.
    QFile huge(TextPath("huge.ini"));
    // Resizing extends the file without writing data, so it takes up hardly any disk space while
    // its size is one byte over the limit.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxTextFileSize + 1));
}

void TestFileIo::searchMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("attr");
    QTest::addColumn<QStringList>("found");
    const QStringList plainInis{"A.INI", "averyveryverylongname.Ini", "b.ini"};
    // With no attributes asked for, the hidden file, the directory and the dangling link are left
    // out.
    QTest::newRow("normal files only") << "*.ini" << 0 << plainInis;
    QTest::newRow("any file") << "*.ini" << faAnyFile
                              << QStringList{
                                     ".hidden.ini", "A.INI",        "averyveryverylongname.Ini",
                                     "b.ini",       "dangling.ini", "sub.ini"};
    // Asking for directories adds them to the normal files and does not restrict the search to
    // them. The hidden file and the dangling link stay out.
    QTest::newRow("directories") << "*.ini" << faDirectory << plainInis + QStringList{"sub.ini"};
    QTest::newRow("upper-case pattern") << "*.INI" << 0 << plainInis;
    // The question mark stands for exactly one character and case is ignored, so A.INI and b.ini
    // match while the longer names don't.
    QTest::newRow("one character") << "?.iNi" << 0 << QStringList{"A.INI", "b.ini"};
    // "ini" and "noext" match although the pattern has a dot. The attributes still apply: the
    // hidden file and sub.ini are not listed.
    QTest::newRow("star dot star takes names without a dot")
        << "*.*" << 0
        << QStringList{"A.INI", "averyveryverylongname.Ini", "b.ini", "ini", "noext", "readme.txt"};
    QTest::newRow("exact name") << "README.TXT" << 0 << QStringList{"readme.txt"};
}

void TestFileIo::searchMatches()
{
    QFETCH(QString, pattern);
    QFETCH(int, attr);
    QFETCH(QStringList, found);
    // Only the last part of the path is a pattern; the directory is given exactly.
    QCOMPARE(FindAll(dir.path() + QLatin1Char('/') + pattern, attr), found);
}

void TestFileIo::searchReportsAttributes()
{
    TSearchRec rec;
    QCOMPARE(FindFirst(Path("sub.INI"), faAnyFile, rec), 0);
    QVERIFY(rec.Attr & faDirectory);
    QCOMPARE(FindFirst(Path(".hidden.ini"), faAnyFile, rec), 0);
    QVERIFY(rec.Attr & faHidden);
    QVERIFY(!(rec.Attr & faDirectory));
    // The size in bytes of the "x\n" that initTestCase wrote.
    QCOMPARE(rec.Size, 2);
    FindClose(rec);
}

void TestFileIo::searchWithoutMatchOrDirectory()
{
    TSearchRec rec;
    // Finding nothing and searching a directory that doesn't exist give different codes, so a
    // caller can tell them apart. Asking for the next match after a failed start is allowed and
    // reports the end again.
    QCOMPARE(FindFirst(Path("*.bak"), faAnyFile, rec), errNoMoreFiles);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
    QCOMPARE(FindFirst(Path("missing/*.ini"), faAnyFile, rec), errPathNotFound);

    // The end of a search stays the end.
    QCOMPARE(FindFirst(Path("b.ini"), 0, rec), 0);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
}

// Pairs a file name's bytes on disk with the text shown for it. Each byte that isn't part of valid
// UTF-8 appears as a backslash, an x and two upper-case hexadecimal digits: the byte e9 is shown
// as \xE9. The doubled backslashes are C++ escapes for one.
void TestFileIo::nameThatIsNotUtf8IsFoundAndRead_data()
{
    QTest::addColumn<QByteArray>("nativeName");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a Latin-1 letter") << QByteArray("caf\xe9.ini") << "caf\\xE9.ini";
    QTest::newRow("a byte that UTF-8 never has") << QByteArray("\xff.ini") << "\\xFF.ini";
    // The byte e2 announces a sequence of three, but only one more follows before the dot. Both
    // bytes are escaped, each on its own.
    QTest::newRow("a sequence cut short") << QByteArray("cut\xe2\x82.ini") << "cut\\xE2\\x82.ini";
    // These three bytes would decode to U+D800, half of a UTF-16 pair, which strict UTF-8 rejects.
    QTest::newRow("a surrogate, which UTF-8 may not encode")
        << QByteArray("\xed\xa0\x80.ini") << "\\xED\\xA0\\x80.ini";
    // c3 af is a valid ï and stays readable; only the lone continuation byte 80 is escaped.
    QTest::newRow("valid UTF-8 beside a stray byte")
        << QByteArray("na\xc3\xafve\x80.ini") << QStringLiteral("naïve\\x80.ini");
    QTest::newRow("valid UTF-8") << QByteArray("na\xc3\xafve.ini") << QStringLiteral("naïve.ini");
}

void TestFileIo::nameThatIsNotUtf8IsFoundAndRead()
{
    QFETCH(QByteArray, nativeName);
    QFETCH(QString, shown);
    QTemporaryDir odd;
    QVERIFY(odd.isValid());
    const QByteArray nativeDir = QFile::encodeName(odd.path()) + '/';
    {
        // Created by the system call because the name has to reach the disk byte for byte, without
        // a conversion from QString.
        const int fd = ::open((nativeDir + nativeName).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "[odd]\n", 6), 6);
        ::close(fd);
    }

    // Listed, shown with its stray bytes escaped, and kept by its bytes.
    TSearchRec rec;
    QCOMPARE(FindFirst(odd.path() + QStringLiteral("/*.ini"), 0, rec), 0);
    QCOMPARE(rec.Name, shown);
    // The shown name can't be turned back into the bytes on disk, so the record carries both and
    // opening goes by this one.
    QCOMPARE(rec.NativeName, nativeName);
    QCOMPARE(rec.Attr, faArchive);
    QCOMPARE(rec.Size, 6);
    QCOMPARE(FindNext(rec), errNoMoreFiles);

    // Read by its bytes, and named in an error as it is shown.
    TStrings strings;
    // The first argument is the name for messages, the second the bytes to open. The shown name
    // leads to no file here when it contains escapes.
    strings.LoadFromFile(odd.filePath(rec.Name), nativeDir + rec.NativeName);
    QCOMPARE(strings.Strings(), QStringList{"[odd]"});
    // With the file gone, the same call must fail, and its message must contain the escaped name,
    // not the raw bytes.
    QVERIFY(::unlink((nativeDir + nativeName).constData()) == 0);
    try {
        strings.LoadFromFile(odd.filePath(rec.Name), nativeDir + rec.NativeName);
        QFAIL("no error raised");
    } catch (const EInOutError& error) {
        QCOMPARE(error.Message(), QStringLiteral("Cannot open \"%1\": No such file or directory")
                                      .arg(odd.filePath(shown)));
    }
}

void TestFileIo::windowsDirectoryComesFromTheEnvironment()
{
    // The environment belongs to the whole process, so the value is kept and put back at the end.
    // If the variable was not set, it is put back as empty, which GetWindowsDirectory treats
    // alike.
    const QByteArray saved = qgetenv("WINDIR");
    qputenv("WINDIR", dir.path().toUtf8());
    QCOMPARE(GetWindowsDirectory(), dir.path());
    // An empty variable counts as none: the program's own sample directory is used.
    qputenv("WINDIR", "");
    // Only the start of the path is compared: the parent of the directory that holds the test
    // program, with the ".." resolved by cleanPath.
    QVERIFY(GetWindowsDirectory().startsWith(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))));
    qputenv("WINDIR", saved);
}

void TestFileIo::loadDecodesText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // The literal is split after \x9f because C++ would otherwise take the following e as another
    // hexadecimal digit. The same goes for \xdf below.
    QTest::newRow("UTF-8, CR LF") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                "e\r\nzwei\r\n")
                                  << QStringList{QStringLiteral("Grüße"), "zwei"};
    // The mark's three bytes are dropped and must not show up at the start of the first line.
    QTest::newRow("UTF-8 with byte order mark")
        << QByteArray("\xef\xbb\xbf[boot]\n") << QStringList{"[boot]"};
    // fc before an ASCII letter or another high byte can't be UTF-8, so the whole text is decoded
    // again as single bytes: fc is ü, df is ß and e9 is é.
    QTest::newRow("not UTF-8: Windows-1252, which has Latin-1's letters")
        << QByteArray("Gr\xfc\xdf"
                      "e\n\xe9t\xe9")
        << QStringList{QStringLiteral("Grüße"), QStringLiteral("été")};
    // Where the toolkit has no Windows-1252 decoder, the bytes read as Latin-1.
    const QByteArray windows("\x80 5, \x93quoted\x94 \x96 caf\xe9");
    const bool hasWindows1252 = QStringDecoder("windows-1252").isValid();
    // In Windows-1252 the byte 80 is the euro sign, 93 and 94 are curly quotes and 96 is a dash;
    // in Latin-1 these are control characters.
    QTest::newRow("not UTF-8: the euro sign and curly quotes of Windows-1252")
        << windows
        << QStringList{hasWindows1252 ? QStringLiteral("€ 5, “quoted” – café")
                                      : QString::fromLatin1(windows)};
    // A break ends a line and doesn't start a new one: the five breaks give five lines, the last
    // of them empty, and no sixth. Trailing blanks are kept.
    QTest::newRow("blanks and empty lines kept")
        << QByteArray("a  \n\n\nb\n\n") << QStringList{"a  ", "", "", "b", ""};
    // A lone CR is a break as well, and text after the last break still counts as a line.
    QTest::newRow("no final break") << QByteArray("one\rtwo") << QStringList{"one", "two"};
    // An empty file gives no lines at all, not one empty line.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestFileIo::loadDecodesText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    Write(TextPath("text.ini"), bytes);
    TStrings strings;
    strings.LoadFromFile(TextPath("text.ini"));
    QCOMPARE(strings.Strings(), lines);
}

void TestFileIo::loadShowsLinesInTheMemo()
{
    Write(TextPath("shown.ini"), "[windows]\nload=\n");
    TMemo memo(nullptr);
    memo.Lines()->LoadFromFile(TextPath("shown.ini"));
    const auto& edit = *static_cast<QPlainTextEdit*>(memo.Widget());
    QCOMPARE(edit.toPlainText(), QStringLiteral("[windows]\nload="));
    // Clearing through the memo has to empty both the widget's text and the Lines object.
    memo.Clear();
    QCOMPARE(edit.toPlainText(), QString());
    QCOMPARE(memo.Lines()->Count(), 0);
}

// The causes for directories, missing targets, looping links and permissions are the system's
// error texts, as strerror gives them in English. Those for pipes, devices and oversized files are
// the loader's own.
void TestFileIo::unreadableFileRaisesAndKeepsTheLines_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::newRow("directory") << Path("sub.ini") << "Is a directory";
    QTest::newRow("vanished") << Path("gone.ini") << "No such file or directory";
    QTest::newRow("link that leads nowhere") << Path("dangling.ini") << "No such file or directory";
    QTest::newRow("loop of links") << TextPath("loop.ini") << "Too many levels of symbolic links";
    QTest::newRow("no permission") << TextPath("secret.ini") << "Permission denied";
    QTest::newRow("named pipe") << TextPath("pipe.ini") << "not a regular file";
    QTest::newRow("link to a device") << TextPath("zero.ini") << "not a regular file";
    QTest::newRow("larger than the limit")
        << TextPath("huge.ini") << "larger than 1 MiB, the limit for a text file";
}

void TestFileIo::unreadableFileRaisesAndKeepsTheLines()
{
    QFETCH(QString, path);
    QFETCH(QString, cause);
    // Permission bits don't stop the superuser, so as root the file would load and the row would
    // fail.
    if (cause == "Permission denied" && ::geteuid() == 0)
        QSKIP("the superuser may read any file");
    TMemo memo(nullptr);
    // These lines must survive the failure, so the loader may not clear the old ones before the
    // new text has been read.
    memo.Lines()->SetStrings({"previous"});
    try {
        memo.Lines()->LoadFromFile(path);
        QFAIL("no error raised");
    } catch (const EInOutError& error) {
        QCOMPARE(error.Message(), QStringLiteral("Cannot open \"%1\": %2").arg(path, cause));
    }
    QCOMPARE(memo.Lines()->Strings(), QStringList{"previous"});
}

// The limit itself is still allowed, while huge.ini, one byte longer, is refused. Lines of 63
// characters and a break take 64 bytes, so 1 MiB holds 1048576 / 64 = 16384 of them.
void TestFileIo::fileAtTheLimitLoads()
{
    QFile file(TextPath("limit.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line(63, 'x');
    for (qint64 written = 0; written < kMaxTextFileSize; written += 64)
        file.write(line + '\n');
    // Flushes what is still buffered, so that the size and the load below see the whole file.
    file.close();
    QCOMPARE(file.size(), kMaxTextFileSize);
    TStrings strings;
    strings.LoadFromFile(file.fileName());
    QCOMPARE(strings.Count(), int(kMaxTextFileSize / 64));
}

void TestFileIo::pipeSwappedInByARaceIsRefused()
{
    // A name that a racing thread makes lead, again and again, to a regular file and to a pipe
    // with no writer, each time by an atomic rename of a link over it. Whenever the name is
    // looked at, then opened, the open may find the pipe and wait for ever.
    QTemporaryDir race;
    QVERIFY(race.isValid());
    const QByteArray regular = QFile::encodeName(race.filePath("regular.ini"));
    const QByteArray pipe = QFile::encodeName(race.filePath("pipe"));
    const QByteArray swapped = QFile::encodeName(race.filePath("swapped.ini"));
    const QByteArray next = QFile::encodeName(race.filePath("next"));
    Write(race.filePath("regular.ini"), "[race]\n");
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    // The link exists before the thread starts, so even the first load finds something under the
    // name.
    QCOMPARE(::symlink(regular.constData(), swapped.constData()), 0);
    std::atomic<bool> racing{true};
    std::thread racer([&] {
        for (bool toPipe = true; racing.load(); toPipe = !toPipe) {
            ::unlink(next.constData());
            // symlink refuses to overwrite, so the new link is made under a spare name and renamed
            // over the old one. The name is thus never absent, and no load can fail with "No such
            // file or directory".
            if (::symlink((toPipe ? pipe : regular).constData(), next.constData()) == 0)
                ::rename(next.constData(), swapped.constData());
        }
    });
    // Joins the thread on every way out, including the early return of a failed check; destroying
    // a thread that is still joinable would end the program. Declared after the flag and the
    // thread, the guard runs before either is destroyed.
    const auto stopRacing = qScopeGuard([&] {
        racing = false;
        racer.join();
    });

    // Until both have been met many times: every load either reads the file or refuses the
    // pipe, and none waits.
    int loaded = 0;
    int refused = 0;
    // Stops as soon as both outcomes have come up 200 times. The cap on tries ends the loop even
    // if one of them never does.
    for (int tries = 0; tries < 200000 && (loaded < 200 || refused < 200); ++tries) {
        TStrings strings;
        try {
            strings.LoadFromFile(QFile::decodeName(swapped));
            QCOMPARE(strings.Strings(), QStringList{"[race]"});
            ++loaded;
        } catch (const EInOutError& error) {
            // The pipe must be refused with exactly this message; any other error fails the test.
            QCOMPARE(error.Message(), QStringLiteral("Cannot open \"%1\": not a regular file")
                                          .arg(QFile::decodeName(swapped)));
            ++refused;
        }
    }
    // Without enough of both outcomes the race was not really exercised, so a run that met only
    // one of them counts as a failure.
    QVERIFY2(loaded >= 200 && refused >= 200,
             qPrintable(QStringLiteral("%1 loaded, %2 refused").arg(loaded).arg(refused)));
}

void TestFileIo::loopTurnsWhileALargeFileLoads_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("count");
    // Each at the limit of 1 MiB.
    QTest::newRow("one line") << QByteArray(kMaxTextFileSize, 'x') << 1;
    // 16384 lines of 64 bytes, the opposite extreme to a single line of 1 MiB.
    QTest::newRow("short lines") << QByteArray(63, 'x') + '\n' << int(kMaxTextFileSize / 64);
    // A run of e9 bytes is not valid UTF-8, so this row times the fallback decoding at full size.
    QTest::newRow("one line of Windows-1252") << QByteArray(kMaxTextFileSize, char(0xe9)) << 1;
}

void TestFileIo::loopTurnsWhileALargeFileLoads()
{
    QFETCH(QByteArray, line);
    QFETCH(int, count);
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += line;
    // Guards the rows: a file above the limit would be refused, and a smaller one would time too
    // little.
    QCOMPARE(bytes.size(), kMaxTextFileSize);
    Write(TextPath("large.ini"), bytes);
    // A shown memo with both scroll bars, which keeps long lines whole, as the demo's has.
    TForm form(nullptr);
    form.SetBounds(0, 0, 300, 200);
    TMemo memo(&form);
    memo.SetParent(&form);
    memo.SetBounds(8, 8, 217, 89);
    memo.SetScrollBars(TMemo::ssBoth);
    form.Show();
    // Loading into a window already on screen includes the cost of layout and painting in the
    // measured time.
    QVERIFY(QTest::qWaitForWindowExposed(form.Widget()));

    // A timer of no interval watches the message loop: it ticks at each turn, and the longest time
    // between two says how long the loading held it up.
    int ticks = 0;
    qint64 longestGapMs = 0;
    bool waitCursor = false;
    QElapsedTimer sinceTick;
    QTimer watcher;
    // With an interval of 0 the timer fires on every turn of the loop. The loop doesn't run
    // between here and the load, so the ticks come from turns made inside LoadFromFile.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        ++ticks;
        // restart returns the milliseconds since the last tick and begins the next measurement in
        // one step.
        longestGapMs = qMax(longestGapMs, sinceTick.restart());
        // Null while no override cursor is set, hence the check before its shape is read.
        const QCursor* cursor = QGuiApplication::overrideCursor();
        waitCursor = waitCursor || (cursor && cursor->shape() == Qt::WaitCursor);
    });
    watcher.start();
    sinceTick.start();
    QElapsedTimer loading;
    loading.start();
    memo.Lines()->LoadFromFile(TextPath("large.ini"));
    const qint64 loadingMs = loading.elapsed();
    // The stretch from the last tick to the end of the load has no tick to close it, so it is
    // added by hand. If the loop never turned, this is the whole loading time.
    longestGapMs = qMax(longestGapMs, sinceTick.elapsed());
    watcher.stop();

    QVERIFY2(ticks > 0, "the message loop did not turn while the file loaded");
    QCOMPARE(memo.Lines()->Count(), count);
    // A wait cursor set during the load must be gone again when it returns.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The times depend on the machine, so they are printed for the reader and not checked.
    std::printf("  %s: loaded in %lld ms, the message loop turned %d times, held up for at most "
                "%lld ms, wait cursor %s\n",
                QTest::currentDataTag(), loadingMs, ticks, longestGapMs,
                waitCursor ? "shown" : "not needed");
}

void TestFileIo::longLinesShowInRowsAndStayWhole()
{
    // Twice the row length plus one character: it has to split into a full row of a, a full row of
    // b, and a last row with the single c.
    const QString longLine = QString(kMaxRowLength, 'a') + QString(kMaxRowLength, 'b') + "c";
    TMemo memo(nullptr);
    memo.Lines()->SetStrings({"first", longLine, "last"});
    auto& edit = *static_cast<QPlainTextEdit*>(memo.Widget());

    // Shown in rows of the longest length, the lines themselves kept whole.
    QStringList rows;
    // Each text block of the widget is one displayed row, so five blocks stand for three lines.
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        rows << block.text();
    QCOMPARE(rows, (QStringList{"first", QString(kMaxRowLength, 'a'), QString(kMaxRowLength, 'b'),
                                "c", "last"}));
    QCOMPARE(memo.Lines()->Strings(), (QStringList{"first", longLine, "last"}));

    // An edit in a row, as typing makes it, changes its line, which stays one line.
    QTextCursor cursor(edit.document()->findBlockByNumber(3));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText("d");
    // The row now reads "cd". Reading the lines back joins it to the two rows before it, so the
    // count stays at three and only the long line has grown.
    QCOMPARE(memo.Lines()->Strings(), (QStringList{"first", longLine + "d", "last"}));
}

// Gives each run a main with a Qt application object, which the memo and form tests need for their
// widgets.
QTEST_MAIN(TestFileIo)
#include "tst_fileio.moc"
