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

struct Exchange {
    Square square;
    Bitboard occupancy;
    int stake;   // the value of the man on the square
    int margin;  // how much the side that captured last can lose and still be content
};

// False when the colour gives up: it cannot capture, or not even an unanswered capture would be enough.
// Taking a king ends the exchange.
template <Color Us>
bool recapture(const Position& position, Exchange& exchange) {
    const bool promotionRank = testSquare(relativeRankMask(Us, RANK_8), exchange.square);
    if (exchange.stake <= exchange.margin && !promotionRank) return false;
    const Bitboard attackers = getCheapestAttackers<Us>(position, exchange.square, exchange.occupancy);
    if (attackers == 0) return false;

    const Square from = highestSquare(attackers);
    const bool promotes = promotionRank && position.board[from] == (PAWN | Us);
    const bool takesKing = exchange.stake == pieceValue[KING];
    exchange.margin = exchange.stake + (promotes ? getPromotionGain(QUEEN) : 0) - exchange.margin - 1;
    exchange.stake = takesKing ? 0 : pieceValue[promotes ? QUEEN : position.board[from]];
    exchange.occupancy ^= squareBit(from);
    return exchange.margin >= 0;
}

template <Color Us>
bool holdsExchange(const Position& position, Exchange exchange) {
    while (recapture<opponent(Us)>(position, exchange)) {
        if (!recapture<Us>(position, exchange)) return false;
    }
    return true;
}

}  // namespace

[[gnu::flatten]] bool seeMove(const Position& position, Move move, int threshold) {
    const Square from = getFromSquare(move);
    const Square to = getToSquare(move);
    Exchange exchange = {to, position.allPieces ^ squareBit(from), pieceValue[position.board[from]],
                         pieceValue[position.board[to]] - threshold};
    if (getNewPiece(move) != NO_PIECE) {
        exchange.stake = pieceValue[getNewPiece(move)];
        exchange.margin += getPromotionGain(getNewPiece(move));
    } else if (isEnPassantCapture(move, position)) {
        exchange.occupancy ^= squareBit(getEnPassantVictim(move));
        exchange.margin += pieceValue[PAWN];
    }
    if (exchange.margin < 0) return false;
    return position.activeColor == WHITE ? holdsExchange<WHITE>(position, exchange)
                                         : holdsExchange<BLACK>(position, exchange);
}
