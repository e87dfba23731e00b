// The terms of pieces that depend on where they stand. Each picks out the few pieces that it concerns as a set.
#include "board/attacks.h"
#include "evaluation/piece_weights.h"
#include "evaluation/tables.h"
#include "evaluation/terms.h"

namespace {

// Adds up a term over the squares of a set.
PackedScore sumOver(Bitboard squares, auto term) {
    PackedScore sum = 0;
    for (const Square square : lowestFirst(squares)) sum += term(square);
    return sum;
}

// The man that a slider pins, or can discover a check behind. A queen counts only men that cannot take the line.
template <Color Us, PieceCode Line>
PackedScore evaluateLineToKing(const Position& position, Square square) {
    const Square king = position.kingSquare[opponent(Us)];
    const PieceCode slider = position.board[square];
    const Bitboard attacks = slider == (BISHOP | Us) ? getEvaluatedAttacks<Us, BISHOP>(position, square)
                                                     : getPieceAttacks(Line, square, position.allPieces);
    const Bitboard seenFromBoth = attacks & getPieceAttacks(Line, king, position.allPieces);
    if (seenFromBoth == 0) return 0;

    const PieceCode screen = position.board[highestSquare(seenFromBoth)];
    const PieceCode kind = kindOf(screen);
    const bool countsForQueen = Line == ROOK ? kind == KNIGHT || kind == BISHOP : kind == KING || kind == ROOK;
    return slider != (QUEEN | Us) || countsForQueen ? threatValueSliders[slider][screen] : 0;
}

template <Color Us>
PackedScore evaluateLinesToKing(const Position& position) {
    const Square king = position.kingSquare[opponent(Us)];
    return sumOver(getStraightSliders(position, Us) & pieceMoves[ROOK][king],
                   [&](Square square) { return evaluateLineToKing<Us, ROOK>(position, square); }) +
           sumOver(getDiagonalSliders(position, Us) & pieceMoves[BISHOP][king],
                   [&](Square square) { return evaluateLineToKing<Us, BISHOP>(position, square); });
}

// An outpost is active when its piece bears on the king's zone or on an unprotected man; a rook, on one beside it.
template <Color Us>
bool outpostIsActive(const Position& position, const EvalInfo& info, Square square) {
    constexpr Color Them = opponent(Us);
    const Bitboard zone = kingZone[Them][position.kingSquare[Them]];
    const Bitboard men = getUnprotectedMen(position, info, Them);
    switch (kindOf(position.board[square])) {
        case KNIGHT: return (getKnightAttacks(square) & (zone | men)) != 0;
        case BISHOP: return (getEvaluatedAttacks<Us, BISHOP>(position, square) & (zone | men)) != 0;
        default: return (getRookAttacks(square, position.allPieces) & (zone | (men & rankMask(rankOf(square))))) != 0;
    }
}

template <Color Us>
PackedScore evaluateOutpost(const Position& position, const EvalInfo& info, Square square) {
    const bool knight = position.board[square] == (KNIGHT | Us);
    if (!testSquare(info.attacks[Us].pawns, square)) return knight ? UNSUPPORTED_KNIGHT_OUTPOST : 0;
    if (!outpostIsActive<Us>(position, info, square)) return knight ? KNIGHT_OUTPOST : OUTPOST;
    if (!knight) return ACTIVE_OUTPOST;
    return (relativeRank(Us, square) == RANK_5 ? ACTIVE_KNIGHT_OUTPOST_ON_FIFTH : ACTIVE_KNIGHT_OUTPOST) +
           (testSquare(centerFiles, square) ? CENTRAL_KNIGHT_OUTPOST : 0);
}

// Squares from which no enemy pawn can drive a piece.
template <Color Us>
PackedScore evaluateStrongSquares(const Position& position, const EvalInfo& info) {
    constexpr Color Them = opponent(Us);
    constexpr Bitboard ZONE = relativeSet(Us, rankMask(RANK_4) | rankMask(RANK_5) | rankMask(RANK_6)) & ~edgeSquares;
    const Bitboard pieces =
        position.piecesOfCode[KNIGHT | Us] | position.piecesOfCode[BISHOP | Us] | position.piecesOfCode[ROOK | Us];
    return HOLE_OCCUPIED * countSetBits(pieces & info.pawns->holes[Them]) +
           sumOver(pieces & ZONE & ~info.pawns->pawnAttackSpans[Them],
                   [&](Square square) { return evaluateOutpost<Us>(position, info, square); });
}

// The enemy's minor pieces are bishops that can never take these knights where they stand.
template <Color Us>
PackedScore evaluateKnightsBeyondExchange(const Position& position) {
    const Bitboard bishops = position.piecesOfCode[BISHOP | opponent(Us)];
    if (position.piecesOfCode[KNIGHT | opponent(Us)] != 0 || bishops == 0) return 0;
    const Bitboard safe = (bishops & lightSquares) == 0 ? lightSquares : (bishops & darkSquares) == 0 ? darkSquares : 0;
    return KNIGHT_BEYOND_EXCHANGE * countSetBits(position.piecesOfCode[KNIGHT | Us] & safe);
}

// Each pattern counts once, on whichever wings it stands.
template <Color Us>
PackedScore evaluateTrappedBishops(const Position& position) {
    const auto onSquares = [](Bitboard men, Bitboard squares) { return men & relativeSet(Us, squares); };
    const Bitboard bishops = position.piecesOfCode[BISHOP | Us];
    PackedScore score = 0;
    if (onSquares(bishops, squareSet(A7, H7, B8, G8, A6, H6)) != 0) {
        // A pawn cuts off the retreat from one step back and towards the centre.
        const Bitboard enemyPawns = position.piecesOfCode[PAWN | opponent(Us)];
        const Bitboard cutOff = bishops & attacksOfPawns<Us>(enemyPawns & ~rookFiles);
        if (onSquares(cutOff, squareSet(A7, H7, B8, G8)) != 0) score -= BISHOP_TRAPPED;
        if (onSquares(cutOff, squareSet(A6, H6)) != 0) score -= BISHOP_HALF_TRAPPED;
    }
    const Bitboard centerPawns = onSquares(position.piecesOfCode[PAWN | Us], squareSet(D2, E2));
    if (centerPawns == 0) return score;
    const Bitboard shutIn = bishops & attacksOfPawns<opponent(Us)>(centerPawns & shiftBackward<Us>(position.allPieces));
    return onSquares(shutIn, squareSet(C1, F1)) != 0 ? score - BISHOP_SHUT_IN : score;
}

// For a rook with no own pawn on its file. What counts as a blocker is a pawn or minor piece that a pawn protects.
template <Color Us>
PackedScore evaluateRookFile(const Position& position, const EvalInfo& info, Square square) {
    constexpr Color Them = opponent(Us);
    const Bitboard pawns = frontSpan[Us][square] & position.piecesOfCode[PAWN | Them];
    const Bitboard minors =
        frontSpan[Us][square] & (position.piecesOfCode[KNIGHT | Them] | position.piecesOfCode[BISHOP | Them]);
    const Bitboard blockers = (pawns | minors) & info.attacks[Them].pawns;
    if (blockers == 0) return pawns != 0 ? ROOK_FILE_HALF_OPEN : ROOK_FILE_OPEN;
    if ((blockers & pawns) != 0) return ROOK_FILE_BLOCKED_BY_PAWN;
    const bool canBeDrivenOff = testSquare(info.pawns->pawnAttackSpans[Us], rearmostSquare<Us>(blockers));
    return canBeDrivenOff ? ROOK_FILE_BLOCKED_FOR_NOW : ROOK_FILE_BLOCKED_BY_PIECE;
}

// For a rook on the last rank: it is the last piece, and the enemy rook behind its pawn keeps it there.
template <Color Us>
bool rookIsTiedToPasser(const Position& position, const EvalInfo& info, Square square) {
    return getNumberOfPieces(position, Us) == 2 &&
           testSquare(info.pawns->passedPawns & position.piecesOfColor[Us], square - forwardStep(Us)) &&
           (fileMask(fileOf(square)) & position.piecesOfCode[ROOK | opponent(Us)]) != 0 &&
           (adjacentFiles[square] & getAllPawns(position)) == 0;
}

template <Color Us>
PackedScore evaluateRooks(const Position& position, const EvalInfo& info) {
    const Bitboard rooks = position.piecesOfCode[ROOK | Us];
    const Bitboard ownPawnFiles = info.pawns->filesWithPawn[Us] * fileMask(FILE_A);
    return sumOver(rooks & ~ownPawnFiles, [&](Square square) { return evaluateRookFile<Us>(position, info, square); }) -
           sumOver(rooks & relativeRankMask(Us, RANK_8), [&](Square square) {
               return rookIsTiedToPasser<Us>(position, info, square) ? ROOK_IN_FRONT_OF_PASSER : 0;
           });
}

// The seventh rank counts while there are pawns to take on it or a king to confine. A rook doubles with any heavy
// piece, a queen only with a rook.
template <Color Us>
PackedScore evaluateSeventhRank(const Position& position) {
    constexpr Color Them = opponent(Us);
    const Bitboard heavyPieces = getStraightSliders(position, Us) & seventhRank(Us);
    return sumOver(heavyPieces, [&](Square square) {
        const int kingRank = relativeRank(Us, position.kingSquare[Them]);
        if (kingRank < RANK_7 && (position.piecesOfCode[PAWN | Them] & seventhRank(Us)) == 0) return 0;
        const bool rook = position.board[square] == (ROOK | Us);
        const Bitboard partners = rook ? heavyPieces : heavyPieces & position.piecesOfCode[ROOK | Us];
        const bool doubled = kingRank == RANK_8 && (getRookAttacks(square, position.allPieces) & partners) != 0;
        if (rook) return doubled ? ROOK_DOUBLED_ON_SEVENTH : ROOK_ON_SEVENTH;
        return doubled ? QUEEN_DOUBLED_ON_SEVENTH : QUEEN_ON_SEVENTH;
    });
}

template <Color Us>
PackedScore evaluatePlacement(const Position& position, const EvalInfo& info) {
    return evaluateLinesToKing<Us>(position) + evaluateStrongSquares<Us>(position, info) +
           evaluateKnightsBeyondExchange<Us>(position) + evaluateTrappedBishops<Us>(position) +
           evaluateRooks<Us>(position, info) + evaluateSeventhRank<Us>(position);
}

}  // namespace

PackedScore evaluatePlacement(const Position& position, const EvalInfo& info) {
    return evaluatePlacement<WHITE>(position, info) - evaluatePlacement<BLACK>(position, info);
}
