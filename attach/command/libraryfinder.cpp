// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "elffile_p.h"
#include "libraryfinder_p.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <deque>
#include <memory>

namespace Cyclomat::Attach {

namespace {

// No program loads more; a loop of names in a damaged tree ends here.
constexpr qsizetype kMostObjects = 2000;

// The folders that `folders` name, $ORIGIN as the folder `origin`.
QStringList Expand(const QByteArrayList& folders, const QString& origin)
{
    QStringList expanded;
    for (const QByteArray& folder : folders) {
        QString path = QFile::decodeName(folder);
        path.replace(QLatin1String("${ORIGIN}"), origin);
        path.replace(QLatin1String("$ORIGIN"), origin);
        expanded << path;
    }
    return expanded;
}

// The folders that the configuration file `path` names, with those of the files it includes.
void ReadConfiguration(const QString& path, QStringList& folders, int depth)
{
    QFile file(path);
    if (depth > 8 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("include "))) {
            QString pattern = line.mid(8).trimmed();
            if (QDir::isRelativePath(pattern))
                pattern = QFileInfo(path).absolutePath() + QLatin1Char('/') + pattern;
            const QFileInfo where(pattern);
            const QStringList found =
                QDir(where.absolutePath()).entryList({where.fileName()}, QDir::Files, QDir::Name);
            for (const QString& name : found)
                ReadConfiguration(where.absolutePath() + QLatin1Char('/') + name, folders,
                                  depth + 1);
        } else if (line.startsWith(QLatin1Char('/'))) {
            folders << line;
        }
    }
}

// One object of the tree, with the DT_RPATH folders that it passes on to those it loads.
struct Node {
    QString path;
    QStringList inheritedRPath;
};

} // namespace

QStringList LibraryFinder::SystemFolders()
{
    QStringList folders;
    ReadConfiguration(QStringLiteral("/etc/ld.so.conf"), folders, 0);
    folders << QStringLiteral("/lib64") << QStringLiteral("/usr/lib64") << QStringLiteral("/lib")
            << QStringLiteral("/usr/lib");
    folders.removeDuplicates();
    return folders;
}

QHash<QByteArray, QString> LibraryFinder::Dependencies(const QString& program)
{
    const QStringList system = SystemFolders();
    const QStringList libraryPath =
        qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    QHash<QByteArray, QString> found;
    std::deque<Node> pending{{QFileInfo(program).canonicalFilePath(), {}}};
    qsizetype objects = 0;
    while (!pending.empty() && objects++ < kMostObjects) {
        const Node node = pending.front();
        pending.pop_front();
        const ElfFile object(node.path);
        if (!object.Valid())
            continue;
        const QString origin = QFileInfo(node.path).absolutePath();
        QStringList rpath;
        if (!object.HasRunPath())
            rpath = Expand(object.RPath(), origin) + node.inheritedRPath;
        const QStringList inherited = Expand(object.RPath(), origin) + node.inheritedRPath;
        const QStringList folders = rpath + libraryPath + Expand(object.RunPath(), origin) + system;
        for (const QByteArray& name : object.Needed()) {
            if (found.contains(name))
                continue;
            QString file;
            if (name.contains('/')) {
                file = QFile::decodeName(name);
            } else {
                for (const QString& folder : folders) {
                    const QString candidate = folder + QLatin1Char('/') + QFile::decodeName(name);
                    if (QFileInfo(candidate).isFile() && ElfFile(candidate).Valid()) {
                        file = candidate;
                        break;
                    }
                }
            }
            found.insert(name, file);
            if (!file.isEmpty())
                pending.push_back({file, inherited});
        }
    }
    return found;
}

} // namespace Cyclomat::Attach
