// The terms that look at a side as a whole: how much of the board it holds, and how freely it can move.
#include "board/piece_attacks.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

constexpr PackedScore BLOCKED_PAWN = packScore(3, 10);
constexpr PackedScore NO_LUFT = packScore(10, 15);

// For each invader, by their number.
constexpr std::array<int, 17> enemyHalfWeight = {0, 2, 5, 8, 11, 14, 17, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};

// Rooks and queens count twice.
template <Color Us>
PackedScore evaluatePresence(const Position& position) {
    constexpr Bitboard ENEMY_HALF = relativeSet(Us, blackHalf);
    const int invaders = countSetBits(position.piecesOfColor[Us] & ENEMY_HALF);
    const int heavyPiecesInEnemyHalf = countSetBits(getStraightSliders(position, Us) & ENEMY_HALF);
    return packScore((invaders + heavyPiecesInEnemyHalf) * enemyHalfWeight[invaders], 0);
}

template <Color Us>
Bitboard getBlockedPawns(const Position& position, Bitboard blockers) {
    return position.piecesOfCode[PAWN | Us] & shiftBackward<Us>(blockers);
}

// A pawn that can step aside is as good as a free square.
template <Color Us>
bool kingLacksLuft(const Position& position, const EvalInfo& info) {
    constexpr Color Them = opponent(Us);
    const Square king = position.kingSquare[Us];
    if (relativeRank(Us, king) != RANK_1) return false;
    const Bitboard stuckPawns =
        getBlockedPawns<Us>(position, position.piecesOfCode[PAWN | Us] | position.piecesOfColor[Them]);
    return (getKingAttacks(king) & relativeRankMask(Us, RANK_2) & ~(info.attacks[Them].attackedSquares | stuckPawns)) ==
           0;
}

template <Color Us>
PackedScore evaluateSide(const Position& position, const EvalInfo& info) {
    PackedScore score = evaluatePresence<Us>(position);
    score -= BLOCKED_PAWN * countSetBits(getBlockedPawns<Us>(position, position.allPieces));
    if (kingLacksLuft<Us>(position, info)) score -= NO_LUFT;
    return score;
}

// Safe central squares at home; those just behind a pawn count twice.
template <Color Us>
int evaluateSpace(const Position& position, const EvalInfo& info) {
    const SideAttacks& enemy = info.attacks[opponent(Us)];
    const Bitboard pawns = position.piecesOfCode[PAWN | Us];
    const Bitboard lost = enemy.pawns | (enemy.attackedSquares & ~info.attacks[Us].attackedSquares);
    const Bitboard safe = relativeSet(Us, spaceZone) & ~(pawns | lost);
    const Bitboard behindPawns = shiftBackward<Us>(pawns | shiftBackward<Us>(pawns));
    return countSetBits(safe) + countSetBits(safe & behindPawns);
}

// Space matters as much as there are minor pieces that need room.
int getMinorPieceCountSquared(const Position& position) {
    const int minors = countSetBits(position.piecesOfCode[WHITE_KNIGHT] | position.piecesOfCode[BLACK_KNIGHT] |
                                    position.piecesOfCode[WHITE_BISHOP] | position.piecesOfCode[BLACK_BISHOP]);
    return minors * minors;
}

}  // namespace

PackedScore evaluateTerritory(const Position& position, const EvalInfo& info) {
    const int space = evaluateSpace<WHITE>(position, info) - evaluateSpace<BLACK>(position, info);
    return evaluateSide<WHITE>(position, info) - evaluateSide<BLACK>(position, info) +
           packScore(getMinorPieceCountSquared(position) * space / 4, 0);
}
