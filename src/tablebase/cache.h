// Keeps the most recently used blocks of the tables in memory, decoded. Callers hold tablebaseLock.
#pragma once

#include <cstdint>
#include <span>

#include "tablebase/descriptors.h"

// Empties the cache and closes the files. A size that cannot be had is logged, and leaves the cache as it was.
[[nodiscard]] bool initializeTablebaseCache(std::uint32_t megabytes);

bool tablebaseCacheExists();

// Good until the next call, and empty when the block cannot be read. Needs a cache and a registered side.
std::span<const std::uint8_t> getCachedBlock(TableSide tableSide, std::uint32_t block);
