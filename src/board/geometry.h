// What the empty board settles: distances, lines, spans and the reach of each man. All of it is constant data.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "board/bitboard.h"

constexpr int fileDistance(Square first, Square second) {
    const int difference = fileOf(first) - fileOf(second);
    return difference < 0 ? -difference : difference;
}

constexpr int rankDistance(Square first, Square second) {
    const int difference = rankOf(first) - rankOf(second);
    return difference < 0 ? -difference : difference;
}

constexpr int countKingSteps(Square first, Square second) {
    return std::max(fileDistance(first, second), rankDistance(first, second));
}

// The same as a table.
extern const BySquare<BySquare<std::uint8_t>> kingDistance;

// By PieceCode: the squares that the man attacks on an empty board.
extern const std::array<BySquare<Bitboard>, 16> pieceMoves;

// For two squares on a line, else empty: raySquares[x][y] lie beyond x as seen from y.
extern const BySquare<BySquare<Bitboard>> raySquares;
extern const BySquare<BySquare<Bitboard>> squaresBetween;

extern const BySquare<Bitboard> adjacentFiles;

// All of these leave out the square's own rank.
extern const ByColor<BySquare<Bitboard>> ranksAhead;
extern const ByColor<BySquare<Bitboard>> frontSpan;       // ahead on the square's file
extern const ByColor<BySquare<Bitboard>> pawnAttackSpan;  // ahead on the adjacent files

inline Bitboard ranksBehind(Color color, Square square) {
    return ranksAhead[opponent(color)][square];
}
