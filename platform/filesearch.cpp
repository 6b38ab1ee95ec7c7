// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "filesearch_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace Cyclomat {

namespace {

// Turns a wildcard into a regular expression that must match the whole name, ignoring case: a star
// becomes any run of characters, a question mark exactly one, and everything else is escaped to
// stand for itself.
QRegularExpression NamePattern(const QString& pattern)
{
    QString wildcard = pattern;
    QString optionalTail;
    // A final ".*" also accepts names without an extension: "notes.*" matches "notes" and
    // "notes.txt" but not "notes2", and "*.*" matches every name.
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

// Directory, archive and system file exclude one another; hidden and read-only are added on top.
int AttributesOf(const QFileInfo& entry)
{
    int attr = 0;
    if (entry.fileName().startsWith(QLatin1Char('.')))
        attr |= faHidden;
    if (entry.isDir())
        attr |= faDirectory;
    else if (entry.isFile())
        attr |= faArchive;
    else
        attr |= faSysFile; // devices, pipes, sockets, links that lead nowhere
    // A link that leads nowhere is not writable either, so existence is checked first to keep it
    // from counting as read-only.
    if (entry.exists() && !entry.isWritable())
        attr |= faReadOnly;
    return attr;
}

// Moves the next match from Pending into the record's fields. Once Pending is empty, the fields
// keep the last entry's values.
int TakeNext(TSearchRec& rec)
{
    if (rec.Pending.isEmpty())
        return errNoMoreFiles;
    const QFileInfo entry = rec.Pending.takeFirst();
    rec.Name = entry.fileName();
    rec.Size = entry.isFile() ? entry.size() : 0;
    rec.Attr = AttributesOf(entry);
    return 0;
}

} // namespace

// Gathers all matches up front, so FindNext only empties the list and never reads the directory
// again.
int FindFirst(const QString& pattern, int attr, TSearchRec& rec)
{
    rec = TSearchRec();
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    // Without a slash the current directory is searched. For "/x*" the slash is at 0, and the
    // minimum length of 1 keeps "/" as the directory instead of an empty string.
    const QString directory = slash < 0 ? QStringLiteral(".") : pattern.left(qMax(slash, 1));
    const QDir dir(directory);
    if (!dir.exists())
        return errPathNotFound;
    const QRegularExpression names = NamePattern(pattern.mid(slash + 1));
    // These attributes must be asked for: an entry is dropped if it has one that attr lacks. A
    // directory named ".cache" needs both faHidden and faDirectory, while read-only and archive
    // never exclude anything.
    const int selective = faHidden | faSysFile | faDirectory;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if (names.match(entry.fileName()).hasMatch() &&
            (AttributesOf(entry) & selective & ~attr) == 0)
            rec.Pending.append(entry);
    return TakeNext(rec);
}

int FindNext(TSearchRec& rec)
{
    return TakeNext(rec);
}

void FindClose(TSearchRec& rec)
{
    // A FindNext after this reports errNoMoreFiles.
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
    // The last resort, returned without a check that it exists: a program in /usr/bin gets
    // /usr/share/cyclomat/windows.
    return QDir::cleanPath(programDir + QStringLiteral("/../share/cyclomat/windows"));
}

} // namespace Cyclomat
