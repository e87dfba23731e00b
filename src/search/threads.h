// Runs a search on one to four threads. All search the same root and share only the transposition table; thread 0
// reports, and ends the others when it is done. Except for the totals, everything here is for the command thread.
#pragma once

#include "board/move_list.h"
#include "search/search_context.h"

enum SearchTaskMode {
    SEARCH_TASK_NORMAL,
    SEARCH_TASK_SOLUTIONS,
    SEARCH_TASK_MATE,
    SEARCH_TASK_MATE_PROBLEM,
};

struct SearchTask {
    SearchTaskMode mode = SEARCH_TASK_NORMAL;
    const SearchContext* context = nullptr;  // the template that every thread starts from
    int mateDepth = 0;
    MoveList solutions{};

    // Written by thread 0, to be read after waitForSearchThreads.
    MoveList mateMoves{};
    Move resultMove = NO_MOVE;
    std::uint64_t nodeCount = 0;
};

// Makes the next search start from empty tables.
inline bool newGameFlag = false;

// For the next search; a running one keeps its threads.
void setNumberOfThreads(int count);

// Empties the transposition table and the evaluation tables of every thread, after waiting for the last search.
// Costs nothing when no search has run since, so it can be done ahead of a new game.
void emptySearchTables();

// Readies the tables of the threads that the next search will have, so that its clock does not pay for that.
void prepareThreadTables();

// Ends any earlier search first. The task must live until the search has been waited for.
void startSearchThreads(SearchTask& task);

// Asks the search to end soon; it reports its result as usual.
void terminateSearchThreads();

// The caller must hold nothing that the event callback is still going to need.
void waitForSearchThreads();

// From now on the time limits apply, counted from the start of the search.
void clearPonderMode();

SearchContext& getMainSearchContext();

// Over the threads of the present or last search.
std::uint64_t getTotalNodeCount();
std::uint64_t getTotalNewEntries();
