// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#include "elffile_p.h"

#include <algorithm>
#include <cstring>
#include <elf.h>

namespace Cyclomat::Attach {

namespace {

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__riscv)
constexpr int kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr int kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr int kMachine = EM_S390;
#else
#error "the machine's ELF kind is not known here"
#endif

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr int kByteOrder = ELFDATA2LSB;
#else
constexpr int kByteOrder = ELFDATA2MSB;
#endif

// Of the entries, and of the names in them, no more than a real file holds.
constexpr quint64 kMostEntries = 1 << 16;

template <typename T> T Copy(const uchar* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

} // namespace

ElfFile::ElfFile(const QString& path) : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly)) {
        problem_ = file_.errorString();
        return;
    }
    size_ = quint64(file_.size());
    data_ = size_ > 0 ? file_.map(0, qint64(size_)) : nullptr;
    if (!data_) {
        problem_ = tr("not an ELF file");
        return;
    }
    Read();
}

ElfFile::~ElfFile() = default;

const uchar* ElfFile::At(quint64 offset, quint64 size) const
{
    if (offset > size_ || size > size_ - offset)
        return nullptr;
    return data_ + offset;
}

qint64 ElfFile::OffsetOf(quint64 address) const
{
    for (const Load& load : loads_)
        if (address >= load.address && address - load.address < load.size)
            return qint64(address - load.address + load.offset);
    return -1;
}

QByteArray ElfFile::String(quint64 table, quint64 tableSize, quint64 offset) const
{
    if (offset >= tableSize)
        return {};
    const uchar* start = At(table + offset, 1);
    if (!start)
        return {};
    const quint64 room = std::min(tableSize - offset, size_ - (table + offset));
    const void* end = std::memchr(start, 0, size_t(room));
    if (!end)
        return {};
    return QByteArray(reinterpret_cast<const char*>(start), static_cast<const uchar*>(end) - start);
}

bool ElfFile::Holds(QByteArrayView text) const
{
    return data_ && QByteArrayView(data_, qsizetype(size_)).contains(text);
}

void ElfFile::Read()
{
    const uchar* ident = At(0, EI_NIDENT);
    if (!ident || std::memcmp(ident, ELFMAG, SELFMAG) != 0) {
        problem_ = tr("not an ELF file");
        return;
    }
    if (ident[EI_CLASS] != ELFCLASS64) {
        problem_ = tr("a 32-bit ELF file, where the probe is 64-bit");
        return;
    }
    const uchar* headerBytes = At(0, sizeof(Elf64_Ehdr));
    if (!headerBytes || ident[EI_DATA] != kByteOrder) {
        problem_ = tr("an ELF file of another byte order");
        return;
    }
    const auto header = Copy<Elf64_Ehdr>(headerBytes);
    if (header.e_machine != kMachine) {
        problem_ = tr("an ELF file for another kind of machine");
        return;
    }
    if (header.e_type != ET_EXEC && header.e_type != ET_DYN) {
        problem_ = tr("an ELF file that is neither a program nor a library");
        return;
    }
    if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum > kMostEntries) {
        problem_ = tr("a damaged ELF file");
        return;
    }
    std::vector<Elf64_Phdr> segments;
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        const uchar* bytes = At(header.e_phoff + i * sizeof(Elf64_Phdr), sizeof(Elf64_Phdr));
        if (!bytes) {
            problem_ = tr("a damaged ELF file");
            return;
        }
        segments.push_back(Copy<Elf64_Phdr>(bytes));
    }
    const Elf64_Phdr* dynamic = nullptr;
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD)
            loads_.push_back({segment.p_vaddr, segment.p_offset, segment.p_filesz});
        else if (segment.p_type == PT_DYNAMIC)
            dynamic = &segment;
        else if (segment.p_type == PT_INTERP)
            interpreter_ = String(segment.p_offset, segment.p_filesz, 0);
    }
    if (!dynamic)
        return;
    dynamic_ = true;
    // The dynamic section's entries, then the strings and versions that they point to.
    quint64 strtab = 0, strsz = 0, verdef = 0, verdefnum = 0;
    std::vector<quint64> needed, rpath, runpath;
    const quint64 entries = std::min<quint64>(dynamic->p_filesz / sizeof(Elf64_Dyn), kMostEntries);
    for (quint64 i = 0; i < entries; ++i) {
        const uchar* bytes = At(dynamic->p_offset + i * sizeof(Elf64_Dyn), sizeof(Elf64_Dyn));
        if (!bytes)
            break;
        const auto entry = Copy<Elf64_Dyn>(bytes);
        const quint64 value = entry.d_un.d_val;
        switch (entry.d_tag) {
        case DT_NULL:
            i = entries;
            break;
        case DT_STRTAB:
            strtab = value;
            break;
        case DT_STRSZ:
            strsz = value;
            break;
        case DT_NEEDED:
            needed.push_back(value);
            break;
        case DT_RPATH:
            rpath.push_back(value);
            break;
        case DT_RUNPATH:
            runpath.push_back(value);
            break;
        case DT_VERDEF:
            verdef = value;
            break;
        case DT_VERDEFNUM:
            verdefnum = value;
            break;
        default:
            break;
        }
    }
    const qint64 strings = OffsetOf(strtab);
    if (strings < 0)
        return;
    for (const quint64 name : needed)
        if (const QByteArray library = String(quint64(strings), strsz, name); !library.isEmpty())
            needed_ << library;
    const auto folders = [&](const std::vector<quint64>& names, QByteArrayList& into) {
        for (const quint64 name : names)
            for (const QByteArray& folder : String(quint64(strings), strsz, name).split(':'))
                if (!folder.isEmpty())
                    into << folder;
    };
    folders(rpath, rpath_);
    folders(runpath, runpath_);
    hasRunPath_ = !runpath.empty();

    qint64 at = verdef ? OffsetOf(verdef) : -1;
    for (quint64 i = 0; at >= 0 && i < std::min<quint64>(verdefnum, kMostEntries); ++i) {
        const uchar* bytes = At(quint64(at), sizeof(Elf64_Verdef));
        if (!bytes)
            break;
        const auto definition = Copy<Elf64_Verdef>(bytes);
        if (const uchar* aux = At(quint64(at) + definition.vd_aux, sizeof(Elf64_Verdaux))) {
            const auto name = Copy<Elf64_Verdaux>(aux);
            if (const QByteArray version = String(quint64(strings), strsz, name.vda_name);
                !version.isEmpty() && !(definition.vd_flags & VER_FLG_BASE))
                versions_ << version;
        }
        if (definition.vd_next == 0)
            break;
        at += definition.vd_next;
    }
}

} // namespace Cyclomat::Attach
