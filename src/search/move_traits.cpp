/*
 * Judges mobility, and how one move bears on another, from attack sets and lookup tables without
 * making a move. Both threat functions look up the threatening man on its from-square, so the
 * threat must not have been played yet. movesConnected expects its first move to be on the board
 * already, moveAnswersThreat expects its candidate still to be made.
 */
#include "search/move_traits.h"

#include "board/attacks.h"
#include "board/exchange.h"

namespace {

// A man that moves twice makes use of its first move, unless it could have gone straight there.
bool secondMoveNeedsFirst(PieceCode piece, Square start, Square stop, Square target) {
    if (target == start) return false;
    if (!isSlider(piece)) return kingDistance[start][target] >= 2;
    return !testSquare(raySquares[stop][start] | raySquares[start][stop], target);
}

bool passesOver(Move move, Square square) {
    return testSquare(squaresBetween[getFromSquare(move)][getToSquare(move)], square);
}

bool blocksThreat(Move move, Move threat, const Position& position) {
    const PieceCode attacker = position.board[getFromSquare(threat)];
    // The blocker may not be worth more than the slider, which could otherwise gain by taking it.
    return isSlider(attacker) && passesOver(threat, getToSquare(move)) &&
           pieceValue[attacker] >= pieceValue[position.board[getFromSquare(move)]];
}

// A defender only deters an attacker that is worth as much as its victim.
bool defendsVictim(Move move, Move threat, const Position& position) {
    const Square victim = getToSquare(threat);
    const int victimValue = pieceValue[position.board[victim]];
    if (victimValue == 0 || victimValue > pieceValue[position.board[getFromSquare(threat)]]) return false;
    const auto defendsFrom = [&](Square square) {
        return testSquare(getPieceAttacks(position.board[getFromSquare(move)], square, position.allPieces), victim);
    };
    // Only a new defence counts: a man that already covers the victim adds nothing by moving. Both
    // tests use the occupancy before the move.
    return defendsFrom(getToSquare(move)) && !defendsFrom(getFromSquare(move));
}

}  // namespace

int countMobility(const Position& position, Color color, int enough) {
    const Bitboard own = position.piecesOfColor[color];
    const Bitboard pieces = own ^ position.piecesOfCode[PAWN | color] ^ position.piecesOfCode[KING | color];
    int moves = 0;
    for (const Square square : lowestFirst(pieces & ~getPinnedPieces(position, opponent(color)))) {
        moves += countSetBits(getPieceAttacks(position.board[square], square, position.allPieces) & ~own);
        // A result below `enough` is exact; one that reaches it is partial, and good only for
        // comparing with that limit.
        if (moves >= enough) break;
    }
    return moves;
}

bool movesConnected(Move first, Move threat, const Position& position) {
    const Square vacated = getFromSquare(first);
    const PieceCode attacker = position.board[getFromSquare(threat)];
    if (getToSquare(first) == getFromSquare(threat)) {
        return secondMoveNeedsFirst(attacker, vacated, getToSquare(first), getToSquare(threat));
    }
    // Here another man makes the threat: it lands on the square that the first move vacated, or
    // slides across it.
    return getToSquare(threat) == vacated || (isSlider(attacker) && passesOver(threat, vacated));
}

bool moveAnswersThreat(Move move, Move threat, const Position& position) {
    const bool flees = getFromSquare(move) == getToSquare(threat);
    return (flees || blocksThreat(move, threat, position) || defendsVictim(move, threat, position)) &&
           seeMove(position, move);
}
