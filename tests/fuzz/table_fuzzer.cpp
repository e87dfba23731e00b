// Reads the input as a compressed table file: no header and no block may lead the reader out of bounds.
#include <algorithm>

#include "fuzz/target.h"
#include "support/compressed_image.h"
#include "tablebase/decoder.h"

namespace {

constexpr std::uint32_t MAX_BLOCKS = 16;  // more would only slow the search down

// A block owes nothing to what its buffer held before.
void decodeTwice(const CompressedFileInfo& info, const TableFile& file, std::uint32_t block) {
    BlockBuffer first;
    BlockBuffer second;
    first.fill(0x00);
    second.fill(0xff);
    const std::optional<std::size_t> length = readCompressedBlock(info, file, block, first);
    if (!length) return;
    require(readCompressedBlock(info, file, block, second) == length);
    require(std::equal(first.begin(), first.begin() + *length, second.begin()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FileImage image(data, data + size);
    mendHeaderChecksum(image);
    const TableFile file = openImage(image);

    CompressedFileInfo info;
    if (openCompressedFile(info, file) != HeaderResult::ACCEPTED || info.blockSize != TB_BLOCK_SIZE) return 0;
    for (std::uint32_t block = 0; block <= std::min(info.blockCount, MAX_BLOCKS); ++block)
        decodeTwice(info, file, block);
    return 0;
}
