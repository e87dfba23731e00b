#include "search/mate_search.h"

#include "board/move_picker.h"
#include "search/root_steps.h"

namespace {

constexpr int NO_MATE = 0;

int searchMate(SearchContext& context, int alpha, int beta, int depth, PrincipalVariation& out);

// On the attacker's last ply only a check can mate.
void preparePicker(SearchContext& context, MovePicker& picker, int depth, Move hashMove) {
    const Position& position = context.position;
    const HistoryTable& history = context.tables->history.historyTable;
    const KillerMoves& killers = inheritKillerMoves(context);
    if (depth == 1) {
        initializeCheckPicker(picker, position, history);
    } else {
        initializeSearchPicker(picker, position, killers, history, hashMove);
    }
    saveUndoState(context);
}

// Nothing when the move is illegal, is no check on the last ply, or when the search has been stopped.
std::optional<int> searchMateMove(SearchContext& context, Move move, int alpha, int beta, int depth,
                                  PrincipalVariation& line) {
    context.nodeCount = context.nodeCount + 1;
    if (context.terminateRequest) context.searchState = SEARCH_STATE_STOPPED;
    if (isStopped(context) || !tryMove(context, move)) return std::nullopt;

    std::optional<int> value;
    if (depth > 1) {
        value = -searchMate(context, -beta, -alpha, depth - 1, line);
    } else if (context.position.inCheck) {
        value = kingCanEscapeCheck(context.position) ? NO_MATE : VALUE_MATE - context.ply;
    }
    unmakeMove(context);
    return isStopped(context) ? std::nullopt : value;
}

int searchMateMoves(SearchContext& context, int alpha, int beta, int depth, Move hashMove, PrincipalVariation& out) {
    MovePicker picker;
    preparePicker(context, picker, depth, hashMove);
    PrincipalVariation line;
    int best = VALUE_MATED;
    Move bestMove = NO_MOVE;
    for (Move move; best < beta && (move = getNextMove(picker)) != NO_MOVE;) {
        const auto value = searchMateMove(context, move, std::max(alpha, best), beta, depth, line);
        if (isStopped(context)) return NO_MATE;
        if (!value || *value <= best) continue;
        best = *value;
        prependMoveToPv(line, out, move);
        if (best > alpha) bestMove = move;
    }
    if (best == VALUE_MATED) best = getValueWithoutMoves(context);

    if (bestMove != NO_MOVE && isQuietMove(bestMove, context.position)) {
        rewardQuietMove(context, context.tables->history, bestMove, depth * depth);
    }
    storeResult(context, best, depth, bestMove, getBound(best, alpha, beta));
    return best;
}

int searchMate(SearchContext& context, int alpha, int beta, int depth, PrincipalVariation& out) {
    out.length = 0;
    if (isRepetition(context)) return NO_MATE;

    Move hashMove = NO_MOVE;
    if (const auto hit = probeHashtable(*context.transpositionTable, context.position.hashValue)) {
        hashMove = getPlayableMove(context.position, getEntryMove(hit->data));
        if (hashMove != NO_MOVE) setSingleMove(out, hashMove);
        const int value = storedValueToValue(getEntryValue(hit->data), context.ply);
        if (depth <= getEntryDepth(hit->data) && boundSettlesWindow(getEntryBound(hit->data), value, alpha, beta))
            return value;
    }
    return searchMateMoves(context, alpha, beta, depth, hashMove, out);
}

// The window is never narrowed, so that every move that mates within the depth is found.
void searchMateRoot(SearchContext& context, int depth, MoveList& mateMoves) {
    const int beta = VALUE_MATE - depth;
    MovePicker picker;
    preparePicker(context, picker, depth, NO_MOVE);
    PrincipalVariation line;
    // Once an iteration has found a mate, the later ones only add to the list of mating moves. None of their values
    // exceeds that mate's, and the + 1 keeps an equal one out, so its move, value and line stand.
    int best = context.bestMove == NO_MOVE ? VALUE_MATED : context.pvValue + 1;
    for (Move move; (move = getNextMove(picker)) != NO_MOVE;) {
        const auto value = searchMateMove(context, move, beta - 1, beta, depth, line);
        if (!value) continue;
        setMoveValue(move, *value);
        if (*value >= beta && !moveIsInList(mateMoves, move)) appendMove(mateMoves, move);
        if (*value < best) continue;
        best = *value;

        // Until there is a mate, the line of the least bad move stands in for one.
        prependMoveToPv(line, context.principalVariation, move);
        if (best < beta) continue;
        context.bestMove = move;
        context.pvValue = best;
        sendEvent(context, SEARCH_EVENT_NEW_BEST_MOVE);
    }
}

}  // namespace

MoveList searchForMates(SearchContext& context, int mateDepth) {
    beginSearch(context);
    MoveList mateMoves;
    for (int moves = 1; moves <= std::min(mateDepth, MAX_MATE_DEPTH) && !isStopped(context); ++moves) {
        context.iterationDepth = 2 * moves - 1;
        searchMateRoot(context, context.iterationDepth, mateMoves);
    }
    finishSearch(context);
    return mateMoves;
}
