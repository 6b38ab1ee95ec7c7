// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "stringlist.h"

#include "exception.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace Cyclomat {

namespace {

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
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
    // Only a regular file has an end: a pipe or a device would block or never stop giving.
    if (!QFileInfo(fileName).isFile())
        throw EInOutError(QStringLiteral("Cannot open \"%1\": not a file").arg(fileName));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Cannot open \"%1\": %2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Cannot read \"%1\": %2").arg(fileName, file.errorString()));
    SetStrings(SplitLines(DecodeText(bytes)));
}

} // namespace Cyclomat
