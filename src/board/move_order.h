// The sort values that the generators give to moves.
#pragma once

#include "board/move_picker.h"

constexpr int SCORE_HASH_MOVE = 32000;
constexpr int HISTORY_ORDER_OFFSET = 24000;  // puts quiet moves below captures
constexpr int LOSING_ORDER_PENALTY = 28000;  // and losing moves below quiet ones

inline constexpr auto orderValue =
    tableByKind<int>({.pawn = 1, .knight = 2, .bishop = 3, .rook = 4, .queen = 5, .king = 6});
// An under-promotion gets its piece's order value less the penalty for losing moves: 2 - 28000 =
// -27998 for a knight. The queen's 4000 stays above plain captures.
inline constexpr auto promotionOrderValue =
    tableByKind<int>({.knight = -27998, .bishop = -27997, .rook = -27996, .queen = 4000});

constexpr std::array UNDER_PROMOTIONS = {ROOK, BISHOP, KNIGHT};

inline Move makeCapture(const Position& position, Square from, Square to) {
    // Six points per victim outweigh the taker's one to six: king takes queen is 30 - 6 = 24,
    // still ahead of pawn takes rook at 24 - 1 = 23.
    return makeMoveWithValue(from, to, NO_PIECE, 6 * orderValue[position.board[to]] - orderValue[position.board[from]]);
}

inline Move makePromotion(const Position& position, Square from, Square to, PieceCode newPiece) {
    return makeMoveWithValue(from, to, newPiece, promotionOrderValue[newPiece] + 6 * orderValue[position.board[to]]);
}

inline Move makeQuietMove(const MovePicker& picker, Square from, Square to) {
    const int history = (*picker.historyTable)[getHistoryIndex(getPackedMove(from, to), *picker.position)];
    return makeMoveWithValue(from, to, NO_PIECE, history - HISTORY_ORDER_OFFSET);
}
