/*
 * Finds how far the stronger side's advantage should be scaled down in endings that are hard to
 * win. The material of both sides is looked up first and yields a general scale and, for some
 * endings, the rule to apply. That rule then judges king and pawn placement on a board turned to
 * the stronger side's view, so each rule is written once for both colours. The caller must name
 * the stronger side, as the weaker one's chances are not examined.
 */
#include "evaluation/endgame_scale.h"

#include "evaluation/material.h"
#include "evaluation/tables.h"

namespace {

// The board is turned so that the stronger side plays up it.
struct Ending {
    Bitboard pawns;  // of the stronger side
    Bitboard defendingPawns;
    Square king;
    Square defendingKing;
};

Ending getEnding(const Position& position, Color strong) {
    return {
        .pawns = relativeSet(strong, position.piecesOfCode[PAWN | strong]),
        .defendingPawns = relativeSet(strong, position.piecesOfCode[PAWN | opponent(strong)]),
        .king = relativeSquare(strong, position.kingSquare[strong]),
        .defendingKing = relativeSquare(strong, position.kingSquare[opponent(strong)]),
    };
}

bool isInFrontOfPawn(Square king, Square pawn) {
    return testSquare(threeFileForwardSpan(WHITE, pawn), king);
}

bool defenderStopsAllPawns(const Ending& ending) {
    // Looks down the board from the king instead of up from each pawn, so one mask tests all pawns
    // at once.
    return (ending.pawns & ~threeFileForwardSpan(BLACK, ending.defendingKing)) == 0;
}

// The pawns stand on one file, or on exactly one of two pairs of files, given by their squares on the first rank.
bool pawnFilesAreDrawish(const Ending& ending, Bitboard queensidePair, Bitboard kingsidePair) {
    // Sliding the pawns down to the first rank merges doubled ones: pawns on a4, a5 and c3 leave
    // just a1 and c1.
    const Bitboard files = fillForward<BLACK>(ending.pawns) & rankMask(RANK_1);
    return !hasSeveralSquares(files) || files == queensidePair || files == kingsidePair;
}

int getPawnsOnlyScale(const Ending& ending) {
    // The king's span is three files wide, so pawns on both the a-file and the h-file can never
    // all be stopped, and such a position keeps its full scale.
    return (ending.pawns & ~rookFiles) == 0 && defenderStopsAllPawns(ending) ? 0 : SCALE_NONE;
}

int getTwoKnightsVsPawnsScale(const Ending& ending) {
    // Two knights cannot force mate against a bare king. A defending pawn can spare them the
    // stalemate, so here it helps the stronger side.
    return (ending.defendingPawns & knightPairPawnZone) != 0 ? 8 : 0;
}

// A rook pawn is worthless when the defending king holds a corner that the bishop cannot reach.
Bitboard getPawnsWithoutWrongRookPawns(const Ending& ending, Bitboard bishop) {
    // The bishop must be turned along with the pawns, because swapping the ranks also swaps the
    // square colours. On the turned board h8 is dark and a8 is light, so each is out of reach for
    // a bishop of the other colour.
    const Square corner = (bishop & lightSquares) != 0 ? H8 : A8;
    const bool held = kingDistance[ending.defendingKing][corner] <= 1 && (ending.pawns & adjacentFiles[corner]) == 0;
    return held ? ending.pawns & ~fileMask(fileOf(corner)) : ending.pawns;
}

bool hasOppositeColoredBishops(const Position& position) {
    const Bitboard bishops = position.piecesOfCode[WHITE_BISHOP] | position.piecesOfCode[BLACK_BISHOP];
    return getPieceCount(position, WHITE_BISHOP) == 1 && getPieceCount(position, BLACK_BISHOP) == 1 &&
           (bishops & lightSquares) != 0 && (bishops & darkSquares) != 0;
}

int getBishopAndPawnsScale(const Ending& ending, const Position& position, Color strong) {
    const Bitboard pawns =
        getPawnsWithoutWrongRookPawns(ending, relativeSet(strong, position.piecesOfCode[BISHOP | strong]));
    // Counts only the pawns that are still useful: with pawns on a4 and f4, a dark-squared bishop
    // and the defending king on b8, the a-pawn drops out and the single pawn left gives 0.
    if (hasOppositeColoredBishops(position)) return hasSeveralSquares(pawns) ? 8 : 0;
    return pawns != 0 ? SCALE_NONE : 0;
}

int getRookAndPawnVsRookScale(const Ending& ending) {
    const Square pawn = lowestSquare(ending.pawns);
    if (!isInFrontOfPawn(ending.defendingKing, pawn)) return SCALE_NONE;
    // The full scale needs all three: a pawn off the outer files, and both it and its king on the
    // sixth rank or beyond. With the king on d6, a pawn on e6 keeps it, but one on e5 gets 2.
    return testSquare(outerFiles, pawn) || rankOf(ending.king) < RANK_6 || rankOf(pawn) < RANK_6 ? 2 : SCALE_NONE;
}

int getRookAndTwoPawnsVsRookScale(const Ending& ending) {
    const Square defender = ending.defendingKing;
    if (rankOf(defender) == RANK_8) return SCALE_NONE;
    for (const Square pawn : lowestFirst(ending.pawns)) {
        const int files = fileDistance(defender, pawn);
        // A pawn two files away is still within reach only while it is below the king's rank:
        // against a king on e7, a pawn on g6 passes and one on g7 does not.
        if (files > 2 || (files == 2 && rankOf(pawn) >= rankOf(defender))) return SCALE_NONE;
    }
    return pawnFilesAreDrawish(ending, squareSet(A1, C1), squareSet(F1, H1)) ? 4 : SCALE_NONE;
}

int getQueenAndPawnVsQueenScale(const Ending& ending) {
    const Square pawn = lowestSquare(ending.pawns);
    const int best = rankOf(pawn) == RANK_7 || !testSquare(outerFiles, pawn) ? SCALE_NONE : 4;
    // For an outer pawn short of the seventh rank this gives 1 with the defender in front, 2 when
    // he is at least as near to the pawn as the other king, and 4 otherwise.
    if (isInFrontOfPawn(ending.defendingKing, pawn)) return best / 4;
    return kingDistance[ending.defendingKing][pawn] > kingDistance[ending.king][pawn] ? best : best / 2;
}

int getQueenAndTwoPawnsVsQueenScale(const Ending& ending) {
    const bool drawish =
        defenderStopsAllPawns(ending) && pawnFilesAreDrawish(ending, squareSet(A1, B1), squareSet(G1, H1));
    return drawish ? 4 : SCALE_NONE;
}

int getEndgameScale(const Position& position, ScaleFunction function, Color strong) {
    const Ending ending = getEnding(position, strong);
    switch (function) {
        case ScaleFunction::PAWNS_ONLY: return getPawnsOnlyScale(ending);
        case ScaleFunction::TWO_KNIGHTS_VS_PAWNS: return getTwoKnightsVsPawnsScale(ending);
        case ScaleFunction::BISHOP_AND_PAWNS: return getBishopAndPawnsScale(ending, position, strong);
        case ScaleFunction::ROOK_AND_PAWN_VS_ROOK: return getRookAndPawnVsRookScale(ending);
        case ScaleFunction::ROOK_AND_TWO_PAWNS_VS_ROOK: return getRookAndTwoPawnsVsRookScale(ending);
        case ScaleFunction::QUEEN_AND_PAWN_VS_QUEEN: return getQueenAndPawnVsQueenScale(ending);
        case ScaleFunction::QUEEN_AND_TWO_PAWNS_VS_QUEEN: return getQueenAndTwoPawnsVsQueenScale(ending);
        default: return SCALE_NONE;
    }
}

}  // namespace

int getScaleFactor(const Position& position, Color strong) {
    if (getNumberOfPieces(position, strong) > 4 || hasSeveralSquares(position.piecesOfCode[WHITE_QUEEN]) ||
        hasSeveralSquares(position.piecesOfCode[BLACK_QUEEN])) {
        return SCALE_NONE;
    }
    const MaterialInfo info = materialInfo(getMaterial(position, strong), getMaterial(position, opponent(strong)));
    if (info.scaleFunction == ScaleFunction::NONE) return info.scale;
    // The minimum lets a rule lower the scale of the material but never raise it; a rule that
    // answers SCALE_NONE leaves that scale as it is.
    return std::min(info.scale, getEndgameScale(position, info.scaleFunction, strong));
}
