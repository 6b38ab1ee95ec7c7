// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Measures the cost of one automatic step against a plain simulated click, and how closely the
// loop keeps its interval. Run: build/bench/cyclomat-bench (offscreen unless a display is set).

#include "component/cyclomat.h"
#include "platform/form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Cyclomat;

namespace {

constexpr int kSteps = 20000;

// Nanoseconds per call of `step`, over kSteps calls after a warm-up.
template <typename F> double NanosecondsPerCall(F&& step)
{
    for (int i = 0; i < kSteps / 10; ++i)
        step();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kSteps; ++i)
        step();
    return double(clock.nsecsElapsed()) / kSteps;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = std::min(values.size() - 1, size_t(fraction * double(values.size())));
    return values[index];
}

void CompareStepWithPlainClick(TForm& form)
{
    TCyclomat cyclomat(&form);
    cyclomat.SetParent(&form);
    int clicks = 0;
    cyclomat.OnClick = [&](TObject*) { ++clicks; };
    cyclomat.StartLoop();
    auto* timer = cyclomat.findChild<TTimer*>(QStringLiteral("Timer"));
    const double step = NanosecondsPerCall([&] { timer->DeliverTick(); });

    QWidget plain;
    QPushButton button(&plain);
    QLabel label(&plain);
    int plainClicks = 0;
    QObject::connect(&button, &QPushButton::clicked,
                     [&] { label.setText(QString::number(++plainClicks)); });
    plain.show();
    const double qtClick = NanosecondsPerCall([&] { QTest::mouseClick(&button, Qt::LeftButton); });

    std::printf("automatic step (tick -> Iterate -> OnClick): %9.0f ns\n", step);
    std::printf("QTest::mouseClick on a bare QPushButton:     %9.0f ns\n", qtClick);
    std::printf("ratio step / plain click:                    %9.2f\n", step / qtClick);
}

void MeasureTimerAccuracy(TForm& form)
{
    constexpr int kInterval = 10;
    constexpr int kSamples = 300;
    TCyclomat cyclomat(&form);
    cyclomat.SetParent(&form);
    cyclomat.SetInterval(kInterval);
    cyclomat.SetLoopLimit(kSamples + 1);

    QElapsedTimer clock;
    clock.start();
    qint64 lastReturn = -1;
    std::vector<double> lateness;
    cyclomat.OnClick = [&](TObject*) {
        const qint64 now = clock.nsecsElapsed();
        if (lastReturn >= 0)
            lateness.push_back(double(now - lastReturn) / 1e6 - kInterval);
        lastReturn = clock.nsecsElapsed();
    };
    QEventLoop loop;
    cyclomat.SetOnIterEvent([&](TObject*, TIterState state) {
        if (state == isLoopStop)
            loop.quit();
    });
    cyclomat.StartLoop();
    loop.exec();

    std::printf("timer at Interval %d over %zu steps: lateness median %.3f ms, p99 %.3f ms\n",
                kInterval, lateness.size(), Percentile(lateness, 0.5), Percentile(lateness, 0.99));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm form(nullptr);
    form.Show();
    CompareStepWithPlainClick(form);
    MeasureTimerAccuracy(form);
    return 0;
}
