// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// A program outside the library's tree that asks what its clicks cost: a CyclomatWidget named
// after the handler it runs clicks itself 2,000 times at interval 1, and the program checks the
// records and the summary that the widget gives once the loop has stopped. The handlers:
//   leaks-objects  leaves one QObject behind per click, a child of the application;
//   leaks-heap     leaves 4 KiB of the heap behind per click;
//   clean          shows the count in a label and leaves nothing behind;
//   slows-down     sleeps 1 ms longer every 500 clicks.
// Then a second widget, "still-running", starts a loop that is still running as the program
// ends. With CYCLOMAT_REPORT set, the library writes its report as the first loop stops and as
// the program ends, when only the second report holds the second widget;
// tests/install/check_click_report.cmake reads it. Exits 0 when everything came as it should.
//
// Usage: clickcost <handler>

#include "expect.h"

#include <Cyclomat/cyclomatwidget.h>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kClicks = 2000;

// The heap that leaks-heap leaves behind, reachable from here, so that a leak checker at the
// program's end finds nothing lost.
struct Block {
    Block* next;
    char bytes[4096 - sizeof(Block*)];
};
Block* keptBlocks = nullptr;

// The widget whose loop runs as the program ends; it is never deleted.
Cyclomat::CyclomatWidget* stillRunning = nullptr;

qint64 MedianDuration(const QList<Cyclomat::ClickRecord>& records, qsizetype first, qsizetype count)
{
    std::vector<qint64> durations;
    for (qsizetype i = first; i < first + count; ++i)
        durations.push_back(records.at(i).durationNs);
    std::nth_element(durations.begin(), durations.begin() + count / 2, durations.end());
    return durations[size_t(count / 2)];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString handler = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* widget = new Cyclomat::CyclomatWidget(&window);
    widget->setObjectName(handler);
    layout->addWidget(widget);
    auto* label = new QLabel(&window);
    layout->addWidget(label);
    widget->setInterval(1);
    widget->setLoopLimit(kClicks);

    int clicks = 0;
    QObject::connect(widget, &Cyclomat::CyclomatWidget::clicked, &app, [&] {
        ++clicks;
        if (handler == QLatin1String("leaks-objects")) {
            new QObject(&app);
        } else if (handler == QLatin1String("leaks-heap")) {
            auto* block = new Block;
            std::memset(block->bytes, clicks, sizeof block->bytes);
            block->next = keptBlocks;
            keptBlocks = block;
        } else if (handler == QLatin1String("clean")) {
            label->setText(QString::number(clicks));
        } else if (handler == QLatin1String("slows-down")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(clicks / 500));
        }
    });
    if (!QStringList({QStringLiteral("leaks-objects"), QStringLiteral("leaks-heap"),
                      QStringLiteral("clean"), QStringLiteral("slows-down")})
             .contains(handler)) {
        std::fprintf(stderr, "usage: clickcost leaks-objects|leaks-heap|clean|slows-down\n");
        return 2;
    }

    Expect(widget->isRecording(), "recording is on by default");
    QList<Cyclomat::ClickSummary> summaries;
    QObject::connect(widget, &Cyclomat::CyclomatWidget::clickSummaryReady, &app,
                     [&](const Cyclomat::ClickSummary& summary) {
                         summaries << summary;
                         QCoreApplication::quit();
                     });
    window.show();
    QTimer::singleShot(0, widget, &Cyclomat::CyclomatWidget::startLoop);
    // A loop that does not stop fails here instead of hanging.
    QTimer::singleShot(45000, &app, [] { QCoreApplication::exit(2); });
    Expect(app.exec() == 0, "the loop stops and its summary comes");

    Expect(clicks == kClicks && summaries.size() == 1, "one summary after 2,000 clicks");
    const Cyclomat::ClickSummary summary = widget->clickSummary();
    const QList<Cyclomat::ClickRecord> records = widget->clickRecords();
    Expect(!summaries.isEmpty() && summaries.first().verdict() == summary.verdict() &&
               summaries.first().clicks() == summary.clicks(),
           "clickSummaryReady brings the summary that clickSummary() gives");
    Expect(summary.clicks() == kClicks && records.size() == kClicks, "2,000 records");
    Expect(records.size() == kClicks && records.first().index == 1 &&
               records.last().index == kClicks,
           "the records count the clicks from 1");
    Expect(std::all_of(records.begin(), records.end(),
                       [](const Cyclomat::ClickRecord& record) {
                           return record.durationNs > 0 && record.cpuNs >= 0 &&
                                  (record.heapBytes > 0 || record.heapBytes == -1) &&
                                  record.objects > 0 && !record.failed;
                       }),
           "every record has its duration, CPU time and objects, and the heap or -1");
    // The heap is read less often only where a reading costs more than a twentieth of a step.
    Expect(std::count_if(records.begin(), records.end(),
                         [](const Cyclomat::ClickRecord& record) {
                             return record.heapBytes > 0;
                         }) >= kClicks / 10,
           "the heap after at least a tenth of the clicks");
    Expect(summary.failures() == 0, "no click failed");
    Expect(summary.durationNsMedian() > 0 && summary.durationNsP99() >= summary.durationNsMedian(),
           "the median and the 99th percentile of the durations");

    const QByteArray verdict = summary.verdict().toUtf8();
    std::printf("%s: %s (%.3f objects, %.1f bytes, %+.1f%% per 1,000 clicks)\n",
                qPrintable(handler), verdict.constData(), summary.objectsPerClick(),
                summary.heapBytesPerClick(), summary.durationTrendPerThousand() * 100);
    if (handler == QLatin1String("leaks-objects")) {
        Expect(std::abs(summary.objectsPerClick() - 1) <= 0.05, "1 object per click");
        Expect(verdict.startsWith("grows about 1 object and "), "the verdict names the object");
    } else if (handler == QLatin1String("leaks-heap")) {
        Expect(std::abs(summary.heapBytesPerClick() - 4096) <= 409.6, "4 KiB per click");
        Expect(QRegularExpression(QStringLiteral("^grows about (3.[7-9]|4|4.[0-4]) KiB per click"))
                   .match(summary.verdict())
                   .hasMatch(),
               "the verdict names the 4 KiB");
    } else if (handler == QLatin1String("clean")) {
        Expect(verdict == "flat", "a clean handler is flat");
    } else {
        Expect(summary.durationTrendPerThousand() > 0 && verdict.contains("clicks slow down by "),
               "the clicks slow down");
        Expect(records.size() == kClicks && MedianDuration(records, kClicks - 100, 100) >
                                                MedianDuration(records, 100, 100) + 2000000,
               "the last clicks take 3 ms longer than the first");
    }

    stillRunning = new Cyclomat::CyclomatWidget;
    stillRunning->setObjectName(QStringLiteral("still-running"));
    stillRunning->setInterval(1);
    QObject::connect(stillRunning, &Cyclomat::CyclomatWidget::countChanged, &app, [](int count) {
        if (count == 5)
            QCoreApplication::quit();
    });
    stillRunning->show();
    QTimer::singleShot(0, stillRunning, &Cyclomat::CyclomatWidget::startLoop);
    Expect(app.exec() == 0 && stillRunning->isLooping() && stillRunning->clickRecords().size() == 5,
           "the second loop runs as the program ends");
    return failures == 0 ? 0 : 1;
}
