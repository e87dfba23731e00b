#include "search/time_control.h"

#include <algorithm>
#include <atomic>

namespace {

constexpr Milliseconds RESERVE = 2250;      // left on the clock, unless that leaves next to nothing to spend
constexpr Milliseconds LAST_RESERVE = 100;  // the increment arrives only after the move
constexpr unsigned CHECKS_BETWEEN_STATISTICS = 10;

std::atomic<unsigned> timeCheckCounter;  // of all threads together

Milliseconds withSafetyMargin(Milliseconds time) {
    return std::max<Milliseconds>(time * 95 / 100, 1);
}

}  // namespace

Milliseconds calculateTimeTarget(const PlayerClock& clock) {
    const auto [movesToGo, increment, timeLeft] = clock;
    if (timeLeft == FIXED_TIME_PER_MOVE) return withSafetyMargin(2 * increment);
    if (movesToGo > 0) return withSafetyMargin(timeLeft / std::max(movesToGo, 2));
    return withSafetyMargin(increment > 0 ? increment + timeLeft / 20 : timeLeft / 30);
}

Milliseconds calculateMaximumTime(const PlayerClock& clock) {
    const auto [movesToGo, increment, timeLeft] = clock;
    if (timeLeft == FIXED_TIME_PER_MOVE) return withSafetyMargin(increment);
    const Milliseconds wanted =
        movesToGo > 0 ? 5 * timeLeft / std::max(movesToGo, 10)
                      : std::min(timeLeft / 4 + increment, std::max(timeLeft + increment - RESERVE, timeLeft / 10));
    return withSafetyMargin(std::min(wanted, std::max(timeLeft - LAST_RESERVE, timeLeft / 2)));
}

void checkTime(SearchContext& context) {
    context.currentTime = getTimestamp();
    const bool timeCheck = isTimeCheck(context.nodeCount);
    const Milliseconds maximum = context.limits.timeMaximum;
    const bool outOfTime = maximum != 0 && context.currentTime - context.startTime >= maximum && !context.ponderMode;
    // The first iteration is cut short only when it explodes, so that however soon the clock stops the search, it
    // answers with a considered move.
    const bool interruptible = context.iterationDepth > 1 || timeCheck;
    if (interruptible && (outOfTime || context.terminateRequest)) context.searchState = SEARCH_STATE_STOPPED;

    if (timeCheck && timeCheckCounter.fetch_add(1, std::memory_order_relaxed) % CHECKS_BETWEEN_STATISTICS == 0) {
        sendEvent(context, SEARCH_EVENT_STATISTICS);
    }
}
