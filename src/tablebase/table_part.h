// One file of a table: finding it in a directory, and making sure that it is what its name says.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tablebase/compressed_header.h"
#include "tablebase/descriptors.h"
#include "tablebase/table_file.h"

// The decoded size of every part of a split table but the last.
constexpr std::uint64_t TB_PART_BYTES = std::uint64_t{1} << 31;

struct TablePart {
    std::string fileName;                            // empty once the part has proved unreadable
    std::unique_ptr<CompressedFileInfo> decodeInfo;  // null for a plain file
    TableFile partFile;                              // opened when the first block is needed
};

std::size_t countParts(TableSide tableSide);

// The empty directory is the working directory. A file that is present but wrong ends the process with status 1.
std::optional<TablePart> findTablePart(std::string_view directory, TableSide tableSide, std::size_t part);
