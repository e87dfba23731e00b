// Iterative deepening: the root moves are searched one ply deeper each time, until a limit or a mate ends it.
#pragma once

#include "board/move_list.h"
#include "search/search_context.h"

// Gives the best move with its value. Told the `solutions` of a test position, it ends as soon as it has settled
// on one, and leaves in `nodeCount` the nodes that finding it took.
Move searchRoot(SearchContext& context, const MoveList* solutions);
