// The canonical Huffman code that all blocks of a compressed file share, and how the file's header describes it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tablebase/bit_reader.h"

constexpr int MAX_CODE_LENGTH = 31;
constexpr int PRIMARY_BITS = 13;

struct HuffmanTable {
    // By the next PRIMARY_BITS bits: symbol << LENGTH_BITS | code length, or LONG_CODE.
    static constexpr int LENGTH_BITS = 5;
    static constexpr std::uint16_t LONG_CODE = 0xffff;
    std::array<std::uint16_t, 1 << PRIMARY_BITS> primary{};

    // Enough to decode the rare longer codes bit by bit.
    std::array<std::uint16_t, MAX_CODE_LENGTH + 1> codesOfLength{};
    std::vector<std::uint16_t> symbolsInCodeOrder;
};

// From each symbol's code length, 0 for a symbol that does not occur. False unless they form a complete code.
[[nodiscard]] bool buildHuffmanTable(HuffmanTable& table, std::span<const std::uint8_t> lengths);

// Fills all of `lengths`. False when the list is malformed or the stream ends inside it.
[[nodiscard]] bool readCodeLengths(BitReader& reader, std::span<std::uint8_t> lengths);

std::uint32_t takeLongSymbol(BitReader& reader, const HuffmanTable& table);

inline std::uint32_t takeSymbol(BitReader& reader, const HuffmanTable& table) {
    const std::uint32_t entry = table.primary[peekBits(reader, PRIMARY_BITS)];
    if (entry == HuffmanTable::LONG_CODE) return takeLongSymbol(reader, table);
    reader.bitsTaken += entry & MAX_CODE_LENGTH;
    return entry >> HuffmanTable::LENGTH_BITS;
}
