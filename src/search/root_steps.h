// How the ordinary search and the mate search begin and end.
#pragma once

#include "board/move_list.h"
#include "search/node_steps.h"

inline void beginSearch(SearchContext& context) {
    clearHistory(context.tables->history);
    saveUndoState(context);
    context.startTime = getTimestamp();
    context.currentTime = context.startTime + 1;
    context.startProcessTime = getProcessTimestamp();
}

// A search that found nothing still answers with a legal move, or with the score of the game's end if there is none.
inline void ensureResult(SearchContext& context) {
    if (context.bestMove != NO_MOVE) return;
    const MoveList legalMoves = generateLegalMoves(context.position);
    if (legalMoves.moveCount == 0) {
        context.pvValue = getValueWithoutMoves(context);
        return;
    }
    if (context.principalVariation.length == 0) setSingleMove(context.principalVariation, legalMoves.moves[0]);
    context.bestMove = getFirstMove(context.principalVariation);
}

inline void finishSearch(SearchContext& context) {
    ensureResult(context);
    context.timeUp = true;
    context.searchState = SEARCH_STATE_STOPPED;
    context.finishProcessTime = getProcessTimestamp();
    sendEvent(context, SEARCH_EVENT_FINISHED);
}
