// Memory for the big tables, which are read at random and so gain from huge pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct UnmapMemory {
    std::size_t size;
    void operator()(void* memory) const;
};

using LargeBlock = std::unique_ptr<void, UnmapMemory>;

// Takes up no memory until it is written. Null when it would not fit the machine's memory or the address space.
LargeBlock allocateLargeBlock(std::uint64_t size);

// Only a hint, which the system is free to ignore.
void adviseHugePages(void* memory, std::size_t size);
