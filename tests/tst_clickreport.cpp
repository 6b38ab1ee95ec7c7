// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The report that CYCLOMAT_REPORT asks for: written whole as each loop stops, off the thread
// that stops it, keeping the components that have gone and the newest samples of each, warning
// once where it cannot be written, replacing nothing but a regular file, taking its path as it
// is, and saying what was not measured; and the files of the records.

#include "core/meter/clickexport_p.h"
#include "core/meter/clickmeter_p.h"
#include "core/meter/clickreport_p.h"
#include "core/meter/clickring_p.h"
#include "core/meter/clicksummary_p.h"
#include "support/meterfixture.h"
#include "support/modalscript.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace Cyclomat;

namespace {

// Makes a node of some kind at `path`, in the directory `dir`.
using MakeNode = std::function<void(const QString& path, const QString& dir)>;

// What is at `path`, the last link not followed; or 0 where nothing is.
mode_t NodeType(const QString& path)
{
    struct stat node {};
    return lstat(QFile::encodeName(path).constData(), &node) == 0 ? node.st_mode & S_IFMT : 0;
}

// A meter's loop of `clicks` clicks, measured one after another as fast as they can be.
void MeasureClicks(ClickMeter& meter, qint64 clicks)
{
    const QObject owner;
    meter.LoopStarted();
    for (qint64 click = 0; click < clicks; ++click)
        meter.Measure(owner).Finish();
}

} // namespace

Q_DECLARE_METATYPE(MakeNode)

class TestClickReport : public QObject {
    Q_OBJECT
public:
    explicit TestClickReport(QString reportPath) : reportPath_(std::move(reportPath)) {}

private slots:
    void init() { modals.Reset(); }
    void cleanup()
    {
        QVERIFY2(modals.Finished(), "a queued answer was not used");
        QVERIFY2(HooksPutBack(), "Qt's object hooks were not put back");
    }

    void reportIsWrittenWholeAsALoopStops();
    void reportKeepsComponentsThatHaveGone();
    void clickThatStopsTheLoopIsInItsEntry();
    void reportKeepsTheNewestSamples_data();
    void reportKeepsTheNewestSamples();
    void manyComponentsShareTheSamples_data();
    void manyComponentsShareTheSamples();
    void unwritableReportWarnsOnceAndGoesOn();
    void reportReplacesNothingButARegularFile_data();
    void reportReplacesNothingButARegularFile();
    void devicesAreNotReplaced();
    void reportPathIsTakenAsItIs();
    void filesSayWhatWasNotMeasured();
    // Leaves a large report behind, which every later write of the suite's report would carry.
    void stopsCostTheSameHoweverManyComponents();

private:
    QString reportPath_;
    ModalScript modals;
};

// --- The report -------------------------------------------------------------------------------

void TestClickReport::reportIsWrittenWholeAsALoopStops()
{
    QCOMPARE(ClickReport::Process()->Path(), reportPath_);
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Reported"));
    RunLoop(f, 3);

    const QJsonObject entry = ReportedComponent(QStringLiteral("Reported"));
    QCOMPARE(entry.value(QLatin1String("clicks")).toInt(), 3);
    QCOMPARE(entry.value(QLatin1String("failures")).toInt(), 0);
    QVERIFY(entry.value(QLatin1String("durationNsMedian")).toInteger() > 0);
    QVERIFY(entry.value(QLatin1String("durationNsP99")).toInteger() > 0);
    QCOMPARE(entry.value(QLatin1String("verdict")).toString(), "too few clicks to judge");
    // Too few clicks to tell a slope from noise.
    QVERIFY(entry.value(QLatin1String("heapBytesPerClick")).isNull());
    QVERIFY(entry.value(QLatin1String("objectsPerClick")).isNull());
    QCOMPARE(entry.value(QLatin1String("samplesOmitted")), QJsonValue(0));
    const QJsonArray samples = entry.value(QLatin1String("samples")).toArray();
    QCOMPARE(samples.size(), 3);
    const QJsonObject last = samples.last().toObject();
    QCOMPARE(last.value(QLatin1String("index")).toInt(), 3);
    for (const char* field : {"durationNs", "cpuNs", "heapBytes", "objects"})
        QVERIFY2(last.value(QLatin1String(field)).isDouble(), field);
    QCOMPARE(last.value(QLatin1String("failed")), QJsonValue(false));
    // Written through a file that took its place: nothing else is left beside it.
    QCOMPARE(QFileInfo(reportPath_).dir().entryList(QDir::Files), QStringList{"report.json"});
}

void TestClickReport::reportKeepsComponentsThatHaveGone()
{
    {
        CyclomatFixture gone;
        gone.cyclomat->SetName(QStringLiteral("Gone"));
        RunLoop(gone, 2);
    }
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Staying"));
    RunLoop(f, 1);
    QCOMPARE(
        ReportedComponent(QStringLiteral("Gone")).value(QLatin1String("samples")).toArray().size(),
        2);
    QCOMPARE(ReportComponent(reportPath_, QStringLiteral("Staying"))
                 .value(QLatin1String("clicks"))
                 .toInt(),
             1);
}

// The handler of click 5 stops the loop and starts another: the report of the first loop holds
// click 5.
void TestClickReport::clickThatStopsTheLoopIsInItsEntry()
{
    CyclomatFixture f;
    f.cyclomat->SetName(QStringLiteral("Restarted"));
    f.onClick = [&] {
        if (f.cyclomat->Count() == 5) {
            f.cyclomat->StopLoop();
            f.cyclomat->StartLoop();
        }
    };
    f.cyclomat->SetLoopLimit(10);
    f.cyclomat->StartLoop();
    for (int click = 2; click <= 5; ++click)
        QVERIFY(f.timer->DeliverTick());

    const QJsonObject entry = ReportedComponent(QStringLiteral("Restarted"));
    QCOMPARE(entry.value(QLatin1String("clicks")).toInt(), 5);
    const QJsonArray samples = entry.value(QLatin1String("samples")).toArray();
    QCOMPARE(samples.size(), 5);
    QCOMPARE(samples.last().toObject().value(QLatin1String("index")).toInt(), 5);
    // The new loop runs, and has counted nothing yet.
    QVERIFY(f.cyclomat->Looping());
    QCOMPARE(f.cyclomat->Meter().CurrentClick(), 0);
    QVERIFY(f.cyclomat->Meter().Records().isEmpty());
    f.cyclomat->StopLoop();
}

void TestClickReport::reportKeepsTheNewestSamples_data()
{
    QTest::addColumn<qint64>("clicks");

    QTest::newRow("a short loop: every sample") << qint64(30);
    QTest::newRow("as many clicks as are kept: every sample") << qint64(ClickReport::KeptSamples);
    QTest::newRow("5 clicks more than are kept: the newest, 5 left out")
        << qint64(ClickReport::KeptSamples + 5);
    QTest::newRow("more clicks than the ring holds: the newest, the others left out")
        << qint64(ClickRing::Capacity + 5);
}

// However long a loop runs, its entry holds the newest samples and a summary of every click.
void TestClickReport::reportKeepsTheNewestSamples()
{
    QFETCH(qint64, clicks);
    const QString name = QStringLiteral("Long %1").arg(clicks);
    {
        ClickMeter meter([&] { return name; });
        MeasureClicks(meter, clicks);
        meter.LoopStopped();
        const QJsonObject entry = ReportedComponent(name);
        const qint64 kept = std::min(clicks, qint64(ClickReport::KeptSamples));
        QCOMPARE(entry.value(QLatin1String("clicks")).toInteger(), clicks);
        QCOMPARE(entry.value(QLatin1String("samplesOmitted")).toInteger(), clicks - kept);
        const QJsonArray samples = entry.value(QLatin1String("samples")).toArray();
        QCOMPARE(samples.size(), kept);
        QCOMPARE(samples.first().toObject().value(QLatin1String("index")).toInteger(),
                 clicks - kept + 1);
        QCOMPARE(samples.last().toObject().value(QLatin1String("index")).toInteger(), clicks);
    }
    // Gone, the component keeps as many.
    QCOMPARE(ReportComponent(reportPath_, name).value(QLatin1String("samples")).toArray().size(),
             std::min(clicks, qint64(ClickReport::KeptSamples)));
}

void TestClickReport::manyComponentsShareTheSamples_data()
{
    QTest::addColumn<qint64>("components");
    QTest::addColumn<qint64>("each");

    QTest::newRow("one: the samples kept") << qint64(1) << qint64(ClickReport::KeptSamples);
    QTest::newRow("a hundred: as many each") << qint64(100) << qint64(ClickReport::KeptSamples);
    QTest::newRow("ten thousand: a hundred each") << qint64(10000) << qint64(100);
    QTest::newRow("more than samples in a report: one each") << qint64(2000000) << qint64(1);
}

// Ten thousand components that each ran a long loop make a report of about a hundred megabytes,
// not of gigabytes.
void TestClickReport::manyComponentsShareTheSamples()
{
    QFETCH(qint64, components);
    QFETCH(qint64, each);
    QCOMPARE(ClickReport::SamplesPerEntry(components), each);
    // A component keeps one sample at the least.
    QVERIFY(components * each <= std::max(qint64(ClickReport::ReportSamples), components));
}

void TestClickReport::unwritableReportWarnsOnceAndGoesOn()
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no such directory/report.json"));
    ClickReport report(path);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Cyclomat: the click report .*cannot "
                                                           "be written to \".*no such "
                                                           "directory/report.json\": .+")));
    QVERIFY(!report.Write());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QVERIFY(!report.Write());
    QVERIFY(!QFile::exists(path));
}

void TestClickReport::reportReplacesNothingButARegularFile_data()
{
    QTest::addColumn<MakeNode>("make");
    QTest::addColumn<QString>("refusal");

    const auto fifo = [](const QString& path, const QString&) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    };
    const auto directory = [](const QString& path, const QString&) { QVERIFY(QDir().mkdir(path)); };
    const auto linkTo = [](const QString& target, const MakeNode& make) {
        return MakeNode([=](const QString& path, const QString& dir) {
            const QString to = QDir(dir).filePath(target);
            if (make)
                make(to, dir);
            QVERIFY(QFile::link(to, path));
        });
    };
    const auto regular = [](const QString& path, const QString&) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older report");
    };

    QTest::newRow("a FIFO is refused") << MakeNode(fifo) << "it is a FIFO, not a regular file";
    QTest::newRow("a directory is refused")
        << MakeNode(directory) << "it is a directory, not a regular file";
    QTest::newRow("a link to a FIFO is refused")
        << linkTo(QStringLiteral("fifo"), fifo)
        << "it is a symbolic link to a FIFO, not a regular file";
    QTest::newRow("a link to a directory is refused")
        << linkTo(QStringLiteral("directory"), directory)
        << "it is a symbolic link to a directory, not a regular file";
    QTest::newRow("a link that leads nowhere is refused")
        << linkTo(QStringLiteral("nothing"), nullptr)
        << "it is a symbolic link that leads to no file \\(.+\\)";
    QTest::newRow("a regular file is replaced") << MakeNode(regular) << QString();
    QTest::newRow("a link to a regular file is written through")
        << linkTo(QStringLiteral("file"), regular) << QString();
    QTest::newRow("nothing yet: a new file") << MakeNode() << QString();
}

// A report path that names what is not a regular file is not replaced by one: one warning says
// what it is, and the node stays as it was.
void TestClickReport::reportReplacesNothingButARegularFile()
{
    QFETCH(MakeNode, make);
    QFETCH(QString, refusal);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.json"));
    if (make)
        make(path, dir.path());
    const mode_t type = NodeType(path);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ClickReport report(path);

    if (!refusal.isEmpty()) {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Cyclomat: the click report .*"
                                                               "cannot be written to \".*/"
                                                               "report.json\": ") +
                                                refusal + QLatin1Char('$')));
        QVERIFY(!report.Write());
        QCOMPARE(NodeType(path), type);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        return;
    }
    QVERIFY(report.Write());
    // A link stays a link, to a file that holds the report.
    QCOMPARE(NodeType(path), type ? type : S_IFREG);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("version")), 1);
}

// A device that a path names is refused before anything is written: /dev/null stays itself even
// for a process that could replace it.
void TestClickReport::devicesAreNotReplaced()
{
    const QString path = QStringLiteral("/dev/null");
    QCOMPARE(NodeType(path), S_IFCHR);
    QString why;
    QVERIFY(!MayReplace(path, &why));
    QCOMPARE(why, "it is a character device, not a regular file");
    QVERIFY(MayReplace(QStringLiteral("/no such directory/report.json"), &why));
}

void TestClickReport::reportPathIsTakenAsItIs()
{
    const QTemporaryDir dir;
    // Nothing is expanded: the name holds what it says.
    const QString name = QStringLiteral("$HOME~%s ${USER}.json");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    ClickReport report(name);
    QCOMPARE(report.Path(), dir.filePath(name));
    QVERIFY(report.Write());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(
        QJsonDocument::fromJson(file.readAll()).object(),
        (QJsonObject{{QLatin1String("version"), 1}, {QLatin1String("components"), QJsonArray()}}));

    // A report with no file writes none.
    ClickReport none{QString()};
    QVERIFY(!none.Write());
}

void TestClickReport::filesSayWhatWasNotMeasured()
{
    const QList<ClickRecord> records{Record(1, 5000, 1024, -1, false),
                                     Record(2, 7000, -1, -1, true)};
    QCOMPARE(RecordsCsv(records), "index,durationNs,cpuNs,failed,heapBytes,objects\n"
                                  "1,5000,2500,0,1024,\n"
                                  "2,7000,3500,1,,\n");
    const QJsonObject entry =
        QJsonDocument::fromJson(
            ReportEntry(QStringLiteral("Step"), Summarize(records, 2, 1), records))
            .object();
    QCOMPARE(entry.value(QLatin1String("name")).toString(), "Step");
    QVERIFY(entry.value(QLatin1String("objectsPerClick")).isNull());
    QVERIFY(entry.value(QLatin1String("samples"))
                .toArray()
                .at(0)
                .toObject()
                .value(QLatin1String("objects"))
                .isNull());
    const QJsonObject second = entry.value(QLatin1String("samples")).toArray().at(1).toObject();
    QCOMPARE(second.value(QLatin1String("failed")), QJsonValue(true));
    QVERIFY(second.value(QLatin1String("heapBytes")).isNull());
    QCOMPARE(entry.value(QLatin1String("verdict")).toString(),
             "too few clicks to judge; 1 of 2 clicks failed");
}

// A loop's stop hands the report's writing to a thread of the report's own: however many
// components have records, a stop takes the same few milliseconds at most, and the report that
// is written at last holds every component whole.
void TestClickReport::stopsCostTheSameHoweverManyComponents()
{
    constexpr int kComponents = 200;
    constexpr qint64 kClicks = 3000;
    std::vector<std::unique_ptr<ClickMeter>> meters;
    qint64 slowestNs = 0;
    for (int i = 0; i < kComponents; ++i) {
        const QString name = QStringLiteral("Many %1").arg(i);
        meters.push_back(std::make_unique<ClickMeter>([name] { return name; }));
        MeasureClicks(*meters.back(), kClicks);
        const qint64 before = ClickMeter::NowNs();
        meters.back()->LoopStopped();
        slowestNs = std::max(slowestNs, ClickMeter::NowNs() - before);
    }
    QVERIFY2(slowestNs < 50000000,
             qPrintable(QStringLiteral("a stop took %1 ms").arg(slowestNs / 1000000)));

    ClickReport::Process()->Flush();
    QFile file(reportPath_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    int found = 0;
    for (const QJsonValue& component : QJsonDocument::fromJson(file.readAll())
                                           .object()
                                           .value(QLatin1String("components"))
                                           .toArray()) {
        const QJsonObject entry = component.toObject();
        if (!entry.value(QLatin1String("name")).toString().startsWith(QLatin1String("Many ")))
            continue;
        ++found;
        QCOMPARE(entry.value(QLatin1String("clicks")).toInteger(), kClicks);
        QCOMPARE(entry.value(QLatin1String("samples")).toArray().size(), kClicks);
    }
    QCOMPARE(found, kComponents);
}

int main(int argc, char* argv[])
{
    // The process's report, which the tests of the report read.
    const QTemporaryDir reportDir;
    const QString reportPath = reportDir.filePath(QStringLiteral("report.json"));
    qputenv("CYCLOMAT_REPORT", QFile::encodeName(reportPath));
    QApplication app(argc, argv);
    TestClickReport test(reportPath);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clickreport.moc"
