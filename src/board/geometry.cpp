/*
 * Builds the lookup tables of board geometry at compile time, from file and rank arithmetic alone.
 * Rays are the basis: two opposed rays give the squares between, and a ray cut short gives those
 * behind. Tables that read others must follow them, as raySquares does squaresBetween and both
 * spans do ranksAhead.
 */
#include "board/geometry.h"

#include <algorithm>

namespace {

constexpr int sign(int number) {
    return (number > 0) - (number < 0);
}

constexpr bool isOnBoard(int file, int rank) {
    return file >= FILE_A && file <= FILE_H && rank >= RANK_1 && rank <= RANK_8;
}

constexpr bool attacksOnEmptyBoard(PieceCode piece, Square from, Square to) {
    const int files = fileDistance(from, to);
    const int ranks = rankDistance(from, to);
    // Exactly one distance must be zero, so a square is not on a straight line with itself.
    const bool straight = (files == 0) != (ranks == 0);
    const bool diagonal = files == ranks && files != 0;
    switch (kindOf(piece)) {
        case KING: return std::max(files, ranks) == 1;
        case ROOK: return straight;
        case KNIGHT: return files * ranks == 2;
        case BISHOP: return diagonal;
        case PAWN: return files == 1 && relativeRank(colorOf(piece), to) == relativeRank(colorOf(piece), from) + 1;
        case QUEEN: return straight || diagonal;
        default: return false;
    }
}

// The squares from `origin`, itself excluded, through `through` to the edge of the board.
constexpr Bitboard rayThrough(Square origin, Square through) {
    // Besides giving an empty ray for unaligned squares, this stops equal squares, whose steps
    // would both be 0 and keep the loop below running forever.
    if (!attacksOnEmptyBoard(QUEEN, origin, through)) return 0;
    const int fileStep = sign(fileOf(through) - fileOf(origin));
    const int rankStep = sign(rankOf(through) - rankOf(origin));
    Bitboard ray = 0;
    for (int file = fileOf(origin), rank = rankOf(origin); isOnBoard(file += fileStep, rank += rankStep);) {
        ray |= squareBit(makeSquare(file, rank));
    }
    return ray;
}

}  // namespace

constexpr BySquare<BySquare<std::uint8_t>> kingDistance = tabulate<64, 64>(
    [](Square first, Square second) { return static_cast<std::uint8_t>(countKingSteps(first, second)); });

constexpr std::array<BySquare<Bitboard>, 16> pieceMoves = tabulate<16, 64>([](PieceCode piece, Square from) {
    return selectSquares([=](Square to) { return attacksOnEmptyBoard(piece, from, to); });
});

// From a1 and d4 the rays are b2 to h8 and c3 to a1, which share b2 and c3. Neither end is
// included, as each ray leaves out its origin.
constexpr BySquare<BySquare<Bitboard>> squaresBetween =
    tabulate<64, 64>([](Square first, Square second) { return rayThrough(first, second) & rayThrough(second, first); });

// The square passed through is the first index and the origin the second, the reverse of
// rayThrough. For d4 seen from a1 it leaves e5 to h8.
constexpr BySquare<BySquare<Bitboard>> raySquares = tabulate<64, 64>([](Square through, Square origin) {
    return rayThrough(origin, through) & ~squaresBetween[origin][through] & ~squareBit(through);
});

constexpr BySquare<Bitboard> adjacentFiles =
    tabulate<64>([](Square square) { return shiftSideways(fileMask(fileOf(square))); });

constexpr ByColor<BySquare<Bitboard>> ranksAhead = tabulateByColorAndSquare([](Color color, Square square) {
    // Worked out as for white, then flipped. For black on e4 the relative rank is the fifth, the
    // fill and shift give ranks 6 to 8, and the flip turns them into 3 to 1.
    return relativeSet(color, shiftForward<WHITE>(fillForward<WHITE>(rankMask(relativeRank(color, square)))));
});

constexpr ByColor<BySquare<Bitboard>> frontSpan = tabulateByColorAndSquare(
    [](Color color, Square square) { return ranksAhead[color][square] & fileMask(fileOf(square)); });

constexpr ByColor<BySquare<Bitboard>> pawnAttackSpan = tabulateByColorAndSquare(
    [](Color color, Square square) { return ranksAhead[color][square] & adjacentFiles[square]; });
