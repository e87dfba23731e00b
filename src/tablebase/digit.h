// The mixed-radix numbers that an index is made of.
#pragma once

#include <cstdint>

#include "tablebase/material.h"

// One choice out of `radix`. Several digits joined are a digit again, and the default one changes nothing.
struct Digit {
    std::uint64_t number = 0;
    std::uint64_t radix = 1;
};

// Most significant first.
template <typename... Digits>
constexpr Digit joinDigits(Digit joined, Digits... lower) {
    for (const Digit digit : {lower...})
        joined = {joined.number * digit.radix + digit.number, joined.radix * digit.radix};
    return joined;
}

// Which of all the ways to put so many like men on the available squares this is.
constexpr Digit numberLikeMen(Bitboard men, Bitboard available) {
    if (men == 0) return {};
    std::uint64_t number = 0;
    int count = 0;
    for (const Square square : lowestFirst(men)) {
        const int ordinal = countSetBits(available & (squareBit(square) - 1));
        number += choose(ordinal, ++count);
    }
    return {number, static_cast<std::uint64_t>(choose(countSetBits(available), count))};
}
