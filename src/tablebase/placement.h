// The leading digit of every index: the two kings, and the men of the side to move around them.
#pragma once

#include "tablebase/digit.h"
#include "tablebase/material.h"

constexpr Bitboard pawnSquares = ~backRanks;

// Symmetry confines the mover's king to files a-d, and without pawns to the triangle a1-d1-d4.
enum KingPairs : int { KING_PAIRS_PAWNLESS = 462, KING_PAIRS_WITH_PAWNS = 1806 };

struct Kings {
    Square mover;
    Square other;
};

// Whether the kings, with the mover's in a1-d4, have to be reflected in the long diagonal to form a pawnless pair.
constexpr bool liesAboveDiagonal(Kings kings) {
    const Square deciding = fileOf(kings.mover) != rankOf(kings.mover) ? kings.mover : kings.other;
    return fileOf(deciding) < rankOf(deciding);
}

// Does nothing after its first call.
void initializeIndexTables();

// The squares must be normalised, and pawns move up the board. Without men this is the number of the king pair.
// The radix is the number of placements of such men over all king pairs.
Digit getPlacement(KingPairs pairs, Kings kings, const Men& men);
