/*
 * Spares a node work in two ways: it ends when its value holds at beta even after a free move for
 * the opponent, and near the horizon unpromising quiet moves are skipped. tryNullMove runs first
 * and leaves the opponent's reply in node.threatMove, which later lets moves that answer it escape
 * pruning. The verdict of allowsPruning is kept in node.prunable, on which isFutile and
 * isPrunedByHistory rely.
 */
#include "search/pruning.h"

#include "search/move_traits.h"

namespace {

constexpr int NULL_MOVE_DEPTH = 2 * PLY;
constexpr int NULL_MOVE_MARGIN = 90;
constexpr int NULL_MOVE_MOBILITY = 6;  // with fewer piece moves, zugzwang is too likely
constexpr int VERIFICATION_DEPTH = 6 * PLY;
constexpr int VERIFICATION_REDUCTION = 5 * PLY;
constexpr int THREAT_DEPTH = 5 * PLY;

// Keeps the index depth / PLY at 6 or less, the end of the three tables below; a greater depth
// would need longer ones.
constexpr int PRUNING_DEPTH = 6 * PLY;

// By the plies to go.
constexpr std::array<int, 7> futilityMargins = {0, 150, 150, 350, 350, 550, 550};
constexpr std::array<int, 7> QUIET_MOVES_BEFORE_PRUNING = {0, 2, 2, 4, 4, 6, 6};
constexpr std::array<int, 7> HIT_PERCENTAGE_TO_SURVIVE = {0, 60, 60, 30, 30, 20, 20};

bool allowsNullMove(SearchContext& context, const Node& node) {
    return node.depth >= NULL_MOVE_DEPTH && !node.pvNode && !node.inCheck && node.alpha > VALUE_MATED &&
           node.excluded == NO_MOVE && evaluatePosition(context) >= node.beta - NULL_MOVE_MARGIN &&
           countMobility(context.position, context.position.activeColor, NULL_MOVE_MOBILITY) >= NULL_MOVE_MOBILITY;
}

// Deep nodes are reduced further, and further still when they are a pawn above beta.
int getNullMoveDepth(SearchContext& context, const Node& node) {
    int reduction = 3 * PLY;
    // Divides before it multiplies, to stay at whole plies. A depth of 4 leaves 4 - 6 = -2, a
    // quiescence search; 16 leaves 16 - 6 - 4 = 6, or 4 when more than a pawn above beta.
    if (node.depth >= 5 * PLY) reduction += node.depth / (4 * PLY) * PLY;
    if (node.depth >= 7 * PLY && evaluatePosition(context) > node.beta + context.weights.pawnEndgame) reduction += PLY;
    return node.depth - reduction;
}

int searchNullMove(SearchContext& context, Node& node) {
    const int depth = getNullMoveDepth(context, node);
    tryMove(context, NULL_MOVE);
    const int value = searchChild(context, {node.beta - 1, node.beta, depth}, node.line);
    unmakeMove(context);
    // Read at once, as the node's next search overwrites the line.
    node.threatMove = getFirstMove(node.line);
    return value;
}

// In zugzwang passing would be the best move, so a deep cut-off has to hold with real moves too.
bool verifyNullMove(SearchContext& context, Node& node) {
    // At least 12 - 10 = 2 half plies remain, enough for an interior node, where the exclusion
    // rules out another null move and a value from the table.
    const NodeRequest request = {
        .alpha = node.alpha, .beta = node.beta, .depth = node.depth - VERIFICATION_REDUCTION, .excluded = NULL_MOVE};
    const int value = searchNode(context, request, node.line);
    if (value < node.beta) return false;
    node.best = value;
    node.bestMove = getFirstMove(node.line);
    node.out = node.line;
    return true;
}

bool reducedMoveCarriesThreat(SearchContext& context, const Node& node, int nullMoveValue) {
    return node.reduced && node.depth >= THREAT_DEPTH && node.threatMove != NO_MOVE &&
           movesConnected(getPreviousRecord(context).move, node.threatMove, context.position) &&
           nullMoveValue < evaluatePosition(context) - context.weights.threatLimit;
}

bool isPurposeful(const Position& position, const Node& node, Move move) {
    return isCastling(move, position) || isPassedPawnTarget(getFromSquare(move), getToSquare(move), position) ||
           moveGivesCheck(move, position) ||
           (node.threatMove != NO_MOVE && moveAnswersThreat(move, node.threatMove, position));
}

}  // namespace

NullMoveOutcome tryNullMove(SearchContext& context, Node& node) {
    if (!allowsNullMove(context, node)) return NullMoveOutcome::SEARCH_ON;

    const int value = searchNullMove(context, node);
    if (value >= node.beta) {
        if (node.depth < VERIFICATION_DEPTH) {
            node.best = std::min(value, VALUE_MATE_THRESHOLD);  // a mate found by passing proves no mate
            return NullMoveOutcome::CUT_OFF;
        }
        if (verifyNullMove(context, node)) return NullMoveOutcome::CUT_OFF;
    }
    // After a failed verification the value is still at or above beta though disproved, so it is
    // capped just below.
    const bool threatened = reducedMoveCarriesThreat(context, node, std::min(value, node.beta - 1));
    return threatened ? NullMoveOutcome::REDUCTION_WAS_UNSAFE : NullMoveOutcome::SEARCH_ON;
}

bool allowsPruning(const Position& position, const Node& node) {
    const Color us = position.activeColor;
    return node.depth <= PRUNING_DEPTH && !node.pvNode && !node.inCheck && !isVerification(node) &&
           (position.piecesOfCode[PAWN | us] & seventhRank(us)) == 0;
}

bool isFutile(SearchContext& context, const Node& node) {
    // After a null move quiet replies are searched too, since one of them may be the threat. At
    // depth 5 the index is 2, so with alpha at 100 the evaluation has to be below -50.
    return node.prunable && getPreviousRecord(context).move != NULL_MOVE &&
           evaluatePosition(context) < node.alpha - futilityMargins[node.depth / PLY];
}

bool isPrunedByHistory(const SearchContext& context, const Node& node, Move move, int historyIndex) {
    // Until some move avoids being mated, none is skipped.
    if (!node.prunable || node.best <= -VALUE_MATE_THRESHOLD) return false;
    const int plies = node.depth / PLY;
    const History& history = context.tables->history;
    // With 3 plies to go and 10 tries, 2 hits (200 < 300) let the move be pruned and 3 (300 < 300)
    // do not; one with no tries stays.
    return node.quietMovesSearched >= QUIET_MOVES_BEFORE_PRUNING[plies] &&
           100 * history.historyHits[historyIndex] <
               HIT_PERCENTAGE_TO_SURVIVE[plies] * history.historyTries[historyIndex] &&
           !isPurposeful(context.position, node, move);
}
