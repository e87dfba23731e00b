// The terms of knights, bishops, rooks and queens that depend on what they attack.
#include "board/attacks.h"
#include "evaluation/piece_weights.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// What all pieces of one colour are measured against, and what they add up to.
struct Survey {
    Bitboard mobilityArea;    // neither occupied by own men nor attacked by enemy pawns
    Bitboard enemyPieces;     // with the king
    Bitboard unprotectedMen;  // enemy men that no pawn protects
    Bitboard holes;           // in the enemy's centre
    Bitboard kingTarget;      // the enemy king's zone, if there is the material to attack it

    PackedScore score = 0;
    int threatCount = 0;
};

template <Color Us>
bool kingAttackIsPossible(const Position& position) {
    return position.piecesOfCode[QUEEN | Us] != 0 && getNumberOfPieces(position, Us) >= 3;
}

template <Color Us>
Survey beginSurvey(const Position& position, const EvalInfo& info) {
    constexpr Color Them = opponent(Us);
    return {
        .mobilityArea = ~(position.piecesOfColor[Us] | info.attacks[Them].pawns),
        .enemyPieces = position.piecesOfColor[Them] ^ position.piecesOfCode[PAWN | Them],
        .unprotectedMen = getUnprotectedMen(position, info, Them),
        .holes = info.pawns->holes[Them],
        .kingTarget = kingAttackIsPossible<Us>(position) ? kingZone[Them][position.kingSquare[Them]] : 0,
    };
}

// Men worth more than the attacker are always targets, the others only when no pawn protects them.
template <Color Us, PieceCode Kind>
void surveyTargets(const Position& position, Survey& survey, Bitboard attacks) {
    constexpr Color Them = opponent(Us);
    const Bitboard betters = Kind == QUEEN  ? 0
                             : Kind == ROOK ? position.piecesOfCode[QUEEN | Them]
                                            : getStraightSliders(position, Them);
    const Bitboard targets = attacks & (betters | survey.unprotectedMen);
    if (targets == 0) return;

    unsigned kinds = 0;
    for (const Square target : lowestFirst(targets)) kinds |= kindBit[position.board[target]];
    survey.score += threatValueOthers<Kind>[kinds];
    if ((targets & betters) != 0) survey.threatCount += 1;
}

// A piece's `reach` goes on through own pieces that it backs up; its `attacks` need not.
template <Color Us, PieceCode Kind>
void surveyPiece(const Position& position, EvalInfo& info, Survey& survey, Square square, Bitboard reach,
                 Bitboard attacks) {
    constexpr const PieceWeights& WEIGHTS = weightsOf(Kind);
    // A minor piece is only credited with moves forward and with attacks on pieces.
    const Bitboard area = Kind == ROOK || Kind == QUEEN
                              ? survey.mobilityArea
                              : (survey.mobilityArea & ranksAhead[Us][square]) | survey.enemyPieces;
    survey.score += WEIGHTS.mobility * countSetBits(reach & area);
    if ((attacks & survey.holes) != 0) survey.score += WEIGHTS.holeAttacked * countSetBits(attacks & survey.holes);
    surveyTargets<Us, Kind>(position, survey, attacks);

    if ((reach & survey.kingTarget) == 0) return;
    KingAttack& attack = info.kingAttack[Us];
    attack.kingAttackers += 1;
    attack.weight += WEIGHTS.kingAttack;
    attack.kingZoneAttacks += countSetBits(reach & getKingAttacks(position.kingSquare[opponent(Us)]));
}

// On a bishop's square colour own pawns are in its way, and enemy pawns that it has got behind are its prey.
template <Color Us>
PackedScore evaluateBishopAndPawns(const Position& position, const EvalInfo& info, const Survey& survey,
                                   Square square) {
    const Bitboard prey =
        position.piecesOfCode[PAWN | opponent(Us)] & survey.unprotectedMen & sameColorBehind[Us][square];
    return BISHOP_PAWN_COLOR * info.pawns->pawnColorBalance[Us][isLightSquare[square]] +
           BISHOP_BEHIND_WEAK_PAWN * countSetBits(prey);
}

template <Color Us>
PackedScore getTrappedRookPenalty(const Position& position, Square square, Bitboard attacks) {
    if ((attacks & centerFiles) != 0 || !testSquare(relativeSet(Us, wingKingSquares), square)) return 0;
    if (hasSeveralSquares(attacks & rankMask(rankOf(square)) & ~position.piecesOfColor[Us])) return 0;
    const Bitboard jailers = position.piecesOfCode[PAWN | Us] | position.piecesOfCode[KING | Us];
    return (rookTrapSquares[square] & jailers) != 0 ? ROOK_TRAPPED : ROOK_CRAMPED;
}

// Gives the squares that the pieces of the kind attack.
template <Color Us, PieceCode Kind>
Bitboard surveyPieces(const Position& position, EvalInfo& info, Survey& survey) {
    Bitboard attacked = 0;
    for (const Square square : lowestFirst(position.piecesOfCode[Kind | Us])) {
        const Bitboard attacks = getEvaluatedAttacks<Us, Kind>(position, square);
        const bool backsUp = Kind == ROOK && (attacks & getStraightSliders(position, Us)) != 0;
        const Bitboard reach =
            backsUp ? getRookAttacks(square, position.allPieces ^ getStraightSliders(position, Us)) : attacks;
        surveyPiece<Us, Kind>(position, info, survey, square, reach, attacks);
        if (Kind == BISHOP) survey.score += evaluateBishopAndPawns<Us>(position, info, survey, square);
        if (Kind == ROOK) survey.score -= getTrappedRookPenalty<Us>(position, square, attacks);
        attacked |= attacks;
    }
    return attacked;
}

template <Color Us>
void surveyPawnThreats(const Position& position, const EvalInfo& info, Survey& survey) {
    for (const Square target :
         lowestFirst(info.attacks[Us].pawns & survey.enemyPieces & ~position.piecesOfCode[KING | opponent(Us)])) {
        survey.score += PAWN_THREAT[position.board[target]];
        survey.threatCount += 1;
    }
}

// A function of its own for each colour, or the two would compete for the registers.
template <Color Us>
[[gnu::noinline]] PackedScore evaluatePieces(const Position& position, EvalInfo& info) {
    Survey survey = beginSurvey<Us>(position, info);
    SideAttacks& attacks = info.attacks[Us];
    info.kingAttack[Us] = {};
    surveyPawnThreats<Us>(position, info, survey);
    attacks.knights = surveyPieces<Us, KNIGHT>(position, info, survey);
    attacks.bishops = surveyPieces<Us, BISHOP>(position, info, survey);
    attacks.rooks = surveyPieces<Us, ROOK>(position, info, survey);
    attacks.queens = surveyPieces<Us, QUEEN>(position, info, survey);
    attacks.withoutQueens = attacks.pawns | attacks.knights | attacks.bishops | attacks.rooks;
    attacks.attackedSquares = attacks.withoutQueens | attacks.queens;
    return survey.score + (survey.threatCount >= 2 ? MULTIPLE_THREATS : 0);
}

}  // namespace

PackedScore evaluatePieces(const Position& position, EvalInfo& info) {
    info.attacks[WHITE].pawns = attacksOfPawns<WHITE>(position.piecesOfCode[WHITE_PAWN]);
    info.attacks[BLACK].pawns = attacksOfPawns<BLACK>(position.piecesOfCode[BLACK_PAWN]);
    return evaluatePieces<WHITE>(position, info) - evaluatePieces<BLACK>(position, info);
}
