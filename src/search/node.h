// The state of one node of the alpha-beta search, which its rules read and change.
#pragma once

#include "board/move_picker.h"
#include "search/node_search.h"
#include "search/node_steps.h"

struct Node : NodeRequest {
    Node(const SearchContext& context, const NodeRequest& request, PrincipalVariation& callersLine)
        : NodeRequest(request), incomingAlpha(request.alpha), inCheck(context.position.inCheck), out(callersLine) {}

    int incomingAlpha;
    bool inCheck;
    int best = VALUE_MATED;
    Move bestMove = NO_MOVE;  // the last to raise alpha
    Move hashMove = NO_MOVE;
    bool prunable = false;                     // near the horizon, with nothing at stake that a quiet move could decide
    Move threatMove = NO_MOVE;                 // what the opponent did when given a free move
    const HashEntry* singularEntry = nullptr;  // set when the hash move is worth the singular test

    PrincipalVariation& out;
    PrincipalVariation line;  // of the search that the node made last
    MovePicker picker;
    int movesSearched = 0;
    int quietMovesSearched = 0;
    std::array<std::uint16_t, MAX_MOVES> quietIndices;  // their history indices
};

inline bool isVerification(const Node& node) {
    return node.excluded == NULL_MOVE;
}

inline bool isSingularTest(const Node& node) {
    return node.excluded != NO_MOVE && node.excluded != NULL_MOVE;
}

// The table counts whole plies, above a margin that the quiescence search's entries stay below.
constexpr int toStoredDepth(int depth) {
    return depth / PLY + 3;
}

constexpr int fromStoredDepth(int storedDepth) {
    return (storedDepth - 3) * PLY;
}
