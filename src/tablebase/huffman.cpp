#include "tablebase/huffman.h"

#include <algorithm>

namespace {

// A long list of code lengths is itself coded, with two codes that a short list describes.
constexpr std::size_t LIST_CODE_SYMBOLS = 64;
constexpr std::size_t SHORT_LIST_SIZE = 2 * LIST_CODE_SYMBOLS;

constexpr int WIDTH_BITS = 5;
constexpr int MAX_WIDTH = 16;
constexpr int ZERO_RUN_BITS = 4;

// In both of those codes the upper half of the symbols announces that more follows.
constexpr std::uint32_t FIRST_ESCAPE = 32;
constexpr std::uint32_t SHORTEST_RUN = 2;
constexpr std::uint32_t LONGEST_SHORT_RUN = SHORTEST_RUN + FIRST_ESCAPE - 1;
constexpr int MAX_RUN_EXTRA_BITS = 9;  // with more, a run outgrows the longest list

constexpr std::uint16_t makePrimaryEntry(int symbol, int length) {
    return static_cast<std::uint16_t>(symbol << HuffmanTable::LENGTH_BITS | length);
}

void sortSymbolsIntoCodeOrder(HuffmanTable& table, std::span<const std::uint8_t> lengths) {
    for (int length = 1; length <= MAX_CODE_LENGTH; ++length) {
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] != length) continue;
            table.symbolsInCodeOrder.push_back(static_cast<std::uint16_t>(symbol));
            table.codesOfLength[length] += 1;
        }
    }
}

// Whether every string of bits starts with exactly one code.
bool isCompleteCode(const HuffmanTable& table) {
    std::int64_t unusedCodes = 1;
    for (int length = 1; length <= MAX_CODE_LENGTH; ++length)
        unusedCodes = 2 * unusedCodes - table.codesOfLength[length];
    return unusedCodes == 0;
}

// Canonical codes rise with their length, so they fill the table from the front and leave its end to the long ones.
void fillPrimaryEntries(HuffmanTable& table, std::span<const std::uint8_t> lengths) {
    auto next = table.primary.begin();
    for (const int symbol : table.symbolsInCodeOrder) {
        const int length = lengths[symbol];
        if (length > PRIMARY_BITS) break;
        next = std::fill_n(next, 1 << (PRIMARY_BITS - length), makePrimaryEntry(symbol, length));
    }
    std::fill(next, table.primary.end(), HuffmanTable::LONG_CODE);
}

bool writeRun(std::span<std::uint8_t>& unwritten, std::uint32_t value, std::size_t count) {
    if (count > unwritten.size()) return false;
    std::fill_n(unwritten.begin(), count, static_cast<std::uint8_t>(value));
    unwritten = unwritten.subspan(count);
    return true;
}

bool readShortList(BitReader& reader, std::span<std::uint8_t> unwritten) {
    const int width = takeBits(reader, WIDTH_BITS);
    if (width > MAX_WIDTH) return false;
    while (!unwritten.empty()) {
        const std::uint32_t value = takeBits(reader, width);
        const std::uint32_t repeats = value == 0 ? takeBits(reader, ZERO_RUN_BITS) : 0;
        if (!writeRun(unwritten, value, 1 + repeats)) return false;
    }
    return true;
}

std::size_t takeRunLength(BitReader& reader, const HuffmanTable& runCode) {
    const std::uint32_t symbol = takeSymbol(reader, runCode);
    if (symbol < FIRST_ESCAPE) return SHORTEST_RUN + symbol;
    const int extraBits = symbol - FIRST_ESCAPE;
    if (extraBits > MAX_RUN_EXTRA_BITS) return SIZE_MAX;
    return LONGEST_SHORT_RUN + (1 << extraBits) + takeBits(reader, extraBits);
}

bool readLongList(BitReader& reader, std::span<std::uint8_t> unwritten) {
    std::array<std::uint8_t, SHORT_LIST_SIZE> shortList;
    HuffmanTable valueCode;
    HuffmanTable runCode;
    if (!readCodeLengths(reader, shortList) ||
        !buildHuffmanTable(valueCode, std::span(shortList).first(LIST_CODE_SYMBOLS)) ||
        !buildHuffmanTable(runCode, std::span(shortList).last(LIST_CODE_SYMBOLS))) {
        return false;
    }
    while (!unwritten.empty()) {
        const std::uint32_t symbol = takeSymbol(reader, valueCode);
        const std::size_t count = symbol < FIRST_ESCAPE ? 1 : takeRunLength(reader, runCode);
        if (!writeRun(unwritten, symbol % FIRST_ESCAPE, count)) return false;
    }
    return true;
}

}  // namespace

bool buildHuffmanTable(HuffmanTable& table, std::span<const std::uint8_t> lengths) {
    if (std::ranges::max(lengths) > MAX_CODE_LENGTH) return false;
    table = {};
    sortSymbolsIntoCodeOrder(table, lengths);

    // Where there is no choice a symbol takes no bits. An empty code yields symbol 0.
    if (table.symbolsInCodeOrder.empty()) return true;
    if (table.symbolsInCodeOrder.size() == 1) {
        table.primary.fill(makePrimaryEntry(table.symbolsInCodeOrder.front(), 0));
        return table.codesOfLength[1] == 1;
    }

    if (!isCompleteCode(table)) return false;
    fillPrimaryEntries(table, lengths);
    return true;
}

bool readCodeLengths(BitReader& reader, std::span<std::uint8_t> lengths) {
    const bool allZero = takeBits(reader, 1) == 1;
    if (allZero) {
        std::ranges::fill(lengths, 0);
    } else if (!(lengths.size() <= SHORT_LIST_SIZE ? readShortList(reader, lengths) : readLongList(reader, lengths))) {
        return false;
    }
    return !hasOverrun(reader);
}

// The code is complete, so the walk ends whatever the bits are.
std::uint32_t takeLongSymbol(BitReader& reader, const HuffmanTable& table) {
    std::size_t shorterCodes = 0;
    std::size_t rankInLength = 0;
    for (int length = 1;; ++length) {
        rankInLength = 2 * rankInLength + takeBits(reader, 1);
        if (rankInLength < table.codesOfLength[length]) return table.symbolsInCodeOrder[shorterCodes + rankInLength];
        rankInLength -= table.codesOfLength[length];
        shorterCodes += table.codesOfLength[length];
    }
}
