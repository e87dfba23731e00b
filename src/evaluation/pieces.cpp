// The terms of each knight, bishop, rook and queen.
#include "board/piece_attacks.h"
#include "evaluation/piece_weights.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// Men worth more than the attacker are always targets, the others only when no pawn protects them.
template <Color Us, PieceCode Kind>
PackedScore evaluateThreats(const Position& position, EvalInfo& info, Bitboard attacks) {
    constexpr Color Them = opponent(Us);
    constexpr auto VALUE = tableByKind(weightsOf(Kind).threatValue);
    Bitboard betters = 0;
    if (Kind != QUEEN) betters |= position.piecesOfCode[QUEEN | Them];
    if (Kind != QUEEN && Kind != ROOK) betters |= position.piecesOfCode[ROOK | Them];

    const Bitboard targets = attacks & (betters | info.side[Them].unprotectedMen);
    if (targets == 0) return 0;
    if ((targets & betters) != 0) info.side[Us].threatCount += 1;
    const auto against = [&](PieceCode kind) {
        return (targets & position.piecesOfCode[kind | Them]) != 0 ? VALUE[kind] : 0;
    };
    return against(PAWN) + against(KNIGHT) + against(BISHOP) + against(ROOK) + against(QUEEN);
}

template <Color Us, PieceCode Kind>
void noteKingAttack(const Position& position, EvalInfo& info, Bitboard reach) {
    const SideInfo& enemy = info.side[opponent(Us)];
    if ((reach & enemy.kingZone) == 0 || !enemy.kingAttackEnabled) return;
    SideInfo& own = info.side[Us];
    own.kingAttackers += 1;
    own.kingAttackWeight += weightsOf(Kind).kingAttack;
    own.kingZoneAttacks += countSetBits(reach & getKingAttacks(position.kingSquare[opponent(Us)]));
}

// A minor piece is only credited with moves forward and with attacks on pieces.
template <Color Us, PieceCode Kind>
Bitboard getMobilityArea(const Position& position, const EvalInfo& info, Square square) {
    constexpr Color Them = opponent(Us);
    if (Kind == ROOK || Kind == QUEEN) return info.side[Us].mobilityArea;
    return (info.side[Us].mobilityArea & ranksAhead[Us][square]) |
           (position.piecesOfColor[Them] ^ position.piecesOfCode[PAWN | Them]);
}

// The terms that all pieces have. A piece's `reach` goes on through own pieces that it backs up; `attacks` need not.
template <Color Us, PieceCode Kind>
PackedScore evaluateActivity(const Position& position, EvalInfo& info, Square square, Bitboard reach,
                             Bitboard attacks) {
    constexpr Color Them = opponent(Us);
    constexpr const PieceWeights& WEIGHTS = weightsOf(Kind);
    noteKingAttack<Us, Kind>(position, info, reach);

    PackedScore score = WEIGHTS.mobility * countSetBits(reach & getMobilityArea<Us, Kind>(position, info, square));
    score += evaluateThreats<Us, Kind>(position, info, attacks);
    score += WEIGHTS.holeAttacked * countSetBits(attacks & info.pawns.holes[Them]);
    if (testSquare(info.pawns.holes[Them], square)) score += WEIGHTS.holeOccupied;
    if (testSquare(info.side[Them].pawnAttacks, square)) {
        score -= WEIGHTS.attackedByPawn;
        info.side[Them].threatCount += 1;
    }
    return score;
}

// The man that a piece pins, or can discover a check behind, on a ROOK's or a BISHOP's line; NO_PIECE for none.
template <Color Us, PieceCode Line>
PieceCode getManScreeningKing(const Position& position, Square square, Bitboard attacks) {
    const Square king = position.kingSquare[opponent(Us)];
    if (!testSquare(pieceMoves[Line][king], square)) return NO_PIECE;
    const Bitboard seenFromBoth = attacks & pieceMoves[Line][square] & getPieceAttacks(Line, king, position.allPieces);
    return seenFromBoth == 0 ? NO_PIECE : position.board[highestSquare(seenFromBoth)];
}

template <Color Us>
bool isOutsidePawnAttackSpan(const EvalInfo& info, Square square) {
    return !testSquare(info.pawns.pawnAttackSpans[opponent(Us)], square);
}

template <Color Us>
bool isOutpost(const EvalInfo& info, Square square) {
    constexpr Bitboard ZONE = relativeSet(Us, rankMask(RANK_4) | rankMask(RANK_5) | rankMask(RANK_6)) & ~edgeSquares;
    return testSquare(ZONE, square) && isOutsidePawnAttackSpan<Us>(info, square);
}

// For a rook or bishop; `menInSight` are the squares on which it may find unprotected men.
template <Color Us>
PackedScore evaluateOutpost(const EvalInfo& info, Square square, Bitboard attacks, Bitboard menInSight) {
    if (!isOutpost<Us>(info, square) || !testSquare(info.side[Us].pawnAttacks, square)) return 0;
    const SideInfo& enemy = info.side[opponent(Us)];
    return ((attacks & enemy.kingZone) | (menInSight & enemy.unprotectedMen)) != 0 ? ACTIVE_OUTPOST : OUTPOST;
}

template <Color Us>
PackedScore evaluateKnightOutpost(const EvalInfo& info, Square square, Bitboard attacks) {
    if (!isOutpost<Us>(info, square)) return 0;
    if (!testSquare(info.side[Us].pawnAttacks, square)) return UNSUPPORTED_KNIGHT_OUTPOST;
    const SideInfo& enemy = info.side[opponent(Us)];
    if ((attacks & (enemy.kingZone | enemy.unprotectedMen)) == 0) return KNIGHT_OUTPOST;
    return (relativeRank(Us, square) == RANK_5 ? ACTIVE_KNIGHT_OUTPOST_ON_FIFTH : ACTIVE_KNIGHT_OUTPOST) +
           (testSquare(centerFiles, square) ? CENTRAL_KNIGHT_OUTPOST : 0);
}

Bitboard getSquaresOfSameColor(Square square) {
    return testSquare(lightSquares, square) ? lightSquares : darkSquares;
}

// The enemy's minor pieces are bishops that can never take the knight where it stands.
template <Color Us>
bool knightIsBeyondExchange(const Position& position, Square square) {
    const Bitboard bishops = position.piecesOfCode[BISHOP | opponent(Us)];
    return position.piecesOfCode[KNIGHT | opponent(Us)] == 0 && bishops != 0 &&
           (bishops & getSquaresOfSameColor(square)) == 0;
}

template <Color Us>
PackedScore evaluateKnight(const Position& position, EvalInfo& info, Square square) {
    const Bitboard attacks = getKnightAttacks(square);
    info.side[Us].knightAttacks |= attacks;
    return evaluateActivity<Us, KNIGHT>(position, info, square, attacks, attacks) +
           evaluateKnightOutpost<Us>(info, square, attacks) +
           (knightIsBeyondExchange<Us>(position, square) ? KNIGHT_BEYOND_EXCHANGE : 0);
}

// On the bishop's square colour own pawns are in its way, and enemy pawns are its prey.
template <Color Us>
PackedScore evaluateBishopAndPawns(const Position& position, const EvalInfo& info, Square square) {
    constexpr Color Them = opponent(Us);
    const bool light = testSquare(lightSquares, square);
    const Bitboard weakPawns = position.piecesOfCode[PAWN | Them] & info.side[Them].unprotectedMen;
    return BISHOP_PAWN_COLOR * (info.pawns.pawnColorWeight[Them][light] / 2 - info.pawns.pawnColorWeight[Us][light]) +
           BISHOP_BEHIND_WEAK_PAWN * countSetBits(weakPawns & getSquaresOfSameColor(square) & ranksBehind(Us, square));
}

template <Color Us>
PackedScore evaluateBishop(const Position& position, EvalInfo& info, Square square) {
    const Bitboard attacks = getBishopAttacks(square, position.allPieces ^ position.piecesOfCode[QUEEN | Us]);
    info.side[Us].bishopAttacks |= attacks;
    return evaluateActivity<Us, BISHOP>(position, info, square, attacks, attacks) +
           threatValueSliders[BISHOP | Us][getManScreeningKing<Us, BISHOP>(position, square, attacks)] +
           evaluateOutpost<Us>(info, square, attacks, attacks) + evaluateBishopAndPawns<Us>(position, info, square);
}

// Each pattern counts once, on whichever wings it stands.
template <Color Us>
PackedScore evaluateTrappedBishops(const Position& position) {
    constexpr Bitboard TRAPS = squareSet(A7, B8, H7, G8, A6, H6, C1, F1);
    if ((position.piecesOfCode[BISHOP | Us] & relativeSet(Us, TRAPS)) == 0) return 0;

    const auto at = [&](Square square) { return position.board[relativeSquare(Us, square)]; };
    const auto cutOff = [&](Square bishop, Square pawn) {
        return at(bishop) == (BISHOP | Us) && at(pawn) == (PAWN | opponent(Us));
    };
    const auto shutIn = [&](Square bishop, Square pawn, Square stop) {
        return at(bishop) == (BISHOP | Us) && at(pawn) == (PAWN | Us) && at(stop) != NO_PIECE;
    };
    PackedScore score = 0;
    if (cutOff(A7, B6) || cutOff(B8, C7) || cutOff(H7, G6) || cutOff(G8, F7)) score -= BISHOP_TRAPPED;
    if (cutOff(A6, B5) || cutOff(H6, G5)) score -= BISHOP_HALF_TRAPPED;
    if (shutIn(C1, D2, D3) || shutIn(F1, E2, E3)) score -= BISHOP_SHUT_IN;
    return score;
}

template <Color Us>
PackedScore evaluateRookFile(const Position& position, const EvalInfo& info, Square square) {
    constexpr Color Them = opponent(Us);
    if ((fileMask(fileOf(square)) & position.piecesOfCode[PAWN | Us]) != 0) return 0;

    const Bitboard pawns = frontSpan[Us][square] & position.piecesOfCode[PAWN | Them];
    const Bitboard minors =
        frontSpan[Us][square] & (position.piecesOfCode[KNIGHT | Them] | position.piecesOfCode[BISHOP | Them]);
    const Bitboard blockers = (pawns | minors) & info.side[Them].pawnAttacks;
    if (blockers == 0) return pawns != 0 ? ROOK_FILE_HALF_OPEN : ROOK_FILE_OPEN;
    if ((blockers & pawns) != 0) return ROOK_FILE_BLOCKED_BY_PAWN;
    return isOutsidePawnAttackSpan<Them>(info, rearmostSquare<Us>(blockers)) ? ROOK_FILE_BLOCKED_BY_PIECE
                                                                             : ROOK_FILE_BLOCKED_FOR_NOW;
}

template <Color Us>
PackedScore getTrappedRookPenalty(const Position& position, Square square, Bitboard attacks) {
    if (!testSquare(relativeSet(Us, wingKingSquares), square) || (attacks & centerFiles) != 0) return 0;
    if (hasSeveralSquares(attacks & rankMask(rankOf(square)) & ~position.piecesOfColor[Us])) return 0;
    const Bitboard jailers = position.piecesOfCode[PAWN | Us] | position.piecesOfCode[KING | Us];
    return (rookTrapSquares[square] & jailers) != 0 ? ROOK_TRAPPED : ROOK_CRAMPED;
}

// The seventh rank counts while there are pawns to take on it or a king to confine.
template <Color Us>
PackedScore evaluateSeventhRank(const Position& position, Square square, Bitboard partnersInSight,
                                const SeventhRankWeights& weights) {
    constexpr Color Them = opponent(Us);
    if (relativeRank(Us, square) != RANK_7) return 0;
    const int kingRank = relativeRank(Us, position.kingSquare[Them]);
    if (kingRank < RANK_7 && (position.piecesOfCode[PAWN | Them] & seventhRank(Us)) == 0) return 0;
    return kingRank == RANK_8 && (partnersInSight & seventhRank(Us)) != 0 ? weights.doubled : weights.alone;
}

// The last piece stands on the promotion square, and the enemy rook behind the pawn keeps it there.
template <Color Us>
bool rookIsTiedToPasser(const Position& position, const EvalInfo& info, Square square) {
    return relativeRank(Us, square) == RANK_8 && getNumberOfPieces(position, Us) == 2 &&
           testSquare(info.pawns.passedPawns & position.piecesOfColor[Us], square - forwardStep(Us)) &&
           (fileMask(fileOf(square)) & position.piecesOfCode[ROOK | opponent(Us)]) != 0 &&
           (adjacentFiles[square] & getAllPawns(position)) == 0;
}

template <Color Us>
PackedScore evaluateRook(const Position& position, EvalInfo& info, Square square) {
    const Bitboard attacks = getRookAttacks(square, position.allPieces);
    const Bitboard reach = getRookAttacks(square, position.allPieces ^ getStraightSliders(position, Us));
    info.side[Us].rookAttacks |= attacks;
    return evaluateActivity<Us, ROOK>(position, info, square, reach, attacks) +
           threatValueSliders[ROOK | Us][getManScreeningKing<Us, ROOK>(position, square, attacks)] +
           evaluateOutpost<Us>(info, square, attacks, attacks & rankMask(rankOf(square))) +
           evaluateRookFile<Us>(position, info, square) - getTrappedRookPenalty<Us>(position, square, attacks) +
           evaluateSeventhRank<Us>(position, square, attacks & getStraightSliders(position, Us), ROOK_ON_SEVENTH) -
           (rookIsTiedToPasser<Us>(position, info, square) ? ROOK_IN_FRONT_OF_PASSER : 0);
}

// Only men that cannot move along the line themselves count.
template <Color Us>
PackedScore evaluateQueenLines(const Position& position, Square square, Bitboard attacks) {
    const PieceCode straight = getManScreeningKing<Us, ROOK>(position, square, attacks);
    if (kindOf(straight) == KNIGHT || kindOf(straight) == BISHOP) return threatValueSliders[QUEEN | Us][straight];
    const PieceCode diagonal = getManScreeningKing<Us, BISHOP>(position, square, attacks);
    return kindOf(diagonal) == KING || kindOf(diagonal) == ROOK ? threatValueSliders[QUEEN | Us][diagonal] : 0;
}

template <Color Us>
PackedScore evaluateQueen(const Position& position, EvalInfo& info, Square square) {
    const Bitboard attacks = getQueenAttacks(square, position.allPieces);
    info.side[Us].queenAttacks |= attacks;
    return evaluateActivity<Us, QUEEN>(position, info, square, attacks, attacks) +
           evaluateQueenLines<Us>(position, square, attacks) +
           evaluateSeventhRank<Us>(position, square, attacks & position.piecesOfCode[ROOK | Us], QUEEN_ON_SEVENTH);
}

template <Color Us>
PackedScore evaluatePieces(const Position& position, EvalInfo& info) {
    const auto each = [&](PieceCode kind) { return lowestFirst(position.piecesOfCode[kind | Us]); };
    PackedScore score = evaluateTrappedBishops<Us>(position);
    for (const Square square : each(KNIGHT)) score += evaluateKnight<Us>(position, info, square);
    for (const Square square : each(BISHOP)) score += evaluateBishop<Us>(position, info, square);
    for (const Square square : each(ROOK)) score += evaluateRook<Us>(position, info, square);
    for (const Square square : each(QUEEN)) score += evaluateQueen<Us>(position, info, square);

    SideInfo& own = info.side[Us];
    own.attackedWithoutQueens = own.pawnAttacks | own.knightAttacks | own.bishopAttacks | own.rookAttacks;
    own.attackedSquares = own.attackedWithoutQueens | own.queenAttacks;
    return score;
}

}  // namespace

PackedScore evaluatePieces(const Position& position, EvalInfo& info) {
    return evaluatePieces<WHITE>(position, info) - evaluatePieces<BLACK>(position, info);
}
