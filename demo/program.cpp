// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "program.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleOption>
#include <QTranslator>
#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

const QString kDesktopId = QStringLiteral("org.cyclomat.demo");
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, read from its picture of the size asked for each time one is wanted, and
// kept nowhere: the window system takes every size once, as a window is shown, and hardly
// anything asks again. An icon of the files kept all of them, a third of a megabyte.
class ProgramIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : kIconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    // Never larger than the largest picture.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(qMin(size.width(), size.height()), kLargest);
        return QSize(side, side);
    }
    // The smallest picture no smaller than asked for, scaled down to the size; disabled or
    // selected as the style shows such icons.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = actualSize(size, mode, state).width();
        const int* const source = std::find_if(std::begin(kIconSizes), std::end(kIconSizes),
                                               [&](int available) { return available >= side; });
        QImage image = Picture(*source);
        if (*source != side)
            image = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Kept in the picture's own format, the one the window system takes: it is copied once
        // there, not converted to the toolkit's format here and back again there.
        QPixmap picture = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    static constexpr int kLargest = kIconSizes[std::size(kIconSizes) - 1];

    // Read as the PNG it is: a picture whose format is guessed loads every image plugin first.
    static QImage Picture(int size)
    {
        QImageReader reader(
            QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kDesktopId), "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
};

// Makes its call when its window is first shown, and goes.
class FirstShow : public QObject {
public:
    FirstShow(QWidget& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            then_();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

// A signal's handler may call next to nothing: it writes a byte to a socket that the message loop
// watches, and the loop does the rest.
int endRequestSockets[2] = {-1, -1};

void NoteEndRequest(int)
{
    const char request = 1;
    [[maybe_unused]] const ssize_t written = ::write(endRequestSockets[0], &request, 1);
}

} // namespace

void IdentifyProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("cyclomat-demo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CYCLOMAT_DEMO_VERSION));
}

void InstallQtTranslations(QCoreApplication& app)
{
    auto* qt = new QTranslator(&app);
    if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

void IdentifyToDesktop()
{
    QGuiApplication::setDesktopFileName(kDesktopId);
}

void GiveWindowsTheIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

void WhenFirstShown(QWidget& window, std::function<void()> then)
{
    new FirstShow(window, std::move(then));
}

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}

void EndOnRequest(std::function<void()> end)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endRequestSockets) != 0)
        return;
    auto* requests = new QSocketNotifier(endRequestSockets[1], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(requests, &QSocketNotifier::activated, requests, [end = std::move(end)] {
        char request;
        if (::read(endRequestSockets[1], &request, 1) == 1)
            end();
    });
    struct sigaction action = {};
    action.sa_handler = NoteEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}
