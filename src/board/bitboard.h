// Sets of squares: fixed masks, shifts, counts and the two orders in which a set is walked.
#pragma once

#include <bit>
#include <cassert>
#include <iterator>

#include "common/tabulate.h"
#include "common/talvek.h"

// Loading a bit is cheaper than shifting one by a variable count.
inline constexpr auto SQUARE_BITS = tabulate<64>([](Square square) { return Bitboard{1} << square; });

constexpr Bitboard squareBit(Square square) {
    return SQUARE_BITS[square];
}

template <typename... Squares>
constexpr Bitboard squareSet(Squares... squares) {
    return (squareBit(squares) | ...);
}

constexpr Bitboard selectSquares(auto isSelected) {
    Bitboard set = 0;
    for (Square square = A1; square <= H8; ++square) set |= isSelected(square) ? squareBit(square) : 0;
    return set;
}

constexpr bool testSquare(Bitboard set, Square square) {
    return (set & squareBit(square)) != 0;
}

constexpr Bitboard fileMask(int file) {
    return Bitboard{0x0101010101010101} << file;
}

constexpr Bitboard rankMask(int rank) {
    return Bitboard{0xff} << (8 * rank);
}

constexpr Bitboard relativeRankMask(Color color, int rank) {
    return rankMask(color == WHITE ? rank : RANK_8 - rank);
}

// The rank from which the colour's pawns promote.
constexpr Bitboard seventhRank(Color color) {
    return relativeRankMask(color, RANK_7);
}

constexpr Bitboard notFileA = ~fileMask(FILE_A);
constexpr Bitboard notFileH = ~fileMask(FILE_H);
constexpr Bitboard backRanks = rankMask(RANK_1) | rankMask(RANK_8);
constexpr Bitboard edgeSquares = fileMask(FILE_A) | fileMask(FILE_H) | backRanks;
constexpr Bitboard lightSquares = 0x55aa55aa55aa55aa;
constexpr Bitboard darkSquares = ~lightSquares;

constexpr Bitboard flipBitboard(Bitboard set) {
    return __builtin_bswap64(set);
}

// A set drawn for white, as it applies to the colour.
constexpr Bitboard relativeSet(Color color, Bitboard set) {
    return color == WHITE ? set : flipBitboard(set);
}

template <Color Us>
constexpr Bitboard shiftForward(Bitboard set) {
    return Us == WHITE ? set << 8 : set >> 8;
}

template <Color Us>
constexpr Bitboard shiftBackward(Bitboard set) {
    return shiftForward<opponent(Us)>(set);
}

constexpr Bitboard shiftWest(Bitboard set) {
    return (set & notFileA) >> 1;
}

constexpr Bitboard shiftEast(Bitboard set) {
    return (set & notFileH) << 1;
}

constexpr Bitboard shiftSideways(Bitboard set) {
    return shiftWest(set) | shiftEast(set);
}

// The set, and every square ahead of one of its squares.
template <Color Us>
constexpr Bitboard fillForward(Bitboard set) {
    for (const int distance : {8, 16, 32}) set |= Us == WHITE ? set << distance : set >> distance;
    return set;
}

template <Color Us>
constexpr Bitboard attacksOfPawns(Bitboard pawns) {
    return shiftForward<Us>(shiftSideways(pawns));
}

constexpr int countSetBits(Bitboard set) {
    return std::popcount(set);
}

constexpr bool hasSeveralSquares(Bitboard set) {
    return (set & (set - 1)) != 0;
}

constexpr Square highestSquare(Bitboard set) {
    assert(set != 0);
    return 63 ^ __builtin_clzll(set);
}

constexpr Square lowestSquare(Bitboard set) {
    assert(set != 0);
#ifdef __x86_64__
    // The built-in costs two more instructions to widen its result, in the innermost loops of the evaluation.
    if (!std::is_constant_evaluated()) {
        Bitboard square;
        asm("rep bsfq %1, %0" : "=r"(square) : "rm"(set) : "cc");
        if (square > H8) __builtin_unreachable();
        return static_cast<Square>(square);
    }
#endif
    return __builtin_ctzll(set);
}

// The square of the set that is nearest to the colour's own back rank.
template <Color Us>
constexpr Square rearmostSquare(Bitboard set) {
    return Us == WHITE ? lowestSquare(set) : highestSquare(set);
}

// Lets a range-based for loop walk a set.
template <bool HighestFirst>
struct SquareWalk {
    Bitboard remaining;

    constexpr SquareWalk begin() const { return *this; }
    constexpr std::default_sentinel_t end() const { return {}; }
    constexpr bool operator==(std::default_sentinel_t) const { return remaining == 0; }
    constexpr Square operator*() const { return HighestFirst ? highestSquare(remaining) : lowestSquare(remaining); }
    constexpr void operator++() {
        remaining = HighestFirst ? remaining ^ squareBit(**this) : remaining & (remaining - 1);
    }
};

// From h8 down to a1: the order wherever order shows, as in move generation.
constexpr SquareWalk<true> highestFirst(Bitboard set) {
    return {set};
}

// From a1 up to h8, which is cheaper.
constexpr SquareWalk<false> lowestFirst(Bitboard set) {
    return {set};
}
