#include "tablebase/decoder.h"

#include <algorithm>
#include <cassert>

namespace {

// Each length code beyond these takes one more extra bit than the one before.
constexpr std::uint32_t LONGEST_SHORT_MATCH = 15;

std::size_t takeMatchLength(BitReader& reader, std::uint32_t lengthCode) {
    if (lengthCode < LONGEST_SHORT_MATCH) return lengthCode + 1;
    const int extraBits = lengthCode - (LONGEST_SHORT_MATCH - 1);
    return (LONGEST_SHORT_MATCH - 1) + (1 << extraBits) + takeBits(reader, extraBits);
}

// A match longer than its distance repeats what it has just written, so the order of the bytes matters.
void copyMatch(std::uint8_t* target, std::size_t distance, std::size_t length) {
    const std::uint8_t* source = target - distance;
    if (distance == 1) {
        std::fill_n(target, length, *source);
    } else {
        for (std::size_t i = 0; i < length; ++i) target[i] = source[i];
    }
}

bool decodeLzHuffman(const CompressedFileInfo& info, BitReader reader, std::span<std::uint8_t> output) {
    for (std::size_t written = 0; written < output.size();) {
        const std::uint32_t symbol = takeSymbol(reader, info.huffmanTable);
        if (symbol < LITERAL_SYMBOLS) {
            output[written++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        const std::uint32_t match = symbol - LITERAL_SYMBOLS;
        const std::size_t distance = info.distances[match / LENGTH_CODES];
        if (distance == 0 || distance > written) return false;

        // The last match may run past the end of the block, where it is cut.
        const std::size_t length = std::min(takeMatchLength(reader, match % LENGTH_CODES), output.size() - written);
        copyMatch(&output[written], distance, length);
        written += length;
    }
    return !hasOverrun(reader);
}

}  // namespace

std::optional<std::size_t> readCompressedBlock(const CompressedFileInfo& info, const TableFile& file,
                                               std::uint32_t block, BlockBuffer& buffer) {
    assert(info.blockSize == TB_BLOCK_SIZE);  // which bounds the coded lengths too
    if (block >= info.blockCount) return std::nullopt;

    BlockBuffer inputBuffer;
    const std::uint32_t offset = info.blockOffsets[block];
    const auto input = std::span(inputBuffer).first(info.blockOffsets[block + 1] - offset);
    const auto output = std::span(buffer).first(block + 1 == info.blockCount ? info.lastBlockLength : info.blockSize);
    if (readFileAt(file, offset, input) != input.size()) return std::nullopt;

    const bool storedUncoded = input.size() == output.size();
    if (storedUncoded) {
        std::ranges::copy(input, output.begin());
    } else if (!decodeLzHuffman(info, {input}, output)) {
        return std::nullopt;
    }
    return output.size();
}
