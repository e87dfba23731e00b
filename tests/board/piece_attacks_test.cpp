/*
 * Compares the attack lookup for rooks and bishops with a plain walk along the rays, for each
 * square and each occupancy of its lines.
 */
#include "board/piece_attacks.h"

#include <gtest/gtest.h>

namespace {

Bitboard walkRays(Square from, Bitboard occupancy, bool diagonal) {
    Bitboard attacks = 0;
    for (const int fileStep : {-1, 0, 1}) {
        for (const int rankStep : {-1, 0, 1}) {
            // The steps sum to 1 on a line and 2 on a diagonal. This also drops the step (0, 0),
            // which would loop forever.
            if (std::abs(fileStep) + std::abs(rankStep) != (diagonal ? 2 : 1)) continue;
            int file = fileOf(from) + fileStep;
            int rank = rankOf(from) + rankStep;
            for (; file >= 0 && file < 8 && rank >= 0 && rank < 8; file += fileStep, rank += rankStep) {
                // Added before the test for a blocker, so the blocked square itself counts as
                // attacked.
                attacks |= squareBit(makeSquare(file, rank));
                if (testSquare(occupancy, makeSquare(file, rank))) break;
            }
        }
    }
    return attacks;
}

}  // namespace

// Every occupancy of the whole lines, so that a square missing from a mask shows too.
TEST(PieceAttacks, NoMultiplierHasAHarmfulCollision) {
    for (const PieceCode slider : {ROOK, BISHOP}) {
        for (Square square = A1; square <= H8; ++square) {
            const Bitboard lines = walkRays(square, 0, slider == BISHOP);
            Bitboard occupancy = 0;
            do {
                // Squares off the lines are all filled, so a mask that takes in one of them gives
                // a wrong index.
                ASSERT_EQ(getPieceAttacks(slider, square, occupancy | ~lines),
                          walkRays(square, occupancy, slider == BISHOP))
                    << "piece " << slider << " on " << square;
                // Steps through the subsets of lines: for binary 101 they are 000, 001, 100, 101
                // and then 000 again, which ends the loop.
                occupancy = (occupancy - lines) & lines;
            } while (occupancy != 0);
        }
    }
}
