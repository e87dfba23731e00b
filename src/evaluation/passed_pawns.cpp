// Passed pawns, whose worth depends on the kings and pieces and so cannot be kept in the pawn hash.
#include "board/piece_attacks.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// By relative rank.
constexpr std::array<int, 8> URGENCY = {0, 0, 0, 2, 6, 12, 20, 0};
constexpr std::array<int, 8> ENDGAME_BASE = {0, 10, 20, 50, 100, 170, 260, 0};
// Ranks below the fourth get nothing, and URGENCY is zero there as well, so being unstoppable
// changes nothing so early.
constexpr std::array<int, 8> UNSTOPPABLE = {0, 0, 0, 81, 241, 481, 800, 0};

// For each unit of urgency.
constexpr int OPENING_BASE = 20;
constexpr int ENEMY_KING_DISTANCE = 6;
constexpr int OWN_KING_DISTANCE = 4;
constexpr int PATH_LOST = 8;
constexpr int PATH_DISPUTED = 12;
constexpr int PATH_FREE = 16;

// For each rank that the pawn has advanced.
constexpr int PAWN_BESIDE = 20;
constexpr int PAWN_BEHIND = 12;

template <Color Us>
bool outrunsKing(const Position& position, Square pawn) {
    // With the move, the defender gains a step.
    const Square start = position.activeColor == Us ? pawn : pawn - forwardStep(Us);
    // For a white pawn on e5 with black to move, the table is read from e4. An own man ahead would
    // cost the pawn time, so it spoils the race.
    return !testSquare(squareOfPawn[Us][start], position.kingSquare[opponent(Us)]) &&
           (frontSpan[Us][pawn] & position.piecesOfColor[Us]) == 0;
}

template <Color Us>
bool kingGuardsPromotion(const Position& position, Square pawn) {
    const Square king = position.kingSquare[Us];
    const Square promotion = relativeSquare(Us, makeSquare(fileOf(pawn), RANK_8));
    // A king ahead of its rook pawn can be shut in on the edge. On the other files even the
    // promotion square itself is allowed, as the king can step to either side.
    const bool blocksRookPawn = testSquare(rookFiles, pawn) && fileOf(king) == fileOf(pawn);
    return kingDistance[king][pawn] == 1 && kingDistance[king][promotion] <= 1 && !blocksRookPawn;
}

// The king holds a key square of the pawn, and the pawn is not about to be taken.
template <Color Us>
bool kingEscortsPasser(const Position& position, Square pawn) {
    const Square king = position.kingSquare[Us];
    const int rank = relativeRank(Us, king);
    const bool onKeySquare =
        testSquare(rookFiles, pawn)
            ? rank >= RANK_7 && fileDistance(king, pawn) == 1
            : (rank == RANK_6 || rank == RANK_7) && rank > relativeRank(Us, pawn) && fileDistance(king, pawn) <= 1;
    const bool pawnIsSafe = position.activeColor == Us || kingDistance[king][pawn] == 1 ||
                            kingDistance[position.kingSquare[opponent(Us)]][pawn] > 1;
    return onKeySquare && kingDistance[king][pawn] <= 2 && pawnIsSafe;
}

template <Color Us>
bool isUnstoppable(const Position& position, const EvalInfo& info, Square pawn) {
    if (getNumberOfPieces(position, opponent(Us)) > 1) return false;
    // The first two cases rest on the pawn's own speed. The king's escort is slower, and counts
    // only while the enemy has no passed, candidate or defended rammed pawn to answer with.
    return outrunsKing<Us>(position, pawn) || kingGuardsPromotion<Us>(position, pawn) ||
           (!info.pawns->hasPassedOrCandidate[opponent(Us)] && kingEscortsPasser<Us>(position, pawn));
}

template <Color Us>
int ratePath(const Position& position, const EvalInfo& info, Square pawn) {
    constexpr Color Them = opponent(Us);
    const auto controlledBy = [&](Color color) {
        return info.attacks[color].attackedSquares | getKingAttacks(position.kingSquare[color]);
    };
    const Bitboard path = frontSpan[Us][pawn];
    const Bitboard chasers = frontSpan[Them][pawn] & getStraightSliders(position, Them);
    // A rook or queen behind the pawn with nothing between bears on the whole path as the pawn
    // moves up, so the whole path then counts as contested.
    const bool chased = chasers != 0 && (chasers & getRookAttacks(pawn, position.allPieces)) != 0;
    const Bitboard contested = chased ? path : path & (position.piecesOfColor[Them] | controlledBy(Them));

    // One contested square that the own side does not cover is enough for PATH_LOST; PATH_DISPUTED
    // needs all of them covered.
    const int rating = contested == 0 ? PATH_FREE : (contested & ~controlledBy(Us)) == 0 ? PATH_DISPUTED : PATH_LOST;
    return rating + ((path & position.piecesOfColor[Us]) == 0 ? 1 : 0);
}

template <Color Us>
int rateProspects(const Position& position, const EvalInfo& info, Square pawn) {
    const Square stop = pawn + forwardStep(Us);
    // With the enemy king four steps from the stop square and the own king two, this is 6 * 4 - 4
    // * 2 = 16. It may fall below zero, and a blocked stop square leaves it without the path
    // rating.
    const int kings = ENEMY_KING_DISTANCE * kingDistance[stop][position.kingSquare[opponent(Us)]] -
                      OWN_KING_DISTANCE * kingDistance[stop][position.kingSquare[Us]];
    return kings + (position.board[stop] == NO_PIECE ? ratePath<Us>(position, info, pawn) : 0);
}

template <Color Us>
int rateSupport(const Position& position, const EvalInfo& info, Square pawn) {
    // A pawn beside is asked about first, and the two kinds of support do not add up.
    if ((sideNeighbours(pawn) & position.piecesOfCode[PAWN | Us]) != 0) return PAWN_BESIDE;
    return testSquare(info.attacks[Us].pawns, pawn) ? PAWN_BEHIND : 0;
}

// A rook pawn is the hardest for a knight to stop, and the easiest for a rook.
template <Color Them>
int adjustForRookPawn(const Position& position, int value) {
    if (getNumberOfPieces(position, Them) == 2 && position.piecesOfCode[KNIGHT | Them] != 0) return value + value / 4;
    return getStraightSliders(position, Them) != 0 ? value - value / 4 : value;
}

template <Color Us>
PackedScore evaluatePassedPawn(const Position& position, const EvalInfo& info, Square pawn) {
    constexpr Color Them = opponent(Us);
    const int rank = relativeRank(Us, pawn);
    const int urgency = URGENCY[rank];
    const bool unstoppable = isUnstoppable<Us>(position, info, pawn);

    // On the fifth rank with a pawn beside: 100 + 3 * 20 = 160.
    int endgame = ENDGAME_BASE[rank] + (rank - RANK_2) * rateSupport<Us>(position, info, pawn);
    // Left out for an unstoppable pawn, which gets UNSTOPPABLE instead. On the fifth rank, 16 for
    // the kings and 17 for a free and empty path add 6 * 33 = 198.
    if (urgency > 0 && !unstoppable) endgame += urgency * rateProspects<Us>(position, info, pawn);
    if (testSquare(rookFiles, pawn)) endgame = adjustForRookPawn<Them>(position, endgame);

    // In 256ths: the fewer defenders are left, the more a passer counts.
    const int scale = 127 - 3 * (3 * getPieceCount(position, QUEEN | Them) + getPieceCount(position, ROOK | Them) +
                                 getNumberOfPieces(position, Them));
    // The scale is at most 127, so less than half of either value remains, while the unstoppable
    // bonus goes in whole.
    return packScore(OPENING_BASE * urgency * scale / 256,
                     endgame * scale / 256 + (unstoppable ? UNSTOPPABLE[rank] : 0));
}

template <Color Us>
PackedScore evaluatePassedPawns(const Position& position, const EvalInfo& info) {
    PackedScore score = 0;
    for (const Square pawn : lowestFirst(info.pawns->passedPawns & position.piecesOfColor[Us])) {
        score += evaluatePassedPawn<Us>(position, info, pawn);
    }
    return score;
}

}  // namespace

// info.pawns and both sides' info.attacks must be filled first, since the path rating weighs one
// side's control against the other's.
PackedScore evaluatePassedPawns(const Position& position, const EvalInfo& info) {
    return evaluatePassedPawns<WHITE>(position, info) - evaluatePassedPawns<BLACK>(position, info);
}
