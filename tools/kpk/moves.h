// The moves of an arrangement, played for every square of the black king at once.
//
// A goal maps an arrangement to the black king's squares that the mover wants to arrive at. It names legal positions
// only, which is what keeps a move from leaving its king in check or from landing on a man of its own.
#pragma once

#include "kpk/arrangement.h"

// The arrangement once the colour has taken whatever enemy man stands on the square.
template <Color Us>
Arrangement captureOn(Arrangement arrangement, Square square) {
    Man& enemy = arrangement.man[opponent(Us)];
    if (enemy.square == square) enemy = {};
    return arrangement;
}

template <Color Us>
Arrangement moveMan(const Arrangement& arrangement, const Man& arrival) {
    Arrangement after = captureOn<Us>(arrangement, arrival.square);
    after.man[Us] = arrival;
    return after;
}

template <Color Us>
Arrangement captureEnPassant(const Arrangement& arrangement) {
    Arrangement after{arrangement.whiteKing, {}};
    after.man[Us] = {PAWN, arrangement.enPassantSquare};
    return after;
}

template <Color Us>
Arrangement movePawn(const Arrangement& arrangement, Square to) {
    Arrangement after = moveMan<Us>(arrangement, {PAWN, to});
    const Square crossed = to - forwardStep(Us);
    const Man& enemy = after.man[opponent(Us)];
    const bool isDoubleStep = rankDistance(arrangement.man[Us].square, to) == 2;
    if (isDoubleStep && enemy.kind == PAWN && testSquare(getPawnAttacks(opponent(Us), enemy.square), crossed)) {
        after.enPassantSquare = crossed;
    }
    return after;
}

template <Color Us>
Bitboard getTargetsOfMan(const Arrangement& arrangement) {
    const Bitboard attacks = getAttacksOfMan(arrangement, Us) & ~squareBit(arrangement.whiteKing);
    if (arrangement.man[Us].kind != PAWN) return attacks;
    const Bitboard captures = attacks & getSquareOf(arrangement.man[opponent(Us)]);
    return captures | getPawnPushes<Us>(arrangement.man[Us].square, getOccupancy(arrangement));
}

template <Color Us, typename Goal>
Bitboard whereArrivalReaches(const Arrangement& arrangement, Square to, Goal goal) {
    const PieceCode kind = arrangement.man[Us].kind;
    if (kind != PAWN) return goal(moveMan<Us>(arrangement, {kind, to}));
    if (relativeRank(Us, to) != RANK_8) return goal(movePawn<Us>(arrangement, to));

    Bitboard reaching = 0;
    for (const PieceCode piece : {QUEEN, ROOK, BISHOP, KNIGHT}) reaching |= goal(moveMan<Us>(arrangement, {piece, to}));
    return reaching;
}

template <Color Us, typename Goal>
Bitboard whereManReaches(const Arrangement& arrangement, Goal goal) {
    Bitboard reaching = 0;
    for (const Square to : lowestFirst(getTargetsOfMan<Us>(arrangement))) {
        const Bitboard kingInTheWay = squaresBetween[arrangement.man[Us].square][to];
        reaching |= whereArrivalReaches<Us>(arrangement, to, goal) & ~kingInTheWay;
    }
    return reaching;
}

template <typename Goal>
Bitboard whereWhiteKingReaches(const Arrangement& arrangement, Goal goal) {
    Bitboard reaching = 0;
    for (const Square to : lowestFirst(getKingAttacks(arrangement.whiteKing))) {
        Arrangement after = captureOn<WHITE>(arrangement, to);
        after.whiteKing = to;
        reaching |= goal(after);
    }
    return reaching;
}

// The black king's steps stay within the arrangement, so it reaches the goal from every square next to it.
template <typename Goal>
Bitboard whereBlackKingReaches(const Arrangement& arrangement, Goal goal) {
    const Man& prey = arrangement.man[WHITE];
    const Bitboard targets = goal(arrangement) | (goal(captureOn<BLACK>(arrangement, prey.square)) & getSquareOf(prey));
    const Bitboard beside = shiftSideways(targets);
    return beside | shiftForward<WHITE>(targets | beside) | shiftBackward<WHITE>(targets | beside);
}

// Where the black king stands when the colour has a move into the goal. The answer may include illegal squares.
template <Color Us, typename Goal>
Bitboard whereMoveReaches(const Arrangement& arrangement, Goal goal) {
    const Bitboard byKing =
        Us == WHITE ? whereWhiteKingReaches(arrangement, goal) : whereBlackKingReaches(arrangement, goal);
    return byKing | whereManReaches<Us>(arrangement, goal);
}
