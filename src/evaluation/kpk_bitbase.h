// The exact result of every position in which each side has its king and at most one pawn.
#pragma once

#include <cstddef>

#include "board/position.h"

// An entry takes two bits and speaks for the side to move.
enum KpkEntry : unsigned { KPK_DRAW, KPK_WIN, KPK_LOSS };

constexpr int VALUE_KPK_WIN = 800;

// An absent pawn counts as standing on the first square after those that a pawn can occupy.
constexpr Square KPK_NO_PAWN = A8;
constexpr int KPK_PAWN_SQUARES = KPK_NO_PAWN - A2 + 1;

// Numbers the 32 squares of the files a to d.
constexpr int getHalfBoardIndex(Square square) {
    return fileOf(square) + 4 * rankOf(square);
}

// The number of the entry's first bit. The table holds only white to move, with its king on the files a to d.
constexpr unsigned combineKpkBitbaseIndex(Square whiteKing, Square blackKing, Square whitePawn, Square blackPawn) {
    const int pawns = KPK_PAWN_SQUARES * (blackPawn - A2) + (whitePawn - A2);
    return 2 * (32 * (64 * pawns + blackKing) + getHalfBoardIndex(whiteKing));
}

constexpr std::size_t KPK_BITBASE_BYTES = combineKpkBitbaseIndex(D8, H8, KPK_NO_PAWN, KPK_NO_PAWN) / 8 + 1;

// The table has no room for the right to capture en passant.
inline bool isKpkMaterial(const Position& position) {
    return position.materialSignature == 0 && position.pawnCount[WHITE] <= 1 && position.pawnCount[BLACK] <= 1 &&
           position.enPassantSquare == NO_SQUARE;
}

// These two need a position that isKpkMaterial accepts.
unsigned getKpkBitbaseIndex(const Position& position);

// VALUE_KPK_WIN, 0 or -VALUE_KPK_WIN for the side to move. Bare kings read as a win, and are left to the evaluation.
int probeKpkBitbase(const Position& position);
