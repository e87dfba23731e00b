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

constexpr std::uint64_t NODES_BETWEEN_TIME_CHECKS = 65536;

// Stops the search when its time or its nodes are used up or it has been told to, and now and then has it report
// statistics.
void checkTime(SearchContext& context);
