// A cache of 16-bit values by hash key. The low bits of a key choose its slot and the slot keeps the other bits,
// so a hit has matched the whole key.
#pragma once

#include <array>
#include <cstdint>

#include "common/talvek.h"

template <int IndexBits>
struct ValueCache {
    static_assert(IndexBits >= 16, "the value takes the place of the index bits");
    static constexpr HashKey INDEX_MASK = (HashKey{1} << IndexBits) - 1;

    std::array<std::uint64_t, INDEX_MASK + 1> slots{};

    std::uint64_t& slotOf(HashKey key) { return slots[static_cast<std::size_t>(key & INDEX_MASK)]; }

    void prefetch(HashKey key) { __builtin_prefetch(&slotOf(key)); }

    int lookUp(HashKey key, auto computeValue) {
        std::uint64_t& slot = slotOf(key);
        if ((slot ^ key) > INDEX_MASK) slot = (key & ~INDEX_MASK) | static_cast<std::uint16_t>(computeValue());
        return static_cast<std::int16_t>(slot);
    }
};
