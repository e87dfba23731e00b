/*
 * Carries out "go", "stop" and "ponderhit" by filling searchTemplate and steering the search
 * threads. A "go" first ends the previous search, then applies a waiting hash size, sets up the
 * position and starts the threads with limits read from the line. The "bestmove" normally comes
 * from the finishing event in the output code; the functions here send it themselves when a ponder
 * search had already ended and its move was held back.
 */
#include "frontend/uci/search_commands.h"

#include <limits>

#include "frontend/uci/options.h"
#include "frontend/uci/output.h"
#include "frontend/uci/protocol.h"
#include "frontend/uci/words.h"
#include "search/time_control.h"

namespace {

constexpr int DEFAULT_TIME_LEFT = 1000;

// Outlives each search, so startSearch can still see the mode of the one before.
SearchTask uciSearchTask = {.context = &searchTemplate};

// Stays within an int, so that the arithmetic on clocks cannot overflow.
int getClampedInteger(std::string_view line, std::string_view keyword, int absent, int min,
                      int max = std::numeric_limits<int>::max()) {
    // The clamp is done in 64 bits before narrowing: "wtime 5000000000" becomes 2147483647 and
    // "wtime -50" becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(getIntegerAfterKeyword(line, keyword).value_or(absent), min, max));
}

// An overdrawn clock has no time left; it must not pass for FIXED_TIME_PER_MOVE.
PlayerClock readPlayerClock(std::string_view line, Color color) {
    if (hasKeyword(line, "movetime")) {
        // The time for the move travels in increment, and timeLeft is just the marker: "movetime
        // 5000" gives an increment of 5000.
        return {.increment = getClampedInteger(line, "movetime", 0, 0), .timeLeft = FIXED_TIME_PER_MOVE};
    }
    return {
        .movesToGo = getClampedInteger(line, "movestogo", 0, 0),
        .increment = getClampedInteger(line, color == WHITE ? "winc" : "binc", 0, 0),
        .timeLeft = getClampedInteger(line, color == WHITE ? "wtime" : "btime", DEFAULT_TIME_LEFT, 0),
    };
}

bool limitsDepthOrNodes(std::string_view line) {
    return hasKeyword(line, "depth") || hasKeyword(line, "nodes");
}

// A depth or node limit wins over "mate": "go mate 5 depth 10" is a normal search to depth 10.
bool asksForMate(std::string_view line) {
    return hasKeyword(line, "mate") && !limitsDepthOrNodes(line);
}

// A line that names no limit at all plays on the default clock.
bool limitsTime(std::string_view line) {
    if (asksForMate(line)) return false;
    if (hasKeyword(line, "movetime")) return true;
    // "go depth 10" runs without a clock, while "go depth 10 wtime 60000" obeys both limits.
    if (limitsDepthOrNodes(line)) return hasKeyword(line, "wtime") || hasKeyword(line, "btime");
    return !hasKeyword(line, "infinite");
}

SearchLimits readSearchLimits(std::string_view line, Color color) {
    SearchLimits limits;
    limits.depth = getClampedInteger(line, "depth", MAX_DEPTH, 1, MAX_DEPTH);
    if (const auto nodes = getIntegerAfterKeyword(line, "nodes")) limits.nodes = std::max<std::int64_t>(*nodes, 0);
    if (limitsTime(line)) {
        const PlayerClock clock = readPlayerClock(line, color);
        limits.timeTarget = calculateTimeTarget(clock);
        limits.timeMaximum = calculateMaximumTime(clock);
    }
    return limits;
}

void startSearch(std::string_view line) {
    // What a mate search has learnt, its value included, means nothing to the search after it.
    if (uciSearchTask.mode == SEARCH_TASK_MATE) startNewGame();
    uciSearchTask.mode = asksForMate(line) ? SEARCH_TASK_MATE : SEARCH_TASK_NORMAL;
    uciSearchTask.mateDepth = getClampedInteger(line, "mate", 0, 0);

    // State and template must be complete before the threads start, since the task points to the
    // template.
    protocolState = {.searching = true, .pondering = hasKeyword(line, "ponder"), .bestMoveSent = false};
    searchTemplate.limits = readSearchLimits(line, searchTemplate.position.activeColor);
    searchTemplate.ponderMode = protocolState.pondering;
    searchTemplate.eventCallback = handleSearchEvent;
    startSearchThreads(uciSearchTask);
}

void stopSearch() {
    terminateSearchThreads();
    // With pondering cleared, the finishing event sends the best move instead of holding it.
    protocolState.pondering = false;
}

bool bestMoveIsHeldBack() {
    return !protocolState.searching && !protocolState.bestMoveSent;
}

void releaseBestMove() {
    waitForSearchThreads();
    reportBestMove(getMainSearchContext());
}

}  // namespace

void endSearch() {
    stopSearch();
    // The finishing event needs uciMutex, so waiting with it locked would deadlock. It is locked
    // again because the caller's guard still counts on owning it.
    uciMutex.unlock();
    waitForSearchThreads();
    uciMutex.lock();
    if (bestMoveIsHeldBack()) releaseBestMove();
}

void handleGo(std::string_view line) {
    // Comes first because the steps below replace the table and rewrite searchTemplate, which a
    // running search must not see.
    endSearch();
    applyPendingHashSize();
    if (setContextFromGame(searchTemplate, uciGame) == SetUpResult::ACCEPTED) {
        startSearch(line);
    } else {
        reportNoMove();
    }
}

void handleStop() {
    if (protocolState.searching) {
        stopSearch();
    } else if (bestMoveIsHeldBack()) {
        releaseBestMove();
    } else {
        sendToGui("readyok");
    }
}

void handlePonderhit() {
    if (bestMoveIsHeldBack()) releaseBestMove();
    // A move released just above also ends here, since pondering is already false in that state.
    if (!protocolState.pondering) return;

    protocolState.pondering = false;
    const SearchContext& context = getMainSearchContext();
    // The time has run out during pondering, so the search is stopped at once, unless failLow asks
    // for more; otherwise it goes on as a normal search.
    if (context.timeUp && !context.failLow) {
        terminateSearchThreads();
    } else {
        clearPonderMode();
    }
}
