// The work record of one evaluation: what the terms find out for the terms after them.
#pragma once

#include "evaluation/pawn_structure.h"

// Of one colour.
struct SideInfo {
    Bitboard pawnAttacks;
    Bitboard mobilityArea;    // neither occupied by own men nor attacked by enemy pawns
    Bitboard unprotectedMen;  // by own pawns
    Bitboard kingZone;        // around the king, and one rank further ahead
    bool kingAttackEnabled;   // the enemy has the material to attack this king

    // Gathered by evaluatePieces.
    Bitboard knightAttacks, bishopAttacks, rookAttacks, queenAttacks;
    Bitboard attackedWithoutQueens;
    Bitboard attackedSquares;  // by every man but the king
    int kingAttackers;         // pieces that bear on the enemy king's zone,
    int kingAttackWeight;      // their weights
    int kingZoneAttacks;       // and their attacks on the squares next to that king
    int threatCount;
};

struct EvalInfo {
    const PawnHashEntry& pawns;
    ByColor<SideInfo> side;
};
