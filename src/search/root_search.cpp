#include "search/root_search.h"

#include <cstdlib>
#include <utility>

#include "search/node_search.h"
#include "search/root_steps.h"

namespace {

constexpr int ASPIRATION_WINDOW = 20;  // on either side of the expected value
constexpr int ASPIRATION_GROWTH = 10;
constexpr int ASPIRATION_ATTEMPTS = 5;  // before the window is given up

constexpr int SCORE_DROP = 50;  // a swing this large calls for more time
constexpr int EASY_MOVE_MARGIN = 150;
constexpr int UNSETTLED_ITERATIONS = 4;  // in which a change of the best move means nothing

constexpr int SOLVED_AT_ONCE_VALUE = 20000;
constexpr int SOLVED_VALUE = 25;
constexpr Milliseconds SOLVED_TIME = 3000;

void newBestMove(SearchContext& context, Root& root, Move& move, int value) {
    if (isStopped(context)) return;
    setMoveValue(move, value);
    context.bestMove = move;
    context.pvValue = value;
    if (keepsLines(context)) prependMoveToPv(root.line, context.principalVariation, move);
    if (context.iterationDepth > UNSETTLED_ITERATIONS && context.currentRootMoveNumber > 1) {
        root.easyMove = false;
        root.bestMoveChanged = true;
    }
    sendEvent(context, SEARCH_EVENT_NEW_BEST_MOVE);
}

// Searches the move just made in a narrow window around its expected value, moving and widening the window until the
// value lies inside. VALUE_MATED when the move is no better than `alpha`.
int searchWithAspiration(SearchContext& context, Root& root, Move& move, int alpha, int depth, int expected) {
    for (int failures = 0; !isStopped(context); ++failures) {
        const int width = ASPIRATION_WINDOW + ASPIRATION_GROWTH * failures;
        const bool givenUp = failures >= ASPIRATION_ATTEMPTS;
        const int low = givenUp ? VALUE_MATED : std::max(expected - width, alpha);
        const int high = givenUp ? VALUE_MATE : std::min(expected + width, VALUE_MATE);

        const int value = searchChild(context, {low, high, depth, true}, root.line);
        if (value <= alpha) break;
        if (value > low && value < high) return value;
        // Should time run out before its value is known, this is the move to play.
        if (value >= high) newBestMove(context, root, move, value);
        expected = value;
    }
    return VALUE_MATED;
}

// For the move just made. The first iteration values every move exactly, to order them and to spot an easy move.
int searchRootMove(SearchContext& context, Root& root, Move& move, int best) {
    const int depth = PLY * (context.position.inCheck ? context.iterationDepth : context.iterationDepth - 1);
    if (context.iterationDepth == 1) return searchChild(context, {VALUE_MATED, VALUE_MATE, depth, true}, root.line);
    if (best == VALUE_MATED) return searchWithAspiration(context, root, move, best, depth, root.previousIterationValue);

    int value = searchChild(context, {best, best + 1, depth}, root.line);
    if (value <= best) return value;
    context.failLow = true;
    value = searchChild(context, {best, best + 1, depth, true}, root.line);
    return value <= best ? value : searchWithAspiration(context, root, move, best, depth, value);
}

void searchRootMoves(SearchContext& context, Root& root) {
    // Moves that never become best keep their order, below all others.
    for (int i = 0; i < root.moves.moveCount; ++i) setMoveValue(root.moves.moves[i], VALUE_MATED - 1 - i);

    int best = VALUE_MATED;
    context.currentRootMoveNumber = 0;
    for (Move& move : root.moves) {
        context.currentRootMoveNumber += 1;
        context.currentRootMove = move;
        tryMove(context, move);
        sendEvent(context, SEARCH_EVENT_CURRENT_MOVE);
        const int value = searchRootMove(context, root, move, best);
        unmakeMove(context);
        if (isStopped(context)) return;

        if (context.iterationDepth == 1) setMoveValue(move, value);
        if (value > best) {
            best = value;
            newBestMove(context, root, move, value);
        }
        context.failLow = best < root.previousIterationValue - SCORE_DROP;
    }
}

void searchIteration(SearchContext& context, Root& root, int depth) {
    context.iterationDepth = context.selDepth = depth;
    context.failLow = false;
    root.bestMoveChanged = false;
    searchRootMoves(context, root);
    sortMoveList(root.moves);
    if (depth == 1) {
        const auto& moves = root.moves.moves;
        root.easyMove = root.moves.moveCount < 2 || getMoveValue(moves[0]) > getMoveValue(moves[1]) + EASY_MOVE_MARGIN;
    }
}

// A ponder search goes on, and only notes that it would have ended.
bool timeHasRunOut(SearchContext& context, Root& root) {
    const Milliseconds elapsed = getTimestamp() - context.startTime;
    const Milliseconds limit = reviewIteration(context, root, elapsed);
    if (context.limits.timeMaximum == 0 || elapsed < limit) return false;
    context.timeUp = true;
    return !context.ponderMode;
}

bool isSolved(const SearchContext& context, Root& root, const MoveList* solutions) {
    const bool correct = solutions != nullptr && moveIsInList(*solutions, context.bestMove);
    root.solvedStreak = correct ? root.solvedStreak + 1 : 0;
    if (root.solvedStreak <= 1) root.notedNodeCount = context.nodeCount;

    if (root.solvedStreak >= 1 && context.pvValue > SOLVED_AT_ONCE_VALUE) return true;
    return root.solvedStreak >= 2 &&
           (context.pvValue >= SOLVED_VALUE || getTimestamp() - context.startTime >= SOLVED_TIME);
}

// No deeper iteration could change a mate that lies within the depth already searched.
bool isDecided(const SearchContext& context) {
    return context.bestMove == NO_MOVE || std::abs(context.pvValue) >= VALUE_MATE - context.iterationDepth;
}

}  // namespace

Milliseconds reviewIteration(const SearchContext& context, Root& root, Milliseconds elapsed) {
    const Milliseconds target = context.limits.timeTarget;
    const int value = context.pvValue;
    const int previous = std::exchange(root.previousIterationValue, value);
    const bool dropped = value < previous - SCORE_DROP;
    if (elapsed >= target / 32) {
        root.lowestValue = std::min(root.lowestValue, value);
        root.highestValue = std::max(root.highestValue, value);
        if (dropped) root.easyMove = false;
    }
    const int instability = std::max(root.highestValue, context.previousSearchValue) -
                            std::min(root.lowestValue, context.previousSearchValue);

    if (root.moves.moveCount == 1) return target / 16;
    if (dropped) return target * 4;
    if (root.bestMoveChanged) return target;
    if (value >= std::max(previous, context.previousSearchValue)) return root.easyMove ? target / 4 : target / 2;
    return instability < SCORE_DROP ? target / 2 : target;
}

Move searchRoot(SearchContext& context, const MoveList* solutions) {
    beginSearch(context);
    Root root = {.moves = generateLegalMoves(context.position)};
    for (int depth = 1; depth <= context.limits.depth; ++depth) {
        searchIteration(context, root, depth);
        if (isSolved(context, root, solutions) || isStopped(context) || isDecided(context)) break;
        if (timeHasRunOut(context, root)) break;
    }
    advanceHashtableAge(*context.transpositionTable);
    finishSearch(context);
    context.nodeCount = root.notedNodeCount;
    return context.bestMove;
}
