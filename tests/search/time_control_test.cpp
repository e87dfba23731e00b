#include "search/time_control.h"

#include <gtest/gtest.h>

TEST(TimeControl, SharesOutTheClock) {
    const struct {
        PlayerClock clock;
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
