// Static exchange evaluation: what a move wins or loses when both sides go on capturing on its square while it pays.
#pragma once

#include "board/position.h"

constexpr int getPromotionGain(PieceCode newPiece) {
    return pieceValue[newPiece] - pieceValue[PAWN];
}

// Whether the mover comes out at least `threshold` ahead, in pieceValue units. Pins are ignored.
bool seeMove(const Position& position, Move move, int threshold = 0);

// Taking a man worth as much as the taker never counts as a loss, which saves most exchanges from being played out.
inline bool losesMaterial(const Position& position, Move move) {
    return pieceValue[position.board[getToSquare(move)]] < pieceValue[position.board[getFromSquare(move)]] &&
           !seeMove(position, move);
}
