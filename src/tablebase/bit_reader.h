// The bit streams of compressed table files, which are read most significant bit first.
#pragma once

#include <cassert>
#include <cstdint>
#include <span>

// Zeros follow the last byte, so a decoder may look ahead freely and ask hasOverrun once, when it is done.
struct BitReader {
    std::span<const std::uint8_t> bytes;
    std::size_t bitsTaken = 0;
};

inline std::uint32_t readBigEndian(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const std::span<const std::uint8_t> word = bytes.subspan(offset, 4);
    return std::uint32_t{word[0]} << 24 | word[1] << 16 | word[2] << 8 | word[3];
}

// The 32 bits that start with the byte of the next bit.
inline std::uint32_t loadWindow(const BitReader& reader) {
    const std::size_t first = reader.bitsTaken / 8;
    if (first + 4 <= reader.bytes.size()) return readBigEndian(reader.bytes, first);

    std::uint32_t window = 0;
    for (std::size_t i = first; i < first + 4; ++i)
        window = window << 8 | (i < reader.bytes.size() ? reader.bytes[i] : 0);
    return window;
}

inline std::uint32_t peekBits(const BitReader& reader, int count) {
    assert(count <= 32 - 7);
    return count == 0 ? 0 : (loadWindow(reader) << (reader.bitsTaken % 8)) >> (32 - count);
}

inline std::uint32_t takeBits(BitReader& reader, int count) {
    const std::uint32_t bits = peekBits(reader, count);
    reader.bitsTaken += count;
    return bits;
}

inline bool hasOverrun(const BitReader& reader) {
    return reader.bitsTaken > 8 * reader.bytes.size();
}
