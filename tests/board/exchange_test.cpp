#include "board/exchange.h"

#include <gtest/gtest.h>

#include "support/positions.h"

TEST(Exchange, HasItsExactValue) {
    const struct {
        std::string_view fen;
        std::string_view move;
        int value;
    } cases[] = {
        {"4k3/8/3p4/8/8/5N2/8/4K3 w - -", "f3e5", -352},             // onto a guarded square
        {"4k3/4r3/8/4p3/8/8/4R3/4R1K1 w - -", "e2e5", 112},          // the second rook joins in
        {"4r1k1/4r3/8/4p3/8/8/4R3/4R1K1 w - -", "e2e5", 112 - 560},  // and so does black's
        {"3r2k1/8/8/3pP3/8/8/8/3R2K1 w - d6", "e5d6", 112},          // en passant opens the file
        {"1n4k1/P1b5/8/8/8/8/8/6K1 w - -", "a7b8q", 352 - 112},      // the new queen is taken
        {"1R4k1/P7/8/8/8/8/1r6/6K1 b - -", "b2b8", -(1092 - 112)},   // a pawn recaptures as a queen
        {"8/8/4k3/3p4/8/8/3R4/3R2K1 w - -", "d2d5", 112},            // the king may not recapture
        {"3r4/8/3k4/3p4/8/8/3R4/6K1 w - -", "d2d5", 112 - 560},      // here it may
    };
    for (const auto& [fen, move, value] : cases) {
        EXPECT_TRUE(seeMove(positionOf(fen), moveOf(move), value)) << fen;
        EXPECT_FALSE(seeMove(positionOf(fen), moveOf(move), value + 1)) << fen;
    }
}
