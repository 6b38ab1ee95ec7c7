// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// The report that CYCLOMAT_REPORT asks for: written whole as each loop stops, keeping the
// components that have gone, warning once where it cannot be written, taking its path as it is,
// and saying what was not measured; and the files of the records.

#include "core/meter/clickexport_p.h"
#include "core/meter/clickreport_p.h"
#include "core/meter/clicksummary_p.h"
#include "support/meterfixture.h"
#include "support/modalscript.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Cyclomat;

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
    void unwritableReportWarnsOnceAndGoesOn();
    void reportPathIsTakenAsItIs();
    void filesSayWhatWasNotMeasured();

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

    const QJsonObject entry = ReportComponent(reportPath_, QStringLiteral("Reported"));
    QCOMPARE(entry.value(QLatin1String("clicks")).toInt(), 3);
    QCOMPARE(entry.value(QLatin1String("failures")).toInt(), 0);
    QVERIFY(entry.value(QLatin1String("durationNsMedian")).toInteger() > 0);
    QVERIFY(entry.value(QLatin1String("durationNsP99")).toInteger() > 0);
    QCOMPARE(entry.value(QLatin1String("verdict")).toString(), "too few clicks to judge");
    // Too few clicks to tell a slope from noise.
    QVERIFY(entry.value(QLatin1String("heapBytesPerClick")).isNull());
    QVERIFY(entry.value(QLatin1String("objectsPerClick")).isNull());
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
    QCOMPARE(ReportComponent(reportPath_, QStringLiteral("Gone"))
                 .value(QLatin1String("samples"))
                 .toArray()
                 .size(),
             2);
    QCOMPARE(ReportComponent(reportPath_, QStringLiteral("Staying"))
                 .value(QLatin1String("clicks"))
                 .toInt(),
             1);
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
