/*
 * Checks how the search shares out its time: the target and maximum worked out from a clock, the
 * limit that follows from the review of each iteration, and the stop that counting nodes brings
 * once the maximum has passed. Each test walks through a table of cases. The last two build a
 * fresh SearchContext for each case, because reviews and node counts leave state behind.
 */
#include "search/time_control.h"

#include <gtest/gtest.h>

#include "search/node_steps.h"
#include "search/root_search.h"

TEST(TimeControl, SharesOutTheClock) {
    const struct {
        PlayerClock clock;
        // The maximum may lie below the target, as 1900 under 3800 for a fixed time per move. With
        // 10 left both are 1 and not 0, since a maximum of 0 means no maximum, as the last test
        // shows.
        Milliseconds target, maximum;
    } cases[] = {
        {{0, 0, 300'000}, 9500, 71250},
        {{0, 1000, 60'000}, 3800, 15200},
        {{40, 0, 120'000}, 2850, 14250},
        {{1, 0, 10'000}, 4750, 4750},
        {{0, 0, 1000}, 31, 95},
        {{0, 2000, FIXED_TIME_PER_MOVE}, 3800, 1900},
        {{0, 0, 10}, 1, 1},
        {{1, 0, 2'000'000'000}, 950'000'000, 950'000'000},
        // An increment is not there to be spent before it has arrived.
        {{0, 10'000, 1000}, 9547, 855},
        {{0, 10'000, 120}, 9505, 57},
    };
    for (const auto& [clock, target, maximum] : cases) {
        EXPECT_EQ(calculateTimeTarget(clock), target) << clock.timeLeft;
        EXPECT_EQ(calculateMaximumTime(clock), maximum) << clock.timeLeft;
    }
}

TEST(TimeControl, GoesOnLongerTheMoreDoubtAnIterationLeaves) {
    const struct {
        const char* name;
        std::vector<int> values;  // of the iterations, after 0 in the search before
        Milliseconds limit;       // after the last, of a target of 3200
        bool easyMove = false;
        bool bestMoveChanged = false;
        int moveCount = 20;
        // Just enough for a drop in value to count: 50 and then 0 gives 3200 at 100, but 1600 at
        // 99.
        Milliseconds elapsed = 100;
    } cases[] = {
        {.name = "only move", .values = {100, 0}, .limit = 200, .moveCount = 1},
        {.name = "dropped", .values = {100, 49}, .limit = 12800, .bestMoveChanged = true},
        {.name = "new move", .values = {0, 0}, .limit = 3200, .easyMove = true, .bestMoveChanged = true},
        {.name = "holding", .values = {100, 100}, .limit = 1600},
        {.name = "holding and easy", .values = {100, 100}, .limit = 800, .easyMove = true},
        {.name = "a little lower", .values = {49, 0}, .limit = 1600, .easyMove = true},
        {.name = "unsteady", .values = {50, 0}, .limit = 3200},
        {.name = "below the search before", .values = {-50, -50}, .limit = 3200},
        {.name = "easy until it dropped", .values = {100, 0, 0}, .limit = 1600, .easyMove = true},
        {.name = "dropped too early to count", .values = {100, 0, 0}, .limit = 800, .easyMove = true, .elapsed = 99},
        {.name = "unsteady too early to count", .values = {50, 0}, .limit = 1600, .elapsed = 99},
    };
    for (const auto& known : cases) {
        SearchContext context;
        context.limits.timeTarget = 3200;
        Root root{};
        root.moves.moveCount = known.moveCount;
        root.easyMove = known.easyMove;
        root.bestMoveChanged = known.bestMoveChanged;
        // One context and one root serve all iterations of a case, as a review remembers the
        // earlier ones. After 100, 0, 0 the value holds again, yet the limit is the 1600 of a move
        // that is not easy, where a move that stayed easy gets 800.
        Milliseconds limit = 0;
        for (const int value : known.values) {
            context.pvValue = value;
            limit = reviewIteration(context, root, known.elapsed);
        }
        EXPECT_EQ(limit, known.limit) << known.name;
    }
}

// A maximum that passed a second ago has passed on any machine. Until the first iteration is over, only a time check
// ends the search, and while it ponders nothing does.
TEST(TimeControl, StopsWithinOneReadOfTheClockAfterTheMaximum) {
    constexpr std::uint64_t NEVER = 0;
    const struct {
        int iterationDepth;
        bool ponderMode;
        Milliseconds maximum;
        std::uint64_t stoppedAt;
    } cases[] = {
        {2, false, 1, NODES_BETWEEN_CLOCK_READS},
        {1, false, 1, NODES_BETWEEN_TIME_CHECKS},
        {2, true, 1, NEVER},
        {2, false, 0, NEVER},
    };
    for (const auto& [iterationDepth, ponderMode, maximum, stoppedAt] : cases) {
        SearchContext context;
        context.iterationDepth = iterationDepth;
        context.ponderMode = ponderMode;
        context.limits.timeMaximum = maximum;
        context.startTime = getTimestamp() - 1000;
        // The bound of twice the longer interval ends the loop in the cases that never stop.
        for (std::uint64_t node = 0; node < 2 * NODES_BETWEEN_TIME_CHECKS && countNode(context); ++node) continue;
        EXPECT_EQ(isStopped(context) ? std::uint64_t{context.nodeCount} : NEVER, stoppedAt)
            << iterationDepth << ponderMode << maximum;
        // The time that the search reports comes from the same reads.
        EXPECT_GE(context.currentTime - context.startTime, 1000);
    }
}
