#include "evaluation/king_shelter.h"

#include "board/geometry.h"

namespace {

// By the rank of the nearest pawn, counted from the king's side; 0 stands for no pawn. Three points cost two
// centipawns.
using ByPawnRank = std::array<int, 8>;

struct FileWeights {
    ByPawnRank shelter;  // own pawn
    ByPawnRank storm;    // enemy pawn
};

constexpr FileWeights KING_FILE = {{55, 0, 15, 40, 50, 55, 55, 55}, {10, 0, 50, 20, 10, 0, 0, 0}};
constexpr FileWeights EDGE_SIDE = {{30, 0, 5, 15, 20, 25, 25, 25}, {5, 0, 35, 15, 5, 0, 0, 0}};
constexpr FileWeights CENTER_SIDE = {{30, 0, 10, 20, 25, 30, 30, 30}, {10, 0, 50, 20, 10, 0, 0, 0}};

// By the king's distance from the edge, for the diagonal that leads to the centre.
constexpr std::array<ByPawnRank, 4> diagonalShelterValue = {{
    {10, 0, 2, 4, 6, 8, 10, 10},
    {8, 0, 2, 4, 6, 7, 8, 8},
    {6, 0, 2, 3, 4, 5, 6, 6},
    {4, 0, 1, 2, 3, 4, 4, 4},
}};

// With no pawn moved, the back rank is the weakness.
constexpr int UNMOVED_SHELTER = 10;

// The board is turned so that the king is white's.
struct ShelterPawns {
    Bitboard own;
    Bitboard enemy;
};

int getNearestRank(Bitboard pawns) {
    return pawns == 0 ? 0 : rankOf(lowestSquare(pawns));
}

int evaluateFile(const ShelterPawns& pawns, Bitboard squares, const FileWeights& weights) {
    const int own = getNearestRank(pawns.own & squares);
    const int enemy = getNearestRank(pawns.enemy & squares);
    const bool stormIsBlocked = enemy == own + 1;
    return weights.shelter[own] + (stormIsBlocked ? weights.storm[enemy] / 2 : weights.storm[enemy]);
}

int evaluateKingShelter(const ShelterPawns& pawns, Square king) {
    const int file = fileOf(king);
    const bool queenside = file <= FILE_D;
    const Bitboard kingFile = frontSpan[WHITE][king] | squareBit(king);
    const Bitboard centerSide = queenside ? shiftEast(kingFile) : shiftWest(kingFile);
    const Bitboard edgeSide = shiftSideways(kingFile) ^ centerSide;
    const Bitboard filesWest = fileMask(FILE_A) * (squareBit(file) - 1);
    const Bitboard diagonal = pieceMoves[BISHOP][king] & ranksAhead[WHITE][king] & (queenside ? ~filesWest : filesWest);

    int value = evaluateFile(pawns, kingFile, KING_FILE) + evaluateFile(pawns, centerSide, CENTER_SIDE);
    if (edgeSide != 0) value += evaluateFile(pawns, edgeSide, EDGE_SIDE);
    value += diagonalShelterValue[std::min(file, FILE_H - file)][getNearestRank(pawns.own & diagonal)];
    return value == 0 ? UNMOVED_SHELTER : value;
}

}  // namespace

int computeKingShelterValue(const Position& position, Color color) {
    const ShelterPawns pawns = {relativeSet(color, position.piecesOfCode[PAWN | color]),
                                relativeSet(color, position.piecesOfCode[PAWN | opponent(color)])};
    const int present = evaluateKingShelter(pawns, relativeSquare(color, position.kingSquare[color]));
    int best = present;
    if ((position.castlingRights & shortCastlingRight(color)) != 0)
        best = std::min(best, evaluateKingShelter(pawns, G1));
    if ((position.castlingRights & longCastlingRight(color)) != 0)
        best = std::min(best, evaluateKingShelter(pawns, B1));
    const int average = (present + best) / 2;
    return 2 * average / 3;
}
