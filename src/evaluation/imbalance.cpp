// The terms that follow from the material on the board.
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// For each pawn beyond five: knights like closed positions, rooks open ones.
constexpr PackedScore KNIGHT_PER_PAWN = packScore(2, 14);
constexpr PackedScore ROOK_PER_PAWN = -packScore(11, 3);
constexpr PackedScore REDUNDANT_ROOK = packScore(7, 21);
constexpr PackedScore REDUNDANT_QUEEN = packScore(2, 7);

// In both halves of the score.
constexpr int WEAK_KING = 35;
constexpr int WEAK_KING_NEAR_CORNER = 15;
constexpr int WEAK_KING_DISTANCE = 5;  // off for each step that the stronger king is away

bool hasBishopPair(const Position& position, Color color) {
    const Bitboard bishops = position.piecesOfCode[BISHOP | color];
    return (bishops & lightSquares) != 0 && (bishops & darkSquares) != 0;
}

struct PieceAdjustment {
    PackedScore perPawn;
    PackedScore redundancy;
};

// By the counters of queens, rooks and knights, as they stand in the material signature.
constexpr auto PIECE_ADJUSTMENTS = tabulate<4096>([](int counters) {
    const auto count = [=](PieceCode kind) { return counters >> materialShift(kind) & 15; };
    return PieceAdjustment{
        .perPawn = KNIGHT_PER_PAWN * count(KNIGHT) + ROOK_PER_PAWN * count(ROOK),
        .redundancy = count(ROOK) >= 2                  ? REDUNDANT_ROOK
                      : count(ROOK) + count(QUEEN) >= 2 ? REDUNDANT_QUEEN
                                                        : 0,
    };
});

template <Color Us>
PackedScore evaluateMaterialAdjustments(const Position& position, const EvaluationWeights& weights) {
    const auto [perPawn, redundancy] =
        PIECE_ADJUSTMENTS[position.materialSignature >> materialShift(QUEEN | Us) & 4095];
    const PackedScore score = (position.pawnCount[Us] - 5) * perPawn - redundancy;
    return hasBishopPair(position, Us) ? score + packScore(weights.bishopPairOpening, weights.bishopPairEndgame)
                                       : score;
}

int getPhaseWeight(const Position& position, Color color) {
    int weight = 0;
    for (const Square square : lowestFirst(position.piecesOfColor[color]))
        weight += phaseWeight[position.board[square]];
    return weight;
}

bool weakKingPenaltyApplies(const Position& position, Color color) {
    return menCount(position, color) <= 2 &&
           getPhaseWeight(position, color) < getPhaseWeight(position, opponent(color));
}

// Minor pieces with bishops of one square colour can only mate in a corner of that colour.
int rateMatingCorner(const Position& position, Color attacker, Square king) {
    const Bitboard bishops = position.piecesOfCode[BISHOP | attacker];
    if (getStraightSliders(position, attacker) != 0 || bishops == 0 || hasBishopPair(position, attacker))
        return mateCornerAny[king];
    return (bishops & lightSquares) != 0 ? mateCornerLight[king] : mateCornerDark[king];
}

PackedScore getWeakKingPenalty(const Position& position, Color color) {
    if (!weakKingPenaltyApplies(position, color)) return 0;
    const Square king = position.kingSquare[color];
    const int penalty = WEAK_KING + WEAK_KING_NEAR_CORNER * rateMatingCorner(position, opponent(color), king) -
                        WEAK_KING_DISTANCE * kingDistance[king][position.kingSquare[opponent(color)]];
    return packScore(penalty, penalty);
}

}  // namespace

PackedScore evaluateMaterialAdjustments(const Position& position, const EvaluationWeights& weights) {
    return evaluateMaterialAdjustments<WHITE>(position, weights) -
           evaluateMaterialAdjustments<BLACK>(position, weights);
}

PackedScore evaluateWeakKing(const Position& position) {
    if (getAllPawns(position) != 0) return 0;
    return getWeakKingPenalty(position, BLACK) - getWeakKingPenalty(position, WHITE);
}
