// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

#pragma once

#include "clickrecord.h"

#include <QList>
#include <algorithm>
#include <memory>

namespace Cyclomat {

// A fixed ring of click records: it keeps the last Capacity records, and a new one beyond them
// takes the place of the oldest. Its storage is taken whole when the ring is first made ready,
// before the loop's first click, so that the heap it measures does not grow with it; the
// allocator maps a block of that size apart, and only the pages that records fill take memory.
class ClickRing {
public:
    static constexpr qsizetype Capacity = 100000;

    // Takes the storage, once.
    void Prepare()
    {
        if (!slots_)
            slots_ = std::make_unique_for_overwrite<Slot[]>(size_t(Capacity));
    }
    void Clear()
    {
        size_ = 0;
        next_ = 0;
    }
    void Push(const ClickRecord& record)
    {
        Prepare();
        slots_[size_t(next_)] = {record.index,     record.durationNs, record.cpuNs,
                                 record.heapBytes, record.objects,    record.failed};
        next_ = (next_ + 1) % Capacity;
        size_ = std::min(size_ + 1, Capacity);
    }

    qsizetype Size() const { return size_; }
    // The newest `count` records, or all of them, oldest first.
    QList<ClickRecord> Records(qsizetype count = Capacity) const
    {
        const qsizetype taken = std::clamp<qsizetype>(count, 0, size_);
        QList<ClickRecord> records;
        records.reserve(taken);
        const qsizetype oldest = size_ < Capacity ? 0 : next_;
        for (qsizetype i = size_ - taken; i < size_; ++i) {
            const Slot& slot = slots_[size_t((oldest + i) % Capacity)];
            records.append({slot.index, slot.durationNs, slot.cpuNs, slot.heapBytes, slot.objects,
                            slot.failed});
        }
        return records;
    }

private:
    // A record without initializers, so that taking the storage writes none of it.
    struct Slot {
        qint64 index;
        qint64 durationNs;
        qint64 cpuNs;
        qint64 heapBytes;
        qint64 objects;
        bool failed;
    };

    std::unique_ptr<Slot[]> slots_;
    qsizetype size_ = 0;
    qsizetype next_ = 0;
};

} // namespace Cyclomat
