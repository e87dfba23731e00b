// The table files found in a list of directories, and the reading of their blocks. Callers hold tablebaseLock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "tablebase/descriptors.h"
#include "tablebase/table_file.h"

// Replaces whatever was registered before. False when the directories hold no table.
[[nodiscard]] bool registerTablebases(std::string_view pathList);

// Whether any part of the side can still be read.
bool tablebaseSideIsRegistered(TableSide tableSide);

// The number of bytes that the block holds, or nothing when its part is missing or unreadable. An unreadable part is
// not tried again until the next registration. Blocks are counted through all parts of the side.
std::optional<std::size_t> readTablebaseBlock(TableSide tableSide, std::uint32_t block, BlockBuffer& buffer);

void closeAllTablebaseFiles();
