// Which moves the rules allow. A pseudo-legal move obeys them all, except that it may expose its king.
#pragma once

#include "board/move_list.h"
#include "board/position.h"

// Where the king may castle to, as far as its rights and the men in between go.
inline Bitboard getCastlingTargets(const Position& position, Color color) {
    if ((position.castlingRights & castlingRightsOfColor(color)) == 0) return 0;
    const auto targetIfOpen = [&](int right, Bitboard path, Square target) -> Bitboard {
        const bool open =
            (position.castlingRights & right) != 0 && (position.allPieces & relativeSet(color, path)) == 0;
        return open ? squareBit(relativeSquare(color, target)) : 0;
    };
    return targetIfOpen(shortCastlingRight(color), squareSet(F1, G1), G1) |
           targetIfOpen(longCastlingRight(color), squareSet(B1, C1, D1), C1);
}

// These two accept any move word.
bool isMovePseudoLegal(const Position& position, Move move);
bool isLegalMove(const Position& position, Move move);

// Promotions to a queen, then captures, then quiet moves, then under-promotions.
MoveList generateLegalMoves(const Position& position);
