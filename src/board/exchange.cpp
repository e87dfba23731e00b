#include "board/exchange.h"

#include "board/attacks.h"

namespace {

struct Exchange {
    const Position& position;
    Square square;
    Bitboard occupancy;  // without the men that have captured
};

// The attacker of the least valuable kind, and of several the highest.
Square getCheapestAttacker(const Position& position, Bitboard attackers, Color color) {
    for (const PieceCode kind : {PAWN, KNIGHT, BISHOP, ROOK, QUEEN}) {
        const Bitboard men = attackers & position.piecesOfCode[kind | color];
        if (men != 0) return highestSquare(men);
    }
    return position.kingSquare[color];
}

int getPromotionGain(PieceCode newPiece) {
    return pieceValue[newPiece] - pieceValue[PAWN];
}

// What the colour gains by taking `victim` on the exchange square; 0 when it cannot, or does better to stop.
int seeRecursive(Exchange& exchange, Color color, PieceCode victim) {
    const Position& position = exchange.position;
    // Looking afresh through the thinned occupancy finds the sliders behind the men that have captured.
    const Bitboard attackers = getAttackers(position, exchange.square, color, exchange.occupancy) & exchange.occupancy;
    if (attackers == 0) return 0;
    int gain = pieceValue[victim];
    if (kindOf(victim) == KING) return gain;

    const Square from = getCheapestAttacker(position, attackers, color);
    PieceCode capturer = position.board[from];
    if (kindOf(capturer) == PAWN && testSquare(backRanks, exchange.square)) {
        capturer = QUEEN;
        gain += getPromotionGain(QUEEN);
    }
    exchange.occupancy ^= squareBit(from);
    return std::max(0, gain - seeRecursive(exchange, opponent(color), capturer));
}

}  // namespace

int seeMove(const Position& position, Move move) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    int gain = pieceValue[position.board[to]];
    if (kindOf(position.board[to]) == KING) return gain;

    Exchange exchange{position, to, position.allPieces ^ squareBit(from)};
    PieceCode mover = position.board[from];
    const Color defender = opponent(colorOf(mover));
    if (isEnPassantCapture(move, position)) {
        exchange.occupancy ^= squareBit(getEnPassantVictim(move));
        gain += pieceValue[PAWN];
    }
    if (getNewPiece(move) != NO_PIECE) {
        mover = getNewPiece(move);
        gain += getPromotionGain(mover);
    }
    return gain - seeRecursive(exchange, defender, mover);
}
