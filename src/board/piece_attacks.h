// The squares that a man attacks. A slider's set ends with the first occupied square, whoever stands there.
#pragma once

#include <array>
#include <cstdint>

#include "board/geometry.h"

// Multiplying the relevant occupancy gathers it in the top bits, which then index the attack sets.
template <int IndexBits>
struct MagicTable {
    BySquare<Bitboard> mask;
    BySquare<std::uint64_t> multiplier;
    BySquare<std::array<Bitboard, 1 << IndexBits>> attacks;
};

extern MagicTable<12> rookMagic;
extern MagicTable<9> bishopMagic;

// Fills the two magic tables.
void initializeModuleBitboard();

template <int IndexBits>
std::size_t getMagicIndex(const MagicTable<IndexBits>& table, Square square, Bitboard occupancy) {
    return static_cast<std::size_t>(((occupancy & table.mask[square]) * table.multiplier[square]) >> (64 - IndexBits));
}

inline Bitboard getRookAttacks(Square square, Bitboard occupancy) {
    return rookMagic.attacks[square][getMagicIndex(rookMagic, square, occupancy)];
}

inline Bitboard getBishopAttacks(Square square, Bitboard occupancy) {
    return bishopMagic.attacks[square][getMagicIndex(bishopMagic, square, occupancy)];
}

inline Bitboard getQueenAttacks(Square square, Bitboard occupancy) {
    return getRookAttacks(square, occupancy) | getBishopAttacks(square, occupancy);
}

inline Bitboard getKnightAttacks(Square square) {
    return pieceMoves[KNIGHT][square];
}

inline Bitboard getKingAttacks(Square square) {
    return pieceMoves[KING][square];
}

inline Bitboard getPawnAttacks(Color color, Square square) {
    return pieceMoves[PAWN | color][square];
}

// Where a pawn of the colour has to stand to attack the square.
inline Bitboard getPawnAttackOrigins(Color color, Square square) {
    return getPawnAttacks(opponent(color), square);
}

inline Bitboard getPieceAttacks(PieceCode piece, Square square, Bitboard occupancy) {
    if (!isSlider(piece)) return pieceMoves[piece][square];
    if (kindOf(piece) == ROOK) return getRookAttacks(square, occupancy);
    if (kindOf(piece) == BISHOP) return getBishopAttacks(square, occupancy);
    return getQueenAttacks(square, occupancy);
}

template <Color Us>
Bitboard getPawnPushes(Square square, Bitboard occupancy) {
    const Bitboard singleStep = shiftForward<Us>(squareBit(square)) & ~occupancy;
    return singleStep | (shiftForward<Us>(singleStep & relativeRankMask(Us, RANK_3)) & ~occupancy);
}

inline Bitboard getPawnPushes(Color color, Square square, Bitboard occupancy) {
    return color == WHITE ? getPawnPushes<WHITE>(square, occupancy) : getPawnPushes<BLACK>(square, occupancy);
}
