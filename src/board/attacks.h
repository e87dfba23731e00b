// Who attacks what in a position: attackers, checks and pins.
#pragma once

#include "board/piece_attacks.h"
#include "board/position.h"

inline Bitboard getAttackers(const Position& position, Square square, Color color, Bitboard occupancy) {
    return (getKingAttacks(square) & position.piecesOfCode[KING | color]) |
           (getKnightAttacks(square) & position.piecesOfCode[KNIGHT | color]) |
           (getPawnAttackOrigins(color, square) & position.piecesOfCode[PAWN | color]) |
           (getRookAttacks(square, occupancy) & getStraightSliders(position, color)) |
           (getBishopAttacks(square, occupancy) & getDiagonalSliders(position, color));
}

// The enemy men that attack the colour's king.
inline Bitboard getCheckers(const Position& position, Color color) {
    return getAttackers(position, position.kingSquare[color], opponent(color), position.allPieces);
}

// The side to move is not in check.
inline bool activeKingIsSafe(const Position& position) {
    return getCheckers(position, position.activeColor) == 0;
}

// The move just made did not leave its own king in check.
inline bool passiveKingIsSafe(const Position& position) {
    return getCheckers(position, opponent(position.activeColor)) == 0;
}

// The colour's sliders that would attack the square on an empty board.
inline Bitboard getSlidersAimingAt(const Position& position, Square square, Color color) {
    return (pieceMoves[ROOK][square] & getStraightSliders(position, color)) |
           (pieceMoves[BISHOP][square] & getDiagonalSliders(position, color));
}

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
