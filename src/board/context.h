// A position together with the way that led to it, so that moves can be taken back and repetitions seen.
#pragma once

#include <algorithm>
#include <array>

#include "board/position.h"

constexpr int MAX_LINE_LENGTH = MAX_DEPTH + 2;
constexpr int GAME_HISTORY_LENGTH = 100;  // positions before the root that can be repeated

// Quiet moves that cut off, each with the PieceCode of its man as its value: two of the ply itself, then copies of
// those of the same side's previous turn.
using KillerMoves = std::array<Move, 4>;

constexpr KillerMoves NO_KILLERS = {NO_MOVE, NO_MOVE, NO_MOVE, NO_MOVE};

// Record p belongs to the position at ply p and describes the move made from it.
struct alignas(64) UndoRecord {
    PositionState previous;
    Move move = NO_MOVE;
    PieceCode movedPiece = NO_PIECE;
    PieceCode capturedPiece = NO_PIECE;    // what stood on the to-square
    KillerMoves killerMoves = NO_KILLERS;  // kept by the searches
};

struct BoardContext {
    Position position;
    int ply = 0;
    Position rootPosition;
    std::array<UndoRecord, MAX_LINE_LENGTH> undoRecords;
    // The keys of the game's positions, newest last and zeros before the oldest, then one for each ply.
    std::array<HashKey, GAME_HISTORY_LENGTH + MAX_LINE_LENGTH> hashKeyHistory{};
};

// Makes the position the root of a context without a past.
inline void setContextPosition(BoardContext& context, const Position& position) {
    context = {.position = position, .rootPosition = position, .undoRecords = {}};
}

// Whether the position has occurred before, in the search or in the game. Once is enough.
inline bool isRepetition(const BoardContext& context) {
    const int now = GAME_HISTORY_LENGTH + context.ply;
    const int oldest = std::max(now - context.position.halfMoveClock, 0);
    for (int index = now - 4; index >= oldest; index -= 2) {
        if (context.hashKeyHistory[index] == context.position.hashValue) return true;
    }
    return false;
}
