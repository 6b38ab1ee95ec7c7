// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <memory>
#include <vector>

namespace Cyclomat::Attach {

// An ELF file as the dynamic loader reads it, read from the file alone and checked against its
// bounds throughout, since it may be anything: whether it is a program or a library of this
// machine's kind, its interpreter, the libraries that it needs and the folders it names to find
// them in, and the symbol versions that it defines.
class ElfFile {
    Q_DECLARE_TR_FUNCTIONS(Cyclomat::Attach::ElfFile)

public:
    explicit ElfFile(const QString& path);
    ~ElfFile();
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    // Whether it is an ELF file of this machine's kind, 64-bit, of this byte order; or else why
    // not ("not an ELF file", "a 32-bit ELF file"...).
    bool Valid() const { return problem_.isEmpty(); }
    QString Problem() const { return problem_; }

    // Whether the dynamic loader runs it: it names an interpreter and has a dynamic section.
    bool DynamicallyLinked() const { return !interpreter_.isEmpty() && dynamic_; }
    QByteArray Interpreter() const { return interpreter_; }
    QByteArrayList Needed() const { return needed_; }
    // The folders of DT_RPATH and DT_RUNPATH, as written, $ORIGIN and all.
    QByteArrayList RPath() const { return rpath_; }
    QByteArrayList RunPath() const { return runpath_; }
    bool HasRunPath() const { return hasRunPath_; }
    // The names of the symbol versions that it defines, such as "Qt_6.4".
    QByteArrayList VersionDefinitions() const { return versions_; }
    // Whether its bytes hold `text` anywhere.
    bool Holds(QByteArrayView text) const;

private:
    void Read();
    // The bytes from `offset` on, `size` of them, or null where they lie outside the file.
    const uchar* At(quint64 offset, quint64 size) const;
    // The file offset of the virtual address `address`, or -1.
    qint64 OffsetOf(quint64 address) const;
    QByteArray String(quint64 table, quint64 tableSize, quint64 offset) const;

    QFile file_;
    const uchar* data_ = nullptr;
    quint64 size_ = 0;
    QString problem_;
    QByteArray interpreter_;
    bool dynamic_ = false;
    QByteArrayList needed_;
    QByteArrayList rpath_;
    QByteArrayList runpath_;
    bool hasRunPath_ = false;
    QByteArrayList versions_;
    struct Load {
        quint64 address;
        quint64 offset;
        quint64 size;
    };
    std::vector<Load> loads_;
};

} // namespace Cyclomat::Attach
