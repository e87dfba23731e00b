/*
 * Turns both sides' piece counts into a scale for the stronger side's winning chances and a label
 * for the endings that need a closer look. materialInfo takes one of two paths: with pawns the
 * scale follows from the number of the strong side's pieces, without them from what is left after
 * equal trades. Trades and sacrifices are played out on copies, so the caller's counts stay as
 * they were. The label is chosen apart from the scale, from the untraded counts.
 */
#include "evaluation/material.h"

#include <algorithm>

namespace {

int countBishops(const Material& side) {
    return side.lightBishops + side.darkBishops;
}

int countMinors(const Material& side) {
    return countBishops(side) + side.knights;
}

int countPieces(const Material& side) {
    return side.queens + side.rooks + countMinors(side);
}

// With at most one bishop counted on each colour, this asks whether the weak side has a bishop on
// a colour where the strong side has none. A strong side with both bishops thus gets false.
bool hasOppositeBishops(const Material& strong, const Material& weak) {
    return countBishops(strong) > 0 &&
           (weak.lightBishops > strong.lightBishops || weak.darkBishops > strong.darkBishops);
}

// Trades off what both sides have. A bishop goes for a knight only when that breaks up no pair.
void cancelEqualMaterial(Material& strong, Material& weak) {
    const auto trade = [](int& first, int& second) {
        const int traded = std::min(first, second);
        first -= traded;
        second -= traded;
    };
    trade(strong.queens, weak.queens);
    trade(strong.rooks, weak.rooks);
    trade(strong.lightBishops, weak.lightBishops);
    trade(strong.darkBishops, weak.darkBishops);
    trade(strong.lightBishops, weak.darkBishops);
    trade(strong.darkBishops, weak.lightBishops);
    trade(strong.knights, weak.knights);
    // A zero on the other colour shows that the bishop has no partner. Two bishops against a
    // knight therefore stay as they are, and getScaleOfSeveralPieces gives them 8.
    if (strong.darkBishops == 0) trade(strong.lightBishops, weak.knights);
    if (strong.lightBishops == 0) trade(strong.darkBishops, weak.knights);
    if (weak.darkBishops == 0) trade(strong.knights, weak.lightBishops);
    if (weak.lightBishops == 0) trade(strong.knights, weak.darkBishops);
}

bool isTwoKnightsVsPawns(const Material& strong, const Material& weak) {
    return strong.pawns == 0 && strong.knights == 2 && countPieces(strong) == 2 && countPieces(weak) == 0 &&
           weak.pawns > 0;
}

// The first match wins, so the order matters: a rook and pawn against rook and bishop is
// ROOK_AND_PAWN_VS_BISHOP, as the bishop is tested before the rook. Past the bishop test the
// strong side has one queen, rook or knight, and a knight ends at NONE.
ScaleFunction getScaleFunction(const Material& strong, const Material& weak) {
    using enum ScaleFunction;
    if (strong.pawns == 0) return isTwoKnightsVsPawns(strong, weak) ? TWO_KNIGHTS_VS_PAWNS : NONE;
    if (countPieces(strong) == 0) return PAWNS_ONLY;
    if (countPieces(strong) > 1) return NONE;
    if (countBishops(strong) == 1) return BISHOP_AND_PAWNS;
    if (strong.pawns > 2) return NONE;

    const bool onePawn = strong.pawns == 1;
    if (strong.rooks == 1 && onePawn && countBishops(weak) > 0) return ROOK_AND_PAWN_VS_BISHOP;
    if (strong.rooks == 1 && weak.rooks > 0) return onePawn ? ROOK_AND_PAWN_VS_ROOK : ROOK_AND_TWO_PAWNS_VS_ROOK;
    if (strong.queens == 1 && weak.queens > 0) return onePawn ? QUEEN_AND_PAWN_VS_QUEEN : QUEEN_AND_TWO_PAWNS_VS_QUEEN;
    return NONE;
}

// Three knights means three or more, since getMaterial stops at three. Two bishops on the same
// colour count as one and fail here.
bool canWinMaterial(const Material& strong, const Material& weak) {
    return strong.pawns + strong.queens + strong.rooks > 0 || strong.knights == 3 ||
           (countBishops(strong) > 0 && countMinors(strong) > 1) || isTwoKnightsVsPawns(strong, weak);
}

bool canWinAfterTrades(Material strong, Material weak) {
    cancelEqualMaterial(strong, weak);
    return canWinMaterial(strong, weak);
}

// The scale when the defender can draw by giving up a piece for the last pawn.
int getDrawingSacrificeScale(Material strong, const Material& weak) {
    // Both callers come here with one pawn, so this leaves none and canWinAfterTrades judges the
    // pieces alone.
    strong.pawns -= 1;
    const auto draws = [&](int Material::* piece) {
        Material rest = weak;
        // The test sees the count before the decrement, so a side without the piece stops here.
        // Rook and pawn against rook and bishop: giving the bishop leaves rook against rook, which
        // trades to nothing, so the scale is 2.
        return (rest.*piece)-- > 0 && !canWinAfterTrades(strong, rest);
    };
    if (draws(&Material::rooks)) return 1;
    if (draws(&Material::lightBishops) || draws(&Material::darkBishops)) return 2;
    return draws(&Material::knights) ? 4 : SCALE_NONE;
}

int getScaleOfPawnsAlone(const Material& strong, const Material& weak) {
    const int sliders = weak.queens + weak.rooks + countBishops(weak);
    if (strong.pawns == 1) return sliders > 0 ? 0 : weak.knights > 0 ? 4 : SCALE_NONE;
    if (strong.pawns == 2) return sliders < 2 ? 8 : 2;
    return SCALE_NONE;
}

int getScaleOfPieceAndPawns(const Material& strong, const Material& weak) {
    if (hasOppositeBishops(strong, weak)) return strong.pawns > 1 ? 8 : 0;
    if (strong.pawns > 1) return SCALE_NONE;
    // Two rooks would also pass the next test and get 12, so they are asked about first.
    if (strong.queens == 1 && weak.rooks >= 2) return 1;
    if (strong.queens == 1 && weak.rooks + countMinors(weak) > 1) return 12;
    return getDrawingSacrificeScale(strong, weak);
}

int getScaleOfTwoPiecesAndPawns(const Material& strong, const Material& weak) {
    if (strong.pawns == 1) {
        if (strong.rooks == 2 && weak.queens > 0) return 2;
        if (const int scale = getDrawingSacrificeScale(strong, weak); scale != SCALE_NONE) return scale;
    }
    const bool levelHeavyPieces = strong.queens == 0 && strong.rooks < 2 && strong.rooks == weak.rooks;
    return levelHeavyPieces && hasOppositeBishops(strong, weak) ? 12 : SCALE_NONE;
}

int getMaterialScaleWithPawns(const Material& strong, const Material& weak) {
    switch (countPieces(strong)) {
        case 0: return getScaleOfPawnsAlone(strong, weak);
        case 1: return getScaleOfPieceAndPawns(strong, weak);
        case 2: return getScaleOfTwoPiecesAndPawns(strong, weak);
        default: return SCALE_NONE;
    }
}

// These take the pieces that are left after all trades.

int getScaleOfLoneHeavyPiece(const Material& strong, const Material& weak) {
    if (strong.queens == 1) {
        const bool fortress = (weak.rooks > 0 && weak.rooks + countMinors(weak) > 1) || weak.knights >= 2;
        return fortress ? 1 : SCALE_NONE;
    }
    if (countPieces(weak) == 0) return SCALE_NONE;
    // The trades leave no rook facing this one, so 1 goes to a queen or to several pieces, and 2
    // to a single minor.
    return countPieces(weak) == 1 && countMinors(weak) == 1 ? 2 : 1;
}

int getScaleOfSeveralPieces(const Material& strong, const Material& weak) {
    const int pieces = countPieces(strong);
    if (pieces <= 3 && strong.queens == 0) {
        if (weak.queens > 0) return strong.rooks >= 2 ? 8 : 1;
        if (weak.rooks > 0 && strong.rooks == 0 && countBishops(strong) <= 1) return 2;
    }
    if (countBishops(strong) < 2) return SCALE_NONE;
    if (weak.rooks == 1 && countPieces(weak) == 1) return pieces == 2 ? 1 : 12;
    return weak.knights > 0 ? 8 : SCALE_NONE;
}

int getReducedMaterialScale(Material strong, Material weak) {
    // The two tests differ in meaning: a lone bishop fails the first and gives a dead draw, while
    // rook against rook passes it, trades to nothing and gives 1.
    if (!canWinMaterial(strong, weak)) return 0;
    cancelEqualMaterial(strong, weak);
    if (!canWinMaterial(strong, weak)) return 1;
    return countPieces(strong) == 1 ? getScaleOfLoneHeavyPiece(strong, weak) : getScaleOfSeveralPieces(strong, weak);
}

}  // namespace

Material getMaterial(const Position& position, Color color) {
    const Bitboard bishops = position.piecesOfCode[BISHOP | color];
    return {
        .queens = position.piecesOfCode[QUEEN | color] != 0,
        .rooks = std::min(countSetBits(position.piecesOfCode[ROOK | color]), 3),
        .lightBishops = (bishops & lightSquares) != 0,
        .darkBishops = (bishops & darkSquares) != 0,
        .knights = std::min(countSetBits(position.piecesOfCode[KNIGHT | color]), 3),
        .pawns = std::min(position.pawnCount[color], 3),
    };
}

MaterialInfo materialInfo(const Material& strong, const Material& weak) {
    return {
        .scale = strong.pawns > 0 ? getMaterialScaleWithPawns(strong, weak) : getReducedMaterialScale(strong, weak),
        .scaleFunction = getScaleFunction(strong, weak),
    };
}
