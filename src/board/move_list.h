// A list of moves, each with the value that it is ordered by.
#pragma once

#include <algorithm>
#include <array>

#include "common/talvek.h"

// Lists are made at every node, so the moves are left uninitialised. No position of a game fills one; should a
// contrived one do so, the moves that do not fit are dropped.
struct MoveList {
    int moveCount = 0;
    std::array<Move, MAX_MOVES> moves;

    Move* begin() { return moves.data(); }
    Move* end() { return moves.data() + moveCount; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + moveCount; }
};

inline void appendMove(MoveList& list, Move move) {
    if (list.moveCount < MAX_MOVES) list.moves[list.moveCount++] = move;
}

// Keeps the list in descending order of value, the new move going behind its equals.
inline void insertMove(MoveList& list, Move move) {
    if (list.moveCount == MAX_MOVES) return;
    const Move lowestEqual = move & ~0xffff;
    Move* slot = list.end();
    list.moveCount += 1;
    for (; slot != list.begin() && slot[-1] < lowestEqual; --slot) *slot = slot[-1];
    *slot = move;
}

// Highest value first; equal values keep their order.
inline void sortMoveList(MoveList& list) {
    const int count = list.moveCount;
    for (list.moveCount = 0; list.moveCount < count;) insertMove(list, list.moves[list.moveCount]);
}

// Values do not count.
inline bool moveIsInList(const MoveList& list, Move move) {
    return std::ranges::find(list, getShortMove(move), getShortMove) != list.end();
}
