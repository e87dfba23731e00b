/*
 * Repairs and opens compressed table files that are held in memory. An image too short for the
 * header size it states is left as it is.
 */
#include "support/compressed_image.h"

#include "tablebase/compressed_header.h"

void mendHeaderChecksum(FileImage& image) {
    constexpr std::size_t HEADER_SIZE_FIELD = 64;
    if (image.size() < HEADER_SIZE_FIELD + 4) return;
    const std::size_t headerSize = readBigEndian(image, HEADER_SIZE_FIELD);
    if (headerSize < 4 || headerSize > image.size()) return;

    // The checksum covers the header up to its own four bytes, which end the header with the
    // highest byte first.
    const std::uint32_t checksum = getBlockChecksum(std::span(image).first(headerSize - 4));
    for (int i = 0; i < 4; ++i) image[headerSize - 1 - i] = static_cast<std::uint8_t>(checksum >> (8 * i));
}

TableFile openImage(FileImage& image) {
    return TableFile(fmemopen(image.data(), image.size(), "rb"));
}
