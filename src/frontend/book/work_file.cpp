/*
 * Backs a growing array of records with an unnamed temporary file mapped into memory. A newly
 * opened file has no room; makeRoom extends file and mapping together and leaves the size to
 * appendRecord. As the mapping may move, a reference from getRecord must not be kept across
 * makeRoom.
 */
#include "frontend/book/work_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "common/log.h"
#include "frontend/book/held_interrupts.h"

namespace {

constexpr std::uint64_t GROWTH_STEP = 256 * 1024;
// 2^31 bytes, so that the offset of any record still fits a RecordOffset.
constexpr std::uint64_t MAX_FILE_SIZE = std::uint64_t{std::numeric_limits<RecordOffset>::max()} + 1;

}  // namespace

WorkFile::~WorkFile() {
    if (bytes != nullptr) munmap(bytes, capacity);
    if (descriptor >= 0) close(descriptor);
}

bool openWorkFile(WorkFile& file, const char* name) {
    const HeldInterrupts whileItHasAName;
    std::string path = std::string(name) + ".XXXXXX";
    file.name = name;
    file.descriptor = mkstemp(path.data());
    // The open descriptor keeps the file alive once its name is gone.
    if (file.descriptor < 0 || unlink(path.c_str()) != 0) return reportFileError(file.name, errno);
    return true;
}

bool makeRoom(WorkFile& file, std::uint64_t extraBytes) {
    const std::uint64_t needed = file.size + extraBytes;
    if (needed <= file.capacity) return true;
    if (needed > MAX_FILE_SIZE) return reportFileError(file.name, EFBIG);

    // Claiming the blocks now makes a full disk an error code here, rather than a signal at some later store.
    const auto capacity = static_cast<std::size_t>((needed + GROWTH_STEP - 1) / GROWTH_STEP * GROWTH_STEP);
    // 300000 bytes needed give a capacity of 524288, two steps. The error is returned, not left in
    // errno.
    const int cause = posix_fallocate(file.descriptor, file.capacity, capacity - file.capacity);
    if (cause != 0) return reportFileError(file.name, cause);

    void* mapping = file.bytes == nullptr
                        ? mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, file.descriptor, 0)
                        : mremap(file.bytes, file.capacity, capacity, MREMAP_MAYMOVE);
    // After a failure the old mapping and capacity still match, as the destructor needs.
    if (mapping == MAP_FAILED) return reportFileError(file.name, errno);
    file.bytes = static_cast<std::byte*>(mapping);
    file.capacity = capacity;
    return true;
}
