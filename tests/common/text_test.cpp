/*
 * Checks the conversions between numbers, scores, moves and text, the wrapping of lines, and the
 * reading of numbers at their limits.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Text, FormatsNumbersScoresAndMoves) {
    // Scores beyond 29500 are mates, counted in half-moves from 30000 and shown in moves: 29501 is
    // 499 half-moves away, and (499 + 1) / 2 gives #250. For -29990 it is (10 + 1) / 2, so -#5.
    const std::pair<std::string, std::string_view> cases[] = {
        {formatLongInteger(999), "999"},
        {formatLongInteger(1000), "1,000"},
        {formatLongInteger(UINT64_MAX), "18,446,744,073,709,551,615"},
        {valueToText(-150), "-1.50"},
        {valueToText(29500), "295.00"},
        {valueToText(29501), "#250"},
        {valueToText(29999), "#1"},
        {valueToText(-29990), "-#5"},
        {valueToText(-30000), "-#0"},
        {formatTime(3725), "01:02:05"},
        {formatTime(216000), "00:00:00"},
        {moveToLongText(getPackedMove(E7, E8, QUEEN)), "e7-e8=Q"},
        {moveToCoordinateText(makeMoveWithValue(A2, B1, KNIGHT, -5)), "a2b1n"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Text, WrapsAtTheLastGapWithinReach) {
    // A line may fill the width exactly, a word that is too long stays whole, and each of two
    // adjacent blanks becomes its own break.
    const struct {
        std::string text;
        std::size_t width;
        std::string_view wrapped;
    } cases[] = {
        {"abc def ghi", 5, "abc\ndef\nghi"}, {"abc def ghi", 7, "abc def\nghi"}, {"abcdefgh ij", 4, "abcdefgh\nij"},
        {"abcd  efgh", 4, "abcd\n\nefgh"},   {"ab cdefgh", 3, "ab\ncdefgh"},
    };
    // Taken by value, because wrapText changes the text in place.
    for (auto [text, width, wrapped] : cases) {
        wrapText(text, width);
        EXPECT_EQ(text, wrapped);
    }
}

TEST(Text, NumbersSaturate) {
    // Leading blanks and whatever follows the digits are ignored. A sign without a digit is no
    // number.
    EXPECT_EQ(parseLeadingInt(" -12x"), -12);
    EXPECT_EQ(parseLeadingInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(parseLeadingInt("-99999999999"), INT_MIN);
    EXPECT_EQ(parseLeadingLong("9223372036854775808"), INT64_MAX);
    EXPECT_EQ(parseLeadingInt("-"), std::nullopt);
}
