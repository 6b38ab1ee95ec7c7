// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "exception_p.h"
#include "piecework_p.h"
#include "stringlist_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cyclomat {

namespace {

// Text written on Windows is Windows-1252 where it is not UTF-8: the euro sign and the curly
// quotes are bytes that Latin-1 has as control codes. Latin-1 takes any byte, so it is the last
// resort where the toolkit has no Windows-1252 decoder. Decoded a piece at a time.
QString DecodeLegacyText(const QByteArray& bytes, TPiecework& work)
{
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (windows.isValid()) {
        QString text;
        for (qsizetype at = 0; at < bytes.size() && !windows.hasError(); at += kPieceSize) {
            if (at > 0)
                work.LetTheLoopRun();
            text += windows.decode(
                QByteArrayView(bytes).sliced(at, qMin(kPieceSize, bytes.size() - at)));
        }
        if (!windows.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

// Where a piece of UTF-8 ends near `at`: never inside a character's sequence of bytes.
qsizetype PieceEnd(const QByteArray& bytes, qsizetype at)
{
    if (at >= bytes.size())
        return bytes.size();
    const qsizetype earliest = qMax(at - 3, qsizetype(0));
    while (at > earliest && (quint8(bytes[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

QString DecodeText(const QByteArray& bytes, TPiecework& work)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        if (at > 0)
            work.LetTheLoopRun();
        const qsizetype end = PieceEnd(bytes, at + kPieceSize);
        text += utf8.decode(QByteArrayView(bytes).sliced(at, end - at));
        if (utf8.hasError())
            return DecodeLegacyText(bytes, work);
        at = end;
    }
    // A byte order mark is not part of the text.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Lines end in CR LF, LF or CR; a break after the last line opens no empty line.
QStringList SplitLines(const QString& text, TPiecework& work)
{
    QStringList lines;
    qsizetype lineStart = 0;
    qsizetype pieceEnd = kPieceSize;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.sliced(lineStart, at - lineStart));
            if (c == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n'))
                ++at;
            lineStart = at + 1;
        }
        if (at >= pieceEnd) {
            pieceEnd = at + kPieceSize;
            work.LetTheLoopRun();
        }
    }
    if (lineStart < text.size())
        lines.append(text.sliced(lineStart));
    return lines;
}

// An open file descriptor, closed as it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

void TStrings::SetStrings(const QStringList& lines)
{
    lines_ = lines;
    OnChange(this);
}

void TStrings::Add(const QString& line)
{
    lines_.append(line);
    OnChange(this);
}

void TStrings::Clear()
{
    lines_.clear();
    OnChange(this);
}

QString TStrings::Text() const
{
    QString text;
    for (const QString& line : lines_)
        text += line + QLatin1Char('\n');
    return text;
}

void TStrings::LoadFromFile(const QString& fileName)
{
    LoadFromFile(fileName, QFile::encodeName(fileName));
}

void TStrings::LoadFromFile(const QString& fileName, const QByteArray& nativeName)
{
    const auto refuse = [&fileName](const QString& cause) {
        throw EInOutError(
            QCoreApplication::translate("Cyclomat::TStrings", "Cannot open \"%1\": %2")
                .arg(fileName, cause));
    };
    const auto failToRead = [&fileName](int error) {
        throw EInOutError(
            QCoreApplication::translate("Cyclomat::TStrings", "Cannot read \"%1\": %2")
                .arg(fileName, qt_error_string(error)));
    };
    // Opened first, then looked at: what is checked is what is read, even if the name is made to
    // lead elsewhere meanwhile. Opening does not wait, not even for a pipe without a writer, and
    // a terminal does not become the program's. Only a regular file has an end: a pipe or a device
    // would block or never stop giving. The system's own words say why a name leads to no file:
    // none there, a loop of links, no right.
    const FileDescriptor file(
        ::open(nativeName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Get() < 0)
        refuse(qt_error_string(errno));
    struct stat entry;
    if (::fstat(file.Get(), &entry) != 0)
        refuse(qt_error_string(errno));
    if (S_ISDIR(entry.st_mode))
        refuse(qt_error_string(EISDIR));
    if (!S_ISREG(entry.st_mode))
        refuse(QCoreApplication::translate("Cyclomat::TStrings", "not a regular file"));
    const QString tooLarge =
        QCoreApplication::translate("Cyclomat::TStrings",
                                    "larger than %1 MiB, the limit for a text file")
            .arg(kMaxTextFileSize >> 20);
    if (entry.st_size > kMaxTextFileSize)
        refuse(tooLarge);

    // A handler run between two pieces may free these lines; the file is then read for no one.
    const QPointer<TStrings> alive(this);
    TPiecework work;
    // One byte past the limit tells a file that grew since it was measured.
    QByteArray bytes;
    bytes.reserve(qsizetype(entry.st_size) + 1);
    while (bytes.size() <= kMaxTextFileSize) {
        if (!bytes.isEmpty()) {
            work.LetTheLoopRun();
            if (!alive)
                return;
        }
        const qsizetype before = bytes.size();
        const qsizetype wanted = qMin(kPieceSize, kMaxTextFileSize + 1 - before);
        bytes.resize(before + wanted);
        const ssize_t got = ::read(file.Get(), bytes.data() + before, size_t(wanted));
        if (got < 0 && errno == EINTR) {
            bytes.resize(before);
            continue;
        }
        if (got < 0)
            failToRead(errno);
        bytes.resize(before + got);
        // A regular file gives what it holds; a read past that only tells its end.
        if (got == 0 || (got < wanted && bytes.size() >= entry.st_size))
            break;
    }
    if (bytes.size() > kMaxTextFileSize)
        refuse(tooLarge);
    const QString text = DecodeText(bytes, work);
    if (!alive)
        return;
    QStringList lines = SplitLines(text, work);
    if (!alive)
        return;
    SetStrings(lines);
}

} // namespace Cyclomat
