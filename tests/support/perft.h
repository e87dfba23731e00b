// Counts the leaves of the tree of legal moves, generated as the search generates them.
#pragma once

#include <cstdint>

#include "board/context.h"

std::uint64_t perft(BoardContext& context, int depth);
