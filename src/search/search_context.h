// Everything that one search thread works with, and the events through which it reports.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "board/context.h"
#include "common/relaxed.h"
#include "common/timestamp.h"
#include "evaluation/evaluation.h"
#include "search/history.h"
#include "search/transposition_table.h"

// The start of the best line: no more than this is ever shown, and so little is copied in one go.
constexpr int MAX_PV_LENGTH = 8;

struct PrincipalVariation {
    std::array<std::uint16_t, MAX_PV_LENGTH> moves{};
    int length = 0;
};

inline void prependMoveToPv(const PrincipalVariation& child, PrincipalVariation& parent, Move move) {
    parent.moves[0] = getShortMove(move);
    std::memcpy(&parent.moves[1], child.moves.data(), sizeof parent.moves - sizeof parent.moves[0]);
    parent.length = std::min(child.length + 1, MAX_PV_LENGTH);
}

inline void setSingleMove(PrincipalVariation& line, Move move) {
    line.moves[0] = getShortMove(move);
    line.length = 1;
}

inline Move getFirstMove(const PrincipalVariation& line) {
    return line.length > 0 ? line.moves[0] : NO_MOVE;
}

inline std::span<const std::uint16_t> getMoves(const PrincipalVariation& line) {
    return std::span(line.moves).first(line.length);
}

enum SearchState { SEARCH_STATE_RUNNING, SEARCH_STATE_STOPPED };

enum SearchEvent {
    SEARCH_EVENT_FINISHED = 1,
    SEARCH_EVENT_PV,
    SEARCH_EVENT_NEW_BEST_MOVE,
    SEARCH_EVENT_CURRENT_MOVE,
    SEARCH_EVENT_STATISTICS,
};

struct SearchContext;

// Runs on the reporting thread.
using SearchEventCallback = void (*)(SearchEvent event, SearchContext& context);

// The tables of one thread slot, which keep their contents from search to search.
struct ThreadTables {
    EvaluationTables evaluation;
    ValueCache<18> evaluationCache;  // by the position's key
    History history;
};

struct SearchLimits {
    Milliseconds timeTarget = 0;   // what the move should take, judged between iterations
    Milliseconds timeMaximum = 0;  // when to break off an iteration; 0 for a search without a time limit
    int depth = MAX_DEPTH;
    std::uint64_t nodes = std::numeric_limits<std::uint64_t>::max();
};

// A search starts from a copy of a template context. Other threads touch only the Relaxed fields while it runs.
struct alignas(64) SearchContext : BoardContext {
    // Set by whoever prepares the template.
    SearchLimits limits;
    SearchEventCallback eventCallback = nullptr;  // only the reporting thread has one, and only it keeps lines
    int previousSearchValue = 0;
    ByColor<int> drawValue{};
    Relaxed<bool> ponderMode;  // the time limits only raise `timeUp`

    // Set when the thread starts.
    int threadIndex = 0;
    EvaluationWeights weights;
    TranspositionTable* transpositionTable = &defaultTranspositionTable;
    ThreadTables* tables = nullptr;

    // The progress of the search.
    SearchState searchState = SEARCH_STATE_RUNNING;
    Relaxed<bool> terminateRequest;
    Relaxed<bool> timeUp;
    Relaxed<bool> failLow;  // the iteration is in trouble, and deserves more time
    int iterationDepth = 0;
    int selDepth = 0;
    int currentRootMoveNumber = 0;
    Move currentRootMove = NO_MOVE;
    Relaxed<std::uint64_t> nodeCount;
    Relaxed<std::uint64_t> newEntries;  // of the transposition table; counted by thread, to share no cache line
    std::uint64_t tbHits = 0;
    std::uint64_t pvLineCount = 0;
    Milliseconds startTime = 0;
    Milliseconds currentTime = 0;  // of the last time check
    Milliseconds startProcessTime = 0;
    Milliseconds finishProcessTime = 0;

    // Its result.
    Move bestMove = NO_MOVE;  // with its value
    PrincipalVariation principalVariation{};
    int pvValue = 0;
};

inline bool isStopped(const SearchContext& context) {
    return context.searchState != SEARCH_STATE_RUNNING;
}

inline bool keepsLines(const SearchContext& context) {
    return context.eventCallback != nullptr;
}

inline void sendEvent(SearchContext& context, SearchEvent event) {
    if (context.eventCallback != nullptr) context.eventCallback(event, context);
}
