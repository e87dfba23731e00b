/*
 * Checks that sanToMove reads loosely written moves, answers NO_MOVE to text that fits no move of
 * the position, and reads back what moveToSan writes.
 */
#include "frontend/pgn/san.h"

#include <gtest/gtest.h>

#include "board/fen.h"
#include "board/legal_moves.h"
#include "support/positions.h"

namespace {

constexpr std::string_view THREE_KNIGHTS = "4k3/8/8/8/8/1N6/8/1N2KN2 w - - 0 1";
// The rook on h1 pins the knight on f1, so only the one on b1 can go to d2.
constexpr std::string_view PINNED_KNIGHT = "4k3/8/8/8/8/8/8/1N2KN1r w - - 0 1";
constexpr std::string_view SPECIAL_MOVES = "6k1/4P3/8/3pP3/8/8/8/R3K2R w KQ d6 0 1";
constexpr std::string_view THREE_QUEENS = "r3k2r/n3nppp/3n2P1/8/1q1q4/2B5/1q1pRPPP/5RK1 b kq - 0 1";

struct SanCase {
    std::string_view fen;
    std::string_view san;
    std::string_view move;
};

}  // namespace

TEST(San, ReadsLooseForms) {
    // Where a text fits two men, one is still chosen: N1d2 fits b1 and f1, and f1 is expected. A
    // king as promotion piece counts as a queen.
    const SanCase cases[] = {
        {THREE_KNIGHTS, "Nbd2", "b3d2"},     {THREE_KNIGHTS, "N1d2", "f1d2"},   {THREE_KNIGHTS, "Nb1-d2", "b1d2"},
        {PINNED_KNIGHT, "N1d2", "b1d2"},     {SPECIAL_MOVES, "e8=K", "e7e8q"},  {SPECIAL_MOVES, "e8=N!?", "e7e8n"},
        {SPECIAL_MOVES, "O-O+ Kg7", "e1g1"}, {SPECIAL_MOVES, "exd6ep", "e5d6"}, {START_FEN, "Nf3)", "g1f3"},
        {SPECIAL_MOVES, "O-O,", "e1g1"},     {SPECIAL_MOVES, "O-O-O,", "e1c1"}, {SPECIAL_MOVES, "e8=n", "e7e8n"},
        {SPECIAL_MOVES, "e8=b", "e7e8b"},    {SPECIAL_MOVES, "e8=k", "e7e8q"},
    };
    for (const auto& [fen, san, move] : cases) EXPECT_EQ(sanToMove(san, positionOf(fen)), moveOf(move)) << san;
}

TEST(San, CannotReadSquaresOffTheBoard) {
    const Position white = positionOf("4k3/8/8/8/8/8/8/1N2K3 w - - 0 1");
    for (const char* san : {"", "N", "Nc", "Nc9", "Ni3", "Nb1c0", "N\xff\xff", "Nh8", "e", "e9", "e0", "a1", "a2",
                            "axb1", "axi4", "axb9", "Pe4"}) {
        EXPECT_EQ(sanToMove(san, white), NO_MOVE) << san;
    }
    // A black pawn could reach h8 only from off the board, and h7 only from the last rank.
    const Position black = positionOf("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    for (const char* san : {"h8", "h7", "hxg8"}) EXPECT_EQ(sanToMove(san, black), NO_MOVE) << san;
}

TEST(San, MovesNoOtherManThanItNames) {
    const Position position = positionOf("k7/8/6p1/7Q/8/8/8/2K1R2N w - - 0 1");
    // The squares lie open to men of another kind: the queen on h5 reaches h6, h7 and g6, and the
    // knight on h1 reaches f2.
    for (const char* san : {"h6", "h7", "hxg6", "Qh1f2", "O-O"}) EXPECT_EQ(sanToMove(san, position), NO_MOVE) << san;
    for (const char* san : {"O", "Oh", "O-O-0"}) EXPECT_EQ(sanToMove(san, positionOf(SPECIAL_MOVES)), NO_MOVE) << san;
}

TEST(San, WritesNoMoreThanTellsAMoveApart) {
    // Three queens bear on c3. The one on b4 shares its file with b2 and its rank with d4, so it
    // needs letter and digit, while 2 or d is enough for the others. A pinned knight is no rival,
    // so Nd2 stays bare.
    const SanCase cases[] = {
        {THREE_QUEENS, "Qb4xc3", "b4c3"},
        {THREE_QUEENS, "Q2xc3", "b2c3"},
        {THREE_QUEENS, "Qdxc3", "d4c3"},
        {THREE_QUEENS, "Ndc8", "d6c8"},
        {THREE_QUEENS, "d1=B", "d2d1b"},
        {PINNED_KNIGHT, "Nd2", "b1d2"},
        {SPECIAL_MOVES, "exd6", "e5d6"},
        {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", "O-O-O+", "e1c1"},
        {"3r2k1/4Pppp/8/8/8/8/8/4K3 w - - 0 1", "exd8=Q#", "e7d8q"},
        {START_FEN, "(illegal move: e2-e5)", "e2e5"},
    };
    for (const auto& [fen, san, move] : cases) EXPECT_EQ(moveToSan(positionOf(fen), moveOf(move)), san);
}

TEST(San, ReadsBackEveryLegalMove) {
    forEachRandomPosition(10, [](const Position& position) {
        for (const Move move : generateLegalMoves(position)) {
            const std::string san = moveToSan(position, move);
            ASSERT_EQ(sanToMove(san, position), getShortMove(move)) << san << " in " << getFen(position);
        }
    });
}
