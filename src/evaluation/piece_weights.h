// The weights of the terms for knights, bishops, rooks and queens.
#pragma once

#include "common/tabulate.h"

// The weights for one kind of piece, each score packed from an opening and an endgame part. The
// rows below are compile-time constants from which threatValueSliders and threatValueOthers are
// built, so a change to a threat or screen value reaches those tables at the next build.
struct PieceWeights {
    PackedScore mobility;  // for each square
    PackedScore holeAttacked;
    // A plain number, not a packed score, so it must not be mixed into the sums of the others.
    int kingAttack;
    // For attacking enemy men of a kind, however many.
    ValuesByKind<PackedScore> threatValue;
    // For the one man that stands between the piece and the enemy king.
    ValuesByKind<PackedScore> ownScreen;
    ValuesByKind<PackedScore> enemyScreen;
};

// A knight does not move along lines, so both screens stay empty. Its own kind is missing from
// threatValue, as it is in the other three rows.
constexpr PieceWeights KNIGHT_WEIGHTS = {
    .mobility = packScore(6, 8),
    .holeAttacked = packScore(2, 2),
    .kingAttack = 2,
    .threatValue = {.pawn = packScore(3, 4),
                    .bishop = packScore(4, 5),
                    .rook = packScore(8, 10),
                    .queen = packScore(8, 10)},
    .ownScreen = {},
    .enemyScreen = {},
};

// An own pawn counts as a screen here, but has no entry in the rook's and queen's rows. The enemy
// screens are worth most for a rook or queen, men that outweigh the bishop.
constexpr PieceWeights BISHOP_WEIGHTS = {
    .mobility = packScore(5, 7),
    .holeAttacked = packScore(2, 2),
    .kingAttack = 2,
    .threatValue = {.pawn = packScore(3, 4),
                    .knight = packScore(5, 5),
                    .rook = packScore(8, 10),
                    .queen = packScore(8, 10)},
    .ownScreen = {.pawn = packScore(3, 5), .knight = packScore(3, 5), .rook = packScore(3, 5), .king = packScore(3, 5)},
    .enemyScreen = {.pawn = packScore(2, 5),
                    .knight = packScore(2, 5),
                    .rook = packScore(15, 25),
                    .queen = packScore(10, 20)},
};

constexpr PieceWeights ROOK_WEIGHTS = {
    .mobility = packScore(2, 4),
    .holeAttacked = packScore(2, 2),
    .kingAttack = 3,
    .threatValue = {.pawn = packScore(2, 3),
                    .knight = packScore(4, 5),
                    .bishop = packScore(4, 5),
                    .queen = packScore(8, 10)},
    .ownScreen = {.knight = packScore(3, 5), .bishop = packScore(3, 5), .king = packScore(3, 5)},
    .enemyScreen = {.pawn = packScore(2, 5),
                    .knight = packScore(2, 5),
                    .bishop = packScore(2, 5),
                    .queen = packScore(10, 20)},
};

// Pawns are left out of both screens, so a queen facing the king through a pawn takes the default
// entry.
constexpr PieceWeights QUEEN_WEIGHTS = {
    .mobility = packScore(1, 2),
    .holeAttacked = packScore(2, 1),
    .kingAttack = 5,
    .threatValue = {.pawn = packScore(1, 1),
                    .knight = packScore(2, 2),
                    .bishop = packScore(2, 2),
                    .rook = packScore(2, 2)},
    .ownScreen = {.knight = packScore(2, 4),
                  .bishop = packScore(2, 4),
                  .rook = packScore(2, 4),
                  .king = packScore(2, 4)},
    .enemyScreen = {.knight = packScore(2, 5), .bishop = packScore(2, 5), .rook = packScore(2, 5)},
};

// Whatever is not a knight, bishop or rook gets the queen's weights, pawns and kings included, so
// threatValueSliders can call this for all 16 codes.
constexpr const PieceWeights& weightsOf(PieceCode kind) {
    return kind == KNIGHT   ? KNIGHT_WEIGHTS
           : kind == BISHOP ? BISHOP_WEIGHTS
           : kind == ROOK   ? ROOK_WEIGHTS
                            : QUEEN_WEIGHTS;
}

// By the PieceCode of a slider and that of the man between it and the enemy king.
inline constexpr auto threatValueSliders = tabulate<16, 16>([](PieceCode slider, PieceCode screen) {
    // Rows for codes that are not sliders get filled too, but carry no meaning. A white rook that
    // looks through a black queen at the king finds the rook's enemyScreen, packScore(10, 20).
    const PieceWeights& weights = weightsOf(kindOf(slider));
    return tableByKind(colorOf(screen) == colorOf(slider) ? weights.ownScreen : weights.enemyScreen)[screen];
});

// Sets of kinds of men, and by such a set what a piece earns for attacking them.
inline constexpr auto kindBit = tableByKind<unsigned>({.pawn = 1, .knight = 2, .bishop = 4, .rook = 8, .queen = 16});

// One table for each Kind, with 32 entries for the sets of five bits. A knight that attacks a pawn
// and a rook has the set 1 + 8 = 9, and entry 9 holds 3 + 8 = 11 for the opening and 4 + 10 = 14
// for the endgame.
template <PieceCode Kind>
inline constexpr auto threatValueOthers = tabulate<32>([](int kinds) {
    PackedScore sum = 0;
    for (const PieceCode kind : {PAWN, KNIGHT, BISHOP, ROOK, QUEEN}) {
        if ((kinds & kindBit[kind]) != 0) sum += tableByKind(weightsOf(Kind).threatValue)[kind];
    }
    return sum;
});

inline constexpr auto PAWN_THREAT = tableByKind<PackedScore>(
    {.knight = packScore(5, 7), .bishop = packScore(5, 7), .rook = packScore(8, 10), .queen = packScore(8, 10)});
constexpr PackedScore MULTIPLE_THREATS = packScore(15, 25);

constexpr PackedScore HOLE_OCCUPIED = packScore(2, 2);
constexpr PackedScore OUTPOST = packScore(1, 2);
constexpr PackedScore ACTIVE_OUTPOST = packScore(4, 6);
constexpr PackedScore UNSUPPORTED_KNIGHT_OUTPOST = packScore(2, 3);
constexpr PackedScore KNIGHT_OUTPOST = packScore(4, 6);
constexpr PackedScore ACTIVE_KNIGHT_OUTPOST = packScore(9, 11);
constexpr PackedScore ACTIVE_KNIGHT_OUTPOST_ON_FIFTH = packScore(11, 13);
constexpr PackedScore CENTRAL_KNIGHT_OUTPOST = packScore(3, 3);
constexpr PackedScore KNIGHT_BEYOND_EXCHANGE = packScore(2, 2);

constexpr PackedScore BISHOP_PAWN_COLOR = packScore(1, 1);
constexpr PackedScore BISHOP_BEHIND_WEAK_PAWN = packScore(0, 2);
// Stored as a positive size, as are the rook's trapped and cramped values; the sign is left to the
// code that applies them. The half value below is 125 / 2 rounded down.
constexpr PackedScore BISHOP_TRAPPED = packScore(125, 125);
constexpr PackedScore BISHOP_HALF_TRAPPED = packScore(62, 62);
constexpr PackedScore BISHOP_SHUT_IN = packScore(50, 50);

constexpr PackedScore ROOK_FILE_OPEN = packScore(20, 20);
constexpr PackedScore ROOK_FILE_HALF_OPEN = packScore(10, 10);
constexpr PackedScore ROOK_FILE_BLOCKED_FOR_NOW = packScore(15, 5);
// The endgame part is zero, so this and the next value count in the opening alone.
constexpr PackedScore ROOK_FILE_BLOCKED_BY_PIECE = packScore(10, 0);
constexpr PackedScore ROOK_FILE_BLOCKED_BY_PAWN = packScore(8, 0);
constexpr PackedScore ROOK_CRAMPED = packScore(12, 12);
constexpr PackedScore ROOK_TRAPPED = packScore(48, 48);
// The reverse case: nothing in the opening and 90 in the endgame.
constexpr PackedScore ROOK_IN_FRONT_OF_PASSER = packScore(0, 90);

constexpr PackedScore ROOK_ON_SEVENTH = packScore(10, 30);
constexpr PackedScore ROOK_DOUBLED_ON_SEVENTH = packScore(20, 50);
constexpr PackedScore QUEEN_ON_SEVENTH = packScore(5, 25);
constexpr PackedScore QUEEN_DOUBLED_ON_SEVENTH = packScore(15, 40);
