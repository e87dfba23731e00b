// Positions in which each king has at most one man beside it, taken 64 at a time. An arrangement places everything but
// the black king, and a question about it is answered with the set of that king's squares for which the answer is yes.
#pragma once

#include "board/piece_attacks.h"

// A side's man other than its king. Man{} stands for none.
struct Man {
    PieceCode kind = NO_PIECE;
    Square square = A1;
};

struct Arrangement {
    Square whiteKing;
    ByColor<Man> man;
    Square enPassantSquare = NO_SQUARE;  // set only when a pawn stands ready to capture there
};

inline Bitboard getSquareOf(const Man& man) {
    return man.kind == NO_PIECE ? 0 : squareBit(man.square);
}

inline Bitboard getOccupancy(const Arrangement& arrangement) {
    return squareBit(arrangement.whiteKing) | getSquareOf(arrangement.man[WHITE]) | getSquareOf(arrangement.man[BLACK]);
}

// Sliders see through the black king, wherever it stands.
inline Bitboard getAttacksOfMan(const Arrangement& arrangement, Color color) {
    const Man& man = arrangement.man[color];
    return man.kind == NO_PIECE ? 0 : getPieceAttacks(man.kind | color, man.square, getOccupancy(arrangement));
}

// Where the black king stands when the colour is in check.
inline Bitboard whereInCheck(const Arrangement& arrangement, Color color) {
    const Bitboard attacks = getAttacksOfMan(arrangement, opponent(color));
    if (color == BLACK) return attacks;
    if (!testSquare(attacks, arrangement.whiteKing)) return 0;
    return ~squaresBetween[arrangement.man[BLACK].square][arrangement.whiteKing];
}

// Where the black king may stand when it is the colour's turn.
inline Bitboard whereLegal(const Arrangement& arrangement, Color toMove) {
    const Bitboard occupancy = getOccupancy(arrangement);
    const int men = 1 + (arrangement.man[WHITE].kind != NO_PIECE) + (arrangement.man[BLACK].kind != NO_PIECE);
    const bool squareIsShared = countSetBits(occupancy) < men;
    if (squareIsShared) return 0;
    return ~(occupancy | getKingAttacks(arrangement.whiteKing) | whereInCheck(arrangement, opponent(toMove)));
}
