/*
 * Checks which entry of a full bucket gives way, when a shallower result overwrites the entry of
 * its own position, and what a failed resize leaves behind. The fixture gives each test a small
 * table of its own, and the keys collide on purpose, so a handful of stores is enough to force
 * replacements.
 */
#include "search/transposition_table.h"

#include <gtest/gtest.h>

namespace {

constexpr Move MOVE = getPackedMove(E2, E4);

// All start in the same bucket.
constexpr HashKey keyNumber(int number) {
    // The low bits are 15 in every key, and a single bit from 40 upwards tells the keys apart.
    return HashKey{1} << (40 + number) | 15;
}

class Hashtable : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a table.
    void SetUp() override { ASSERT_TRUE(setTranspositionTableBits(table, 4)); }

    TranspositionTable table;
};

}  // namespace

TEST_F(Hashtable, ReplacesTheOldestAndThenTheShallowest) {
    // While all of a bucket is of the present age, its first entry goes.
    EXPECT_TRUE(storeHashEntry(table, keyNumber(0), 0, 20, MOVE, EXACT_VALUE));
    EXPECT_FALSE(storeHashEntry(table, keyNumber(1), 0, 10, MOVE, EXACT_VALUE));
    EXPECT_FALSE(probeHashtable(table, keyNumber(0)));

    advanceHashtableAge(table);
    // The depth doubles as the key number. These four fill the bucket and push out key 1, although
    // its depth of 10 exceeds theirs: age counts before depth.
    for (const int depth : {5, 3, 6, 4})
        EXPECT_TRUE(storeHashEntry(table, keyNumber(depth), 0, depth, MOVE, EXACT_VALUE));
    EXPECT_FALSE(probeHashtable(table, keyNumber(1)));

    advanceHashtableAge(table);
    EXPECT_TRUE(probeHashtable(table, keyNumber(3)));  // which makes it young again
    // Of the entries still old, with depths 4, 5 and 6, the shallowest goes. Key 3 is shallower
    // still, but the probe has saved it.
    storeHashEntry(table, keyNumber(7), 0, 1, MOVE, EXACT_VALUE);
    for (const int number : {3, 4, 5, 6, 7})
        EXPECT_EQ(probeHashtable(table, keyNumber(number)).has_value(), number != 4);
}

TEST_F(Hashtable, AShallowerResultMustBeATighterBoundAndKeepsTheMove) {
    const struct {
        Bound bound;
        int value;
        bool written;
    } cases[] = {
        {EXACT_VALUE, 0, false},   {LOWER_BOUND, -50, false}, {LOWER_BOUND, -49, true},
        {UPPER_BOUND, -50, false}, {UPPER_BOUND, -51, true},  {STAND_PAT_BOUND, -50, true},
    };
    for (const auto& [bound, value, written] : cases) {
        // Puts the entry of depth 9 back after a case that overwrote it with depth 8.
        storeHashEntry(table, keyNumber(0), -50, 9, MOVE, EXACT_VALUE);
        storeHashEntry(table, keyNumber(0), value, 8, NO_MOVE, bound);
        const std::uint64_t data = probeHashtable(table, keyNumber(0))->data;
        EXPECT_EQ(getEntryDepth(data), written ? 8 : 9) << bound << ' ' << value;
        EXPECT_EQ(getEntryMove(data), MOVE);
    }
}

TEST_F(Hashtable, KeepsItselfWhenASizeCannotBeHad) {
    storeHashEntry(table, keyNumber(0), 0, 1, MOVE, EXACT_VALUE);
    EXPECT_FALSE(setTranspositionTableBits(table, 60));
    EXPECT_TRUE(probeHashtable(table, keyNumber(0)));

    ASSERT_TRUE(setHashtableSize(15));
    EXPECT_EQ(sharedTranspositionTable.entries.size(), (1U << 19) + 3);
}
