// How much of its clock a side spends on a move, and the check that holds a running search to it.
#pragma once

#include "search/search_context.h"

constexpr Milliseconds FIXED_TIME_PER_MOVE = -1;

struct PlayerClock {
    int movesToGo = 0;  // until the clock is refilled; 0 when it never is
    Milliseconds increment = 0;
    Milliseconds timeLeft = 0;  // or FIXED_TIME_PER_MOVE, which `increment` then holds
};

// Both keep a margin for the interface, and are at least 1.
Milliseconds calculateTimeTarget(const PlayerClock& clock);
Milliseconds calculateMaximumTime(const PlayerClock& clock);

// Often enough that a search ends within a millisecond of its maximum on a slow machine too, and seldom enough to cost
// next to nothing.
constexpr std::uint64_t NODES_BETWEEN_CLOCK_READS = 1024;

// At these every limit applies, however far the search has got, and now and then the statistics are due.
constexpr std::uint64_t NODES_BETWEEN_TIME_CHECKS = 65536;

inline bool isTimeCheck(std::uint64_t nodes) {
    return nodes % NODES_BETWEEN_TIME_CHECKS == 0;
}

// Reads the clock, stops the search when its time is up or it has been told to, and now and then has it report
// statistics. For every NODES_BETWEEN_CLOCK_READS nodes of a thread.
void checkTime(SearchContext& context);
