// The chess knowledge that the search's selectivity draws on.
#pragma once

#include "board/geometry.h"
#include "board/position.h"

// Whether the man on `pieceSquare` is a pawn that no enemy pawn could stop on `target`.
inline bool isPassedPawnTarget(Square pieceSquare, Square target, const Position& position) {
    const PieceCode piece = position.board[pieceSquare];
    if (kindOf(piece) != PAWN) return false;
    const Color color = colorOf(piece);
    return ((frontSpan[color][target] | pawnAttackSpan[color][target]) &
            position.piecesOfCode[PAWN | opponent(color)]) == 0;
}

// The moves of the colour's unpinned knights, bishops, rooks and queens. Stops counting when it has `enough`.
int countMobility(const Position& position, Color color, int enough);

// Whether it was the first move, already made, that made the same side's threat possible.
bool movesConnected(Move first, Move threat, const Position& position);

// Whether a move flees from the threat, blocks it or defends its victim, without losing material.
bool moveAnswersThreat(Move move, Move threat, const Position& position);
