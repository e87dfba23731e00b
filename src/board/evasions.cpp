// The generator for a side in check: king moves, captures of the checker and interpositions.
#include "board/attacks.h"
#include "board/exchange.h"
#include "board/move_generator.h"
#include "board/move_order.h"

namespace {

constexpr int LOSING_PROMOTION_PENALTY = 32000;

// The hash move gets its fixed score whatever the penalty; any other move keeps the value its
// maker gave it, less the penalty.
void addEvasion(MovePicker& picker, Move move, int penalty = 0) {
    setMoveValue(move, movesAreEqual(move, picker.hashMove) ? SCORE_HASH_MOVE : getMoveValue(move) - penalty);
    insertMove(picker.moves, move);
}

void addUnderPromotions(MovePicker& picker, Square from, Square to) {
    for (const PieceCode newPiece : UNDER_PROMOTIONS) {
        addEvasion(picker, makePromotion(*picker.position, from, to, newPiece));
    }
}

void addKingMoves(MovePicker& picker) {
    const Position& position = *picker.position;
    const Square king = position.kingSquare[position.activeColor];
    // No exchange test is needed for the king's captures, because getKingFlights has already
    // dropped the squares the enemy guards.
    for (const Square to : highestFirst(getKingFlights(position))) {
        addEvasion(picker,
                   position.board[to] == NO_PIECE ? makeQuietMove(picker, king, to) : makeCapture(position, king, to));
    }
}

void addCaptureOfChecker(MovePicker& picker, Square from, Square checker) {
    const Position& position = *picker.position;
    if (promotesFrom(position, from)) {
        addEvasion(picker, makePromotion(position, from, checker, QUEEN));
        addUnderPromotions(picker, from, checker);
    } else {
        const Move capture = makeCapture(position, from, checker);
        addEvasion(picker, capture, losesMaterial(position, capture) ? LOSING_ORDER_PENALTY : 0);
    }
}

void addEnPassantCaptures(MovePicker& picker) {
    const Position& position = *picker.position;
    const Color us = position.activeColor;
    const Square to = position.enPassantSquare;
    for (const Square from : highestFirst(getPawnAttackOrigins(us, to) & position.piecesOfCode[PAWN | us])) {
        // The target square is empty, so the board shows no victim there and the pawn's value is
        // passed in by hand.
        addEvasion(picker, makeMoveWithValue(from, to, NO_PIECE, pieceValue[PAWN]));
    }
}

void addInterposition(MovePicker& picker, Square from, Square to) {
    const Position& position = *picker.position;
    if (promotesFrom(position, from)) {
        const Move queening = makePromotion(position, from, to, QUEEN);
        addEvasion(picker, queening, losesMaterial(position, queening) ? LOSING_PROMOTION_PENALTY : 0);
        addUnderPromotions(picker, from, to);
    } else if (losesMaterial(position, getPackedMove(from, to))) {
        // Subtracting orderValue on top of the penalty places losing blocks by men of higher
        // orderValue behind those by men of lower.
        addEvasion(picker, getPackedMove(from, to), orderValue[position.board[from]] + LOSING_ORDER_PENALTY);
    } else {
        addEvasion(picker, makeQuietMove(picker, from, to));
    }
}

}  // namespace

// Call it only when the side to move is in check, since taking the checker from an empty set would
// fail. Unlike kingCanEscapeCheck, it does not leave out pinned men, so the list can hold moves
// that expose the king.
void generateEvasions(MovePicker& picker) {
    const Position& position = *picker.position;
    const Color us = position.activeColor;
    addKingMoves(picker);

    const Bitboard checkers = getCheckers(position, us);
    // In double check no capture or block answers both checkers, so the king moves added above are
    // the whole list.
    if (hasSeveralSquares(checkers)) return;

    const Square checker = highestSquare(checkers);
    // The king's capture of the checker is already among its flights and would otherwise be listed
    // twice.
    const Bitboard notKing = ~position.piecesOfCode[KING | us];
    for (const Square from : highestFirst(getAttackers(position, checker, us, position.allPieces) & notKing)) {
        addCaptureOfChecker(picker, from, checker);
    }
    if (position.enPassantSquare != NO_SQUARE && kindOf(position.board[checker]) == PAWN) addEnPassantCaptures(picker);
    // For a rook on e8 and a king on e1 this runs from e7 down to e2; for a knight or an adjacent
    // checker it is empty.
    for (const Square to : highestFirst(squaresBetween[checker][position.kingSquare[us]])) {
        for (const Square from : highestFirst(getMoversToSquare(position, to, us) & notKing)) {
            addInterposition(picker, from, to);
        }
    }
}
