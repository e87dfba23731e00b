// Where a table keeps a position: one routine for all tables, led by the men on the board.
#pragma once

#include <cstdint>

#include "board/position.h"

// The number of a legal position among those of its table with `side` to move. When `side` is not the position's
// active colour, the table holds it with the colours exchanged. Needs initializeIndexTables.
std::uint64_t getTableIndex(const Position& position, Color side);
