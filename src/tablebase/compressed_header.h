// The header of a compressed table file: where each block lies, and the code and match distances they all share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "tablebase/huffman.h"
#include "tablebase/table_file.h"

// A block's alphabet: the literal bytes, then one match for each distance and length code.
constexpr std::uint32_t LITERAL_SYMBOLS = 256;
constexpr std::uint32_t MATCH_DISTANCES = 24;
constexpr std::uint32_t LENGTH_CODES = 32;
constexpr std::uint32_t BLOCK_SYMBOLS = LITERAL_SYMBOLS + MATCH_DISTANCES * LENGTH_CODES;

struct CompressedFileInfo {
    HuffmanTable huffmanTable;
    std::array<std::uint32_t, MATCH_DISTANCES> distances{};
    std::vector<std::uint32_t> blockOffsets;  // and the end of the last block
    std::uint32_t blockCount = 0;
    std::uint32_t blockSize = 0;  // decoded, as is lastBlockLength
    std::uint32_t lastBlockLength = 0;
};

enum class HeaderResult {
    ACCEPTED,
    READ_ERROR,     // not a compressed table file at all
    OUT_OF_MEMORY,  // the header claims more room than the file has, or than any table needs
    BROKEN,
};

[[nodiscard]] HeaderResult openCompressedFile(CompressedFileInfo& info, const TableFile& file);

std::uint32_t getBlockChecksum(std::span<const std::uint8_t> bytes);
