/*
 * Tests the way from text to a playable position: the strict FEN reader, the more lenient set-up
 * that corrects or refuses, and the game record that fills a context with its history. Refusals
 * are compared by their reason, corrections by writing the position back as FEN. The last tests
 * push the counters to their limits and hold two hash keys in place.
 */
#include "board/set_up.h"

#include <gtest/gtest.h>

#include "board/fen.h"
#include "board/game.h"
#include "board/make_move.h"
#include "board/zobrist.h"
#include "support/positions.h"

using enum SetUpResult;

TEST(Fen, StrictReaderRejectsMalformedText) {
    // Covers ranks that are missing, surplus or of the wrong length, bytes outside ASCII, and
    // unknown or absent fields. Even one leading blank is refused.
    for (const std::string_view fen : {
             "",
             " 8/8/8/8/8/8/8/K6k w - - 0 1",
             "8/8/8/8/8/8/K6k w - - 0 1",
             "8/8/8/8/8/8/8/8/K6k w - - 0 1",
             "8/8/8/8/8/8/8/K6kp w - - 0 1",
             "8/8/8/8/8/8/8/K8 w - - 0 1",
             "9/8/8/8/8/8/8/K6k w - - 0 1",
             "8/8/8/8/8/8/8/K\xc3\xa9k w - - 0 1",
             "8/8/8/8/8/8/8/K6k w - - 0 1 \xff",
             "8/8/8/8/8/8/8/K6k x - - 0 1",
             "8/8/8/8/8/8/8/K6k w A - 0 1",
             "8/8/8/8/8/8/8/K6k w - e5 0 1",
             "8/8/8/8/8/8/8/K6k w - - 0",
             "8/8/8/8/8/8/8/K6k w - - x 1",
         }) {
        Position position;
        EXPECT_FALSE(readFen(fen, position)) << fen;
    }
}

TEST(SetUp, CorrectsWhatItCan) {
    // A short rank is filled up with empty squares, castling rights without king and rook at home
    // are dropped, absent counters become 0 and 1, and huge ones stop at 2147483647. The square e6
    // survives only while the pawn on e5 can just have come from e7: a knight on e6 or e7 rules
    // that out, and e3 is on the wrong side.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {START_FEN, START_FEN},
        {"4k3/8/8/8/8/8/8/4K2R wKKQq - 3 9", "4k3/8/8/8/8/8/8/4K2R w K - 3 9"},
        {"k/8/8/8/8/8/8/K b - -", "k7/8/8/8/8/8/8/K7 b - - 0 1"},
        {"k7/8/8/8/8/8/8/K7 b - - 37", "k7/8/8/8/8/8/8/K7 b - - 37 1"},
        {"k7/8/8/8/8/8/8/K7 b - - bm Kb8; id \xc3\xa9", "k7/8/8/8/8/8/8/K7 b - - 0 1"},
        {"k7/8/8/8/8/8/8/K7 b - - 99999999999 99999999999", "k7/8/8/8/8/8/8/K7 b - - 2147483647 2147483647"},
        {"k7/8/8/3Pp3/8/8/8/K7 w - e6 0 2", "k7/8/8/3Pp3/8/8/8/K7 w - e6 0 2"},
        {"k7/8/8/3Pp3/8/8/8/K7 w - e3 0 2", "k7/8/8/3Pp3/8/8/8/K7 w - - 0 2"},
        {"k7/8/4n3/3Pp3/8/8/8/K7 w - e6 0 2", "k7/8/4n3/3Pp3/8/8/8/K7 w - - 0 2"},
        {"k7/4n3/8/3Pp3/8/8/8/K7 w - e6 0 2", "k7/4n3/8/3Pp3/8/8/8/K7 w - - 0 2"},
    };
    for (const auto& [given, expected] : cases) EXPECT_EQ(getFen(positionOf(given)), expected);
}

TEST(SetUp, RefusesWhatCannotBePlayed) {
    // Eight pawns leave no promotion to explain a third knight, so that material is refused.
    const std::pair<std::string_view, SetUpResult> cases[] = {
        {"k7/8/8/8/8/8/8/K7 w -", MALFORMED_FEN},
        {"8/8/8/8/8/8/8/K7 w - - 0 1", WRONG_KING_COUNT},
        {"k7/8/8/8/8/8/8/K6K w - - 0 1", WRONG_KING_COUNT},
        {"k6P/8/8/8/8/8/8/K7 w - - 0 1", PAWN_ON_BACK_RANK},
        {"k7/8/8/8/8/8/8/K6p w - - 0 1", PAWN_ON_BACK_RANK},
        {"k7/8/8/8/8/8/R7/K7 w - - 0 1", WAITING_SIDE_IN_CHECK},
        {"8/8/8/8/8/8/k7/K7 w - - 0 1", WAITING_SIDE_IN_CHECK},
        {"k7/8/8/8/8/8/PPPPPPPP/K1NNN3 w - - 0 1", IMPOSSIBLE_MATERIAL},
        {"kqqqqqqq/qqqqqqqq/qqqqqqqq/8/8/8/8/K7 w - - 0 1", IMPOSSIBLE_MATERIAL},
    };
    for (const auto& [fen, reason] : cases) {
        PgnGame game;
        game.setUp = '1';
        game.fen = fen;
        BoardContext context;
        EXPECT_EQ(setContextFromGame(context, game), reason) << fen;
        // A game whose start is refused takes no moves either.
        EXPECT_FALSE(appendMoveToGame(game, moveOf("a1b1"))) << fen;
    }
}

TEST(Game, GivesAContextItsOwnPastAndNoOther) {
    PgnGame game;
    BoardContext context;
    // Thirty rounds of four half-moves make 120, more than the 100 history entries that the second
    // half looks at, and lead to move 61.
    for (int round = 0; round < 30; ++round) {
        for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8"}) ASSERT_TRUE(appendMoveToGame(game, moveOf(move)));
    }
    ASSERT_EQ(setContextFromGame(context, game), ACCEPTED);
    EXPECT_TRUE(isRepetition(context));
    EXPECT_EQ(context.position.moveNumber, 61);

    resetPgnGame(game);
    EXPECT_TRUE(appendMoveToGame(game, moveOf("e2e4")));
    // Black is to move now, so the same move is illegal and must not enter the game.
    EXPECT_FALSE(appendMoveToGame(game, moveOf("e2e4")));
    ASSERT_EQ(setContextFromGame(context, game), ACCEPTED);
    // After one half-move the key of the start is at index 99. The 99 entries before it must be
    // zero, though the same context has just held the long game.
    EXPECT_EQ(context.hashKeyHistory[99], positionOf(START_FEN).hashValue);
    EXPECT_EQ(std::count(context.hashKeyHistory.begin(), context.hashKeyHistory.begin() + 99, 0), 99);
}

TEST(Game, LargestCountersNeitherOverflowNorLeadOutOfTheHistory) {
    BoardContext context;
    ASSERT_EQ(setContextFromFen(context, "k7/8/8/8/8/8/8/K7 b - - 2147483647 2147483647"), ACCEPTED);
    // Black's quiet move would raise both counters, so each has to stay at its maximum.
    playMove(context.position, moveOf("a8b8"));
    EXPECT_EQ(getFen(context.position), "1k6/8/8/8/8/8/8/K7 w - - 2147483647 2147483647");
    // The clock claims far more reversible moves than the history can hold, so the search for a
    // repetition must be bounded by the history as well.
    EXPECT_FALSE(isRepetition(context));
}

TEST(Zobrist, KeysNeverChange) {
    // Literal values, so that a change in how the table is filled shows here.
    EXPECT_EQ(zobristKeys[0][0], 0xe220a8397b1dcdaf);
    EXPECT_EQ(zobristKeys[0][1], 0x6e789e6aa1b965f4);
}
