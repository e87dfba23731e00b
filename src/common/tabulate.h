// Turns a formula into a look-up table, usually at compile time.
#pragma once

#include <array>

#include "common/talvek.h"

// The result of formula(0) sets the element type, which must be default-constructible because the
// table is filled after it is created.
template <int Size, typename Formula>
constexpr auto tabulate(Formula formula) {
    std::array<decltype(formula(0)), Size> table{};
    for (int i = 0; i < Size; ++i) table[i] = formula(i);
    return table;
}

// Builds an array of rows, so an entry is read as table[row][column].
template <int Rows, int Columns, typename Formula>
constexpr auto tabulate(Formula formula) {
    return tabulate<Rows>([&](int row) { return tabulate<Columns>([&](int column) { return formula(row, column); }); });
}

template <typename Formula>
constexpr auto tabulateByColorAndSquare(Formula formula) {
    // Going through COLORS hands the formula a Color instead of an int.
    return tabulate<2, 64>([&](int color, Square square) { return formula(COLORS[color], square); });
}

template <typename T>
using BySquare = std::array<T, 64>;

template <typename T>
using ByColor = std::array<T, 2>;
