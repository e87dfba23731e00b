// The men of one side as the tables see them: besides the king at most three, told apart by kind.
#pragma once

#include <array>
#include <cassert>

#include "board/position.h"

// TB_ANY_PAWN occurs only in placements: a pawn of the waiting side, which may well be giving check.
enum TbManKind : int { TB_ANY_PAWN, TB_PAWN, TB_KNIGHT, TB_BISHOP, TB_ROOK, TB_QUEEN };

constexpr int TB_KINDS = 6;
constexpr int TB_MAX_MEN_OF_SIDE = 3;

// Both by TbManKind.
using Men = std::array<Bitboard, TB_KINDS>;
using KindSet = std::array<int, TB_KINDS>;

constexpr std::array<PieceCode, TB_KINDS> pieceOfTbKind = {PAWN, PAWN, KNIGHT, BISHOP, ROOK, QUEEN};

inline Men getMenByKind(const Position& position, Color color) {
    Men men{};
    for (int kind = TB_PAWN; kind <= TB_QUEEN; ++kind) men[kind] = position.piecesOfCode[pieceOfTbKind[kind] | color];
    return men;
}

constexpr KindSet getKindSet(const Men& men) {
    return tabulate<TB_KINDS>([&](int kind) { return countSetBits(men[kind]); });
}

// The binomial coefficient.
constexpr int choose(int n, int k) {
    assert(k <= TB_MAX_MEN_OF_SIDE);
    switch (k) {
        case 0: return 1;
        case 1: return n;
        case 2: return n * (n - 1) / 2;
        default: return n * (n - 1) * (n - 2) / 6;
    }
}

constexpr int KIND_SETS = choose(TB_KINDS + TB_MAX_MEN_OF_SIDE, TB_MAX_MEN_OF_SIDE);

// Numbers the sets of up to three men without gaps, from 0 for the bare king to KIND_SETS - 1.
constexpr int getKindSetNumber(const KindSet& set) {
    int number = 0;
    int place = TB_MAX_MEN_OF_SIDE;
    for (int kind = TB_QUEEN; kind >= TB_ANY_PAWN; --kind) {
        for (int man = 0; man < set[kind]; ++man, --place) number += choose(kind + place, place);
    }
    return number;
}
