/*
 * Answers questions about checks, pins and king safety by combining precomputed lines between
 * squares with the occupancy; the position itself is never changed. The recurring test is whether
 * the squares between a slider and its goal hold a man. moveGivesCheck judges a move before it is
 * made, by adjusting the occupancy instead of playing it. kingCanEscapeCheck tries king steps
 * first, then men that capture the checker or block its line.
 */
#include "board/attacks.h"

namespace {

bool attacksSquare(PieceCode piece, Square from, Square target, Bitboard occupancy) {
    return testSquare(pieceMoves[piece][from], target) && (squaresBetween[from][target] & occupancy) == 0;
}

// The sliders of the side to move that stand behind the square, as seen from the enemy king.
Bitboard getSlidersBehind(const Position& position, Square square) {
    const Square king = position.kingSquare[opponent(position.activeColor)];
    const Bitboard behind = raySquares[square][king];
    return behind == 0 ? 0 : behind & getSlidersAimingAt(position, king, position.activeColor);
}

// Misses the check along a rank on which the capturing pawn stands nearer to the king than its victim does.
bool removedPawnUncoversCheck(Move move, const Position& position) {
    const Square king = position.kingSquare[opponent(position.activeColor)];
    const Square victim = getEnPassantVictim(move);
    if ((squaresBetween[victim][king] & position.allPieces) != 0) return false;

    // The xor clears both pawns and sets the empty target square. After e5xd6 the pawn on d6 still
    // shields a king on d8 from a rook on d1, though d5 is now empty.
    const Bitboard occupancy = position.allPieces ^ squareSet(victim, getFromSquare(move), getToSquare(move));
    for (const Square slider : lowestFirst(getSlidersBehind(position, victim))) {
        if ((squaresBetween[slider][king] & occupancy) == 0) return true;
    }
    return false;
}

}  // namespace

Bitboard getKingFlights(const Position& position) {
    const Color us = position.activeColor;
    const Square king = position.kingSquare[us];
    const Bitboard withoutKing = position.allPieces ^ squareBit(king);  // it cannot hide behind itself
    Bitboard flights = getKingAttacks(king) & ~position.piecesOfColor[us];
    // The walk keeps its own copy of the set, so squares can be struck from flights meanwhile.
    // Guarded enemy men drop out too, as isAttacked also finds the guards of an occupied square.
    for (const Square square : lowestFirst(flights)) {
        if (isAttacked(position, square, opponent(us), withoutKing)) flights ^= squareBit(square);
    }
    return flights;
}

Bitboard getPinnedPieces(const Position& position, Color color) {
    const Square king = position.kingSquare[opponent(color)];
    Bitboard pinned = 0;
    for (const Square slider : lowestFirst(getSlidersAimingAt(position, king, color))) {
        const Bitboard between = squaresBetween[slider][king] & position.allPieces;
        // With no man between, the slider already gives check; a lone man of the slider's own
        // colour can discover check but is not pinned. Neither adds a square.
        if (!hasSeveralSquares(between)) pinned |= between & position.piecesOfColor[opponent(color)];
    }
    return pinned;
}

Bitboard getMoversToSquare(const Position& position, Square square, Color color) {
    const Bitboard pawns = position.piecesOfCode[PAWN | color];
    // Pawns do not capture on an empty square, so their attacks are dropped and their pushes
    // tested instead. The king stays in the result; callers that do not want it mask it out.
    Bitboard movers = getAttackers(position, square, color, position.allPieces) & ~pawns;
    for (const Square pawn : lowestFirst(pawns & frontSpan[opponent(color)][square])) {
        if (testSquare(getPawnPushes(color, pawn, position.allPieces), square)) movers |= squareBit(pawn);
    }
    return movers;
}

Bitboard getDiscoveringTargets(const Position& position, Square from) {
    const Square king = position.kingSquare[opponent(position.activeColor)];
    for (const Square slider : lowestFirst(getSlidersBehind(position, from))) {
        const Bitboard line = squaresBetween[slider][king];
        // With a rook on e1, the man on e4 and the king on e8, going to d5 uncovers the check
        // while e5 still blocks it, hence the complement of the line.
        if ((line & position.allPieces) == squareBit(from)) return ~line;
    }
    return 0;
}

bool moveGivesCheck(Move move, const Position& position) {
    const Color us = position.activeColor;
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    const Square king = position.kingSquare[opponent(us)];
    const PieceCode mover = position.board[from];
    const Bitboard withoutMover = position.allPieces ^ squareBit(from);

    if (testSquare(getDiscoveringTargets(position, from), to)) return true;
    if (kindOf(mover) == KING) {
        return isCastlingStep(move) && attacksSquare(ROOK, getCrossedSquare(move), king, withoutMover);
    }
    // The vacated square has to be open: a pawn queening on e8 checks a king on e1 through e7,
    // where it stood before.
    if (getNewPiece(move) != NO_PIECE) return attacksSquare(getNewPiece(move), to, king, withoutMover);
    if (attacksSquare(mover, to, king, position.allPieces)) return true;
    return isEnPassantCapture(move, position) && removedPawnUncoversCheck(move, position);
}

bool kingCanEscapeCheck(const Position& position) {
    if (getKingFlights(position) != 0) return true;

    const Color us = position.activeColor;
    const Bitboard checkers = getCheckers(position, us);
    if (hasSeveralSquares(checkers)) return false;

    const Square checker = lowestSquare(checkers);
    Bitboard helpers = getAttackers(position, checker, us, position.allPieces);
    if (position.enPassantSquare != NO_SQUARE && kindOf(position.board[checker]) == PAWN) {
        helpers |= getPawnAttackOrigins(us, position.enPassantSquare) & position.piecesOfCode[PAWN | us];
    }
    for (const Square square : lowestFirst(squaresBetween[checker][position.kingSquare[us]])) {
        helpers |= getMoversToSquare(position, square, us);
    }
    // A pinned man can only move along its pin, which neither captures nor blocks another checker.
    // The king's own captures were already counted as flights.
    return (helpers & ~position.piecesOfCode[KING | us] & ~getPinnedPieces(position, opponent(us))) != 0;
}
