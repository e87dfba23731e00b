/*
 * Works out the header's tables at compile time, by testing squares against rules of distance and
 * rank or by shifting sets of squares. The corner tables share one formula. The header must be
 * included: its extern declarations give these constexpr tables the external linkage that they
 * would otherwise lack.
 */
#include "evaluation/tables.h"

namespace {

constexpr Bitboard getNeighbours(Square king) {
    return selectSquares([=](Square square) { return countKingSteps(king, square) == 1; });
}

constexpr int distanceToNearest(Square square, Bitboard targets) {
    int nearest = 7;
    for (const Square target : lowestFirst(targets)) nearest = std::min(nearest, countKingSteps(square, target));
    return nearest;
}

// The offset keeps values positive. With weight 3 and offset 21 for A1 and H8, A8 gets 3 - 3 * 7 +
// 21 = 3 and A1 gets 3 - 0 + 21 = 24.
constexpr BySquare<int> tabulateMateCorners(Bitboard corners, int cornerWeight, int offset) {
    return tabulate<64>([=](Square square) {
        return distanceToNearest(square, squareSet(D4, E4, D5, E5)) -
               cornerWeight * distanceToNearest(square, corners) + offset;
    });
}

}  // namespace

// A pawn on its fifth rank has three steps left, so the king must be within three steps and not
// behind it.
constexpr ByColor<BySquare<Bitboard>> squareOfPawn = tabulateByColorAndSquare([](Color color, Square pawn) {
    const int rank = relativeRank(color, pawn);
    return selectSquares(
        [=](Square king) { return relativeRank(color, king) >= rank && countKingSteps(pawn, king) <= RANK_8 - rank; });
});

// From the second rank up, the square behind the king shifts onto the king's own, which so joins
// the zone.
constexpr ByColor<BySquare<Bitboard>> kingZone = tabulateByColorAndSquare([](Color color, Square king) {
    const Bitboard neighbours = getNeighbours(king);
    return neighbours | (color == WHITE ? shiftForward<WHITE>(neighbours) : shiftForward<BLACK>(neighbours));
});

constexpr BySquare<ByColor<Bitboard>> kingZonePawnAttackers = tabulate<64>([](Square king) {
    return ByColor<Bitboard>{attacksOfPawns<BLACK>(getNeighbours(king)), attacksOfPawns<WHITE>(getNeighbours(king))};
});

constexpr ByColor<BySquare<Bitboard>> sameColorBehind = tabulateByColorAndSquare([](Color color, Square bishop) {
    return selectSquares([=](Square square) {
        return isLightSquare[square] == isLightSquare[bishop] &&
               relativeRank(color, square) < relativeRank(color, bishop);
    });
});

constexpr BySquare<Bitboard> rookTrapSquares = tabulate<64>([](Square rook) {
    constexpr std::array<Bitboard, 8> BY_FILE = {squareSet(B1, C1), squareSet(C1),    0, 0, 0, 0,
                                                 squareSet(F1),     squareSet(F1, G1)};
    return BY_FILE[fileOf(rook)] << (8 * rankOf(rook));
});

constexpr BySquare<int> mateCornerAny = tabulateMateCorners(squareSet(A1, H1, A8, H8), 1, 6);
constexpr BySquare<int> mateCornerDark = tabulateMateCorners(squareSet(A1, H8), 3, 21);
constexpr BySquare<int> mateCornerLight = tabulateMateCorners(squareSet(A8, H1), 3, 21);
