/*
 * Reads a compressed table's header in two steps, first the fixed fields, which give the full
 * size, and then the rest. The checksum over the whole header is verified before its streams are
 * decoded into block offsets, match distances and the Huffman table. Sizes and counts are checked
 * before memory is reserved by them. When the result is not ACCEPTED, the info may be partly
 * filled.
 */
#include "tablebase/compressed_header.h"

#include <algorithm>

#include "common/tabulate.h"

namespace {

// The text is shorter than the array, and the zeros that fill it up are compared with the file
// too.
constexpr std::array<std::uint8_t, 64> DATACOMP_BANNER = {
    "Compressed by DATACOMP v 1.0 (c) 1991--1998 Bellon Tremmik\r\n"};

// The fields behind the banner, by their offsets. Numbers are big-endian.
constexpr std::size_t HEADER_SIZE_FIELD = 64;
// Also the width in bits of each number in the first stream.
constexpr std::size_t LOG2_BLOCK_SIZE_FIELD = 70;
constexpr std::size_t DISTANCE_COUNT_FIELD = 71;
constexpr std::size_t BLOCK_COUNT_FIELD = 72;
constexpr std::size_t FORMAT_FIELD = 76;
constexpr std::size_t FIXED_FIELDS_SIZE = 80;

// There follow a record for each block, which no reader needs, two bit streams and the checksum.
constexpr std::uint64_t BLOCK_RECORD_SIZE = 8;
constexpr std::size_t CHECKSUM_SIZE = 4;

constexpr std::uint32_t FORMAT = 0x004001f5;
constexpr int MAX_LOG2_BLOCK_SIZE = 16;
// Bounds the allocation, which happens before the checksum can be verified.
constexpr std::uint32_t MAX_HEADER_SIZE = 64 << 20;  // the largest table needs a tenth of it

// Not CRC-32: the polynomial comes in when the bit shifted out is clear.
constexpr auto checksumTable = tabulate<256>([](std::uint32_t entry) {
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ ((entry & 1) == 0 ? 0xedb88320 : 0);
    return entry;
});

bool fixedFieldsAreValid(std::span<const std::uint8_t> header) {
    // The minimum size keeps the later subtraction of CHECKSUM_SIZE from wrapping and the fixed
    // fields inside the checked content.
    return readBigEndian(header, HEADER_SIZE_FIELD) >= FIXED_FIELDS_SIZE + CHECKSUM_SIZE &&
           header[LOG2_BLOCK_SIZE_FIELD] <= MAX_LOG2_BLOCK_SIZE && header[DISTANCE_COUNT_FIELD] == MATCH_DISTANCES &&
           readBigEndian(header, FORMAT_FIELD) == FORMAT;
}

// The first bit stream: numbers of `width` bits, for the blocks' coded lengths, the last block's decoded length and
// the match distances.
bool readLengthsAndDistances(CompressedFileInfo& info, BitReader reader, int width, std::uint32_t firstBlockOffset) {
    // A full block's length does not fit in `width` bits, so 0 stands for it: with a width of 15,
    // numbers end at 32767 and 0 means 32768.
    const auto takeLength = [&] {
        const std::uint32_t length = takeBits(reader, width);
        return length == 0 ? info.blockSize : length;
    };
    info.blockOffsets.assign(info.blockCount + 1, firstBlockOffset);
    for (std::uint32_t block = 0; block < info.blockCount; ++block) {
        const std::uint32_t length = takeLength();
        // Refusing a sum beyond 32 bits keeps the offsets rising, so the difference of two
        // neighbours is a block's coded length. With a header of 1000 bytes, a width of 15 and
        // coded lengths 300 and 0, the offsets are 1000, 1300 and 34068.
        if (length > UINT32_MAX - info.blockOffsets[block]) return false;
        info.blockOffsets[block + 1] = info.blockOffsets[block] + length;
    }
    info.lastBlockLength = takeLength();
    // Here 0 stays 0, and the decoder rejects a match that uses such a distance.
    for (std::uint32_t& distance : info.distances) distance = takeBits(reader, width);
    return true;
}

// The second bit stream.
bool readBlockCode(CompressedFileInfo& info, BitReader reader) {
    std::array<std::uint8_t, BLOCK_SYMBOLS> lengths;
    return readCodeLengths(reader, lengths) && buildHuffmanTable(info.huffmanTable, lengths);
}

bool parseHeader(CompressedFileInfo& info, std::span<const std::uint8_t> header) {
    const std::span<const std::uint8_t> content = header.first(header.size() - CHECKSUM_SIZE);
    if (getBlockChecksum(content) != readBigEndian(header, content.size())) return false;

    const int width = header[LOG2_BLOCK_SIZE_FIELD];
    info.blockSize = 1 << width;
    info.blockCount = readBigEndian(header, BLOCK_COUNT_FIELD);

    // One coded length for each block, the last block's decoded length, and the distances. In 64
    // bits, no block count can overflow the sums below.
    const std::uint64_t numberCount = std::uint64_t{info.blockCount} + 1 + MATCH_DISTANCES;
    const std::uint64_t firstStream = FIXED_FIELDS_SIZE + BLOCK_RECORD_SIZE * info.blockCount;
    // The first stream is padded to a whole byte. For 100 blocks and a width of 15 it starts at
    // 880 and holds 125 numbers, or 1875 bits, which take 235 bytes, so the second starts at 1115.
    const std::uint64_t secondStream = firstStream + (width * numberCount + 7) / 8;
    // This must precede the reading of the first stream, which sizes the offsets by the block
    // count and does not check for an overrun itself.
    if (info.blockCount == 0 || secondStream > content.size()) return false;

    const auto streamAt = [&](std::uint64_t start) {
        return BitReader{content.subspan(static_cast<std::size_t>(start))};
    };
    // The first block's data follows directly behind the header, so the header's size is its
    // offset.
    return readLengthsAndDistances(info, streamAt(firstStream), width, static_cast<std::uint32_t>(header.size())) &&
           readBlockCode(info, streamAt(secondStream));
}

}  // namespace

HeaderResult openCompressedFile(CompressedFileInfo& info, const TableFile& file) {
    std::vector<std::uint8_t> header(FIXED_FIELDS_SIZE);
    if (readFileAt(file, 0, header) != header.size()) return HeaderResult::READ_ERROR;
    if (!std::equal(DATACOMP_BANNER.begin(), DATACOMP_BANNER.end(), header.begin())) return HeaderResult::READ_ERROR;
    if (!fixedFieldsAreValid(header)) return HeaderResult::BROKEN;

    const std::uint32_t headerSize = readBigEndian(header, HEADER_SIZE_FIELD);
    // A file whose length cannot be had counts as empty, and is refused here.
    if (headerSize > MAX_HEADER_SIZE || headerSize > getFileLength(file).value_or(0))
        return HeaderResult::OUT_OF_MEMORY;
    header.resize(headerSize);
    const std::span<std::uint8_t> rest = std::span(header).subspan(FIXED_FIELDS_SIZE);
    if (readFileAt(file, FIXED_FIELDS_SIZE, rest) != rest.size()) return HeaderResult::OUT_OF_MEMORY;

    return parseHeader(info, header) ? HeaderResult::ACCEPTED : HeaderResult::BROKEN;
}

std::uint32_t getBlockChecksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t checksum = 0;
    for (const std::uint8_t byte : bytes) checksum = (checksum >> 8) ^ checksumTable[(checksum ^ byte) & 255];
    return checksum;
}
