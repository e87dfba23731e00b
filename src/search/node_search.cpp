/*
 * Settles a node by ever costlier means: the rules of the game, known endgames, the transposition
 * table, a null move, and at last its moves one by one. A Node carries the window, the best value
 * so far and what one step learns for the next. The functions recurse through searchNode until
 * less than a ply is left, where the quiescence search takes over. Once the search is stopped,
 * values mean nothing and nodes unwind without storing them.
 */
#include "search/node_search.h"

#include "evaluation/kpk_bitbase.h"
#include "search/extensions.h"
#include "search/node.h"
#include "search/pruning.h"
#include "search/quiescence.h"
#include "tablebase/tablebase.h"

namespace {

constexpr int FIFTY_MOVES = 100;  // in half moves
constexpr int TABLEBASE_MEN = 5;
constexpr int TABLEBASE_DEPTH = 6 * PLY;  // off the principal variation, a probe pays only this far from the horizon
constexpr int KPK_DEPTH = 4 * PLY;
// At this least depth, 6 half plies, the reduction leaves 2, so the shallower search still tries
// moves and does not drop into quiescence.
constexpr int DEEPENING_DEPTH = 3 * PLY;
constexpr int DEEPENING_REDUCTION = 2 * PLY;

// Checkmate ends the game before the fifty-move rule can.
std::optional<int> getValueByRules(const SearchContext& context, const Node& node) {
    if (context.position.halfMoveClock >= FIFTY_MOVES) {
        return node.inCheck && !kingCanEscapeCheck(context.position) ? VALUE_MATED + context.ply
                                                                     : getDrawValue(context);
    }
    if (isRepetition(context)) return getDrawValue(context);
    return std::nullopt;
}

std::optional<int> getTablebaseValue(SearchContext& context) {
    const int value = probeTablebase(context.position);
    if (value == TABLEBASE_UNKNOWN) return std::nullopt;
    context.tbHits += 1;
    // Makes the value count from the root: a win of V found at ply 6 gives V - 6, a loss V + 6, so
    // early wins and late losses are preferred.
    return value == 0 ? getDrawValue(context) : value > 0 ? value - context.ply : value + context.ply;
}

std::optional<int> getKnownEndgameValue(SearchContext& context, const Node& node) {
    const Position& position = context.position;
    if (countSetBits(position.allPieces) > TABLEBASE_MEN) return std::nullopt;
    if (context.ply < 2 || node.excluded != NO_MOVE) return std::nullopt;

    if (tablebasesAvailable && (node.pvNode || node.depth >= TABLEBASE_DEPTH)) {
        if (const auto value = getTablebaseValue(context)) return value;
    }
    if (node.depth >= KPK_DEPTH && isKpkMaterial(position) && evaluatePosition(context) == 0) return 0;
    return std::nullopt;
}

// A mate score that is only a bound is cut to the window: its distance is not to be trusted.
std::optional<int> getCutOffValue(const SearchContext& context, const Node& node, std::uint64_t data) {
    // Stored depths are rounded down to whole plies: a result of 7 half plies is read back as 6,
    // which settles a node of depth 6 but not one of 7.
    if (node.pvNode || isVerification(node) || fromStoredDepth(getEntryDepth(data)) < node.depth) return std::nullopt;
    const Bound bound = getEntryBound(data);
    const int value = storedValueToValue(getEntryValue(data), context.ply);
    if (!boundSettlesWindow(bound, value, node.alpha, node.beta)) return std::nullopt;
    if (bound == UPPER_BOUND && value <= -VALUE_MATE_THRESHOLD) return node.alpha;
    if (bound == LOWER_BOUND && value >= VALUE_MATE_THRESHOLD) return node.beta;
    return value;
}

// Gives the node its hash move, and its value when the entry is deep enough.
std::optional<int> consultHashtable(SearchContext& context, Node& node) {
    // The entry's value may rest on the very move that this test leaves out.
    if (isSingularTest(node)) return std::nullopt;
    const auto hit = probeHashtable(*context.transpositionTable, context.position.hashValue);
    if (!hit) return std::nullopt;

    node.hashMove = getPlayableMove(context.position, getEntryMove(hit->data));
    if (node.hashMove != NO_MOVE && keepsLines(context)) setSingleMove(node.out, node.hashMove);
    if (isSingularCandidate(node, hit->data)) node.singularEntry = hit->entry;
    return getCutOffValue(context, node, hit->data);
}

// On the principal variation a good first move is worth a shallower search to find it.
void deepenInternally(SearchContext& context, Node& node) {
    if (!node.pvNode || node.depth < DEEPENING_DEPTH || node.hashMove != NO_MOVE) return;
    const int depth = node.depth - DEEPENING_REDUCTION;
    // A search that fails low has no move that raised alpha, so it is repeated with the lower
    // bound dropped. Both write to node.line and leave node.out alone.
    if (searchNode(context, {node.alpha, node.beta, depth, true}, node.line) <= node.alpha) {
        searchNode(context, {VALUE_MATED, node.beta, depth, true}, node.line);
    }
    node.hashMove = getPlayableMove(context.position, getFirstMove(node.line));
}

void preparePicker(SearchContext& context, Node& node) {
    const KillerMoves& killers = inheritKillerMoves(context);
    const HistoryTable& history = context.tables->history.historyTable;
    node.prunable = allowsPruning(context.position, node);
    if (isFutile(context, node)) {
        // The node's value then cannot fall below its static evaluation, and searchMoves does not
        // take a lack of captures and checks for mate or stalemate.
        node.best = evaluatePosition(context);
        initializeCaptureCheckPicker(node.picker, context.position, killers, history, node.hashMove);
    } else {
        initializeSearchPicker(node.picker, context.position, killers, history, node.hashMove);
    }
}

// For the move just made. After a principal variation's first move, the others only have to prove that they are no
// better. One that does not, or that was reduced and surprises, is searched again in full.
int searchMadeMove(SearchContext& context, Node& node, int depth, int reduction) {
    const bool scout = node.pvNode && node.best != VALUE_MATED;
    const bool pvChild = node.pvNode && !scout;
    const int beta = scout ? node.alpha + 1 : node.beta;

    // With a window of 20 to 80 and a first move worth 35, the next is tried at 35 to 36. Above 35
    // it is repeated at full depth if it was reduced, and if still above, with 35 to 80.
    int value = searchChild(context, {node.alpha, beta, depth - reduction, pvChild, reduction > 0}, node.line);
    // A reduced child that finds its reduction unsafe returns its own beta - 1, which arrives here
    // as alpha + 1 and so brings about this second search.
    if (reduction > 0 && value > node.alpha)
        value = searchChild(context, {node.alpha, beta, depth, pvChild}, node.line);
    if (scout && value > node.alpha) value = searchChild(context, {node.alpha, node.beta, depth, true}, node.line);
    return value;
}

void noteValue(const SearchContext& context, Node& node, Move move, int value) {
    if (value <= node.best) return;
    node.best = value;
    if (keepsLines(context)) prependMoveToPv(node.line, node.out, move);
    if (value <= node.alpha) return;
    node.alpha = value;
    node.bestMove = move;
}

void searchMoves(SearchContext& context, Node& node) {
    for (Move move; (move = getNextMove(node.picker)) != NO_MOVE;) {
        if (movesAreEqual(move, node.excluded)) continue;
        // Quietness and history index depend on the board before the move, so both are taken ahead
        // of tryMove.
        const bool quiet = isQuietMove(move, context.position);
        const int historyIndex = quiet ? getHistoryIndex(move, context.position) : 0;
        if (quiet && isPrunedByHistory(context, node, move, historyIndex)) continue;
        if (!tryMove(context, move)) continue;

        const int extension = getExtension(context, node, move);
        const int reduction = quiet && extension == 0 ? getLateMoveReduction(context, node, move) : 0;
        const int value = searchMadeMove(context, node, node.depth - PLY + extension, reduction);
        unmakeMove(context);
        if (isStopped(context)) return;

        node.movesSearched += 1;
        // Noted before the cut-off test below, so a quiet move that cuts off is among the tried
        // ones too.
        if (quiet && node.quietMovesSearched < MAX_MOVES) {
            node.quietIndices[node.quietMovesSearched++] = static_cast<std::uint16_t>(historyIndex);
        }
        noteValue(context, node, move, value);
        if (node.alpha >= node.beta) return;
    }
    if (node.best == VALUE_MATED) {
        // Best is still at its starting value only if no move but an excluded one was legal, since
        // isPrunedByHistory skips nothing until then. A singular test without another move fails
        // low: the move left out stands alone.
        node.best = isSingularTest(node) ? node.beta - 1 : getValueWithoutMoves(context);
    }
}

// Keeps what the node has found for later searches, unless it is only a part of the truth.
int concludeNode(SearchContext& context, const Node& node) {
    if (isStopped(context)) return 0;
    // The value of a restricted search must not be stored under the key that the full node uses.
    if (node.excluded != NO_MOVE) return node.best;

    if (node.bestMove != NO_MOVE && isQuietMove(node.bestMove, context.position)) {
        History& history = context.tables->history;
        rewardQuietMove(context, history, node.bestMove, node.depth / PLY);
        if (node.best >= node.beta) {
            countCutOff(history, std::span(node.quietIndices).first(node.quietMovesSearched),
                        getHistoryIndex(node.bestMove, context.position));
        }
    }
    // Needs the alpha from the start: node.alpha has by now risen to an exact value, which
    // compared with itself would pass for an upper bound.
    storeResult(context, node.best, toStoredDepth(node.depth), node.bestMove,
                getBound(node.best, node.incomingAlpha, node.beta));
    return node.best;
}

int searchInteriorNode(SearchContext& context, const NodeRequest& request, PrincipalVariation& out) {
    out.length = 0;
    if (!countNode(context)) return 0;

    Node node(context, request, out);
    // The rules come before the table, because an entry may stem from another path with other
    // repetitions.
    if (const auto value = getValueByRules(context, node)) return *value;
    if (const auto value = getKnownEndgameValue(context, node)) return *value;
    if (const auto value = consultHashtable(context, node)) return *value;
    if (context.ply >= MAX_DEPTH) return evaluatePosition(context);
    if (const auto value = applyMateDistance(context, node.alpha, node.beta)) return *value;

    saveUndoState(context);
    switch (tryNullMove(context, node)) {
        case NullMoveOutcome::CUT_OFF: return concludeNode(context, node);
        case NullMoveOutcome::REDUCTION_WAS_UNSAFE: return node.beta - 1;
        case NullMoveOutcome::SEARCH_ON: break;
    }
    deepenInternally(context, node);
    preparePicker(context, node);
    searchMoves(context, node);
    return concludeNode(context, node);
}

}  // namespace

int searchNode(SearchContext& context, const NodeRequest& request, PrincipalVariation& out) {
    context.selDepth = std::max(context.selDepth, context.ply + 1);
    if (request.depth < PLY) return searchQuiescence(context, request.alpha, request.beta, 0, request.pvNode, out);
    return searchInteriorNode(context, request, out);
}
