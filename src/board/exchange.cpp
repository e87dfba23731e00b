#include "board/exchange.h"

#include "board/attacks.h"

namespace {

// The colour's attackers of the least valuable kind. Men that have captured are no longer in the occupancy, which
// uncovers the sliders behind them.
template <Color Us>
Bitboard getCheapestAttackers(const Position& position, Square square, Bitboard occupancy) {
    const auto men = [&](PieceCode kind) { return position.piecesOfCode[kind | Us] & occupancy; };
    if (const Bitboard pawns = getPawnAttackOrigins(Us, square) & men(PAWN)) return pawns;
    if (const Bitboard knights = getKnightAttacks(square) & men(KNIGHT)) return knights;
    const Bitboard diagonals = getBishopAttacks(square, occupancy);
    if (const Bitboard bishops = diagonals & men(BISHOP)) return bishops;
    const Bitboard straights = getRookAttacks(square, occupancy);
    if (const Bitboard rooks = straights & men(ROOK)) return rooks;
    if (const Bitboard queens = (diagonals | straights) & men(QUEEN)) return queens;
    return getKingAttacks(square) & men(KING);
}

constexpr int getPromotionGain(PieceCode newPiece) {
    return pieceValue[newPiece] - pieceValue[PAWN];
}

// Whether taking `victim` gains the colour more than `margin`, which is not negative as it could also stop.
template <Color Us>
bool seeRecursive(const Position& position, Square square, Bitboard occupancy, PieceCode victim, int margin) {
    const bool promotionRank = relativeRank(Us, square) == RANK_8;
    int surplus = pieceValue[victim] - margin;
    if (surplus <= 0 && !promotionRank) return false;

    const Bitboard attackers = getCheapestAttackers<Us>(position, square, occupancy);
    if (attackers == 0) return false;
    if (kindOf(victim) == KING) return true;

    const Square from = highestSquare(attackers);
    PieceCode capturer = position.board[from];
    if (promotionRank && capturer == (PAWN | Us)) {
        capturer = QUEEN;
        surplus += getPromotionGain(QUEEN);
    }
    return surplus > 0 &&
           !seeRecursive<opponent(Us)>(position, square, occupancy ^ squareBit(from), capturer, surplus - 1);
}

}  // namespace

bool seeMove(const Position& position, Move move, int threshold) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    Bitboard occupancy = position.allPieces ^ squareBit(from);
    PieceCode mover = position.board[from];
    int margin = pieceValue[position.board[to]] - threshold;
    if (getNewPiece(move) != NO_PIECE) {
        mover = getNewPiece(move);
        margin += getPromotionGain(mover);
    } else if (isEnPassantCapture(move, position)) {
        occupancy ^= squareBit(getEnPassantVictim(move));
        margin += pieceValue[PAWN];
    }
    if (margin < 0) return false;
    return position.activeColor == WHITE ? !seeRecursive<BLACK>(position, to, occupancy, mover, margin)
                                         : !seeRecursive<WHITE>(position, to, occupancy, mover, margin);
}
