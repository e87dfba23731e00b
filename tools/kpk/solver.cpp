#include "kpk/solver.h"

#include <vector>

#include "kpk/moves.h"

namespace {

// White succeeds by forcing mate, black by preventing it. A colour's set holds the legal positions in which it has
// just moved and succeeds. Until a mate is proved black is taken to hold, so white's sets grow and black's shrink.
Bitboard& successesOf(Color color, const Arrangement& arrangement) {
    constexpr int MEN = 8 * 64;
    static Bitboard successes[2][MEN][MEN][64];
    const auto number = [](const Man& man) { return 64 * (man.kind / 2) + man.square; };
    return successes[color][number(arrangement.man[WHITE])][number(arrangement.man[BLACK])][arrangement.whiteKing];
}

// The right to capture en passant needs no positions of its own: it gives the opponent one more move to try, and with
// so few men never its only one, so it cannot lift a stalemate.
template <Color Us>
Bitboard whereMoveSucceeded(const Arrangement& after) {
    constexpr Color Them = opponent(Us);
    const Bitboard successes = successesOf(Us, after);
    if (after.enPassantSquare == NO_SQUARE) return successes;
    return successes & ~successesOf(Them, captureEnPassant<Them>(after));
}

// Where the colour is to move and no move succeeds, having none included.
template <Color Us>
Bitboard whereEveryMoveFails(const Arrangement& arrangement) {
    const auto succeeds = [](const Arrangement& after) { return whereMoveSucceeded<Us>(after); };
    return whereLegal(arrangement, Us) & ~whereMoveReaches<Us>(arrangement, succeeds);
}

Bitboard whereBlackIsStalemated(const Arrangement& arrangement) {
    const auto isLegal = [](const Arrangement& after) { return whereLegal(after, WHITE); };
    return ~whereInCheck(arrangement, BLACK) & ~whereMoveReaches<BLACK>(arrangement, isLegal);
}

// Looks one move further for each side, and tells whether that proved a new win for white. Only black's stalemate
// needs a rule of its own, as white without a move has failed either way.
bool proveMoreWins(const Arrangement& arrangement) {
    Bitboard& blackHolds = successesOf(BLACK, arrangement);
    const Bitboard winsOnWhitesTurn = blackHolds & ~whereEveryMoveFails<WHITE>(arrangement);
    blackHolds &= ~winsOnWhitesTurn;

    Bitboard& whiteWins = successesOf(WHITE, arrangement);
    Bitboard winsOnBlacksTurn = whereEveryMoveFails<BLACK>(arrangement) & ~whiteWins;
    if (winsOnBlacksTurn != 0) winsOnBlacksTurn &= ~whereBlackIsStalemated(arrangement);
    whiteWins |= winsOnBlacksTurn;

    return (winsOnWhitesTurn | winsOnBlacksTurn) != 0;
}

// The squares that a man can move to and fro between: the whole board for a piece, a single square for a pawn.
struct Stage {
    PieceCode kind;
    Bitboard squares;
};

// Ordered so that a capture, a promotion or a pawn's step always leads to an earlier stage, which is solved by then.
std::vector<Stage> listStages(Color color) {
    std::vector<Stage> stages = {{NO_PIECE, squareBit(Man{}.square)}};
    for (const PieceCode piece : {QUEEN, ROOK, BISHOP, KNIGHT}) stages.push_back({piece, ~Bitboard{0}});
    for (Square square = H7; square >= A2; --square) stages.push_back({PAWN, squareBit(relativeSquare(color, square))});
    return stages;
}

std::vector<Arrangement> listArrangements(const Stage& white, const Stage& black) {
    std::vector<Arrangement> arrangements;
    for (const Square whiteSquare : lowestFirst(white.squares)) {
        for (const Square blackSquare : lowestFirst(black.squares)) {
            const ByColor<Man> men = {{{white.kind, whiteSquare}, {black.kind, blackSquare}}};
            for (Square whiteKing = A1; whiteKing <= H8; ++whiteKing) arrangements.push_back({whiteKing, men});
        }
    }
    return arrangements;
}

void solveStages(const Stage& white, const Stage& black) {
    const std::vector<Arrangement> arrangements = listArrangements(white, black);
    for (const Arrangement& arrangement : arrangements) {
        successesOf(BLACK, arrangement) = whereLegal(arrangement, WHITE);
    }
    for (bool progress = true; progress;) {
        progress = false;
        for (const Arrangement& arrangement : arrangements) progress |= proveMoreWins(arrangement);
    }
}

}  // namespace

void solveEndings() {
    for (const Stage& white : listStages(WHITE)) {
        for (const Stage& black : listStages(BLACK)) solveStages(white, black);
    }
}

Bitboard whereWhiteWins(const Arrangement& arrangement, Color toMove) {
    if (toMove == BLACK) return successesOf(WHITE, arrangement);
    return whereLegal(arrangement, WHITE) & ~successesOf(BLACK, arrangement);
}
