// Iterative deepening: the root moves are searched one ply deeper each time, until a limit or a mate ends it.
#pragma once

#include "board/move_list.h"
#include "search/search_context.h"

// What one iteration hands on to the next.
struct Root {
    MoveList moves;  // each with the value that it had when it was best
    PrincipalVariation line{};
    int previousIterationValue = VALUE_MATED;
    bool easyMove = false;  // one move stood out in the first iteration, and still leads
    bool bestMoveChanged = false;

    // The range of the values of the iterations that took noticeable time.
    int lowestValue = VALUE_MATE;
    int highestValue = VALUE_MATED;

    int solvedStreak = 0;
    std::uint64_t notedNodeCount = 0;
};

// Notes the value of the iteration, and gives the time after which no further one should start: the less doubt there
// is about the move, the sooner.
Milliseconds reviewIteration(const SearchContext& context, Root& root, Milliseconds elapsed);

// Gives the best move with its value. Told the `solutions` of a test position, it ends as soon as it has settled
// on one, and leaves in `nodeCount` the nodes that finding it took.
Move searchRoot(SearchContext& context, const MoveList* solutions);
