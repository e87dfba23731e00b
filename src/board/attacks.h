// Who attacks what in a position: attackers, checks and pins.
#pragma once

#include "board/piece_attacks.h"
#include "board/position.h"

// The colour's king, knights and pawns that attack the square.
inline Bitboard getSteppingAttackers(const Position& position, Square square, Color color) {
    return (getKingAttacks(square) & getMen(position, KING, color)) |
           (getKnightAttacks(square) & getMen(position, KNIGHT, color)) |
           (getPawnAttackOrigins(color, square) & getMen(position, PAWN, color));
}

// The colour's sliders that would attack the square on an empty board.
inline Bitboard getSlidersAimingAt(const Position& position, Square square, Color color) {
    return (pieceMoves[ROOK][square] & getStraightSliders(position, color)) |
           (pieceMoves[BISHOP][square] & getDiagonalSliders(position, color));
}

inline Bitboard getAttackers(const Position& position, Square square, Color color, Bitboard occupancy) {
    return getSteppingAttackers(position, square, color) |
           (getRookAttacks(square, occupancy) & getStraightSliders(position, color)) |
           (getBishopAttacks(square, occupancy) & getDiagonalSliders(position, color));
}

// Cheaper than asking for the attackers, as mostly no slider aims at the square at all.
inline bool isAttacked(const Position& position, Square square, Color color, Bitboard occupancy) {
    if (getSteppingAttackers(position, square, color) != 0) return true;
    for (const Square slider : lowestFirst(getSlidersAimingAt(position, square, color))) {
        if ((squaresBetween[square][slider] & occupancy) == 0) return true;
    }
    return false;
}

// The enemy men that attack the colour's king.
inline Bitboard getCheckers(const Position& position, Color color) {
    return getAttackers(position, position.kingSquare[color], opponent(color), position.allPieces);
}

inline bool kingIsSafe(const Position& position, Color color) {
    return !isAttacked(position, position.kingSquare[color], opponent(color), position.allPieces);
}

inline bool activeKingIsSafe(const Position& position) {
    return !position.inCheck;
}

inline bool passiveKingIsSafe(const Position& position) {
    return kingIsSafe(position, opponent(position.activeColor));
}

// Where the king of the side to move can step without being attacked there.
Bitboard getKingFlights(const Position& position);

// The enemy men that the colour's sliders pin to their king.
Bitboard getPinnedPieces(const Position& position, Color color);

// The colour's men that can move to an empty square, castling and en passant aside.
Bitboard getMoversToSquare(const Position& position, Square square, Color color);

// The squares on which the man of the side to move on `from` would uncover a check; empty if it screens no slider.
Bitboard getDiscoveringTargets(const Position& position, Square from);

// For a move of the side to move that is not made yet.
bool moveGivesCheck(Move move, const Position& position);

// For a side to move that is in check: whether it has a legal reply.
bool kingCanEscapeCheck(const Position& position);
