// An index is the placement of the mover's men, followed by the rest: the other side's men, each group of like men
// numbered among the squares still vacant. Positions with an en-passant capture follow behind all the others.
#include "tablebase/index.h"

#include <algorithm>
#include <utility>

#include "board/piece_attacks.h"
#include "tablebase/placement.h"

namespace {

constexpr int MIRROR_FILES = 7;
constexpr int FLIP_RANKS = 56;

// Seven files from which a pawn captures towards the a-file, then seven towards the h-file.
constexpr int EN_PASSANT_CASES = 14;

using PieceOrder = std::array<TbManKind, 4>;

constexpr PieceOrder QUEENS_FIRST = {TB_QUEEN, TB_ROOK, TB_BISHOP, TB_KNIGHT};
constexpr PieceOrder KNIGHTS_FIRST = {TB_KNIGHT, TB_BISHOP, TB_ROOK, TB_QUEEN};

// One of the eight ways to turn and mirror the board.
struct Symmetry {
    int reflection = 0;
    bool transposes = false;

    Square operator()(Square square) const {
        square ^= reflection;
        return transposes ? makeSquare(rankOf(square), fileOf(square)) : square;
    }
    Kings operator()(Kings kings) const { return {(*this)(kings.mover), (*this)(kings.other)}; }
    Men operator()(const Men& men) const {
        Men images{};
        for (int kind = 0; kind < TB_KINDS; ++kind) {
            for (const Square square : lowestFirst(men[kind])) images[kind] |= squareBit((*this)(square));
        }
        return images;
    }
};

// A position in the one orientation that its table stores.
struct NormalPosition {
    Color side;
    Kings kings;
    Men mover;
    Men other;
    Square enPassantSquare;  // NO_SQUARE unless a pawn attacks it
};

Bitboard getSquares(const Men& men) {
    Bitboard squares = 0;
    for (const Bitboard group : men) squares |= group;
    return squares;
}

Symmetry findSymmetry(Kings kings, bool hasPawns, bool colorsExchanged) {
    const int mirror = fileOf(kings.mover) > FILE_D ? MIRROR_FILES : 0;
    if (hasPawns) return {mirror | (colorsExchanged ? FLIP_RANKS : 0)};

    const Symmetry intoQuadrant = {mirror | (rankOf(kings.mover) > RANK_4 ? FLIP_RANKS : 0)};
    return {intoQuadrant.reflection, liesAboveDiagonal(intoQuadrant(kings))};
}

bool attacksEnPassantSquare(const Position& position) {
    const Color us = position.activeColor;
    return position.enPassantSquare != NO_SQUARE &&
           (getPawnAttackOrigins(us, position.enPassantSquare) & position.piecesOfCode[PAWN | us]) != 0;
}

NormalPosition normalize(const Position& position, Color side) {
    const Color us = position.activeColor;
    const Kings kings = {position.kingSquare[us], position.kingSquare[opponent(us)]};
    const Symmetry turn = findSymmetry(kings, getAllPawns(position) != 0, side != us);
    return {
        .side = side,
        .kings = turn(kings),
        .mover = turn(getMenByKind(position, us)),
        .other = turn(getMenByKind(position, opponent(us))),
        .enPassantSquare = attacksEnPassantSquare(position) ? turn(position.enPassantSquare) : NO_SQUARE,
    };
}

// Where the other side's pieces can stand.
Bitboard getSquaresLeftForPieces(const NormalPosition& position) {
    return ~(squareSet(position.kings.mover, position.kings.other) | getSquares(position.mover) |
             position.other[TB_PAWN]);
}

// Each group takes its squares away from the groups that are compacted after it.
Digit numberPieces(const Men& men, Bitboard available, const PieceOrder& compactionOrder,
                   const PieceOrder& digitOrder) {
    std::array<Digit, TB_KINDS> digits;
    for (const TbManKind kind : compactionOrder) {
        digits[kind] = numberLikeMen(men[kind], available);
        available &= ~men[kind];
    }
    Digit joined;
    for (const TbManKind kind : digitOrder) joined = joinDigits(joined, digits[kind]);
    return joined;
}

PieceOrder orderSmallestGroupsFirst(const Men& men) {
    const KindSet set = getKindSet(men);
    PieceOrder order = QUEENS_FIRST;
    std::ranges::sort(order, {}, [&](TbManKind kind) { return std::pair(set[kind], -kind); });
    return order;
}

Digit numberWithoutPawns(const NormalPosition& position) {
    return joinDigits(getPlacement(KING_PAIRS_PAWNLESS, position.kings, position.mover),
                      numberPieces(position.other, getSquaresLeftForPieces(position),
                                   orderSmallestGroupsFirst(position.other), QUEENS_FIRST));
}

// Placements are drawn for pawns that move up the board, so black looks at any with pawns upside down.
Digit getPlacementFromMoversSide(const NormalPosition& position, const Men& men) {
    const bool placesPawns = (men[TB_ANY_PAWN] | men[TB_PAWN]) != 0;
    const Symmetry turn = {position.side == BLACK && placesPawns ? FLIP_RANKS : 0};
    return getPlacement(KING_PAIRS_WITH_PAWNS, turn(position.kings), turn(men));
}

Digit numberWithPawns(const NormalPosition& position) {
    const auto piecesInOrder = [&](const PieceOrder& order) {
        return numberPieces(position.other, getSquaresLeftForPieces(position), order, order);
    };
    const int moverCount = countSetBits(getSquares(position.mover));
    const int otherCount = countSetBits(getSquares(position.other));

    // A bare king has nothing to place, and places the other side's pawns instead.
    if (moverCount == 0) {
        Men anyPawns{};
        anyPawns[TB_ANY_PAWN] = position.other[TB_PAWN];
        return joinDigits(getPlacementFromMoversSide(position, anyPawns), piecesInOrder(QUEENS_FIRST));
    }

    const Digit placement = getPlacementFromMoversSide(position, position.mover);
    const Digit pawns = numberLikeMen(position.other[TB_PAWN], pawnSquares & ~position.mover[TB_PAWN]);

    // The files of two men against two hold the rest in the reverse order of all the others.
    if (moverCount == 2 && otherCount == 2) return joinDigits(placement, pawns, piecesInOrder(KNIGHTS_FIRST));
    return joinDigits(placement, piecesInOrder(QUEENS_FIRST), pawns);
}

Digit getCaptureCase(Square capturer, Square target) {
    const int file = fileOf(capturer);
    const int captureCase = fileOf(target) < file ? file - 1 : file + EN_PASSANT_CASES / 2;
    return {static_cast<std::uint64_t>(captureCase), EN_PASSANT_CASES};
}

// The capture case settles four squares: those of the two pawns, and the two that the double step left empty.
Digit numberWithEnPassant(const NormalPosition& position) {
    const Square target = position.enPassantSquare;
    const Square capturer = lowestSquare(getPawnAttackOrigins(position.side, target) & position.mover[TB_PAWN]);
    const Square victim = target - forwardStep(position.side);
    const Bitboard emptied = squareSet(target, target + forwardStep(position.side));
    const Bitboard unsettled = pawnSquares & ~(squareSet(capturer, victim) | emptied);

    Men moverPieces = position.mover;
    moverPieces[TB_PAWN] = 0;
    return joinDigits(
        getPlacement(KING_PAIRS_WITH_PAWNS, position.kings, moverPieces),
        numberPieces(position.other, getSquaresLeftForPieces(position) & ~emptied, QUEENS_FIRST, QUEENS_FIRST),
        numberLikeMen(position.other[TB_PAWN] & unsettled, unsettled & ~position.mover[TB_PAWN]),
        numberLikeMen(position.mover[TB_PAWN] & unsettled, unsettled), getCaptureCase(capturer, target));
}

}  // namespace

std::uint64_t getTableIndex(const Position& position, Color side) {
    const NormalPosition normal = normalize(position, side);
    if (getAllPawns(position) == 0) return numberWithoutPawns(normal).number;

    const Digit ordinary = numberWithPawns(normal);
    if (normal.enPassantSquare == NO_SQUARE) return ordinary.number;
    return ordinary.radix + numberWithEnPassant(normal).number;
}
