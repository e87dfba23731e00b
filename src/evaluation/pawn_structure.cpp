/*
 * Works out what the pawns decide by shifting and filling whole bitboards, then scores single
 * pawns from the resulting sets. computePawnStructure builds a PawnReach for each colour and hands
 * both, as own and enemy, to computePawnSets. makePawnHashEntry scores the sets and packs them
 * with the colour balance and the files that hold pawns. The results rest on pawns alone, so
 * positions with the same pawns can share an entry; a term that looks at kings or pieces would
 * break that.
 */
#include "evaluation/pawn_structure.h"

#include "board/piece_attacks.h"
#include "evaluation/tables.h"

namespace {

using ByFile = std::array<PackedScore, 8>;

// The same on both wings: for the rook's, the knight's and the four middle files.
constexpr ByFile byFile(PackedScore rookFile, PackedScore knightFile, PackedScore middle) {
    return {rookFile, knightFile, middle, middle, middle, middle, knightFile, rookFile};
}

// On a file with a pawn ahead, then on an open one.
constexpr std::array BACKWARD_PAWN = {byFile(packScore(8, 11), packScore(11, 12), packScore(13, 12)),
                                      byFile(packScore(12, 16), packScore(16, 18), packScore(19, 18))};
constexpr std::array ISOLATED_PAWN = {byFile(packScore(10, 12), packScore(14, 14), packScore(16, 14)),
                                      byFile(packScore(15, 18), packScore(21, 21), packScore(24, 21))};
constexpr PackedScore BEHIND_BARRIER = packScore(2, 3);
constexpr ByFile DOUBLED_PAWN = byFile(packScore(5, 17), packScore(8, 19), packScore(9, 19));
constexpr ByFile SUPPORTED_PAWN = {4, 5, 5, 6, 6, 5, 5, 4};  // in the opening only
// The seventh rank needs no value: no enemy pawn can attack a square there, so a pawn on it is not
// a candidate.
constexpr std::array<PackedScore, 8> CANDIDATE_BY_RANK = {
    0, packScore(2, 5), packScore(2, 5), packScore(5, 11), packScore(13, 26), packScore(32, 64), 0, 0};

// The squares that one colour's pawns bear on.
struct PawnReach {
    Bitboard pawns;
    Bitboard frontFill;  // the pawns and everything ahead of them
    Bitboard rearFill;   // everything behind them
    Bitboard beside;
    Bitboard attacks;
    Bitboard futureAttacks;  // now, or after any advance
};

template <Color Us>
PawnReach getPawnReach(const Position& position) {
    const Bitboard pawns = position.piecesOfCode[PAWN | Us];
    const Bitboard frontFill = fillForward<Us>(pawns);
    // rearFill starts one step behind, so a pawn lies in it only if another own pawn stands ahead;
    // computePawnSets finds doubled pawns that way. frontFill starts on the pawns themselves, so
    // futureAttacks includes the present attacks.
    return {
        .pawns = pawns,
        .frontFill = frontFill,
        .rearFill = fillForward<opponent(Us)>(shiftBackward<Us>(pawns)),
        .beside = shiftSideways(pawns),
        .attacks = attacksOfPawns<Us>(pawns),
        .futureAttacks = attacksOfPawns<Us>(frontFill),
    };
}

// No neighbour is level or behind, and no safe step draws level with one.
template <Color Us>
Bitboard getBackwardPawns(const PawnReach& own, const PawnReach& enemy) {
    const Bitboard safe = ~(own.pawns | enemy.pawns | enemy.attacks);
    const Bitboard oneStepAway = shiftBackward<Us>(own.beside & safe);
    // Take a white pawn on e2 and a neighbour on d4. If e4 is safe, e3 is one step away from it,
    // and if e3 is safe too, the pawn on e2 can draw level by the double step.
    const Bitboard doubleStepAway = shiftBackward<Us>(oneStepAway & safe) & relativeRankMask(Us, RANK_2);
    // Isolated pawns stay in the set, as no neighbour can cover or join them;
    // getBackwardPawnPenalty tells them apart.
    return own.pawns & ~(own.beside | own.futureAttacks | oneStepAway | doubleStepAway);
}

// Up to a square that two defended enemy pawns guard and no own pawn can ever contest.
template <Color Us>
Bitboard getPawnBarrier(const PawnReach& own, const PawnReach& enemy) {
    const Bitboard defended = enemy.pawns & enemy.attacks;
    // For white, defended black pawns on d5 and f5 meet on e5, and the step back gives e4, which
    // both attack. Unless an own pawn can come to cover e4, the squares from e4 down to e1 belong
    // to the barrier.
    const Bitboard guardedTwice = shiftBackward<Us>(shiftWest(defended) & shiftEast(defended));
    return fillForward<opponent(Us)>(guardedTwice & ~own.futureAttacks);
}

template <Color Us>
Bitboard getAttackSpan(const PawnReach& own, const PawnReach& enemy) {
    const Bitboard free = ~(own.pawns | enemy.pawns);
    const Bitboard tenable = free & (~enemy.attacks | own.attacks);
    const Bitboard oneStep = shiftForward<Us>(own.pawns);
    // The square passed over must be empty and free of enemy attack even when an own pawn covers
    // it; the square of arrival may be attacked if it is covered.
    const Bitboard doubleStep = shiftForward<Us>(oneStep & relativeRankMask(Us, RANK_3) & free & ~enemy.attacks);
    return attacksOfPawns<Us>(own.pawns | ((oneStep | doubleStep) & tenable));
}

template <Color Us>
PawnSets computePawnSets(const PawnReach& own, const PawnReach& enemy) {
    constexpr Bitboard FAR_ADVANCED = relativeRankMask(Us, RANK_5) | relativeRankMask(Us, RANK_6);
    // The front pawn on its file with no enemy pawn ahead. enemy.futureAttacks then splits these:
    // outside it they are passed, inside it they are candidates if an own pawn is beside them or
    // can come to defend.
    const Bitboard unopposed = own.pawns & ~own.rearFill & ~enemy.frontFill;
    const Bitboard rammed = own.pawns & shiftBackward<Us>(enemy.pawns);
    return {
        .doubled = own.pawns & own.rearFill,
        .passed = unopposed & ~enemy.futureAttacks,
        .backwardPawns = getBackwardPawns<Us>(own, enemy),
        .candidates = unopposed & enemy.futureAttacks & (own.beside | own.futureAttacks),
        .defendedRammed = rammed & FAR_ADVANCED & own.attacks & ~(enemy.futureAttacks | enemy.beside),
        .supportedPawns = own.pawns & (own.beside | own.attacks),
        .pawnBarrier = getPawnBarrier<Us>(own, enemy),
        .holes = own.frontFill & relativeSet(Us, centerSquares) &
                 ~(enemy.rearFill | own.futureAttacks | own.pawns | enemy.pawns),
        .attackSpan = getAttackSpan<Us>(own, enemy),
    };
}

template <Color Us>
PackedScore getBackwardPawnPenalty(const Position& position, const PawnSets& sets, Square pawn) {
    const bool open = (frontSpan[Us][pawn] & getAllPawns(position)) == 0;
    const bool isolated = (adjacentFiles[pawn] & position.piecesOfCode[PAWN | Us]) == 0;
    const PackedScore penalty = isolated ? ISOLATED_PAWN[open][fileOf(pawn)] : BACKWARD_PAWN[open][fileOf(pawn)];
    return penalty + (testSquare(sets.pawnBarrier, pawn) ? BEHIND_BARRIER : 0);
}

template <Color Us>
bool candidateCanBreakThrough(const Position& position, Square pawn) {
    const auto outnumbers = [&](Bitboard ownSquares, Bitboard enemySquares) {
        // A tie is enough in spite of the name: one supporter against one opponent passes.
        return countSetBits(ownSquares & position.piecesOfCode[PAWN | Us]) >=
               countSetBits(enemySquares & position.piecesOfCode[PAWN | opponent(Us)]);
    };
    // The first count looks at the whole advance, the second at the pawn's present square. An
    // enemy pawn attacks this one from the very squares that this one attacks.
    return outnumbers(adjacentRearSpan(Us, pawn), pawnAttackSpan[Us][pawn]) &&
           outnumbers(getPawnAttackOrigins(Us, pawn), getPawnAttacks(Us, pawn));
}

template <Color Us>
PackedScore evaluatePawnStructure(const Position& position, const PawnSets& sets) {
    PackedScore score = 0;
    // The tables hold penalties as positive numbers, so the sign is set here.
    for (const Square pawn : lowestFirst(sets.backwardPawns)) score -= getBackwardPawnPenalty<Us>(position, sets, pawn);
    for (const Square pawn : lowestFirst(sets.candidates)) {
        if (candidateCanBreakThrough<Us>(position, pawn)) score += CANDIDATE_BY_RANK[relativeRank(Us, pawn)];
    }
    for (const Square pawn : lowestFirst(sets.supportedPawns)) score += SUPPORTED_PAWN[fileOf(pawn)];
    for (const Square pawn : lowestFirst(sets.doubled)) score -= DOUBLED_PAWN[fileOf(pawn)];
    return score;
}

// A rammed pawn is there to stay, and counts twice.
template <Color Us>
int getPawnColorWeight(const Position& position, Bitboard squares) {
    const Bitboard pawns = position.piecesOfCode[PAWN | Us] & squares;
    const Bitboard rammed = pawns & shiftBackward<Us>(position.piecesOfCode[PAWN | opponent(Us)]);
    int weight = 0;
    for (const Square pawn : lowestFirst(pawns)) weight += pawnSquareWeight[pawn];
    for (const Square pawn : lowestFirst(rammed)) weight += pawnSquareWeight[pawn];
    return weight;
}

ByColor<std::array<std::int8_t, 2>> getPawnColorBalance(const Position& position) {
    ByColor<std::array<std::int8_t, 2>> balance;
    for (const bool light : {false, true}) {
        const int white = getPawnColorWeight<WHITE>(position, light ? lightSquares : darkSquares);
        const int black = getPawnColorWeight<BLACK>(position, light ? lightSquares : darkSquares);
        // With weights of 5 for white and 7 for black, white's entry is 7 / 2 - 5 = -2 and black's
        // is 5 / 2 - 7 = -5. The results must fit a signed byte.
        balance[WHITE][light] = static_cast<std::int8_t>(black / 2 - white);
        balance[BLACK][light] = static_cast<std::int8_t>(white / 2 - black);
    }
    return balance;
}

std::uint8_t getFilesWithPawn(const Position& position, Color color) {
    // Filling towards rank 1 for both colours gathers each file's pawns in the lowest eight bits,
    // which the cast keeps.
    return static_cast<std::uint8_t>(fillForward<BLACK>(position.piecesOfCode[PAWN | color]));
}

bool hasPassedOrCandidate(const PawnSets& sets) {
    return (sets.passed | sets.candidates | sets.defendedRammed) != 0;
}

}  // namespace

PawnStructure computePawnStructure(const Position& position) {
    const PawnReach white = getPawnReach<WHITE>(position);
    const PawnReach black = getPawnReach<BLACK>(position);
    return {computePawnSets<WHITE>(white, black), computePawnSets<BLACK>(black, white)};
}

PawnHashEntry makePawnHashEntry(const Position& position) {
    const auto [white, black] = computePawnStructure(position);
    // probePawnHashtable compares this key, so position.pawnHashValue must be up to date with the
    // pawns before the call.
    return {
        .key = position.pawnHashValue,
        .passedPawns = white.passed | black.passed,
        .holes = {white.holes, black.holes},
        .pawnAttackSpans = {white.attackSpan, black.attackSpan},
        .pawnScore = evaluatePawnStructure<WHITE>(position, white) - evaluatePawnStructure<BLACK>(position, black),
        .pawnColorBalance = getPawnColorBalance(position),
        .filesWithPawn = {getFilesWithPawn(position, WHITE), getFilesWithPawn(position, BLACK)},
        .hasPassedOrCandidate = {hasPassedOrCandidate(white), hasPassedOrCandidate(black)},
    };
}
