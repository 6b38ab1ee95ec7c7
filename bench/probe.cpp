// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Loaded into a Qt program with LD_PRELOAD: once the program's first window has been painted, it
// writes the time on the monotonic clock, in nanoseconds, to the descriptor that
// CYCLOMAT_BENCH_REPORT_FD names. The program runs on as before.

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(int fd) : QObject(QCoreApplication::instance()), fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that it comes once the whole frame is painted and handed to the screen.
            QMetaObject::invokeMethod(
                this, [this] { Report(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Report()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[32];
        const int length =
            std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        if (write(fd_, line, size_t(length)) != length)
            std::perror("first-frame probe");
        close(fd_);
    }

    int fd_;
};

void InstallProbe()
{
    bool isNumber = false;
    const int fd = qEnvironmentVariableIntValue("CYCLOMAT_BENCH_REPORT_FD", &isNumber);
    if (isNumber)
        QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(fd));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
