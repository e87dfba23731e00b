// Decodes the blocks of a compressed table file: Huffman-coded literals and matches, each block on its own.
#pragma once

#include <cstdint>
#include <optional>

#include "tablebase/compressed_header.h"
#include "tablebase/table_file.h"

// The block's decoded length, or nothing when it is missing or damaged. The file's block size must be TB_BLOCK_SIZE.
std::optional<std::size_t> readCompressedBlock(const CompressedFileInfo& info, const TableFile& file,
                                               std::uint32_t block, BlockBuffer& buffer);
