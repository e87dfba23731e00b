// The rules that spare a node off the principal variation some or all of its moves.
#pragma once

#include "search/node.h"

enum class NullMoveOutcome {
    SEARCH_ON,
    CUT_OFF,  // the node's `best` and `bestMove` hold the result
    // The reduced move that led here carries a threat: failing low makes its node search it again in full.
    REDUCTION_WAS_UNSAFE,
};

// A position that holds even when the side to move passes needs no search. Otherwise this finds the node's threat.
NullMoveOutcome tryNullMove(SearchContext& context, Node& node);

// Whether the node is one of those that the two rules below apply to.
bool allowsPruning(const Position& position, const Node& node);

// Far below alpha and near the horizon, only a tactical move can save the node.
bool isFutile(SearchContext& context, const Node& node);

// Near the horizon, a late quiet move that has seldom cut off and does nothing in particular is not made at all.
bool isPrunedByHistory(const SearchContext& context, const Node& node, Move move, int historyIndex);
