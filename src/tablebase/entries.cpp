#include "tablebase/entries.h"

#include <algorithm>

#include "tablebase/cache.h"
#include "tablebase/table_file.h"

namespace {

// An entry counts moves inwards from the two ends of its range, and 0 is a draw. The highest entry, a win in no
// moves, marks a position without a value.
constexpr int BYTE_WIN_IN_0 = 127;
constexpr int BYTE_LOSS_IN_0 = -126;
constexpr int WORD_WIN_IN_0 = 32767;
constexpr int WORD_LOSS_IN_0 = -32766;

// The two bytes below that range each add one more move to it.
constexpr int BYTE_LOSS_IN_126 = -127;
constexpr int BYTE_WIN_IN_127 = -128;

// In moves. No ending of six men comes near it, so a longer one is damage.
constexpr int LONGEST_MATE = 1000;

// These are lost in 127 moves, one more than a byte can say.
constexpr TableSide KPPKP_BLACK = {36, BLACK};
constexpr std::array<std::uint64_t, 7> KPPKP_LONG_LOSS_INDEXES = {56802428, 56811076, 56849992, 56858640,
                                                                  59592489, 67775659, 71071628};

std::optional<int> winIn(int moves) {
    if (moves < 1 || moves > LONGEST_MATE) return std::nullopt;
    return VALUE_MATE - (2 * moves - 1);
}

std::optional<int> lossIn(int moves) {
    if (moves < 0 || moves > LONGEST_MATE) return std::nullopt;
    return VALUE_MATED + 2 * moves;
}

std::optional<int> valueOfByte(std::int8_t entry) {
    if (entry == 0) return 0;
    if (entry == BYTE_LOSS_IN_126) return lossIn(126);
    if (entry == BYTE_WIN_IN_127) return winIn(127);
    return entry > 0 ? winIn(BYTE_WIN_IN_0 - entry) : lossIn(entry - BYTE_LOSS_IN_0);
}

std::optional<int> valueOfWord(std::int16_t entry) {
    if (entry == 0) return 0;
    return entry > 0 ? winIn(WORD_WIN_IN_0 - entry) : lossIn(entry - WORD_LOSS_IN_0);
}

}  // namespace

std::optional<int> readTablebaseValue(TableSide tableSide, std::uint64_t index) {
    if (!tablebaseCacheExists() || index >= tableSide.length()) return std::nullopt;
    if (tableSide == KPPKP_BLACK && std::ranges::binary_search(KPPKP_LONG_LOSS_INDEXES, index)) return lossIn(127);

    const std::size_t entrySize = tableSide.descriptor().entrySize();
    const std::uint64_t byteNumber = index * entrySize;
    const auto block = getCachedBlock(tableSide, static_cast<std::uint32_t>(byteNumber / TB_BLOCK_SIZE));
    const auto offset = static_cast<std::size_t>(byteNumber % TB_BLOCK_SIZE);
    if (offset + entrySize > block.size()) return std::nullopt;

    if (entrySize == 1) return valueOfByte(static_cast<std::int8_t>(block[offset]));
    return valueOfWord(static_cast<std::int16_t>(block[offset] | block[offset + 1] << 8));
}
