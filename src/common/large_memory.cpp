/*
 * Maps big blocks directly from the system and unmaps them through the deleter of LargeBlock,
 * which carries the length because munmap needs it.
 */
#include "common/large_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <limits>

namespace {

std::size_t getPageSize() {
    return sysconf(_SC_PAGESIZE);
}

}  // namespace

void UnmapMemory::operator()(void* memory) const {
    munmap(memory, size);
}

LargeBlock allocateLargeBlock(std::uint64_t size) {
    // The system would promise more than it has, and kill the process when it is used.
    const std::uint64_t physicalMemory = std::uint64_t{getPageSize()} * sysconf(_SC_PHYS_PAGES);
    if (size > physicalMemory || size > std::numeric_limits<std::ptrdiff_t>::max()) return nullptr;

    const auto length = static_cast<std::size_t>(size);
    void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // mmap signals failure by MAP_FAILED, which is not null, so it has to be translated.
    if (memory == MAP_FAILED) return nullptr;
    adviseHugePages(memory, length);
    return {memory, UnmapMemory{length}};
}

void adviseHugePages(void* memory, std::size_t size) {
    // madvise wants a page-aligned start, so std::align moves the local pointer up and shortens
    // the size by the bytes skipped.
    if (std::align(getPageSize(), 1, memory, size) != nullptr) madvise(memory, size, MADV_HUGEPAGE);
}
