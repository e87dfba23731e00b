// The random keys that position keys are made of. Opening books depend on them, so they must never change.
#pragma once

#include "common/tabulate.h"

// Output number `index`, counting from 0, of the SplitMix64 generator started with state 0.
constexpr HashKey splitMix64(int index) {
    HashKey key = static_cast<HashKey>(index + 1) * 0x9e3779b97f4a7c15;
    key = (key ^ (key >> 30)) * 0xbf58476d1ce4e5b9;
    key = (key ^ (key >> 27)) * 0x94d049bb133111eb;
    return key ^ (key >> 31);
}

// By PieceCode and square. Row 0 keys the castling rights and the en-passant square, rows 0 to 2 the king shelter.
inline constexpr auto zobristKeys =
    tabulate<16, 64>([](int row, Square square) { return splitMix64(64 * row + square); });

constexpr HashKey castlingKey(int castlingRights) {
    return zobristKeys[0][castlingRights];
}

constexpr HashKey enPassantKey(Square square) {
    return square == NO_SQUARE ? 0 : zobristKeys[0][square];
}
