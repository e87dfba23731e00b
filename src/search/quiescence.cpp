/*
 * Plays on with the moves of the quiescence picker until standing pat suffices or no move helps.
 * searchQuiescence settles what needs no move, then searchTacticalMoves tries the moves and calls
 * it back for each child, with the window negated and swapped. After a stop the values mean
 * nothing.
 */
#include "search/quiescence.h"

#include "board/exchange.h"
#include "board/move_picker.h"
#include "search/node_steps.h"

namespace {

constexpr int DELTA_MARGIN = 50;

// The most that the move can bring, when that falls short of alpha and the move threatens nothing further.
std::optional<int> getHopelessValue(const Position& position, Move move, int standPat, int alpha) {
    const PieceCode victim = position.board[getToSquare(move)];
    int value = standPat + pieceValue[victim] + DELTA_MARGIN;
    // Standing pat at 100 with alpha 500, taking a piece worth 300 comes to 450, so the move may
    // be skipped.
    if (value >= alpha || kindOf(victim) == QUEEN || getNewPiece(move) == QUEEN) return std::nullopt;

    if (kindOf(position.board[getFromSquare(move)]) == PAWN) {
        if (relativeRank(position.activeColor, getToSquare(move)) == RANK_7) return std::nullopt;
        if (getNewPiece(move) != NO_PIECE) value += getPromotionGain(getNewPiece(move));
        // The target square is empty here, so the lookup above found no victim.
        if (isEnPassantCapture(move, position)) value += pieceValue[PAWN];
    }
    if (value >= alpha || moveGivesCheck(move, position)) return std::nullopt;
    return value;
}

// `standPat` is the value of making no move: the static evaluation, or VALUE_MATED in check.
int searchTacticalMoves(SearchContext& context, int alpha, int beta, int depth, bool pvNode, int standPat,
                        PrincipalVariation& out) {
    const bool inCheck = context.position.inCheck;
    MovePicker picker;
    initializeQuiescencePicker(picker, context.position, context.tables->history.historyTable, depth);
    saveUndoState(context);

    PrincipalVariation line;
    int best = standPat;
    for (Move move; best < beta && (move = getNextMove(picker)) != NO_MOVE;) {
        if (!pvNode && !inCheck) {
            if (const auto hopeless = getHopelessValue(context.position, move, standPat, alpha)) {
                // The result must stay an upper bound for the skipped move too.
                best = std::max(best, *hopeless);
                continue;
            }
        }
        if (!tryMove(context, move)) continue;
        // Answering a check uses up no depth.
        const int value = -searchQuiescence(context, -beta, -alpha, inCheck ? depth : depth - PLY, pvNode, line);
        unmakeMove(context);
        if (isStopped(context)) return 0;

        if (value <= best) continue;
        best = value;
        alpha = std::max(alpha, value);
        if (keepsLines(context)) prependMoveToPv(line, out, move);
    }
    // Still VALUE_MATED means in check without a legal move; adding the ply prefers the longer
    // defence.
    return best == VALUE_MATED ? VALUE_MATED + context.ply : best;
}

}  // namespace

int searchQuiescence(SearchContext& context, int alpha, int beta, int depth, bool pvNode, PrincipalVariation& out) {
    // Cleared ahead of every return, or the parent would prepend its move to a stale line.
    out.length = 0;
    if (!countNode(context)) return 0;
    if (isRepetition(context)) return getDrawValue(context);

    const bool inCheck = context.position.inCheck;
    const int standPat = inCheck ? VALUE_MATED : evaluatePosition(context);
    if (standPat >= beta) {
        storeResult(context, standPat, 0, NO_MOVE, STAND_PAT_BOUND);
        return standPat;
    }
    alpha = std::max(alpha, standPat);

    // In check `standPat` is VALUE_MATED, so the position is evaluated after all.
    if (context.ply >= MAX_DEPTH) return evaluatePosition(context);
    if (const auto value = applyMateDistance(context, alpha, beta)) return *value;
    return searchTacticalMoves(context, alpha, beta, depth, pvNode, standPat, out);
}
