#include "tablebase/placement.h"

#include "board/piece_attacks.h"

namespace {

struct Numbering {
    BySquare<BySquare<std::uint16_t>> kingPair;  // by the mover's king and the other king

    // By kind set and king pair: the placements in all earlier pairs. The total follows the last pair.
    std::array<std::array<std::uint32_t, KING_PAIRS_WITH_PAWNS + 1>, KIND_SETS> placementOffsets;
};

Numbering pawnlessNumbering;
Numbering numberingWithPawns;

Numbering& getNumbering(KingPairs pairs) {
    return pairs == KING_PAIRS_PAWNLESS ? pawnlessNumbering : numberingWithPawns;
}

bool isKingPair(KingPairs pairs, Kings kings) {
    if (kingDistance[kings.mover][kings.other] <= 1 || fileOf(kings.mover) > FILE_D) return false;
    return pairs == KING_PAIRS_WITH_PAWNS || (rankOf(kings.mover) <= RANK_4 && !liesAboveDiagonal(kings));
}

// The waiting side is never in check, so no number is spent on a check that nothing could block.
Bitboard getAllowedSquares(int kind, Kings kings) {
    const Bitboard vacant = ~squareSet(kings.mover, kings.other);
    switch (kind) {
        case TB_ANY_PAWN: return vacant & pawnSquares;
        case TB_PAWN: return vacant & pawnSquares & ~getPawnAttackOrigins(WHITE, kings.other);
        case TB_KNIGHT: return vacant & ~getKnightAttacks(kings.other);
        default: return vacant & ~(pieceMoves[pieceOfTbKind[kind]][kings.other] & getKingAttacks(kings.other));
    }
}

// Continues the offsets, past this king pair, of the kind set and of every set that adds men of `lowestKind` or
// higher to it. `room` is how many men may still be added.
void addPlacements(Numbering& numbering, Kings kings, KindSet set, int placements, int lowestKind, int room) {
    const int pair = numbering.kingPair[kings.mover][kings.other];
    auto& offsets = numbering.placementOffsets[getKindSetNumber(set)];
    offsets[pair + 1] = offsets[pair] + placements;

    for (int kind = lowestKind; kind <= TB_QUEEN && room > 0; ++kind) {
        const int squares = countSetBits(getAllowedSquares(kind, kings));
        for (int count = 1; count <= room; ++count) {
            set[kind] = count;
            addPlacements(numbering, kings, set, placements * choose(squares, count), kind + 1, room - count);
        }
        set[kind] = 0;
    }
}

void buildNumbering(KingPairs pairs) {
    Numbering& numbering = getNumbering(pairs);
    std::uint16_t pairCount = 0;
    for (Square mover = A1; mover <= H8; ++mover) {
        for (Square other = A1; other <= H8; ++other) {
            if (!isKingPair(pairs, {mover, other})) continue;
            numbering.kingPair[mover][other] = pairCount++;
            addPlacements(numbering, {mover, other}, {}, 1, TB_ANY_PAWN, TB_MAX_MEN_OF_SIDE);
        }
    }
    assert(pairCount == pairs);
}

}  // namespace

void initializeIndexTables() {
    static bool done = false;
    if (done) return;
    done = true;
    buildNumbering(KING_PAIRS_PAWNLESS);
    buildNumbering(KING_PAIRS_WITH_PAWNS);
}

Digit getPlacement(KingPairs pairs, Kings kings, const Men& men) {
    assert(isKingPair(pairs, kings));
    const KindSet set = getKindSet(men);

    // Larger groups are more significant, and among groups of one size the higher kinds.
    Digit withinPair;
    for (int size = TB_MAX_MEN_OF_SIDE; size > 0; --size) {
        for (int kind = TB_QUEEN; kind >= TB_ANY_PAWN; --kind) {
            if (set[kind] != size) continue;
            withinPair = joinDigits(withinPair, numberLikeMen(men[kind], getAllowedSquares(kind, kings)));
        }
    }

    const Numbering& numbering = getNumbering(pairs);
    const auto& offsets = numbering.placementOffsets[getKindSetNumber(set)];
    return {offsets[numbering.kingPair[kings.mover][kings.other]] + withinPair.number, offsets[pairs]};
}
