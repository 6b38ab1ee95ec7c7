// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "filesearch_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Cyclomat {

namespace {

QRegularExpression NamePattern(const QString& pattern)
{
    QString wildcard = pattern;
    QString optionalTail;
    if (wildcard.endsWith(QLatin1String(".*"))) {
        wildcard.chop(2);
        optionalTail = QStringLiteral("(\\..*)?");
    }
    QString expression;
    for (const QChar c : wildcard) {
        if (c == QLatin1Char('*'))
            expression += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(expression + optionalTail),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

// An open directory, read entry by entry, closed as it goes.
class DirectoryReader {
public:
    explicit DirectoryReader(const QByteArray& path)
    {
        // Opened first, then read: a name that leads to anything but a directory is refused
        // without waiting.
        const int fd =
            ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0 && !(dir_ = ::fdopendir(fd)))
            ::close(fd);
    }
    ~DirectoryReader()
    {
        if (dir_)
            ::closedir(dir_);
    }
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool IsOpen() const { return dir_ != nullptr; }
    int Fd() const { return ::dirfd(dir_); }
    // The next entry's name, or a null array after the last.
    QByteArray Next()
    {
        while (const dirent* entry = ::readdir(dir_)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                return name;
        }
        return QByteArray();
    }

private:
    DIR* dir_ = nullptr;
};

// What the entry `name` of the open directory `dir` is, links followed; what a link that leads
// nowhere, a device, a pipe or a socket is counts as a system file.
TFoundEntry Examine(const DirectoryReader& dir, const QByteArray& name)
{
    TFoundEntry found{ShownFileName(name), name, 0, 0};
    if (name.startsWith('.'))
        found.attr |= faHidden;
    struct stat entry;
    const bool exists = ::fstatat(dir.Fd(), name.constData(), &entry, 0) == 0;
    if (exists && S_ISDIR(entry.st_mode)) {
        found.attr |= faDirectory;
    } else if (exists && S_ISREG(entry.st_mode)) {
        found.attr |= faArchive;
        found.size = entry.st_size;
    } else {
        found.attr |= faSysFile;
    }
    if (exists && ::faccessat(dir.Fd(), name.constData(), W_OK, 0) != 0)
        found.attr |= faReadOnly;
    return found;
}

int TakeNext(TSearchRec& rec)
{
    if (rec.Pending.isEmpty())
        return errNoMoreFiles;
    const TFoundEntry entry = rec.Pending.takeFirst();
    rec.Name = entry.name;
    rec.NativeName = entry.nativeName;
    rec.Size = entry.size;
    rec.Attr = entry.attr;
    return 0;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 where none does: a byte that
// starts no sequence, a sequence cut short, one longer than needed, a surrogate, or a value past
// U+10FFFF.
qsizetype Utf8SequenceAt(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : quint8(0); };
    const quint8 first = byte(at);
    if (first < 0x80)
        return 1;
    qsizetype length = 0;
    quint8 lowest = 0x80; // of the second byte
    quint8 highest = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        lowest = first == 0xE0 ? 0xA0 : lowest;
        highest = first == 0xED ? 0x9F : highest;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        lowest = first == 0xF0 ? 0x90 : lowest;
        highest = first == 0xF4 ? 0x8F : highest;
    } else {
        return 0;
    }
    for (qsizetype i = 1; i < length; ++i) {
        const quint8 next = byte(at + i);
        if (next < (i == 1 ? lowest : 0x80) || next > (i == 1 ? highest : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

QString ShownFileName(const QByteArray& nativeName)
{
    QString shown;
    bool escaped = false;
    for (qsizetype at = 0; at < nativeName.size();) {
        if (const qsizetype length = Utf8SequenceAt(nativeName, at)) {
            shown += QString::fromUtf8(nativeName.constData() + at, length);
            at += length;
        } else {
            shown += QStringLiteral("\\x") +
                     QString::number(quint8(nativeName[at]), 16).rightJustified(2, u'0').toUpper();
            escaped = true;
            ++at;
        }
    }
    return escaped ? shown : QFile::decodeName(nativeName);
}

int FindFirst(const QString& pattern, int attr, TSearchRec& rec)
{
    rec = TSearchRec();
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString directory = slash < 0 ? QStringLiteral(".") : pattern.left(qMax(slash, 1));
    DirectoryReader dir(QFile::encodeName(directory));
    if (!dir.IsOpen())
        return errPathNotFound;
    const QRegularExpression names = NamePattern(pattern.mid(slash + 1));
    const int selective = faHidden | faSysFile | faDirectory;
    for (QByteArray name = dir.Next(); !name.isNull(); name = dir.Next()) {
        TFoundEntry entry = Examine(dir, name);
        if (names.match(entry.name).hasMatch() && (entry.attr & selective & ~attr) == 0)
            rec.Pending.append(std::move(entry));
    }
    std::sort(rec.Pending.begin(), rec.Pending.end(),
              [](const TFoundEntry& a, const TFoundEntry& b) {
                  const int order = a.name.compare(b.name, Qt::CaseInsensitive);
                  return order != 0 ? order < 0 : a.nativeName < b.nativeName;
              });
    return TakeNext(rec);
}

int FindNext(TSearchRec& rec)
{
    return TakeNext(rec);
}

void FindClose(TSearchRec& rec)
{
    rec.Pending.clear();
}

QString GetWindowsDirectory()
{
    const QString named = qEnvironmentVariable("WINDIR");
    if (!named.isEmpty())
        return named;
    // Next to the program in the build tree, in its share directory once installed.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString besideProgram = programDir + QStringLiteral("/windows");
    if (QDir(besideProgram).exists())
        return besideProgram;
    return QDir::cleanPath(programDir + QStringLiteral("/../share/cyclomat/windows"));
}

} // namespace Cyclomat
