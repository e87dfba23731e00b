// The search for forced mates: every move is tried and nothing is evaluated. Its depths are whole plies.
#pragma once

#include "board/move_list.h"
#include "search/search_context.h"

constexpr int MAX_MATE_DEPTH = MAX_LINE_LENGTH / 2;  // in moves

// Gives the distinct root moves that it found to mate within `mateDepth` moves. It wants an empty transposition
// table, and leaves entries there that are no scores: their 0 means "no mate".
MoveList searchForMates(SearchContext& context, int mateDepth);
