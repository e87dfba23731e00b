/*
 * Counts the leaves of the legal move tree to a fixed depth and compares them with published
 * totals. A move too many or too few shows in the sum, though not where it arose.
 */
#include "support/perft.h"

#include <gtest/gtest.h>

#include "board/fen.h"
#include "support/positions.h"

TEST(Perft, GivesTheWellKnownTotals) {
    const struct {
        std::string_view fen;
        int depth;
        std::uint64_t leaves;
    } cases[] = {
        {START_FEN, 6, 119'060'324},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4'085'603},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674'624},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422'333},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2'103'487},
        {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", 1, 218},
    };
    for (const auto& [fen, depth, leaves] : cases) {
        // A new context for each case, so no history carries over from the last one.
        BoardContext context;
        setContextPosition(context, positionOf(fen));
        EXPECT_EQ(perft(context, depth), leaves) << fen;
    }
}
