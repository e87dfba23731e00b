// Static exchange evaluation: what a move wins or loses when both sides go on capturing on its square while it pays.
#pragma once

#include "board/position.h"

// In pieceValue units, for the mover. Pins are ignored.
int seeMove(const Position& position, Move move);

// Taking a man worth as much as the taker never loses, which saves most exchanges from being played out.
inline bool losesMaterial(const Position& position, Move move) {
    return pieceValue[position.board[getToSquare(move)]] < pieceValue[position.board[getFromSquare(move)]] &&
           seeMove(position, move) < 0;
}
