// Making pseudo-legal moves and taking them back, with every derived field of the position kept up to date.
#pragma once

#include "board/context.h"

// A search saves once what all moves of a node have in common, and then makes each with makeSearchMove.
inline void saveUndoState(BoardContext& context) {
    context.undoRecords[context.ply].previous = context.position;
}

// False when the move is illegal: it leaves its king in check, or castles out of or through one. The move is made
// all the same. NULL_MOVE passes the turn of a side that is not in check.
bool makeSearchMove(BoardContext& context, Move move);

inline bool makeMove(BoardContext& context, Move move) {
    saveUndoState(context);
    return makeSearchMove(context, move);
}

void unmakeMove(BoardContext& context);

// Makes a move of a game, for good: nothing is kept to take it back, and the move number advances.
bool playMove(Position& position, Move move);
