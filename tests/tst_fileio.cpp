// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Finding files by pattern and reading text files into lines.

#include "platform/exception_p.h"
#include "platform/filesearch_p.h"
#include "platform/memo_p.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <sys/stat.h>
#include <unistd.h>

using namespace Cyclomat;

class TestFileIo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void searchMatches_data();
    void searchMatches();
    void searchReportsAttributes();
    void searchWithoutMatchOrDirectory();
    void windowsDirectoryComesFromTheEnvironment();

    void loadDecodesText_data();
    void loadDecodesText();
    void loadShowsLinesInTheMemo();
    void unreadableFileRaisesAndKeepsTheLines_data();
    void unreadableFileRaisesAndKeepsTheLines();
    void fileAtTheLimitLoads();

private:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QString TextPath(const QString& name) const { return texts.filePath(name); }
    void Write(const QString& path, const QByteArray& bytes) const;
    static QStringList FindAll(const QString& pattern, int attr);

    QTemporaryDir dir;   // the entries to search
    QTemporaryDir texts; // the files to load
};

void TestFileIo::Write(const QString& path, const QByteArray& bytes) const
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList TestFileIo::FindAll(const QString& pattern, int attr)
{
    QStringList names;
    TSearchRec rec;
    for (int result = FindFirst(pattern, attr, rec); result == 0; result = FindNext(rec))
        names << rec.Name;
    FindClose(rec);
    return names;
}

void TestFileIo::initTestCase()
{
    QVERIFY(dir.isValid());
    for (const char* name : {"A.INI", "b.ini", "averyveryverylongname.Ini", ".hidden.ini",
                             "readme.txt", "noext", "ini"})
        Write(Path(QString::fromLatin1(name)), "x\n");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.ini")));
    QVERIFY(QFile::link(Path("nowhere"), Path("dangling.ini")));
    QVERIFY(texts.isValid());
    // Entries that are no files: reading them would block, or never end.
    QCOMPARE(::mkfifo(QFile::encodeName(TextPath("pipe.ini")).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), TextPath("zero.ini")));
    QVERIFY(QFile::link(TextPath("loop.ini"), TextPath("loop.ini")));
    Write(TextPath("secret.ini"), "[secret]\n");
    QVERIFY(QFile::setPermissions(TextPath("secret.ini"), {}));
    // A file one byte too large, its blocks left unwritten.
    QFile huge(TextPath("huge.ini"));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxTextFileSize + 1));
}

void TestFileIo::searchMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("attr");
    QTest::addColumn<QStringList>("found");
    const QStringList plainInis{"A.INI", "averyveryverylongname.Ini", "b.ini"};
    QTest::newRow("normal files only") << "*.ini" << 0 << plainInis;
    QTest::newRow("any file") << "*.ini" << faAnyFile
                              << QStringList{
                                     ".hidden.ini", "A.INI",        "averyveryverylongname.Ini",
                                     "b.ini",       "dangling.ini", "sub.ini"};
    QTest::newRow("directories") << "*.ini" << faDirectory << plainInis + QStringList{"sub.ini"};
    QTest::newRow("upper-case pattern") << "*.INI" << 0 << plainInis;
    QTest::newRow("one character") << "?.iNi" << 0 << QStringList{"A.INI", "b.ini"};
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
    QCOMPARE(rec.Size, 2);
    FindClose(rec);
}

void TestFileIo::searchWithoutMatchOrDirectory()
{
    TSearchRec rec;
    QCOMPARE(FindFirst(Path("*.bak"), faAnyFile, rec), errNoMoreFiles);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
    QCOMPARE(FindFirst(Path("missing/*.ini"), faAnyFile, rec), errPathNotFound);

    // The end of a search stays the end.
    QCOMPARE(FindFirst(Path("b.ini"), 0, rec), 0);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
    QCOMPARE(FindNext(rec), errNoMoreFiles);
}

void TestFileIo::windowsDirectoryComesFromTheEnvironment()
{
    const QByteArray saved = qgetenv("WINDIR");
    qputenv("WINDIR", dir.path().toUtf8());
    QCOMPARE(GetWindowsDirectory(), dir.path());
    // An empty variable counts as none: the program's own sample directory is used.
    qputenv("WINDIR", "");
    QVERIFY(GetWindowsDirectory().startsWith(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))));
    qputenv("WINDIR", saved);
}

void TestFileIo::loadDecodesText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("UTF-8, CR LF") << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                                "e\r\nzwei\r\n")
                                  << QStringList{QStringLiteral("Grüße"), "zwei"};
    QTest::newRow("UTF-8 with byte order mark")
        << QByteArray("\xef\xbb\xbf[boot]\n") << QStringList{"[boot]"};
    QTest::newRow("not UTF-8: Windows-1252, which has Latin-1's letters")
        << QByteArray("Gr\xfc\xdf"
                      "e\n\xe9t\xe9")
        << QStringList{QStringLiteral("Grüße"), QStringLiteral("été")};
    // Where the toolkit has no Windows-1252 decoder, the bytes read as Latin-1.
    const QByteArray windows("\x80 5, \x93quoted\x94 \x96 caf\xe9");
    const bool hasWindows1252 = QStringDecoder("windows-1252").isValid();
    QTest::newRow("not UTF-8: the euro sign and curly quotes of Windows-1252")
        << windows
        << QStringList{hasWindows1252 ? QStringLiteral("€ 5, “quoted” – café")
                                      : QString::fromLatin1(windows)};
    QTest::newRow("blanks and empty lines kept")
        << QByteArray("a  \n\n\nb\n\n") << QStringList{"a  ", "", "", "b", ""};
    QTest::newRow("no final break") << QByteArray("one\rtwo") << QStringList{"one", "two"};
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
    memo.Clear();
    QCOMPARE(edit.toPlainText(), QString());
    QCOMPARE(memo.Lines()->Count(), 0);
}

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
    if (cause == "Permission denied" && ::geteuid() == 0)
        QSKIP("the superuser may read any file");
    TMemo memo(nullptr);
    memo.Lines()->SetStrings({"previous"});
    try {
        memo.Lines()->LoadFromFile(path);
        QFAIL("no error raised");
    } catch (const EInOutError& error) {
        QCOMPARE(error.Message(), QStringLiteral("Cannot open \"%1\": %2").arg(path, cause));
    }
    QCOMPARE(memo.Lines()->Strings(), QStringList{"previous"});
}

void TestFileIo::fileAtTheLimitLoads()
{
    QFile file(TextPath("limit.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line(63, 'x');
    for (qint64 written = 0; written < kMaxTextFileSize; written += 64)
        file.write(line + '\n');
    file.close();
    QCOMPARE(file.size(), kMaxTextFileSize);
    TStrings strings;
    strings.LoadFromFile(file.fileName());
    QCOMPARE(strings.Count(), int(kMaxTextFileSize / 64));
}

QTEST_MAIN(TestFileIo)
#include "tst_fileio.moc"
