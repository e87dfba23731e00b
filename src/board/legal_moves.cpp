/*
 * Decides whether a move word can be played in a position and lists the legal moves. The cheap
 * tests come first: origin, promotion piece and target set. Only a move that passes them is played
 * on a copy of the position, which shows whether the king is left attacked or castles through an
 * attack. The list is drawn from the plain picker and filtered by the same test, so it keeps the
 * picker's order.
 */
#include "board/legal_moves.h"

#include "board/make_move.h"
#include "board/move_picker.h"
#include "board/piece_attacks.h"

namespace {

bool isPromotionPiece(PieceCode piece) {
    return piece == QUEEN || piece == ROOK || piece == BISHOP || piece == KNIGHT;
}

Bitboard getPawnTargets(const Position& position, Square from) {
    const Color us = position.activeColor;
    // Own men count as victims here too; isMovePseudoLegal masks them off for pawns, kings and
    // pieces alike.
    Bitboard victims = position.allPieces;
    if (position.enPassantSquare != NO_SQUARE) victims |= squareBit(position.enPassantSquare);
    return (getPawnAttacks(us, from) & victims) | getPawnPushes(us, from, position.allPieces);
}

Bitboard getTargets(const Position& position, Square from) {
    const PieceCode piece = position.board[from];
    switch (kindOf(piece)) {
        case PAWN: return getPawnTargets(position, from);
        case KING: return getKingAttacks(from) | getCastlingTargets(position, position.activeColor);
        default: return getPieceAttacks(piece, from, position.allPieces);
    }
}

}  // namespace

bool isMovePseudoLegal(const Position& position, Move move) {
    const Color us = position.activeColor;
    const Square from = getFromSquare(move);
    if (!testSquare(position.piecesOfColor[us], from)) return false;

    // The new piece is compared without colour, and a move that does not promote must carry none.
    const bool promotes = promotesFrom(position, from);
    if (promotes ? !isPromotionPiece(getNewPiece(move)) : getNewPiece(move) != NO_PIECE) return false;
    return testSquare(getTargets(position, from) & ~position.piecesOfColor[us], getToSquare(move));
}

bool isLegalMove(const Position& position, Move move) {
    if (!isMovePseudoLegal(position, move)) return false;
    // playMove keeps nothing to undo with, and it changes the position even when it returns false.
    Position scratch = position;
    return playMove(scratch, move);
}

MoveList generateLegalMoves(const Position& position) {
    MovePicker picker;
    initializePlainPicker(picker, position, NO_HISTORY);
    MoveList legalMoves;
    for (Move move; (move = getNextMove(picker)) != NO_MOVE;) {
        if (isLegalMove(position, move)) insertMove(legalMoves, move);
    }
    return legalMoves;
}
