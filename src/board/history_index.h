// How the tables of statistics on quiet moves are laid out: by man, by material on the board and by target square.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

constexpr int HISTORY_BLOCK_SIZE = 8 * 8 * 64;

using HistoryTable = std::array<std::uint16_t, 12 * HISTORY_BLOCK_SIZE>;

inline constexpr HistoryTable NO_HISTORY{};

inline constexpr auto historyPieceOffset = tabulate<16>([](PieceCode piece) {
    constexpr auto BLOCK = tableByKind<int>({.pawn = 5, .knight = 4, .bishop = 3, .rook = 2, .queen = 1, .king = 0});
    return HISTORY_BLOCK_SIZE * (BLOCK[piece] + 6 * colorOf(piece));
});

// The part of the index that all moves of a position share.
inline int getHistoryMaterialOffset(const Position& position) {
    static constexpr auto MATERIAL_CLASS = tabulate<17>([](int pieces) { return std::min(pieces, 8) - 1; });
    return 64 * MATERIAL_CLASS[getNumberOfPieces(position, WHITE)] +
           512 * MATERIAL_CLASS[getNumberOfPieces(position, BLACK)];
}

inline int getHistoryIndex(Move move, const Position& position) {
    return historyPieceOffset[position.board[getFromSquare(move)]] + getHistoryMaterialOffset(position) +
           getToSquare(move);
}
