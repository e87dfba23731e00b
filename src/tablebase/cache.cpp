/*
 * Answers a block request from one global list and map, and reads the block from its table file on
 * a miss. A miss refills the last node of the list, which is the vacant or least recently used
 * one, and a block that is found or read moves to the front. Nothing can be looked up before a
 * successful initialization has set a capacity.
 */
#include "tablebase/cache.h"

#include <cinttypes>
#include <list>

#include <unordered_map>

#include "common/large_memory.h"
#include "common/log.h"
#include "tablebase/registry.h"

namespace {

// What a block's list and map nodes take out of the size that the user has granted.
constexpr std::size_t BOOKKEEPING_BYTES = 92;

using BlockKey = std::uint64_t;

constexpr BlockKey NO_BLOCK = 0;  // there is no table 0

struct TablebaseCacheBlock {
    BlockBuffer* dataArea;
    BlockKey key = NO_BLOCK;
    std::size_t length = 0;
};

using BlockList = std::list<TablebaseCacheBlock>;

struct Cache {
    LargeBlock memory;
    std::size_t capacity = 0;
    BlockList blocks;  // most recently used first
    // Splicing and appending leave list iterators valid, so the map can hold them while the order
    // changes.
    std::unordered_map<BlockKey, BlockList::iterator> blockOfKey;
};

Cache cache;

BlockKey getBlockKey(TableSide tableSide, std::uint32_t block) {
    // Table 36 with side 1 gives 73 in the upper half, and the block number fills the lower.
    return static_cast<BlockKey>(2 * tableSide.table + tableSide.side) << 32 | block;
}

// The vacant block is the last of the list, so one that a failed read leaves vacant is the next to be used.
BlockList::iterator vacateBlock() {
    const bool lastIsVacant = !cache.blocks.empty() && cache.blocks.back().key == NO_BLOCK;
    if (!lastIsVacant && cache.blocks.size() < cache.capacity) {
        // Nodes are never removed singly, so the list's size is also the number of the next unused
        // buffer.
        cache.blocks.push_back({static_cast<BlockBuffer*>(cache.memory.get()) + cache.blocks.size()});
    }

    const auto last = std::prev(cache.blocks.end());
    // The old key must go before the read overwrites its bytes. For a vacant block this erases
    // nothing, as NO_BLOCK is never in the map.
    cache.blockOfKey.erase(last->key);
    last->key = NO_BLOCK;
    return last;
}

std::optional<BlockList::iterator> findOrReadBlock(TableSide tableSide, std::uint32_t block) {
    const BlockKey key = getBlockKey(tableSide, block);
    if (const auto found = cache.blockOfKey.find(key); found != cache.blockOfKey.end()) return found->second;

    const auto vacant = vacateBlock();
    const std::optional<std::size_t> length = readTablebaseBlock(tableSide, block, *vacant->dataArea);
    if (!length) return std::nullopt;
    vacant->key = key;
    vacant->length = *length;
    cache.blockOfKey.emplace(key, vacant);
    return vacant;
}

}  // namespace

bool initializeTablebaseCache(std::uint32_t megabytes) {
    const std::uint64_t bytes = std::uint64_t{megabytes} << 20;
    if (bytes == 0) {
        logMessage("### Could not set tablebase cache size (%" PRIu64 " bytes). ###\n", bytes);
        return false;
    }
    // Allocated before anything is dropped, so a failure leaves the old cache working.
    LargeBlock memory = allocateLargeBlock(bytes);
    if (!memory) {
        logMessage("### Could not allocate tablebase cache (%" PRIu64 " bytes). ###\n", bytes);
        return false;
    }
    closeAllTablebaseFiles();
    cache = {};
    cache.memory = std::move(memory);
    cache.capacity = static_cast<std::size_t>(bytes / (TB_BLOCK_SIZE + BOOKKEEPING_BYTES));
    return true;
}

bool tablebaseCacheExists() {
    return cache.capacity > 0;
}

std::span<const std::uint8_t> getCachedBlock(TableSide tableSide, std::uint32_t block) {
    assert(tablebaseCacheExists());
    const std::optional<BlockList::iterator> found = findOrReadBlock(tableSide, block);
    if (!found) return {};
    // Relinks the node without copying its data.
    cache.blocks.splice(cache.blocks.begin(), cache.blocks, *found);
    return std::span(*cache.blocks.front().dataArea).first(cache.blocks.front().length);
}
