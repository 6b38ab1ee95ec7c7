// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "exception_p.h"
#include "stringlist_p.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cerrno>
#include <sys/stat.h>

namespace Cyclomat {

namespace {

// Text written on Windows is Windows-1252 where it is not UTF-8: the euro sign and the curly
// quotes are bytes that Latin-1 has as control codes. Latin-1 takes any byte, so it is the last
// resort where the toolkit has no Windows-1252 decoder.
QString DecodeLegacyText(const QByteArray& bytes)
{
    QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
    if (windows.isValid()) {
        QString text = windows.decode(bytes);
        if (!windows.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return DecodeLegacyText(bytes);
    // A byte order mark is not part of the text.
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    return text;
}

// Lines end in CR LF, LF or CR; a break after the last line opens no empty line.
QStringList SplitLines(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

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
    const auto refuse = [&fileName](const QString& cause) {
        throw EInOutError(QStringLiteral("Cannot open \"%1\": %2").arg(fileName, cause));
    };
    // Only a regular file has an end: a pipe or a device would block or never stop giving. The
    // system's own words say why a name leads to no file: none there, a loop of links, no right.
    struct stat entry;
    if (::stat(QFile::encodeName(fileName).constData(), &entry) != 0)
        refuse(qt_error_string(errno));
    if (S_ISDIR(entry.st_mode))
        refuse(qt_error_string(EISDIR));
    if (!S_ISREG(entry.st_mode))
        refuse(QStringLiteral("not a regular file"));
    const QString tooLarge =
        QStringLiteral("larger than %1 MiB, the limit for a text file").arg(kMaxTextFileSize >> 20);
    if (entry.st_size > kMaxTextFileSize)
        refuse(tooLarge);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        refuse(file.errorString());
    // One byte past the limit tells a file that grew since it was measured.
    const QByteArray bytes = file.read(kMaxTextFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    if (bytes.size() > kMaxTextFileSize)
        refuse(tooLarge);
    SetStrings(SplitLines(DecodeText(bytes)));
}

} // namespace Cyclomat
