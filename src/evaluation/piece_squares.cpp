/*
 * Fills pieceSquareTable with a value for each man on each square, opening and endgame packed
 * together. initializePieceSquareTables walks the piece codes and turns the board round for black,
 * so getWhiteValue needs to know one side alone. That function adds adjustments by file, rank and
 * square to the material weights. Black's values keep the same sign as white's.
 */
#include "evaluation/piece_squares.h"

#include <array>

#include "board/position.h"

namespace {

// By file or by rank, for white.
using Profile = std::array<int, 8>;

constexpr Profile CENTRALITY = {-3, -1, 0, 1, 1, 0, -1, -3};
constexpr Profile KNIGHT_CENTRALITY = {-4, -2, 0, 1, 1, 0, -2, -4};
constexpr Profile KNIGHT_ADVANCE = {-2, -1, 0, 1, 2, 3, 2, 1};
constexpr Profile ROOK_FILE = {-2, -1, 0, 1, 1, 0, -1, -2};
constexpr Profile QUEEN_FILE = {-2, -1, 0, 0, 0, 0, -1, -2};
constexpr Profile QUEEN_RANK = {-1, 0, 0, 0, 0, 0, 0, -1};
constexpr Profile KING_FILE = {3, 4, 2, 0, 0, 2, 4, 3};
constexpr Profile KING_RANK = {1, 0, -2, -3, -4, -5, -6, -7};

constexpr Bitboard LONG_DIAGONALS = 0x8142241818244281;

PackedScore getWhiteValue(PieceCode kind, Square square, const EvaluationWeights& weights) {
    const int file = fileOf(square);
    const int rank = rankOf(square);
    const int centrality = CENTRALITY[file] + CENTRALITY[rank];
    const int knightCentrality = KNIGHT_CENTRALITY[file] + KNIGHT_CENTRALITY[rank];
    const auto on = [&](Bitboard squares, int value) { return testSquare(squares, square) ? value : 0; };

    switch (kind) {
        case PAWN:
            // A white pawn on e4 gains 5 * 1 + 20 = 25 in the opening and one on a4 loses 15,
            // while the endgame value is the same on every square.
            return packScore(weights.pawnOpening + 5 * CENTRALITY[file] + on(squareSet(D3, E3, D5, E5), 10) +
                                 on(squareSet(D4, E4), 20),
                             weights.pawnEndgame);
        case KNIGHT:
            // In the corner a8 a knight loses 5 * 7 = 35 for its placing in the opening and
            // another 100 on top.
            return packScore(
                weights.knightOpening + 5 * (knightCentrality + KNIGHT_ADVANCE[rank]) - on(squareSet(A8, H8), 100),
                weights.knightEndgame + 5 * knightCentrality);
        case BISHOP:
            return packScore(weights.bishopOpening + 2 * centrality - on(rankMask(RANK_1), 10) + on(LONG_DIAGONALS, 4),
                             weights.bishopEndgame + 3 * centrality);
        case ROOK: return packScore(weights.rookOpening + 3 * ROOK_FILE[file], weights.rookEndgame);
        case QUEEN:
            return packScore(weights.queenOpening + QUEEN_FILE[file] + QUEEN_RANK[rank] - on(rankMask(RANK_1), 5),
                             weights.queenEndgame + 4 * centrality);
        // Kings land here and carry no material value: g1 gives 32 + 6 = 38 in the opening, e1
        // just 6.
        default: return packScore(8 * KING_FILE[file] + 6 * KING_RANK[rank], 12 * centrality);
    }
}

}  // namespace

void initializePieceSquareTables() {
    for (PieceCode piece = WHITE_KING; piece <= BLACK_QUEEN; ++piece) {
        pieceSquareTable[piece] = tabulate<64>([piece](Square square) {
            return getWhiteValue(kindOf(piece), relativeSquare(colorOf(piece), square), evaluationWeights);
        });
    }
}
