// The alpha-beta search below the root.
#pragma once

#include "search/search_context.h"

// What a node is asked to find out.
struct NodeRequest {
    int alpha;
    int beta;
    int depth;             // in half plies
    bool pvNode = false;   // on the expected line of play, where nothing is pruned
    bool reduced = false;  // the move that led here was searched less deeply than its siblings
    // A move to leave out, to see whether it stands alone; or NULL_MOVE, to verify a null-move cut-off.
    Move excluded = NO_MOVE;
};

// For the side to move; the value may lie outside the window. `out` receives the best line.
int searchNode(SearchContext& context, const NodeRequest& request, PrincipalVariation& out);

// The same for the side that has just moved: the window and the value are its own.
inline int searchChild(SearchContext& context, NodeRequest request, PrincipalVariation& out) {
    const int alpha = request.alpha;
    request.alpha = -request.beta;
    request.beta = -alpha;
    return -searchNode(context, request, out);
}
