// The rules that search a move deeper, or less deep, than its siblings. All amounts are half plies.
#pragma once

#include "search/node.h"

// Fills the tables of late-move reductions.
void initializeModuleSearch();

// A hash move that has cut off at nearly this depth may be the only good move.
bool isSingularCandidate(const Node& node, std::uint64_t entryData);

// These two are for the move that the node has just made; only a quiet move that is not extended may be reduced.
int getExtension(SearchContext& context, const Node& node, Move move);
int getLateMoveReduction(const SearchContext& context, const Node& node, Move move);
