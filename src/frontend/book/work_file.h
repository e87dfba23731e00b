// A growing file of records that is mapped into memory. It has no name in the directory, so it vanishes with the
// process, however that ends.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

// Of a record, in bytes from the start of its file.
using RecordOffset = std::int32_t;

constexpr RecordOffset NO_RECORD = -1;

struct WorkFile {
    const char* name = nullptr;  // of the file that the work is for, to report failures under
    int descriptor = -1;
    std::byte* bytes = nullptr;
    std::size_t size = 0;      // bytes in use
    std::size_t capacity = 0;  // bytes allotted on the disk and mapped

    WorkFile() = default;
    WorkFile(const WorkFile&) = delete;
    WorkFile& operator=(const WorkFile&) = delete;
    ~WorkFile();
};

// These two give false after one line on standard error. Making room may move the records in memory.
[[nodiscard]] bool openWorkFile(WorkFile& file, const char* name);
[[nodiscard]] bool makeRoom(WorkFile& file, std::uint64_t extraBytes);

template <typename Record>
Record& getRecord(WorkFile& file, RecordOffset offset) {
    assert(offset >= 0 && offset + sizeof(Record) <= file.size);
    return *reinterpret_cast<Record*>(file.bytes + offset);
}

template <typename Record>
std::span<Record> getRecords(WorkFile& file) {
    return {reinterpret_cast<Record*>(file.bytes), file.size / sizeof(Record)};
}

// Room must have been made for it.
template <typename Record>
RecordOffset appendRecord(WorkFile& file, const Record& record) {
    assert(file.size + sizeof(Record) <= file.capacity);
    const auto offset = static_cast<RecordOffset>(file.size);
    file.size += sizeof(Record);
    getRecord<Record>(file, offset) = record;
    return offset;
}
