// The steps that nodes of the different searches have in common.
#pragma once

#include <optional>

#include "board/attacks.h"
#include "board/legal_moves.h"
#include "board/make_move.h"
#include "search/search_context.h"
#include "search/time_control.h"

// Depths count half plies, so that extensions and reductions can be finer than a move.
constexpr int PLY = 2;

// False when the search has to unwind, after which no value means anything and nothing may be stored.
inline bool countNode(SearchContext& context) {
    if (isStopped(context)) return false;
    const std::uint64_t nodes = context.nodeCount + 1;
    context.nodeCount = nodes;
    if (nodes % NODES_BETWEEN_CLOCK_READS == 0) checkTime(context);

    // The first iteration gets until its next time check, so that a prompt stop still yields a considered move. A
    // node limit waits only for a first root move with a value, or for a time check when that move explodes.
    if ((context.terminateRequest && context.iterationDepth > 1) ||
        (nodes >= context.limits.nodes && (context.bestMove != NO_MOVE || isTimeCheck(nodes)))) {
        context.searchState = SEARCH_STATE_STOPPED;
    }
    return !isStopped(context);
}

// The record of the move that led to the node.
inline const UndoRecord& getPreviousRecord(const SearchContext& context) {
    return context.undoRecords[context.ply - 1];
}

inline int getDrawValue(const SearchContext& context) {
    return context.drawValue[context.position.activeColor];
}

inline int getValueWithoutMoves(const SearchContext& context) {
    return context.position.inCheck ? VALUE_MATED + context.ply : getDrawValue(context);
}

// The static evaluation, which many positions have had before, in an earlier iteration or by transposition.
inline int evaluatePosition(SearchContext& context) {
    return context.tables->evaluationCache.lookUp(context.position.hashValue, [&] {
        return evaluatePositionUncached(context.position, context.tables->evaluation, context.weights);
    });
}

// No line can be better than mating at once or worse than being mated here. Narrows the window to that, and gives
// the node's value when nothing is left of it.
inline std::optional<int> applyMateDistance(const SearchContext& context, int& alpha, int& beta) {
    const int ply = context.ply;
    if (alpha < VALUE_MATED + ply && !context.position.inCheck) {
        alpha = VALUE_MATED + ply;
        if (alpha >= beta) return alpha;
    }
    if (beta > VALUE_MATE + 1 - ply) {
        beta = VALUE_MATE + 1 - ply;
        if (beta <= alpha) return beta;
    }
    return std::nullopt;
}

// Makes the move, and asks for the table entries that the next node will read. An illegal move is taken back.
inline bool tryMove(SearchContext& context, Move move) {
    if (!makeSearchMove(context, move)) {
        unmakeMove(context);
        return false;
    }
    const Position& position = context.position;
    __builtin_prefetch(getBucket(*context.transpositionTable, position.hashValue).data());
    __builtin_prefetch(&getPawnHashSlot(context.tables->evaluation.pawnHashtable, position));
    context.tables->evaluationCache.prefetch(position.hashValue);

    return true;
}

// Two positions can share a key, so a move from the table has to be checked before it is made.
inline Move getPlayableMove(const Position& position, Move move) {
    return move != NO_MOVE && isMovePseudoLegal(position, move) ? move : NO_MOVE;
}

inline void storeResult(SearchContext& context, int value, int depth, Move move, Bound bound) {
    assert(!isStopped(context));
    if (storeHashEntry(*context.transpositionTable, context.position.hashValue, valueToStoredValue(value, context.ply),
                       depth, move, bound)) {
        context.newEntries = context.newEntries + 1;
    }
}
