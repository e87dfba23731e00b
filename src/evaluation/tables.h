// The evaluation's sets of squares and values by square. Whatever has no colour is drawn for white.
#pragma once

#include <algorithm>
#include <array>

#include "board/geometry.h"

constexpr Bitboard centerFiles = fileMask(FILE_D) | fileMask(FILE_E);
constexpr Bitboard outerFiles = fileMask(FILE_A) | fileMask(FILE_B) | fileMask(FILE_G) | fileMask(FILE_H);
constexpr Bitboard rookFiles = fileMask(FILE_A) | fileMask(FILE_H);
constexpr Bitboard blackHalf = fillForward<WHITE>(rankMask(RANK_5));
constexpr Bitboard wingKingSquares = squareSet(A1, B1, C1, F1, G1, H1, A2, B2, G2, H2);
constexpr Bitboard centerSquares = ~outerFiles & (rankMask(RANK_3) | rankMask(RANK_4));
constexpr Bitboard spaceZone = ~outerFiles & (rankMask(RANK_2) | rankMask(RANK_3) | rankMask(RANK_4));

// Where an enemy pawn is far enough back for two knights to mate before it promotes.
constexpr Bitboard knightPairPawnZone = fillForward<WHITE>(squareSet(A4, B6, C4, D4, E4, F4, G6, H4));

// From where a king catches a pawn on the square that is about to move.
extern const ByColor<BySquare<Bitboard>> squareOfPawn;

// The squares next to the colour's king, and those one rank further ahead.
extern const ByColor<BySquare<Bitboard>> kingZone;

// By king square and the pawn's colour: from where a pawn attacks a square next to the king.
extern const BySquare<ByColor<Bitboard>> kingZonePawnAttackers;

inline constexpr auto isLightSquare = tabulate<64>([](Square square) { return testSquare(lightSquares, square); });

// The squares of the same colour on the ranks behind the square.
extern const ByColor<BySquare<Bitboard>> sameColorBehind;

// Where a king or pawn shuts a rook on the square into the corner.
extern const BySquare<Bitboard> rookTrapSquares;

// How near a lone king is to being mated, in any corner or in those of one square colour.
extern const BySquare<int> mateCornerAny;
extern const BySquare<int> mateCornerDark;
extern const BySquare<int> mateCornerLight;

// clang-format off
inline constexpr BySquare<int> pawnSquareWeight = {
    0, 0, 0, 0, 0, 0, 0, 0,  // the first rank
    1, 1, 2, 2, 2, 2, 1, 1,
    1, 2, 3, 3, 3, 3, 2, 1,
    1, 2, 3, 5, 5, 3, 2, 1,
    1, 2, 3, 5, 5, 3, 2, 1,
    1, 2, 3, 3, 3, 3, 2, 1,
    1, 1, 2, 2, 2, 2, 1, 1,
    0, 0, 0, 0, 0, 0, 0, 0,
};

inline constexpr BySquare<int> kingSquareDanger = {
     2,  0,  2,  5,  5,  2,  0,  2,  // the first rank
     2,  2,  4,  8,  8,  4,  2,  2,
     7, 10, 12, 12, 12, 12, 10,  7,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 15, 15, 15, 15, 15, 15,
};
// clang-format on

// The cost of an attack on the king by its strength: a parabola, limited in slope and in height.
inline constexpr auto kingDanger = [] {
    std::array<int, 100> danger{};
    for (int i = 1; i < 100; ++i) danger[i] = std::min({16 * i * i / 100, danger[i - 1] + 12, 500});
    return danger;
}();

inline Bitboard sideNeighbours(Square square) {
    return shiftSideways(squareBit(square));
}

// The adjacent files, level with the square and behind it.
inline Bitboard adjacentRearSpan(Color color, Square square) {
    return adjacentFiles[square] & ~ranksAhead[color][square];
}

// The square's file and its neighbours, level with the square and ahead of it.
inline Bitboard threeFileForwardSpan(Color color, Square square) {
    return (adjacentFiles[square] | fileMask(fileOf(square))) & ~ranksBehind(color, square);
}
